#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class SmithyQiangHuaLayerDelegate : public HBaseLayerDelegate {
public:
    virtual void Exit() {}
};

// The smithy's strengthen page.
class SmithyQiangHuaLayer : public HScreenLayer<SmithyQiangHuaLayerDelegate> {
public:
    static SmithyQiangHuaLayer* create() { return eng::initAndAutorelease(new SmithyQiangHuaLayer(), &SmithyQiangHuaLayer::init); }
};
