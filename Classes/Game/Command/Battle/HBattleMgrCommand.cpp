/*
 * Decodes the server's battle messages into the Battle record and announces the changes to the
 * screens, while the player's requests leave through the socket proxy. Proxies are looked up on
 * use, and the battle proxy is made on demand, so a message may arrive before one exists. The
 * resource message starts a BattleResourceLoader, whose closing notification comes back through
 * execute and is answered to the server. Fields must be read in message order, since each read
 * moves the shared position in the ByteArray.
 */
#include "Game/Command/Battle/HBattleMgrCommand.h"

#include <algorithm>
#include <string>

#include "Game/Command/Battle/BattleResourceLoader.h"
#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Battle/MapInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Battle/Battle.h"
#include "Game/Model/Battle/HBattleProxy.h"
#include "Game/Model/Battle/HMapProxy.h"
#include "Game/Model/Battle/Map.h"
#include "Game/Model/Objects/Actor.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Objects/Creature.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingTableProxy.h"
#include "Game/View/Battle/HBattleResultMediator.h"
#include "Game/View/Battle/IMapItem.h"
#include "Net/ByteArray.h"
#include "Net/HMessageQueueProxy.h"
#include "Net/HSocketProxy.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Node.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

mvc::Facade* facade() {
    return mvc::Facade::getInstance();
}

void send(const std::string& name, void* body = nullptr) {
    facade()->sendNotification(name, body, std::string());
}

void sendInt(const std::string& name, int value) {
    // The body is an eng::Integer object, unlike the bare int that intBody expects, so the two
    // kinds of notification cannot be swapped.
    send(name, eng::Integer::create(value));
}

HMessageQueueProxy* queue() {
    return dynamic_cast<HMessageQueueProxy*>(facade()->retrieveProxy(HMessageQueueProxy::NAME));
}

HSocketProxy* socket() {
    return dynamic_cast<HSocketProxy*>(facade()->retrieveProxy(HSocketProxy::NAME));
}

Map* boardMap() {
    auto* proxy = dynamic_cast<HMapProxy*>(facade()->retrieveProxy(HMapProxy::NAME));
    return proxy ? proxy->getMap() : nullptr;
}

Creature* creatureOf(IMapItem* item) {
    // Null both for a missing item and for one whose data is not a Creature, such as an effect.
    return item ? dynamic_cast<Creature*>(item->getData()) : nullptr;
}

int intBody(mvc::Notification* notification) {
    const int* value = static_cast<const int*>(notification->getBody());
    return value ? *value : 0;
}

// A participant id names the local player when the thing table holds an actor
// of that id with the hero's actor database id and properties 53 and 54.
bool isLocalPlayer(unsigned uid) {
    auto* things = dynamic_cast<ThingTableProxy*>(facade()->retrieveProxy(ThingTableProxy::NAME));
    if (!things) return false;
    IThing* thing = things->getThing(uid);
    if (!thing || thing->getThingClass() != 1) return false;
    auto* actor = dynamic_cast<Actor*>(thing);
    if (!actor) return false;
    Hero* hero = Hero::getInstance();
    return actor->getActorDBID() == hero->getActorDBID() && actor->getPropNum(53) == hero->getPropNum(53) &&
           actor->getPropNum(54) == hero->getPropNum(54);
}

// A list of `count` values read by `read`.
template <class Read>
ArrayVO* readValues(int count, Read read) {
    ArrayVO* values = ArrayVO::create();
    // The reads run strictly in list order, so value i is the i-th field of the message.
    for (int i = 0; i < count; ++i) values->Add(read());
    return values;
}

}  // namespace

void HBattleMgrCommand::execute(mvc::Notification* notification) {
    const std::string& name = notification->getName();
    void* body = notification->getBody();
    if (name == "REV_CMD_ROOT_BATTLEMGR") {
        onBattleMessage(static_cast<ByteArray*>(body));
    } else if (name == "BATTLE_TURN_END") {
        turnEnd();
    } else if (name == "BATTLE_PLAY_CARD") {
        auto* play = static_cast<ArrayVO*>(body);
        HSocketProxy* proxy = socket();
        if (play && proxy) proxy->SendPlayCard(play->getInt(0), play->getInt(1), play->getInt(2));
    } else if (name == "BATTLE_RESOUCE_PREPARED") {
        // Closes the dialog that loadResources opened, then tells the server that this side is
        // ready. The loader sends this notification after a time-out too, so the server gets its
        // answer even when art is missing.
        send("HDialogWaitClose_E");
        if (HSocketProxy* proxy = socket()) proxy->sendBattleResouceLoaded();
    } else if (name == "BATTLE_MONSTER") {
        auto* creature = static_cast<Creature*>(body);
        if (!creature) return;
        if (notification->getType() == "TYPE_ADD") {
            // The battle record takes the creature before the message queue hears of it, so the
            // queue's follow-up finds it there. Types other than add and remove change nothing
            // here.
            battleProxy()->addMonster(creature);
            onCreatureCreate(creature);
        } else if (notification->getType() == "TYPE_REMOVE") {
            battleProxy()->delMonster(creature);
        }
    } else if (name == "BATTLE_CAPITULATE") {
        if (HSocketProxy* proxy = socket()) proxy->SendCapitulate();
    } else if (name == "BATTLE_OUT_CC") {
        leaveBattle();
    } else if (name == "MESSAGE_MOVE_END") {
        onMoveEnd(static_cast<IMapItem*>(body));
    } else if (name == "MESSAGE_SKILL_HIT") {
        onSkillHit(static_cast<IMapItem*>(body));
    } else if (name == "MESSAGE_BATTLESKILL_HIT") {
        // Without this test a missing body would pass as id 0.
        if (body) onBattleSkillHit(intBody(notification));
    } else if (name == "MESSAGE_FLY_CARD_END") {
        if (body) onFlyEnd(intBody(notification));
    } else {
        eng::log("HBattleMgrCommand: \"%s\" has nothing to do", name.c_str());
    }
}

HBattleProxy* HBattleMgrCommand::battleProxy() {
    auto* proxy = dynamic_cast<HBattleProxy*>(facade()->retrieveProxy(HBattleProxy::NAME));
    if (!proxy) {
        // The new proxy must be registered before it is returned; otherwise the next call would
        // make another and the battle's state would be split between them.
        proxy = new HBattleProxy();
        facade()->registerProxy(proxy);
    }
    return proxy;
}

void HBattleMgrCommand::leaveBattle() {
    // Nothing scheduled may run against the finished battle or the released proxy.
    if (eng::Node* root = HBaseLayer::getRootNode()) {
        root->stopActionByTag(HBattleProxy::kAutoPlayTag);
        root->stopActionByTag(kTurnEndTag);
    }
    // The battle is emptied while its proxy is still registered. The proxy is then taken out of
    // the facade and deleted, and "BATTLE_OUT" goes last, so its listeners must not keep pointers
    // into the old battle. A call to battleProxy() from there on makes a fresh, empty one.
    battleProxy()->destroyBattle();
    delete facade()->removeProxy(HBattleProxy::NAME);
    send("BATTLE_OUT");
}

void HBattleMgrCommand::turnEnd() {
    eng::Node* root = HBaseLayer::getRootNode();
    if (!root) {
        eng::log("HBattleMgrCommand: no root node; the turn end is sent at once");
        if (HSocketProxy* proxy = socket()) proxy->SendTurnEnd();
        return;
    }
    // A second request within the delay replaces the first, so two quick presses send one turn
    // end, 0.2 s after the later press.
    root->stopActionByTag(kTurnEndTag);
    eng::Action* later = eng::Sequence::create(eng::DelayTime::create(kTurnEndDelay), eng::CallFunc::create([] {
                                                   // The socket proxy is looked up when the delay has
                                                   // passed, not captured now, because it may have been
                                                   // removed in the meantime.
                                                   if (HSocketProxy* proxy = socket()) proxy->SendTurnEnd();
                                               }),
                                               nullptr);
    later->setTag(kTurnEndTag);
    root->runAction(later);
}

void HBattleMgrCommand::onBattleMessage(ByteArray* body) {
    if (!body) return;
    const unsigned short sub = body->readUnsignedShort();
    HMessageQueueProxy* messages = queue();
    switch (sub) {
        case 1:
            send("HDialogWaitClose_E");
            joinBattle(body);
            break;
        case 2: {
            // The message carries the card id first and the card number last, while addCard takes
            // the number first. All three fields are read before an id of 0 ends the case without
            // adding a card.
            const int cardId = body->readUnsignedShort();
            const int cooldown = body->readByte();
            const int cardNo = body->readShort();
            if (cardId == 0) break;
            ArrayVO* entry = battleProxy()->getBattle()->addCard(cardNo, cardId, cooldown);
            send("BATTLE_DRAW_CARD", entry);
            break;
        }
        case 3:
        case 4:
            // Sub id 3 gives the player the turn and 4 takes it away; the record is updated before
            // the screens are told.
            battleProxy()->getBattle()->setMyTurn(sub == 3);
            sendInt("BATTLE_ALLOW_PLAYCARD", sub == 3 ? 1 : 0);
            break;
        case 6: {
            const int count = body->readByte();
            Battle* battle = battleProxy()->getBattle();
            // A pair is 3 bytes; a count beyond what the message holds reads only the whole pairs there.
            const int held = std::max(0, body->leftLength()) / 3;
            if (count > held) eng::log("HBattleMgrCommand: ready message names %d cards and holds %d", count, held);
            // With a count of 5 and 7 bytes left, held is 2: two cards are updated and the odd
            // byte stays unread.
            for (int i = 0; i < std::min(count, held); ++i) {
                const int cardNo = body->readUnsignedShort();
                const int cooldown = body->readByte();
                send("BATTLE_PRO_READY", battle->updateCard(cardNo, cooldown));
            }
            break;
        }
        case 7:
        case 27: {
            const int cardNo = body->readUnsignedShort();
            // The screens are told before the card leaves the battle record, so a listener can
            // still find it there.
            sendInt("BATTLE_PLAYCARD_SUC", cardNo);
            battleProxy()->getBattle()->removeCard(cardNo);
            break;
        }
        case 8:
        case 18: {
            ArrayVO* entry = ArrayVO::create();
            entry->Add(static_cast<int>(body->readUnsignedShort()));
            entry->Add(static_cast<int>(body->readByte()));
            // One and the same entry goes into the graveyard and out as the notification's body,
            // so a listener that changed it would change the record too.
            battleProxy()->getBattle()->addGrave(entry);
            send("BATTLE_CARD_TO_GRAVEYARD", entry);
            break;
        }
        case 9:
            leaveBattle();
            break;
        case 10:
            send("BATTLE_RESULT", readValues(1, [body] { return body->readInt(); }));
            break;
        case 11:
            // All 24 numbers are read into one list, 96 bytes in all, and the end notice follows
            // at once without a message of its own.
            send("BATTLE_PRIZE", readValues(24, [body] { return body->readInt(); }));
            send("BATTLE_PRIZE_END");
            break;
        case 12: {
            // The index is read even when there is no queue to take it. Sub id 13 later closes the
            // group opened here.
            const int index = body->readInt();
            if (messages) messages->messageBegin(index);
            break;
        }
        case 13:
            if (messages) messages->messageEnd();
            break;
        case 14:
            sendInt("BATTLE_PLAYCARD_START", body->readInt());
            break;
        case 15:
            sendInt("BATTLE_PLAYCARD_END", body->readInt());
            break;
        case 16:
            sendInt("BATTLE_SINGLEPLAYCARD_END", body->readInt());
            break;
        case 17:
            sendInt("BATTLE_DECK_NUM", body->readByte());
            break;
        case 22:
            send("BATTLE_FAN_PAI", readValues(4, [body] { return static_cast<int>(body->readUnsignedInt()); }));
            break;
        case 23:
            send("BATTLE_FAN_PAI_RESULT",
                 readValues(5, [body] { return static_cast<int>(body->readUnsignedInt()); }));
            break;
        case 24:
            send("BATTLE_FAN_PAI_END");
            break;
        case 26:
            // These six values are single bytes, unlike the four-byte fields of the neighbouring
            // lists.
            send("BATTLE_SHUFFLE", readValues(6, [body] { return static_cast<int>(body->readByte()); }));
            break;
        case 32:
            loadResources(body);
            break;
        default:
            eng::log("HBattleMgrCommand: battle message %u is not read", static_cast<unsigned>(sub));
            break;
    }
}

void HBattleMgrCommand::joinBattle(ByteArray* body) {
    // The whole message is read before anything is touched: four numbers, then four participant
    // ids. After that the battle record, the map, the players and the prize screen are set up in
    // turn, with "BATTLE_START" last.
    const int mapId = body->readInt();
    const int waitTime = body->readInt();
    const int rows = body->readInt();
    const int leftSecond = body->readInt();
    unsigned ids[4];
    for (unsigned& id : ids) id = body->readUnsignedInt();

    HBattleProxy* proxy = battleProxy();
    Battle* battle = proxy->getBattle();
    battle->setstaticMapID(mapId);
    battle->setwaitTime(waitTime);
    if (rows < 1 || rows > Battle::kRows) eng::log("HBattleMgrCommand: %d board rows kept within 1..4", rows);
    battle->settopY(0);
    battle->setbattleHeight(rows);
    battle->setleftSecond(leftSecond);

    Map* map = boardMap();
    if (map) {
        // The map keeps its contents from an earlier battle, so it is cleared before this battle's
        // picture and sound are set. A map id without a record leaves the name and sound as
        // clear() left them.
        map->clear();
        ConfigDataCenter* centre = ConfigDataCenter::current();
        if (MapInfo* record = centre ? centre->getMapInfo(mapId) : nullptr) {
            if (record->getMapImg()) map->setName(record->getMapImg());
            map->setsoundID(record->m_iSoundID);
        }
    }
    send("BATTLE_SHOWMAP");

    int perSide[2] = {0, 0};
    bool heroFound = false;
    for (int i = 0; i < 4; ++i) {
        // An id of 0xFFFFFFFF marks an empty seat. Seats 0 and 1 form side 0, and seats 2 and 3
        // form side 1.
        if (ids[i] == 0xFFFFFFFFu) continue;
        const int side = i / 2;
        ++perSide[side];
        // Only the first matching seat sets the hero's team and id. When no seat matches, the
        // battle keeps the values it had.
        if (!heroFound && isLocalPlayer(ids[i])) {
            heroFound = true;
            battle->setheroTeam(side);
            battle->setheroUID(static_cast<int>(ids[i]));
        }
    }

    battle->settopY(0);
    if (map) {
        map->settopTileY(battle->gettopY());
        // The height is read back from the battle instead of taken from the message, so map and
        // battle agree. With the top at 0, a height of 4 puts the bottom row at 3.
        map->setbottomTileY(battle->gettopY() + battle->getbattleHeight() - 1);
    }
    // The fuller side sets the size: one player against two gives 2.
    const int participants = std::max(perSide[0], perSide[1]);
    // Empty seats are passed on as well, with their marker id, so addPlayer is called for all
    // four; i % 2 is the place within the side.
    for (int i = 0; i < 4; ++i) proxy->addPlayer(i / 2, i % 2, ids[i], participants);

    // The prize screen of this battle's kind, hidden on the root node, replacing an earlier battle's.
    if (!HBattleResultMediator::createForBattle()) eng::log("HBattleMgrCommand: no root node for the prize screen");
    send("BATTLE_START");
}

void HBattleMgrCommand::loadResources(ByteArray* body) {
    // Offsets count from the current position, just after the sub id. Selectors begin at 16,
    // appearance ids at 32, cards at 96, the map at 576, monsters at 580 and two more card lists
    // at 596 and 1556. The last list ends at 1556 + 4 * 50 = 1756, which is kResourceBlockSize.
    const int start = body->getPosition();
    const int available = body->leftLength();
    // Fields are read in place; a short block reads its missing fields as 0.
    auto intAt = [body, start, available](int offset) {
        // With 100 bytes available, offset 96 is still read, while offset 100 gives 0. A zero adds
        // nothing as a map, card or monster id, so a cut block simply names less art.
        if (offset + 4 > available) return 0;
        body->setPosition(start + offset);
        return body->readInt();
    };

    BattleResourceLoader* loader = BattleResourceLoader::create();
    const char* text = HLocalizedStringGetter::getStringByKey("InLoading");
    // The dialog must open before beginLoad, which may report completion at once; that report is
    // what closes it.
    send("HDialogWaitOpen_E", eng::String::create(text ? text : ""));

    loader->addMap(intAt(576));
    for (int p = 0; p < 4; ++p) {
        const int selector = intAt(16 + 4 * p);
        // A negative selector skips the seat; 0 is a usable value.
        if (selector < 0) continue;
        int ids[4];
        // Each participant has 16 bytes of ids, so participant 1's third id lies at 32 + 16 + 8 =
        // 56.
        for (int k = 0; k < 4; ++k) ids[k] = intAt(32 + 16 * p + 4 * k);
        loader->addEquipment(selector, ids);
    }
    for (int i = 0; i < 120; ++i) loader->addCard(intAt(96 + 4 * i));
    for (int i = 0; i < 4; ++i) loader->addMonster(intAt(580 + 4 * i));
    for (int i = 0; i < 240; ++i) loader->addCard(intAt(596 + 4 * i));
    for (int i = 0; i < 50; ++i) loader->addCard(intAt(1556 + 4 * i));
    // intAt leaves the position at the last field it read, so it is put back to the start of the
    // block.
    body->setPosition(start);
    loader->beginLoad();
}

void HBattleMgrCommand::onMoveEnd(IMapItem* item) {
    Creature* creature = creatureOf(item);
    HMessageQueueProxy* proxy = queue();
    // An item that carries no creature is dropped here, as a move has no fallback id the way a
    // skill hit has.
    if (creature && proxy) proxy->onMoveEnd(creature);
}

void HBattleMgrCommand::onSkillHit(IMapItem* item) {
    Creature* creature = creatureOf(item);
    HMessageQueueProxy* proxy = queue();
    if (!proxy) return;
    if (creature) {
        proxy->onSkillHit(creature);
    } else if (item && item->getHitUID() != 0) {
        // An effect whose caster left the board names the caster by its id.
        proxy->onSkillHitUID(item->getHitUID());
    }
}

void HBattleMgrCommand::onBattleSkillHit(int id) {
    if (HMessageQueueProxy* proxy = queue()) proxy->onBattleSkillHit(id);
}

void HBattleMgrCommand::onFlyEnd(int cardId) {
    if (HMessageQueueProxy* proxy = queue()) proxy->onFlyEnd(cardId);
}

void HBattleMgrCommand::onCreatureCreate(Creature* creature) {
    HMessageQueueProxy* proxy = queue();
    // Reached from the "TYPE_ADD" branch of execute; without a queue the creature is still on the
    // battle record.
    if (creature && proxy) proxy->onCreatureCreate(creature);
}
