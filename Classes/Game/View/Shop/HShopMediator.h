#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Shop/HShopLayer.h"

// Mediator of the the shop screen.
class HShopMediator : public HBaseMediator, public HShopLayerDelegate {
public:
    static constexpr const char* NAME = "HShopMediator";

    explicit HShopMediator(HShopLayer* layer) : HBaseMediator(NAME, layer) {}

    // The percent of the running all-goods discount activity of the kind (1 card packs, 2 items): the
    // first open discount row's discount; 100 when none runs.
    static int GetAllDiscount(int kind);
};
