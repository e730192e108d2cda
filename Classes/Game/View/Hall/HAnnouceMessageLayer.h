#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HAnnouceMessageLayerDelegate : public HBaseLayerDelegate {};

// The announcement screen: created empty at start-up; its contents come with showUI.
class HAnnouceMessageLayer : public HScreenLayer<HAnnouceMessageLayerDelegate> {
public:
    static HAnnouceMessageLayer* create() {
        return eng::initAndAutorelease(new HAnnouceMessageLayer(), &HAnnouceMessageLayer::init);
    }
};
