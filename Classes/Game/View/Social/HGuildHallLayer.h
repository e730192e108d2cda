#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

// What the guild hall screen reports; does nothing by default.
class HGuildHallLayerDelegate : public HBaseLayerDelegate {
public:
    virtual void Exit() {}
};

// The guild hall screen: created empty at start-up; its contents come with showUI.
class HGuildHallLayer : public HScreenLayer<HGuildHallLayerDelegate> {
public:
    static HGuildHallLayer* create() {
        return eng::initAndAutorelease(new HGuildHallLayer(), &HGuildHallLayer::init);
    }
};
