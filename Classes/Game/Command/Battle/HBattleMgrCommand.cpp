#include "Game/Command/Battle/HBattleMgrCommand.h"

#include <string>

#include "Game/Model/Objects/Creature.h"
#include "Game/View/Battle/IMapItem.h"
#include "Net/ByteArray.h"
#include "Net/HMessageQueueProxy.h"
#include "engine/base/Log.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

HMessageQueueProxy* queue() {
    return dynamic_cast<HMessageQueueProxy*>(
        mvc::Facade::getInstance()->retrieveProxy(HMessageQueueProxy::NAME));
}

Creature* creatureOf(IMapItem* item) {
    return item ? dynamic_cast<Creature*>(item->getData()) : nullptr;
}

int intBody(mvc::Notification* notification) {
    const int* value = static_cast<const int*>(notification->getBody());
    return value ? *value : 0;
}

void onBattleMessage(ByteArray* body) {
    if (!body) return;
    const unsigned short sub = body->readUnsignedShort();
    HMessageQueueProxy* proxy = queue();
    if (sub == 12) {
        const int index = body->readInt();
        if (proxy) proxy->messageBegin(index);
    } else if (sub == 13) {
        if (proxy) proxy->messageEnd();
    } else {
        eng::log("HBattleMgrCommand: battle message %u has nothing to do", static_cast<unsigned>(sub));
    }
}

}  // namespace

void HBattleMgrCommand::execute(mvc::Notification* notification) {
    const std::string& name = notification->getName();
    if (name == "REV_CMD_ROOT_BATTLEMGR") {
        onBattleMessage(static_cast<ByteArray*>(notification->getBody()));
    } else if (name == "MESSAGE_MOVE_END") {
        onMoveEnd(static_cast<IMapItem*>(notification->getBody()));
    } else if (name == "MESSAGE_SKILL_HIT") {
        onSkillHit(static_cast<IMapItem*>(notification->getBody()));
    } else if (name == "MESSAGE_BATTLESKILL_HIT") {
        if (notification->getBody()) onBattleSkillHit(intBody(notification));
    } else if (name == "MESSAGE_FLY_CARD_END") {
        if (notification->getBody()) onFlyEnd(intBody(notification));
    } else if (name == "BATTLE_MONSTER" && notification->getType() == "TYPE_ADD") {
        onCreatureCreate(static_cast<Creature*>(notification->getBody()));
    } else {
        eng::log("HBattleMgrCommand: \"%s\" has nothing to do", name.c_str());
    }
}

void HBattleMgrCommand::onMoveEnd(IMapItem* item) {
    Creature* creature = creatureOf(item);
    HMessageQueueProxy* proxy = queue();
    if (creature && proxy) proxy->onMoveEnd(creature);
}

void HBattleMgrCommand::onSkillHit(IMapItem* item) {
    Creature* creature = creatureOf(item);
    HMessageQueueProxy* proxy = queue();
    if (creature && proxy) proxy->onSkillHit(creature);
}

void HBattleMgrCommand::onBattleSkillHit(int id) {
    if (HMessageQueueProxy* proxy = queue()) proxy->onBattleSkillHit(id);
}

void HBattleMgrCommand::onFlyEnd(int cardId) {
    if (HMessageQueueProxy* proxy = queue()) proxy->onFlyEnd(cardId);
}

void HBattleMgrCommand::onCreatureCreate(Creature* creature) {
    HMessageQueueProxy* proxy = queue();
    if (creature && proxy) proxy->onCreatureCreate(creature);
}
