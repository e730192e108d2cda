#pragma once

#include "facade/SimpleCommand.h"

class Creature;
class IMapItem;

// The battle command: opens and closes the battle message groups on (16, 12)
// and (16, 13) and hands the board's animation ends to the message queue.
//
// Bodies: "REV_CMD_ROOT_BATTLEMGR" a ByteArray* at the sub id;
// "MESSAGE_MOVE_END" and "MESSAGE_SKILL_HIT" the creature's IMapItem*;
// "MESSAGE_BATTLESKILL_HIT" and "MESSAGE_FLY_CARD_END" an int* id;
// "BATTLE_MONSTER" the Creature*, type "TYPE_ADD" when it appeared.
class HBattleMgrCommand : public mvc::SimpleCommand {
public:
    void execute(mvc::Notification* notification) override;

    // The board's animation ends; nothing without a message queue.
    static void onMoveEnd(IMapItem* item);
    static void onSkillHit(IMapItem* item);
    static void onBattleSkillHit(int id);
    static void onFlyEnd(int cardId);
    static void onCreatureCreate(Creature* creature);
};
