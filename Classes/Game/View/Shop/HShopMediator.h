#pragma once

#include "Game/CommonUI/HBaseMediator.h"
#include "Game/View/HShopLayer.h"

// Mediator of the the shop screen.
class HShopMediator : public HBaseMediator, public HShopLayerDelegate {
public:
    static constexpr const char* NAME = "HShopMediator";

    explicit HShopMediator(HShopLayer* layer) : HBaseMediator(NAME, layer) {}
};
