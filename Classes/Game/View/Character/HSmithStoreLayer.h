#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HSmithStoreLayerDelegate : public HBaseLayerDelegate {};

// The smithy screen: created empty at start-up; its contents come with showUI.
class HSmithStoreLayer : public HScreenLayer<HSmithStoreLayerDelegate> {
public:
    static HSmithStoreLayer* create() {
        return eng::initAndAutorelease(new HSmithStoreLayer(), &HSmithStoreLayer::init);
    }
};
