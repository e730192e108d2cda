#pragma once

#include "Game/CommonUI/Base/HScreenLayer.h"

// What the energy purchase screen reports: both operations must be implemented.
class HEnergyLayerDelegate : public eng::Ref {
public:
    ~HEnergyLayerDelegate() override {}
    virtual void onExit() = 0;
    virtual void onBuy() = 0;
};

// The energy purchase screen: created empty at start-up; its contents come with showUI.
class HEnergyLayer : public HScreenLayer<HEnergyLayerDelegate> {
public:
    static HEnergyLayer* create() { return eng::initAndAutorelease(new HEnergyLayer(), &HEnergyLayer::init); }
};
