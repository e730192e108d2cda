#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HChatLayerDelegate : public HBaseLayerDelegate {};

// The chat bar: the one screen that stays visible and is built at start-up.
class HChatLayer : public HScreenLayer<HChatLayerDelegate> {
public:
    static HChatLayer* create() { return eng::initAndAutorelease(new HChatLayer(), &HChatLayer::init); }
};
