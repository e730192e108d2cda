#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"
#include "Game/Teach/TeachManager.h"

class HTeachLayerDelegate : public HBaseLayerDelegate {};

// The tutorial overlay screen: created empty at start-up; its contents come with showUI.
class HTeachLayer : public HScreenLayer<HTeachLayerDelegate> {
public:
    static HTeachLayer* create() { return eng::initAndAutorelease(new HTeachLayer(), &HTeachLayer::init); }

    // The tutorial manager knows while the overlay is shown.
    void showUI() override {
        if (isShowUI()) return;
        HScreenLayer<HTeachLayerDelegate>::showUI();
        TeachManager::getInstance()->setShowTeachLayer(true);
    }
    void removeUI() override {
        if (!isShowUI()) return;
        HScreenLayer<HTeachLayerDelegate>::removeUI();
        TeachManager::getInstance()->setShowTeachLayer(false);
    }
};
