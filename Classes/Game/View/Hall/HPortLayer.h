#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HPortLayerDelegate : public HBaseLayerDelegate {};

// The port screen: created empty at start-up; its contents come with showUI.
class HPortLayer : public HScreenLayer<HPortLayerDelegate> {
public:
    static HPortLayer* create() { return eng::initAndAutorelease(new HPortLayer(), &HPortLayer::init); }
};
