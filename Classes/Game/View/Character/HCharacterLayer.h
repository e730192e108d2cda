#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HCharacterLayerDelegate : public HBaseLayerDelegate {};

// The character and equipment screen: created empty at start-up; its contents come with showUI.
class HCharacterLayer : public HScreenLayer<HCharacterLayerDelegate> {
public:
    static HCharacterLayer* create() {
        return eng::initAndAutorelease(new HCharacterLayer(), &HCharacterLayer::init);
    }
};
