#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

// What the lucky draw screen reports; does nothing by default.
class HLuckyDrawLayerDelegate : public virtual HBaseLayerDelegate {
public:
    virtual void didClickCheckBox(eng::Ref* sender, int value) {
        (void)sender;
        (void)value;
    }
};

// The lucky draw screen: created empty at start-up; its contents come with showUI.
class HLuckyDrawLayer : public HScreenLayer<HLuckyDrawLayerDelegate> {
public:
    static HLuckyDrawLayer* create() {
        return eng::initAndAutorelease(new HLuckyDrawLayer(), &HLuckyDrawLayer::init);
    }
};
