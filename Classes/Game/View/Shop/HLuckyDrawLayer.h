#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HLuckyDrawLayerDelegate : public HBaseLayerDelegate {};

// The lucky draw screen: created empty at start-up; its contents come with showUI.
class HLuckyDrawLayer : public HScreenLayer<HLuckyDrawLayerDelegate> {
public:
    static HLuckyDrawLayer* create() {
        return eng::initAndAutorelease(new HLuckyDrawLayer(), &HLuckyDrawLayer::init);
    }
};
