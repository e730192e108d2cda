#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Character/HTaskLayer.h"

// Mediator of the the task list screen.
class HTaskMediator : public HBaseMediator, public HTaskLayerDelegate {
public:
    static constexpr const char* NAME = "HTaskMediator";

    explicit HTaskMediator(HTaskLayer* layer) : HBaseMediator(NAME, layer) {}
};
