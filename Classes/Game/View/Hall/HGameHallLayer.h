#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HGameHallLayerDelegate : public HBaseLayerDelegate {};

// The game hall screen: created empty at start-up; its contents come with showUI.
class HGameHallLayer : public HScreenLayer<HGameHallLayerDelegate> {
public:
    static HGameHallLayer* create() {
        return eng::initAndAutorelease(new HGameHallLayer(), &HGameHallLayer::init);
    }
};
