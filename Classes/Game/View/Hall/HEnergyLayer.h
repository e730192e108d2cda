#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HEnergyLayerDelegate : public HBaseLayerDelegate {};

// The energy purchase screen: created empty at start-up; its contents come with showUI.
class HEnergyLayer : public HScreenLayer<HEnergyLayerDelegate> {
public:
    static HEnergyLayer* create() { return eng::initAndAutorelease(new HEnergyLayer(), &HEnergyLayer::init); }
};
