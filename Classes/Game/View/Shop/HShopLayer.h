#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HShopLayerDelegate : public HBaseLayerDelegate {};

// The shop screen: created empty at start-up; its contents come with showUI.
class HShopLayer : public HScreenLayer<HShopLayerDelegate> {
public:
    static HShopLayer* create() { return eng::initAndAutorelease(new HShopLayer(), &HShopLayer::init); }
};
