#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Shop/HShopLayer.h"

namespace eng {
class Array;
}

// Mediator of the the shop screen.
class HShopMediator : public HBaseMediator, public HShopLayerDelegate {
public:
    static constexpr const char* NAME = "HShopMediator";

    explicit HShopMediator(HShopLayer* layer) : HBaseMediator(NAME, layer) {}

    // The percent of the running all-goods discount activity of the kind (1 card packs, 2 items): the
    // first open discount row's discount; 100 when none runs.
    static int GetAllDiscount(int kind);
    // The card packs (KaibaoInfo) on timed sale, at the running pack discount; null when none.
    static eng::Array* GetTimedPackages();
    // The badge of a pack under the running pack discount: the discount as text, the badge picture
    // ("<icon>.png"), then the discount template's gold, silver and tp as integers; null when the pack has
    // none.
    static eng::Array* GetBaoZheKou(int packId);
};
