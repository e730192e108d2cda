#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

// A virtual base, so one class may implement it beside other screen delegates.
class HGameHallLayerDelegate : public virtual HBaseLayerDelegate {};

// The game hall screen: created empty at start-up; its contents come with showUI.
class HGameHallLayer : public HScreenLayer<HGameHallLayerDelegate> {
public:
    static HGameHallLayer* create() {
        return eng::initAndAutorelease(new HGameHallLayer(), &HGameHallLayer::init);
    }
};
