#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HContestLayerDelegate : public HBaseLayerDelegate {};

// The contest screen: created empty at start-up; its contents come with showUI.
class HContestLayer : public HScreenLayer<HContestLayerDelegate> {
public:
    static HContestLayer* create() {
        return eng::initAndAutorelease(new HContestLayer(), &HContestLayer::init);
    }
};
