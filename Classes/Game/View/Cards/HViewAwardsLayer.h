#pragma once

#include "Game/CommonUI/HBaseLayerDelegate.h"
#include "Game/CommonUI/HScreenLayer.h"

class HViewAwardsLayerDelegate : public HBaseLayerDelegate {};

// The award preview screen: created empty at start-up; its contents come with showUI.
class HViewAwardsLayer : public HScreenLayer<HViewAwardsLayerDelegate> {
public:
    static HViewAwardsLayer* create() {
        return eng::initAndAutorelease(new HViewAwardsLayer(), &HViewAwardsLayer::init);
    }
};
