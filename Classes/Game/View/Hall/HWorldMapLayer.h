#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HWorldMapLayerDelegate : public HBaseLayerDelegate {};

// The world map screen: created empty at start-up; its contents come with showUI.
class HWorldMapLayer : public HScreenLayer<HWorldMapLayerDelegate> {
public:
    static HWorldMapLayer* create() {
        return eng::initAndAutorelease(new HWorldMapLayer(), &HWorldMapLayer::init);
    }
};
