#pragma once

#include "Game/CommonUI/HBaseMediator.h"
#include "Game/View/HChangeJobLayer.h"

// Mediator of the the job change screen.
class HChangeJobMediator : public HBaseMediator, public HChangeJobLayerDelegate {
public:
    static constexpr const char* NAME = "HChangeJobMediator";

    explicit HChangeJobMediator(HChangeJobLayer* layer) : HBaseMediator(NAME, layer) {}
};
