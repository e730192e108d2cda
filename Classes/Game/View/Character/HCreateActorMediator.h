#pragma once

#include "Game/CommonUI/HBaseMediator.h"
#include "Game/View/HCreateActorLayer.h"

// Mediator of the the character creation screen.
class HCreateActorMediator : public HBaseMediator, public HCreateActorLayerDelegate {
public:
    static constexpr const char* NAME = "HCreateActorMediator";

    explicit HCreateActorMediator(HCreateActorLayer* layer) : HBaseMediator(NAME, layer) {}
};
