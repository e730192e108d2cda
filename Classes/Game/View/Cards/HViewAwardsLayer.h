#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HViewAwardsLayerDelegate : public HBaseLayerDelegate {};

// The award preview screen: created empty at start-up; its contents come with showUI.
class HViewAwardsLayer : public HScreenLayer<HViewAwardsLayerDelegate> {
public:
    static HViewAwardsLayer* create() {
        return eng::initAndAutorelease(new HViewAwardsLayer(), &HViewAwardsLayer::init);
    }
};
