#pragma once

#include "Game/CommonUI/HBaseLayerDelegate.h"
#include "Game/CommonUI/HScreenLayer.h"

class HCharacterLayerDelegate : public HBaseLayerDelegate {};

// The character and equipment screen: created empty at start-up; its contents come with showUI.
class HCharacterLayer : public HScreenLayer<HCharacterLayerDelegate> {
public:
    static HCharacterLayer* create() {
        return eng::initAndAutorelease(new HCharacterLayer(), &HCharacterLayer::init);
    }
};
