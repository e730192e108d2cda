#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HJoinTheGuildLayer;

// What the guild hall screen reports; does nothing by default.
class HGuildHallLayerDelegate : public HBaseLayerDelegate {
public:
    virtual void Exit() {}
};

// The guild hall window: the guild list with search and create for a hero without a guild, else the
// joined-guild view. Created empty at start-up; its contents come with showUI.
class HGuildHallLayer : public HScreenLayer<HGuildHallLayerDelegate> {
public:
    static constexpr int kBackgroundTag = 10;
    static constexpr int kJoinLayerTag = 40;
    static constexpr int kJoinedViewTag = 50;
    static constexpr int kCloseTag = 60;

    static HGuildHallLayer* create() {
        return eng::initAndAutorelease(new HGuildHallLayer(), &HGuildHallLayer::init);
    }

    void showUI() override;
    void removeUI() override;
    // Swaps the guild list for the joined-guild view; the view is made once while shown.
    void showJoinedGuildLayer();
    HJoinTheGuildLayer* getHJoinTheGuildLayer() const { return joinLayer_; }

    void onExitMenu(eng::Ref* sender);

private:
    HJoinTheGuildLayer* joinLayer_ = nullptr;
};
