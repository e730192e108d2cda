#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HTowerLayerDelegate : public HBaseLayerDelegate {};

// The tower screen: created empty at start-up; its contents come with showUI.
class HTowerLayer : public HScreenLayer<HTowerLayerDelegate> {
public:
    static HTowerLayer* create() { return eng::initAndAutorelease(new HTowerLayer(), &HTowerLayer::init); }
};
