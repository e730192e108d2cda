#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HFusionRoomLayerDelegate : public HBaseLayerDelegate {};

// The fusion room screen: created empty at start-up; its contents come with showUI.
class HFusionRoomLayer : public HScreenLayer<HFusionRoomLayerDelegate> {
public:
    static HFusionRoomLayer* create() {
        return eng::initAndAutorelease(new HFusionRoomLayer(), &HFusionRoomLayer::init);
    }
};
