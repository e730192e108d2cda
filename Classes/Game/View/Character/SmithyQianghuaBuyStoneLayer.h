#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class SmithyQianghuaBuyStoneLayerDelegate : public HBaseLayerDelegate {};

// The strengthening stone purchase screen: created empty at start-up; its contents come with showUI.
class SmithyQianghuaBuyStoneLayer : public HScreenLayer<SmithyQianghuaBuyStoneLayerDelegate> {
public:
    static SmithyQianghuaBuyStoneLayer* create() {
        return eng::initAndAutorelease(new SmithyQianghuaBuyStoneLayer(), &SmithyQianghuaBuyStoneLayer::init);
    }
};
