#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HGameMapLayerDelegate : public HBaseLayerDelegate {};

// The battle map screen: full-screen, known to the application object as its map layer from init on.
class HGameMapLayer : public HScreenLayer<HGameMapLayerDelegate> {
public:
    static HGameMapLayer* create() {
        return eng::initAndAutorelease(new HGameMapLayer(), &HGameMapLayer::init);
    }
    ~HGameMapLayer() override;
    bool init() override;
};
