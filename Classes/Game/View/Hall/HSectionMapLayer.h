/*
 * Connects the map view to its mediator in both directions. User actions and data requests leave
 * the layer through HSectionMapLayerDelegate, while the mediator calls the layer's public methods
 * as notifications arrive. The layer also implements the delegate interfaces of the stage and
 * sweep panels, so their requests for the deck, the energy or a sweep come here first. Two fields
 * carry state between calls: the chosen trigger and whether a start is still waiting for the deck.
 */
#pragma once

#include <string>

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"
#include "Game/View/Hall/HSectionPrestigeLayer.h"
#include "Game/View/Hall/HSectionStartInfoLayer.h"

class ArrayVO;
class Deck;
class HPageView;
class ScenesInfo;

// The defaults do nothing or return null or 0, so an implementer overrides just what it needs, and
// code that asks for the scene or the deck has to cope with null.
class HSectionMapLayerDelegate : public HBaseLayerDelegate {
public:
    virtual void onExit() {}
    virtual void onBackToWorld() {}
    virtual void onOpenSectionAtTriggetID(int triggerId) { (void)triggerId; }
    virtual void onOpenScene(int sceneId) { (void)sceneId; }
    virtual ScenesInfo* getCurSceneInfo() { return nullptr; }
    virtual Deck* getDeckInfo() { return nullptr; }
    virtual void showDeckManager() {}
    virtual void onBuyEnergy() {}
    virtual void onSweepTrigger(int clickValue, int count) { (void)clickValue; (void)count; }
    virtual int getCurEnergy() { return 0; }
    virtual int getDayEnergy() { return 0; }
    virtual void OnSelectTrigger(int triggerId) { (void)triggerId; }
};

// The chapter map of the open scene: its stages as pages of buttons that the server's trigger changes
// enable, the chapter buttons, the energy panel, and the stage, sweep and defeat panels over it.
class HSectionMapLayer : public HScreenLayer<HSectionMapLayerDelegate>,
                         public HSectionStartInfoLayerDelegate,
                         public HSectionPrestigeLayerDelegate {
public:
    static constexpr int kPageViewTag = 200;
    static constexpr int kNextMenuTag = 220;
    static constexpr int kStartInfoTag = 250;
    static constexpr int kSweepTag = 260;
    static constexpr int kFailTag = 270;
    static constexpr int kEnergyTag = 280;
    static constexpr int kBackMenuTag = 281;
    static constexpr int kLastMenuTag = 282;
    static constexpr int kTitleTag = 283;
    static constexpr int kCloseMenuTag = 284;
    static constexpr int kCellMenuTag = 210;
    static constexpr int kCellBarTag = 211;
    static constexpr int kCellPercentTag = 212;
    static constexpr int kCellCaptionTag = 213;
    static constexpr int kCellDesTag = 214;

    static HSectionMapLayer* create() {
        return eng::initAndAutorelease(new HSectionMapLayer(), &HSectionMapLayer::init);
    }
    bool init() override;

    void showUI() override;
    void removeUI() override;
    void showMapUI();
    // The mediator calls this when a flagged trigger change resolves to a path point: the position
    // comes from that point, and the text, type and repeat setting from the trigger.
    void addTrigger(int triggerId, const eng::Point& position, const std::string& des, int type, bool repeat,
                    int progress, bool flag);
    eng::Node* getTriggerNode(int triggerId);
    void onSelectSection(int triggerId);
    void removeStartInfo();
    // The name arrives empty when the deck has none.
    void updateDeckCard(const std::string& name, int power);
    // The result can be null: the mediator casts the notification body and passes on null when it
    // is not an ArrayVO.
    void showSweepPrize(ArrayVO* result);
    void showEnergySmallView(int current, int daily);
    void onGotoFailLayer();
    // A start that waits for the server's deck: goes on when the deck list has arrived.
    void onDeckArrived();
    bool isStartPending() const { return startPending_; }

    int getTriggerID() const { return triggerId_; }
    void setTriggerID(int id) { triggerId_ = id; }
    HPageView* getPageView() const;

    // The energy reward rate in percent.
    static int rewardRate(int current, int daily);

    // HSectionStartInfoLayerDelegate
    void onStart() override;
    // The sweep panel asks for the deck too, to estimate prestige from its cards, so this answer
    // serves both panels.
    Deck* getDeckInfo() override;
    void showDeckManager() override;
    int getPrestigeFinish(int clickValue) override;
    int getTotalPrestige(int clickValue) override;
    void onSweep() override;
    // HSectionPrestigeLayerDelegate
    void onBuyEnergy() override;
    void onSweepTrigger(int clickValue, int count) override;
    int getCurEnergy() override;
    int getDayEnergy() override;
    // The sweep panel takes itself down right after this call, so the map has nothing left to do.
    void onBackSection() override {}

    void onSelectSectionMenu(eng::Ref* sender);
    void onSelectLastSectionMenu(eng::Ref* sender);
    void onSelectNextSectionMenu(eng::Ref* sender);
    void onBackToWorldMenu(eng::Ref* sender);
    void onExitMenu(eng::Ref* sender);

private:
    // Sends the stage's clicks when the default deck can fight.
    void startWithDeck(Deck* deck);

    int triggerId_ = 0;
    bool startPending_ = false;
};
