#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Battle/HBattleResultLayer.h"

class ArrayVO;
class IThing;
class HBattleResultLayer;

namespace eng {
class Dictionary;
}

// The result screens' mediator (one name for all kinds): turns the battle-end notifications into the
// screen's views and the player's OK and box choice into requests.
class HBattleResultMediator : public HBaseMediator, public HBattleResultLayerDelegate {
public:
    static constexpr const char* NAME = "HBattleResultMediator";

    // On a battle's join: removes a result screen and mediator of an earlier battle, then adds the screen of
    // the hero's join-battle type (2 the player battle, else the monster battle) hidden to the root node at
    // depth 10 and registers its mediator. Returns the new screen; null without a root node.
    static HBattleResultLayer* createForBattle();
    // Removes every result screen from the root node and the registered mediator (deleted).
    static void removeEarlierResult();

    explicit HBattleResultMediator(HBattleResultLayer* layer);

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;
    void onRegister() override;

    void Exit() override;
    void OnOpenBox(int kind, int boxIndex) override;
    // The prize record (24 values) as the screen's dictionary; null for a short record.
    virtual eng::Dictionary* getResult(ArrayVO* record);

    bool isWon() const { return won_; }

protected:
    // Whether this mediator handles the notifications of a battle of the join type.
    virtual bool handlesJoinType(int type) const = 0;
    HBattleResultLayer* layer() const { return static_cast<HBattleResultLayer*>(getViewComponent()); }

    bool won_ = false;
};

class HPVEBattlePrizeMediator : public HBattleResultMediator {
public:
    explicit HPVEBattlePrizeMediator(HBattleResultLayer* layer) : HBattleResultMediator(layer) {}

protected:
    bool handlesJoinType(int type) const override { return type == 0 || type == 1 || type == 3; }
};

class HPVPBattlePrizeMediator : public HBattleResultMediator {
public:
    explicit HPVPBattlePrizeMediator(HBattleResultLayer* layer) : HBattleResultMediator(layer) {}
    // Adds the participants ("ActorTeam_%d_Index_%d").
    eng::Dictionary* getResult(ArrayVO* record) override;
    // A participant's row: "strName", "iLevel" (its level + 1), "iScore" (property 46 when the match kind is
    // 1, else 47), "nHeroTeam"; a robot opponent gives its robot record's name and level and the hero's
    // property 46. Null for a thing that is not a creature.
    static eng::Dictionary* participantEntry(IThing* thing, int matchNum, int heroTeam);

protected:
    bool handlesJoinType(int type) const override { return type == 2; }
    // The unique id of the participant in the slot (0 or 1) of the side and the player's side, from the
    // battle record; false for an empty slot or without a battle.
    virtual bool participantUID(int side, int slot, unsigned int& uid, int& heroTeam) const;
};
