#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HKaibaoLayerDelegate : public HBaseLayerDelegate {};

// The card pack opening screen: created empty at start-up; its contents come with showUI.
class HKaibaoLayer : public HScreenLayer<HKaibaoLayerDelegate> {
public:
    static HKaibaoLayer* create() { return eng::initAndAutorelease(new HKaibaoLayer(), &HKaibaoLayer::init); }
};
