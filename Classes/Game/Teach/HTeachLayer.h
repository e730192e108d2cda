#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HTeachLayerDelegate : public HBaseLayerDelegate {};

// The tutorial overlay screen: created empty at start-up; its contents come with showUI.
class HTeachLayer : public HScreenLayer<HTeachLayerDelegate> {
public:
    static HTeachLayer* create() { return eng::initAndAutorelease(new HTeachLayer(), &HTeachLayer::init); }
};
