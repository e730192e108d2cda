#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HFigureDisLayerDelegate : public HBaseLayerDelegate {};

// The card figure display screen: created empty at start-up; its contents come with showUI.
class HFigureDisLayer : public HScreenLayer<HFigureDisLayerDelegate> {
public:
    static HFigureDisLayer* create() {
        return eng::initAndAutorelease(new HFigureDisLayer(), &HFigureDisLayer::init);
    }
};
