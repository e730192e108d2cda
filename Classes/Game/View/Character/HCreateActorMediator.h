/*
 * Ties the creation screen to its mediator under a fixed name; it overrides nothing, so
 * notification handling stays the base's.
 */
#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Character/HCreateActorLayer.h"

// Mediator of the the character creation screen.
class HCreateActorMediator : public HBaseMediator, public HCreateActorLayerDelegate {
public:
    static constexpr const char* NAME = "HCreateActorMediator";

    explicit HCreateActorMediator(HCreateActorLayer* layer) : HBaseMediator(NAME, layer) {}
};
