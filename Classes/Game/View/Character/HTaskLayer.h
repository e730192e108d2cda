#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HTaskLayerDelegate : public HBaseLayerDelegate {};

// The task list screen: created empty at start-up; its contents come with showUI.
class HTaskLayer : public HScreenLayer<HTaskLayerDelegate> {
public:
    static HTaskLayer* create() { return eng::initAndAutorelease(new HTaskLayer(), &HTaskLayer::init); }
};
