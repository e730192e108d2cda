/*
 * Hands the contest layer to HBaseMediator under a fixed name and can also act as that layer's
 * delegate.
 */
#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Rooms/HContestLayer.h"

// Mediator of the the contest screen.
class HContestMediator : public HBaseMediator, public HContestLayerDelegate {
public:
    static constexpr const char* NAME = "HContestMediator";

    explicit HContestMediator(HContestLayer* layer) : HBaseMediator(NAME, layer) {}
};
