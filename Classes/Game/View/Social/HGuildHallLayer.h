#pragma once

#include "Game/CommonUI/HBaseLayerDelegate.h"
#include "Game/CommonUI/HScreenLayer.h"

class HGuildHallLayerDelegate : public HBaseLayerDelegate {};

// The guild hall screen: created empty at start-up; its contents come with showUI.
class HGuildHallLayer : public HScreenLayer<HGuildHallLayerDelegate> {
public:
    static HGuildHallLayer* create() {
        return eng::initAndAutorelease(new HGuildHallLayer(), &HGuildHallLayer::init);
    }
};
