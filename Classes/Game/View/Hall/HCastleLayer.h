#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HCastleLayerDelegate : public HBaseLayerDelegate {};

// The castle screen: created empty at start-up; its contents come with showUI.
class HCastleLayer : public HScreenLayer<HCastleLayerDelegate> {
public:
    static HCastleLayer* create() { return eng::initAndAutorelease(new HCastleLayer(), &HCastleLayer::init); }
};
