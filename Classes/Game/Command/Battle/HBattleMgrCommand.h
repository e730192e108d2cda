#pragma once

#include "facade/SimpleCommand.h"

class ByteArray;
class Creature;
class HBattleProxy;
class IMapItem;

// The battle command: reads the server's battle messages (main id 16) into
// the battle record and notifications for the battle screens, sends the
// player's battle requests, and hands the board's animation ends to the
// battle message queue. It keeps no state of its own.
//
// Bodies: "REV_CMD_ROOT_BATTLEMGR" a ByteArray* at the sub id;
// "BATTLE_PLAY_CARD" an ArrayVO* card number, x, y;
// "MESSAGE_MOVE_END" and "MESSAGE_SKILL_HIT" the creature's IMapItem* (a skill hit may come from an
// effect item whose caster has gone: getHitUID names the caster);
// "MESSAGE_BATTLESKILL_HIT" and "MESSAGE_FLY_CARD_END" an int* id;
// "BATTLE_MONSTER" the Creature*, type "TYPE_ADD", "TYPE_MODIFY" or "TYPE_REMOVE".
class HBattleMgrCommand : public mvc::SimpleCommand {
public:
    // Root-node action tag of the pending turn end, and its delay.
    static constexpr int kTurnEndTag = 1201;
    static constexpr float kTurnEndDelay = 0.2f;
    // Size of the resource block of (16, 32).
    static constexpr int kResourceBlockSize = 1756;
    // Depth of the prize screen on the root node.
    static constexpr int kPrizeScreenDepth = 10;

    void execute(mvc::Notification* notification) override;

    // The registered battle proxy, made and registered first when there is none.
    static HBattleProxy* battleProxy();
    // Empties the battle, removes and releases the battle proxy, sends "BATTLE_OUT".
    static void leaveBattle();

    // The board's animation ends; nothing without a message queue.
    static void onMoveEnd(IMapItem* item);
    static void onSkillHit(IMapItem* item);
    static void onBattleSkillHit(int id);
    static void onFlyEnd(int cardId);
    static void onCreatureCreate(Creature* creature);

private:
    static void onBattleMessage(ByteArray* body);
    static void joinBattle(ByteArray* body);
    static void loadResources(ByteArray* body);
    static void turnEnd();
};
