#pragma once

#include <string>

#include "facade/Mediator.h"

// Base of the screens' mediators: a facade mediator registered under a fixed name with its screen as the
// view component (not owned).
class HBaseMediator : public mvc::Mediator {
public:
    HBaseMediator(const std::string& name, void* viewComponent);
    ~HBaseMediator() override;
};
