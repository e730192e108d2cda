#pragma once

#include "facade/Proxy.h"

class TaskPart;

// The hero's tasks; its data object is a task part of its own (owned).
class HTaskPartProxy : public mvc::Proxy {
public:
    static const char* const NAME;

    HTaskPartProxy();
    ~HTaskPartProxy() override;

    TaskPart* getTaskPart() const;
};
