#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HChangeJobLayerDelegate : public HBaseLayerDelegate {};

// The job change screen: created empty at start-up; its contents come with showUI.
class HChangeJobLayer : public HScreenLayer<HChangeJobLayerDelegate> {
public:
    static HChangeJobLayer* create() {
        return eng::initAndAutorelease(new HChangeJobLayer(), &HChangeJobLayer::init);
    }
};
