#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class SmithyHechengLayerDelegate : public HBaseLayerDelegate {
public:
    virtual void Exit() {}
};

// The smithy's synthesis page.
class SmithyHechengLayer : public HScreenLayer<SmithyHechengLayerDelegate> {
public:
    static SmithyHechengLayer* create() { return eng::initAndAutorelease(new SmithyHechengLayer(), &SmithyHechengLayer::init); }
};
