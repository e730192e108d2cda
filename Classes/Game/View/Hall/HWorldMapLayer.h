#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

namespace eng {
class Sprite;
}

class HWorldMapLayerDelegate : public HBaseLayerDelegate {
public:
    virtual void onExit() {}
    // The index already holds the map's scene offset: the scene id is index + 1.
    virtual void onSelectMap(int index) { (void)index; }
};

// The world map: one icon per campaign scene, unlocked by hero level and the furthest trigger reached
// (hero property 59). Map 1 holds scenes 1 to 10, map 2 scenes 11 to 14. Each show opens the newest
// unlocked scene of the map at once.
class HWorldMapLayer : public HScreenLayer<HWorldMapLayerDelegate> {
public:
    static constexpr int kIconTagBase = 100;
    static constexpr int kBackgroundTag = 90;
    static constexpr int kGlowTag = 91;
    static constexpr int kCloseMenuTag = 92;
    static constexpr float kHitRadius = 70.0f;

    static HWorldMapLayer* create() {
        return eng::initAndAutorelease(new HWorldMapLayer(), &HWorldMapLayer::init);
    }
    bool init() override;

    void showUI() override;
    void removeUI() override;
    void showMapUI();
    void showNewMapUI();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    // The scene the hero has reached: property 59 / 100000, at least 1, plus one when the last stage
    // before the next scene is done.
    static int reachedScene();

    int getLastUnlockedIndex() const { return lastUnlocked_; }
    int getSelectedIndex() const { return selected_; }
    int getSceneOffset() const { return offset_; }
    eng::Sprite* getHighlight() const { return highlight_; }

private:
    void buildMap(int offset);
    void touchMap(const eng::Point& at, int kind);
    void onExitMenu(eng::Ref* sender);
    // The icons of the shown map: count and table rows.
    int iconCount() const;

    int lastUnlocked_ = 0;
    int selected_ = 0;
    eng::Sprite* highlight_ = nullptr;
    int offset_ = 0;
};
