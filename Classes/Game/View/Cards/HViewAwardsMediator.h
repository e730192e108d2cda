#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Cards/HViewAwardsLayer.h"

// Mediator of the the award preview screen.
class HViewAwardsMediator : public HBaseMediator, public HViewAwardsLayerDelegate {
public:
    static constexpr const char* NAME = "HViewAwardsMediator";

    explicit HViewAwardsMediator(HViewAwardsLayer* layer) : HBaseMediator(NAME, layer) {}
};
