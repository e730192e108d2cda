/*
 * Declares a command that takes one thing action from a notification and passes it to a private
 * handler chosen by its action code. Handlers that take a ByteArray share the one message buffer,
 * so each must read its fields in wire order from where the previous read stopped. Handlers with a
 * uid parameter are given the UID as a value and must not read it from the buffer again.
 */
#pragma once

#include "engine/base/Geometry.h"
#include "facade/SimpleCommand.h"

class ByteArray;

// The server's thing actions (5, 5): u32 thing UID, u16 action code, then the
// code's fields. Each code has its handler; unknown codes go to the thing.
class HMainActionCommand : public mvc::SimpleCommand {
public:
    static const char* const NAME;

    void execute(mvc::Notification* notification) override;
    void onActionWithByte(ByteArray* body);

private:
    void onMove(unsigned int uid, ByteArray* body);
    void onChangeLoc(unsigned int uid, ByteArray* body);
    void onAttack(unsigned int uid, ByteArray* body);
    // Takes plain values and no buffer, so whoever calls it must have read them from the message
    // first.
    void attackWithoutAttacker(int skillId, unsigned int targetUid, const eng::Point& point, int checkId);
    void onDamageRehearsal(unsigned int uid, ByteArray* body);
    void onCureRehearsal(unsigned int uid, ByteArray* body);
    // Gets no buffer: the UID is all it has to work with.
    void onUpgrade(unsigned int uid);
    void onBrushData(unsigned int uid, ByteArray* body);
    void onStatus(unsigned int uid, ByteArray* body);
    void onShowRes(unsigned int uid, ByteArray* body);
    void onUpdateCards(ByteArray* body);
    void onUpdateDecks(ByteArray* body);
    void onToBack(unsigned int uid, ByteArray* body);
    void onStartEffect(unsigned int uid, ByteArray* body);
    void onOnlinePrize(ByteArray* body);
    void onOnLinePrizeResult(ByteArray* body);
    void onPaiming(ByteArray* body);
    void onMatouOperate(ByteArray* body);
    void onRecPVPInvite(ByteArray* body);
    void onTowerRefresh(ByteArray* body);
    void onLastWeekPaiming(ByteArray* body);
    void onUpdateActivity(ByteArray* body);
    void onActive(ByteArray* body);
    void onCardManual(ByteArray* body);
    void onAwardCardManual(ByteArray* body);
    void onRankPrize(ByteArray* body);
    void onKaiBaoPrize(ByteArray* body);
    void onRecUerGoodsGetGoods(ByteArray* body);
    void onWorldBossVO(ByteArray* body);
};
