#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"
#include "Game/CommonUI/Dialogs/HDialogBox.h"
#include "Game/View/Battle/HBattleFuWenSprite.h"

namespace eng {
class Array;
class MenuItem;
class Node;
class Ref;
}  // namespace eng
class ArrayVO;
class Creature;
class HCardSprite;
class HCreatureCardInfoLayer;

// What the battle bar reports (the battle screen mediator implements it).
class HBattleControlLayerDelegate : public HBaseLayerDelegate {
public:
    virtual void onExit() {}
    virtual void onRootOut(bool on) { (void)on; }
    virtual void onSurrender() {}
    virtual void onAutoEnd(bool on) { (void)on; }
    virtual void onTurnEnd() {}
    virtual void onAI(bool on) { (void)on; }
    virtual void onShuffle(bool accept) { (void)accept; }
    virtual void onSelectedCard(int cardId, int cooldown, int cardNo) {
        (void)cardId;
        (void)cooldown;
        (void)cardNo;
    }
    virtual bool onMapClicked(const eng::Point& point) {
        (void)point;
        return false;
    }
    virtual void flyCardEnd(int cardId) { (void)cardId; }
    virtual void showMapTouchedEffect(const eng::Point& point) { (void)point; }
    virtual void onShowChatUI() {}
    // Turn time in milliseconds.
    virtual int getWaitTime() { return 0; }
};

// The layer that holds the hand widgets; it clips its drawing to a band 174 points high.
class HBattleCardLayer : public eng::Layer {
public:
    static HBattleCardLayer* create();
    void visit() override;
};

// The battle bar over the board: the hand of up to seven cards, end of turn, round and deck counters,
// the auto toggle, the "other" toggle (automatic end of turn, surrender, graveyard, root out), the rune
// button, the countdowns and the info popups. It turns touches into calls on its delegate.
class HBattleControlLayer : public HScreenLayer<HBattleControlLayerDelegate>,
                            public HDialogBoxDelegate,
                            public HBattleFuWenDelegate {
public:
    static constexpr int kEndTurnTag = 160;
    static constexpr int kAITag = 161;
    static constexpr int kOtherTag = 162;
    static constexpr int kAutoEndTag = 150;
    static constexpr int kSurrenderTag = 151;
    static constexpr int kRootOutTag = 152;
    static constexpr int kGraveTag = 153;
    static constexpr int kAutoCheckTag = 163;
    static constexpr int kRoundTag = 201;
    static constexpr int kDeckTag = 202;
    static constexpr int kGraveLayerTag = 500;
    static constexpr int kSurrenderBoxTag = 510;
    static constexpr int kInfoTag = 520;
    static constexpr int kDetailTag = 521;
    static constexpr int kShuffleBoxTag = 530;
    static constexpr int kShuffleCountTag = 531;
    static constexpr int kCountdownTag = 600;
    static constexpr int kCardLayerTag = 610;
    static constexpr int kRuneTag = 620;
    static constexpr int kLeftTimeTag = 630;
    static constexpr int kDrawActionTag = 310;
    static constexpr int kRelayActionTag = 300;
    static constexpr int kMaxHand = 7;
    static constexpr float kBoardBottom = 165.0f;
    static constexpr const char* kBackgroundPicture = "battle_tool_background.png";
    static constexpr float kSlotWidth = 810.0f / 7.0f;

    static HBattleControlLayer* create();
    ~HBattleControlLayer() override;

    bool init() override;
    void showUI() override;
    void removeUI() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    void okMenuItemCallback(HDialogBox* box) override;
    void cancelMenuItemCallback(HDialogBox* box) override;
    void onClickFuWenMenu(HBattleFuWenSprite* button) override;
    void showFuWenInfo(int runeId) override;

    virtual eng::Array* getCardArray() const { return cards_; }
    virtual void setCardArray(eng::Array* cards);
    virtual HCardSprite* getSelectedCard() const { return selected_; }
    virtual void setSelectedCard(HCardSprite* card);

    void addOneCard(int cardId, int cooldown, int cardNo, bool animate);
    void removeCard(int cardNo);
    void clearAllCard();
    void updateCardCD(int cardNo, int cooldown);
    // A card that is not on screen (knownId: its card id, from the battle) ends its flight at once.
    void flyCardToPosition(int cardNo, const eng::Point& point, int knownId = -1);
    void setEndBoutMenuEnable(bool on);
    void updateBout(int round);
    void updateLeftCardNum(int count);
    void playTurnEffect(int kind);
    void playWin(bool won);
    void showShuffleUI(ArrayVO* values);
    void showBattleLefTimes(int seconds);
    void onUpdateGraveUI(eng::Array* ids);
    void showCreatureInfo(Creature* creature, int column);
    void showTopographyInfo(Creature* terrain, int column);
    void onTouchCard(const eng::Point& point, bool moving);
    void reorderCard();
    void onCancelRootOut();

    // Menu callbacks.
    void onEndTurnMenu(eng::Ref* sender);
    void onAIMenu(eng::Ref* sender);
    void onOtherMenu(eng::Ref* sender);
    void onOtherItem(eng::Ref* sender);
    void applyStoredAutoChoice();

    // Centre of hand slot i for a widget of the size.
    static eng::Point slotCentre(int slot, const eng::Size& cardSize);
    int getRound() const { return round_; }
    int getSelectedNo() const { return selectedNo_; }
    bool isRootOut() const { return rootOut_; }
    bool isPlayAllowed() const { return playAllowed_; }
    float getTurnCountdown() const { return turnCountdown_; }
    int getLeftSeconds() const { return leftSeconds_; }
    HBattleFuWenSprite* getRuneButton() const;
    HCreatureCardInfoLayer* infoLayer(int tag);

private:
    void onFrame(float dt);
    void onLeftSecond(float dt);
    HCardSprite* cardByNo(int cardNo) const;
    void putBackSelected();
    void closeOther();
    void dropSelection();
    void openDetail(HCardSprite* card);
    eng::MenuItem* menuItem(int tag) const;

    float elapsed_ = 0.0f;
    int round_ = 0;
    int selectedNo_ = -1;
    bool rootOut_ = false;
    bool beganOnSelected_ = false;
    bool moved_ = false;
    bool playAllowed_ = false;
    bool otherOpen_ = false;
    float turnCountdown_ = 0.0f;
    float shuffleCountdown_ = 0.0f;
    int leftSeconds_ = 0;
    eng::Array* cards_ = nullptr;
    HCardSprite* selected_ = nullptr;
};
