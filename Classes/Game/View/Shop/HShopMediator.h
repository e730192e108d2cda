#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Shop/HShopLayer.h"

// Mediator of the the shop screen.
class HShopMediator : public HBaseMediator, public HShopLayerDelegate {
public:
    static constexpr const char* NAME = "HShopMediator";

    explicit HShopMediator(HShopLayer* layer) : HBaseMediator(NAME, layer) {}
};
