#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HMailLayerDelegate : public HBaseLayerDelegate {};

// The mail box screen: created empty at start-up; its contents come with showUI.
class HMailLayer : public HScreenLayer<HMailLayerDelegate> {
public:
    static HMailLayer* create() { return eng::initAndAutorelease(new HMailLayer(), &HMailLayer::init); }
};
