#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HPrestigeLayerDelegate : public HBaseLayerDelegate {};

// The reputation screen: created empty at start-up; its contents come with showUI.
class HPrestigeLayer : public HScreenLayer<HPrestigeLayerDelegate> {
public:
    static HPrestigeLayer* create() {
        return eng::initAndAutorelease(new HPrestigeLayer(), &HPrestigeLayer::init);
    }
};
