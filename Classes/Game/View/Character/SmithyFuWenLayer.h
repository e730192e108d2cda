#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class SmithyFuWenLayerDelegate : public HBaseLayerDelegate {
public:
    virtual void Exit() {}
};

// The smithy's rune-forging page.
class SmithyFuWenLayer : public HScreenLayer<SmithyFuWenLayerDelegate> {
public:
    static SmithyFuWenLayer* create() { return eng::initAndAutorelease(new SmithyFuWenLayer(), &SmithyFuWenLayer::init); }
};
