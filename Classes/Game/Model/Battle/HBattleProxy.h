#pragma once

#include <random>

#include "engine/base/Geometry.h"
#include "facade/Proxy.h"

namespace eng {
class Array;
}
class Battle;
class Creature;
class IThing;

// The battle proxy: its data object is the current battle record (retained,
// made with the proxy). It holds the client's board rules: the cells a card
// may be played on, the highlighting, taps on the board, root out, the
// automatic end of turn and auto play. A play is only a request
// ("BATTLE_PLAY_CARD"); the server's answer changes the board.
class HBattleProxy : public mvc::Proxy {
public:
    static const char* const NAME;
    // Root-node action tag of the auto-play sequence, and its step interval.
    static constexpr int kAutoPlayTag = 1401;
    static constexpr float kAutoPlayInterval = 0.3f;
    // Any card number below this means "no card selected".
    static constexpr int kNoCard = -99;
    // Tags of the battle bar's toggles (menu and item alike).
    static constexpr int kAITag = 161;
    static constexpr int kOtherTag = 162;

    HBattleProxy();
    ~HBattleProxy() override;

    virtual bool getdisableAI() const { return disableAI_; }
    virtual void setdisableAI(bool disable) { disableAI_ = disable; }
    virtual bool getdisableOther() const { return disableOther_; }
    virtual void setdisableOther(bool disable) { disableOther_ = disable; }
    virtual int getCardNo() const { return cardNo_; }
    virtual void setCardNo(int number) { cardNo_ = number; }
    virtual bool getRootOut() const { return rootOut_; }
    virtual void setRootOut(bool on) { rootOut_ = on; }
    virtual eng::Array* getCardVoList() const { return cardVoList_; }
    virtual void setCardVoList(eng::Array* list);

    Battle* getBattle() const;
    void setBattle(Battle* battle);

    // Board queries.
    Creature* findCreatureByLocationX(int x, int line) const;
    // The terrain object the battle stores for the cell; null for none.
    Creature* findTopographyByLocationX(int x, int y) const;
    static bool isHero(IThing* creature);
    static bool isMonser(IThing* creature);
    bool isSelectPointX(int x, int y) const;

    // Participants and creatures.
    void addPlayer(int side, int slot, unsigned uid, int perSide);
    void addMonster(Creature* creature);
    void delMonster(Creature* creature);
    void destroyBattle();

    // Player actions.
    void onSelectedCard(int cardId, int cooldown, int cardNo);
    bool onMapClicked(const eng::Point& point);
    void onChanZhi(bool on);
    void turnAI();
    void onAI();
    void turnAutoEnd();
    void onAutoEnd();
    // One step of the auto-play sequence (run by the action tagged 1401).
    void autoPlayStep();

    // Highlighting and the tutorial's operations.
    void setTilesOpen(bool open);
    void refreshTiles();
    void setSelectPoints(eng::Array* points);
    void setDisableAI(bool disable);
    void setDisableOther(bool disable);
    void clearMonster(int x, int y);

    // The cells a card may be played on.
    void openCreaturePoint(int side, int monsterId);
    void openSkillPoint(int side, int skillId, int cardNo);
    void openCanClickPoint(int cardId, int cardNo);
    // Offers as a new array of type-2 tiles, with no side effect: null for a
    // card, monster or skill without a record; *noTarget set for a spell
    // that needs no target (an empty list then).
    eng::Array* creaturePoints(int side, int monsterId) const;
    eng::Array* skillPoints(int side, int skillId, bool* noTarget) const;
    eng::Array* canClickPoints(int cardId, bool* noTarget) const;
    // True (after "FLOAT_MESSAGE" with text 30016) when the card summons a
    // unique monster that already stands on the player's side.
    bool existUnique(int cardId);

    // Seeds the random pick of auto play.
    void setRandomSeed(unsigned seed) { random_.seed(seed); }

private:
    int rowTop() const;
    int rowBottom() const;
    void sendPlay(int cardNo, int x, int y);
    void stopAutoPlay();
    void setToggleEnabled(int tag, bool enabled);

    bool disableAI_ = false;
    bool disableOther_ = false;
    int cardNo_ = -100;
    bool rootOut_ = false;
    eng::Array* cardVoList_ = nullptr;
    std::mt19937 random_;
};
