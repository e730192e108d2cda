#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HCreateActorLayerDelegate : public HBaseLayerDelegate {};

// The character creation screen: created empty at start-up; its contents come with showUI.
class HCreateActorLayer : public HScreenLayer<HCreateActorLayerDelegate> {
public:
    static HCreateActorLayer* create() {
        return eng::initAndAutorelease(new HCreateActorLayer(), &HCreateActorLayer::init);
    }
};
