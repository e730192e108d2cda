#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HSectionMapLayerDelegate : public HBaseLayerDelegate {};

// The chapter map screen: created empty at start-up; its contents come with showUI.
class HSectionMapLayer : public HScreenLayer<HSectionMapLayerDelegate> {
public:
    static HSectionMapLayer* create() {
        return eng::initAndAutorelease(new HSectionMapLayer(), &HSectionMapLayer::init);
    }
};
