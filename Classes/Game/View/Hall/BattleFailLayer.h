/*
 * Declares the defeat popup, whose setters for scene, trigger id and map are meant to be called
 * before its tips button is used.
 */
#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"

class HSectionMapLayer;
class ScenesInfo;

// The defeat tips after a lost stage: back to the stage panel, to the shop or to the smithy.
class BattleFailLayer : public HBaseLayer {
public:
    static constexpr int kPanelTag = 1;
    static constexpr int kTipsItemTag = 11;
    static constexpr int kShopItemTag = 12;
    static constexpr int kSmithyItemTag = 13;
    static constexpr int kBackItemTag = 14;

    static BattleFailLayer* create() { return eng::initAndAutorelease(new BattleFailLayer(), &BattleFailLayer::init); }

    ~BattleFailLayer() override;
    // Retained.
    void setCurrentScensInfo(ScenesInfo* scene);
    void setTriggerID(int id) { triggerId_ = id; }
    void setSectionMap(HSectionMapLayer* map) { map_ = map; }
    void showUI() override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

private:
    void close();
    void onTipsMenu(eng::Ref* sender);
    void onShopMenu(eng::Ref* sender);
    void onSmithyMenu(eng::Ref* sender);
    void onBackMenu(eng::Ref* sender);

    ScenesInfo* scene_ = nullptr;
    // Borrowed, not retained: the map has to outlive the popup or be reset to null through
    // setSectionMap.
    HSectionMapLayer* map_ = nullptr;
    // Passed to the map's onSelectSection by the tips button, provided both a scene and a map are
    // set.
    int triggerId_ = 0;
};
