/*
 * Decodes main-action messages: a 32-bit thing uid, a 16-bit action code and a payload whose
 * layout depends on the code. onActionWithByte picks the handler, which reads its fields in wire
 * order and then updates a model object or proxy, drives a board visual through MapItemLink, or
 * sends a notification. A code without its own case goes to the thing's onMessage. Counts from the
 * server are cut to what the remaining bytes can hold, except in card and deck lists, where a
 * count that is too large refuses the message.
 */
#include "Game/Command/Objects/HMainActionCommand.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Shop/DownloadKaiBaoInfo.h"
#include "Game/Config/Battle/EffectInfo.h"
#include "Game/Config/Shop/KaibaoInfo.h"
#include "Game/Config/Battle/MagicItemInfo.h"
#include "Game/Config/Battle/SkillInfo.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Battle/Battle.h"
#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/CardManualPart.h"
#include "Game/Model/Objects/Creature.h"
#include "Game/Model/Shop/HActivityProxy.h"
#include "Game/Model/Battle/HBattleProxy.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Rooms/HWorldBossProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Battle/MagicContext.h"
#include "Game/Model/Battle/MapItemLink.h"
#include "Game/Model/Battle/SkillObject.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Game/Model/Objects/ThingTableProxy.h"
#include "Game/View/Battle/IMapItem.h"
#include "Game/View/Battle/MagicItem.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Net/ByteArray.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/NotificationCenter.h"
#include "facade/Facade.h"

const char* const HMainActionCommand::NAME = "REV_CMD_ROOT_THING_MAIN_ACTION";

namespace {

// Marks an attack that has no attacker, which onAttack must tell apart from an attacker that is
// merely not found.
constexpr unsigned int kNoCreature = 0xFFFFFFFFu;

mvc::Facade* facade() { return mvc::Facade::getInstance(); }

void send(const std::string& name, void* body = nullptr, const std::string& type = std::string()) {
    facade()->sendNotification(name, body, type);
}

// The cast is unchecked, so whatever is registered under this name must be a ThingTableProxy. A
// missing proxy stays null.
ThingTableProxy* thingProxy() {
    return static_cast<ThingTableProxy*>(facade()->retrieveProxy(ThingTableProxy::NAME));
}

IThing* thingOf(unsigned int uid) {
    ThingTableProxy* proxy = thingProxy();
    return proxy ? proxy->getThing(uid) : nullptr;
}

// Null both for an unknown uid and for a thing that is not a Creature, so callers need a single
// test.
Creature* creatureOf(unsigned int uid) { return dynamic_cast<Creature*>(thingOf(uid)); }

IMapItem* mapItemOf(unsigned int uid) {
    Creature* creature = creatureOf(uid);
    return creature ? creature->getMapItem() : nullptr;
}

Battle* currentBattle() {
    auto* proxy = static_cast<HBattleProxy*>(facade()->retrieveProxy(HBattleProxy::NAME));
    return proxy ? proxy->getBattle() : nullptr;
}

ConfigDataCenter* centre() { return ConfigDataCenter::current(); }

// A count from the server, at most as many entries as the bytes left can hold.
int bounded(int count, const ByteArray* body, int entryBytes) {
    if (count <= 0) return 0;
    // With 100 bytes left and 16-byte entries, a count of 50 becomes 100 / 16 = 6. The count
    // itself must already have been read, or its own bytes would be counted as entries.
    return std::min(count, body->leftLength() / entryBytes);
}

std::string readText(ByteArray* body, int width) { return body->readMultiByte(width, "utf-8", "euc-jp"); }

eng::String* text(const std::string& value) { return eng::String::create(value); }

std::string textOf(const eng::String* value) { return value ? value->str() : std::string(); }

// The 15 boxes of an online or weekly prize result: [a, [15 x [v, v, v]]].
ArrayVO* prizeBoxes(int first, ByteArray* body) {
    ArrayVO* result = ArrayVO::create();
    // The caller reads this value because its width differs: an int in onOnLinePrizeResult, a byte
    // in onActive. The boxes behind it take 15 x 3 x 4 = 180 bytes in both.
    result->Add(first);
    eng::Array* boxes = eng::Array::create();
    for (int box = 0; box < 15; ++box) {
        ArrayVO* triple = ArrayVO::create();
        for (int i = 0; i < 3; ++i) triple->Add(body->readInt());
        boxes->addObject(triple);
    }
    result->Add(boxes);
    return result;
}

// Clamps a corner into the current battle's board.
eng::Point onBoard(Battle* battle, float x, float y) {
    // Without a battle there is no board to clamp to, and the point is returned as it came.
    if (!battle) return eng::Point(x, y);
    const float left = static_cast<float>(Battle::getLeftHeroX());
    const float right = static_cast<float>(Battle::getRightHeroX());
    const float top = static_cast<float>(battle->gettopY());
    const float bottom = static_cast<float>(battle->getBottomY());
    // Relies on left <= right and top <= bottom. With edges 0 and 10, an x of 14 becomes 10 and an
    // x of -3 becomes 0.
    return eng::Point(std::max(left, std::min(x, right)), std::max(top, std::min(y, bottom)));
}

// -amount, saturated: the lowest int has no negation.
int negated(int amount) { return amount == INT_MIN ? INT_MAX : -amount; }

// A hit or cure on the thing's board visual, from the source's visual.
void hit(unsigned int uid, unsigned int sourceUid, int type, int hp, int checkId) {
    IMapItem* item = mapItemOf(uid);
    // Only the struck thing needs a visual; the source's may be null and is passed on as such.
    if (!item) return;
    SkillObject* skill = SkillObject::create();
    skill->setMapItem(mapItemOf(sourceUid));
    skill->setType(type);
    skill->setHP(hp);
    skill->setCheckID(checkId);
    MapItemLink::sendData(item, 6, 0, skill);
}

void startView(Creature* creature, eng::String* view) {
    if (creature && creature->getMapItem()) MapItemLink::sendData(creature->getMapItem(), 11, 0, view);
}

}  // namespace

void HMainActionCommand::execute(mvc::Notification* notification) {
    if (notification->getName() != NAME) return;
    if (auto* body = static_cast<ByteArray*>(notification->getBody())) onActionWithByte(body);
}

void HMainActionCommand::onActionWithByte(ByteArray* body) {
    // Uid and code are consumed here for every action, so each handler starts at the first byte of
    // its payload.
    const unsigned int uid = body->readUnsignedInt();
    const unsigned int code = body->readUnsignedShort();
    switch (code) {
        // These codes are swallowed on purpose of having a case: without one they would fall to
        // the default branch and reach the thing's onMessage.
        case 4097:
        case 4101:
        case 4186:
        case 4296:
        case 4325:
        case 4343:
        case 4346:
            return;
        case 4098:
            if (ThingTableProxy* proxy = thingProxy()) proxy->removeThing(uid);
            return;
        case 4099: onMove(uid, body); return;
        case 4100: onChangeLoc(uid, body); return;
        case 4110: onAttack(uid, body); return;
        case 4114: onDamageRehearsal(uid, body); return;
        case 4116: onCureRehearsal(uid, body); return;
        case 4141:
        case 4319:
            if (ThingTableProxy* proxy = thingProxy()) proxy->die(uid);
            return;
        case 4144: onUpgrade(uid); return;
        case 4149: onBrushData(uid, body); return;
        case 4157: onStatus(uid, body); return;
        // The buffer itself is the body, positioned at the payload; HWorkSkillCommand reads its
        // operation from there.
        case 4163: send("REV_WORKSKILL_MSG", body); return;
        case 4199: onShowRes(uid, body); return;
        case 4298: onUpdateCards(body); return;
        case 4299: onUpdateDecks(body); return;
        case 4320: onToBack(uid, body); return;
        // HTaskCommand continues on this buffer and reads the length of the list first.
        case 4326: send("TASK_UPDATE_E", body); return;
        case 4331: send("KAIBAO_CS_EVENT", body, "0"); return;
        case 4334: onStartEffect(uid, body); return;
        case 4344: onOnlinePrize(body); return;
        case 4345: onOnLinePrizeResult(body); return;
        case 4347: onPaiming(body); return;
        case 4353: {
            int taskId = body->readUnsignedShort();
            // The body points at a local variable, so a receiver has to read the id during
            // delivery and must not keep the pointer.
            send("TASK_FINISH", &taskId);
            return;
        }
        case 4355: {
            const int key = body->readInt();
            const int second = body->readInt();
            const int value = body->readInt();
            if (ThingTableProxy* proxy = thingProxy()) proxy->NoSaveDataUpdate(uid, key, second, value);
            return;
        }
        case 4356: onMatouOperate(body); return;
        case 4364: send("DECK_AUTO_EDIT"); return;
        case 4368: onRecPVPInvite(body); return;
        case 4385: onTowerRefresh(body); return;
        case 4389: onLastWeekPaiming(body); return;
        case 4391: onUpdateActivity(body); return;
        case 4393: onActive(body); return;
        case 4394: onCardManual(body); return;
        case 4399: onAwardCardManual(body); return;
        case 4437: onRankPrize(body); return;
        case 4438: onKaiBaoPrize(body); return;
        case 4531: send("JINGJISAI_MSG", body); return;
        case 4532: onRecUerGoodsGetGoods(body); return;
        case 4536: onWorldBossVO(body); return;
        case 4700: send("ShowBanner_E", body); return;
        default:
            // The thing gets the raw code and the buffer at its payload. A message for an unknown
            // uid is dropped.
            if (IThing* thing = thingOf(uid)) thing->onMessage(code, body, nullptr);
            return;
    }
}

// ---- Board -------------------------------------------------------------------

void HMainActionCommand::onMove(unsigned int uid, ByteArray* body) {
    const int x = body->readInt();
    const int y = body->readInt();
    Creature* creature = creatureOf(uid);
    if (!creature || !creature->getMapItem()) return;
    // Packs two properties into one number, 221 counting double: values of 1 and 1 give 3, 0 and 1
    // give 1. As long as both are 0 or 1, the four combinations stay distinct.
    const int direction = creature->getPropNum(221) * 2 + creature->getPropNum(215);
    eng::Point point(static_cast<float>(x), static_cast<float>(y));
    // The visual gets the address of a local point, which is valid only during this call.
    MapItemLink::sendData(creature->getMapItem(), 3, direction, &point);
}

void HMainActionCommand::onChangeLoc(unsigned int uid, ByteArray* body) {
    unsigned short cell[2];
    cell[0] = static_cast<unsigned short>(body->readShort());
    cell[1] = static_cast<unsigned short>(body->readShort());
    if (IMapItem* item = mapItemOf(uid)) MapItemLink::sendData(item, 1, 1, cell);
}

void HMainActionCommand::onToBack(unsigned int uid, ByteArray* body) {
    // The message carries single bytes here, but they are widened into the same pair of unsigned
    // shorts that onChangeLoc sends, because both use the same message to the visual.
    unsigned short cell[2];
    cell[0] = body->readByte();
    cell[1] = body->readByte();
    if (IMapItem* item = mapItemOf(uid)) MapItemLink::sendData(item, 1, 1, cell);
}

void HMainActionCommand::onAttack(unsigned int uid, ByteArray* body) {
    const int skillId = body->readUnsignedShort();
    const unsigned int targetUid = body->readUnsignedInt();
    const float x = body->readShort();
    const float y = body->readShort();
    // Has to be read to reach the check id behind it; its upper half is used only when there is no
    // attacker.
    const unsigned int ignored = body->readUnsignedInt();
    const int checkId = body->readInt();

    Creature* actor = creatureOf(uid);
    // An attacker that is named but not found drops the attack; only kNoCreature takes the path
    // below.
    if (!actor && uid != kNoCreature) return;
    if (!actor) {
        attackWithoutAttacker(skillId, targetUid, eng::Point(x, y), checkId);
        // The battle queue waits for the 32 bits twelve bytes after the action code: the upper half of
        // the ignored value, then the lower half of the check id. The landing is announced with them.
        int landed = static_cast<int>((ignored >> 16) | (static_cast<unsigned int>(checkId) << 16));
        // For example, an ignored value of 0x00050000 and a check id of 7 give 5 | (7 << 16) =
        // 0x00070005. It is sent even when attackWithoutAttacker returned early, so the queue is
        // not left waiting for an effect that was never made.
        send("MESSAGE_BATTLESKILL_HIT", &landed);
        return;
    }
    Creature* target = creatureOf(targetUid);
    const int side = actor->getPropNum(10);
    SkillInfo* row = centre() ? centre()->getSkillInfoOf(skillId) : nullptr;
    // Without its record the attack still reaches the attacker, as one without an effect: it lands at
    // once, and the battle queue waiting for its hit goes on.
    if (!row) eng::log("HMainActionCommand: skill %d has no record; its attack shows no effect", skillId);

    SkillObject* skill = SkillObject::create();
    // The target is optional: an attack on a place, or on a creature no longer known, goes on with
    // its point alone.
    if (target) skill->setMapItem(target->getMapItem());
    skill->setType(1);
    const eng::Point point(x, y);
    skill->setPt(point);
    if (row) skill->setSkillName(textOf(row->getSkillName()));
    skill->setCheckID(checkId);
    if (row) skill->setstrName(row->getSkillView());

    // The area depends on the attacker's side, taken from property 10. Without a record it shrinks
    // to the point itself, so start and end fall together.
    const eng::Rect rect = row ? row->getTargetRect(point, side) : eng::Rect(point.x, point.y, 0.0f, 0.0f);
    Battle* battle = currentBattle();
    skill->setStartPos(onBoard(battle, rect.origin.x, rect.origin.y));
    // Each corner is clamped by itself, which trims the area instead of moving it: x = 8 with
    // width 5 on a board ending at 10 runs from 8 to 10.
    skill->setEndPos(onBoard(battle, rect.origin.x + rect.size.width, rect.origin.y + rect.size.height));
    // The skill object is built in full before this call, since the visual receives it as the
    // whole description of the attack.
    if (actor->getMapItem()) MapItemLink::sendData(actor->getMapItem(), 4, 0, skill);
}

// An effect without a creature: a free-standing magic item. It shows nothing
// yet, so its landing is reported at once by the caller.
void HMainActionCommand::attackWithoutAttacker(int skillId, unsigned int targetUid, const eng::Point& point,
                                               int checkId) {
    SkillInfo* row = centre() ? centre()->getSkillInfoOf(skillId) : nullptr;
    if (!row) return;
    Creature* target = creatureOf(targetUid);
    SkillObject* skill = SkillObject::create();
    if (target) skill->setMapItem(target->getMapItem());
    skill->setType(1);
    skill->setPt(point);
    skill->setSkillName(textOf(row->getSkillName()));
    skill->setCheckID(checkId);
    skill->setstrName(row->getSkillView());
    // There is no attacker's side to work out a target area from, so both ends are the given
    // point, and unlike in onAttack they are not clamped to the board.
    skill->setStartPos(point);
    skill->setEndPos(point);
    eng::String* name = skill->getstrName();
    // The magic item is found by the skill's view name, not by its id, and the record's m_iType
    // then selects what createItem makes.
    MagicItemInfo* magic = centre()->getMagicItemInfo(name ? name->getCString() : nullptr);
    if (!magic) return;
    auto* item = dynamic_cast<MagicItem*>(MapItemLink::createItem(4, magic->m_iType));
    if (!item) return;
    MagicContext* context = MagicContext::create();
    // A null master is how the context says that the effect has no attacker.
    context->setMaster(nullptr);
    context->setTarget(skill->getMapItem());
    context->setStartPos(skill->getStartPos());
    context->setEndPos(skill->getEndPos());
    context->setMagicItemInfo(magic);
    context->setCheckID(skill->getCheckID());
    // Started only when create accepts the context.
    if (item->create(context)) item->start();
}

void HMainActionCommand::onDamageRehearsal(unsigned int uid, ByteArray* body) {
    const unsigned int sourceUid = body->readUnsignedInt();
    // Steps over an integer that is not used here. Without this read, type, amount and check id
    // would all be taken four bytes too early.
    body->readInt();
    const int type = body->readUnsignedShort();
    const int amount = body->readInt();
    const int checkId = body->readInt();
    // Damage goes to the visual as a negative HP change: an amount of 30 is passed as -30, and
    // INT_MIN becomes INT_MAX instead of overflowing.
    hit(uid, sourceUid, type, negated(amount), checkId);
}

void HMainActionCommand::onCureRehearsal(unsigned int uid, ByteArray* body) {
    const unsigned int sourceUid = body->readUnsignedInt();
    // The same unused integer as in onDamageRehearsal, read to keep the position right.
    body->readInt();
    const int amount = body->readInt();
    const int checkId = body->readInt();
    // A cure message carries no type field, so the type is fixed at 512, and the amount keeps its
    // sign.
    hit(uid, sourceUid, 512, amount, checkId);
}

void HMainActionCommand::onStartEffect(unsigned int uid, ByteArray* body) {
    const int effectId = body->readInt();
    // The count is read before bounded looks at the bytes left, so only the 4-byte target uids
    // behind it are measured.
    const int count = bounded(body->readInt(), body, 4);
    EffectInfo* row = centre() ? centre()->getEffectInfoOf(effectId) : nullptr;
    Creature* creature = creatureOf(uid);
    // Without the effect's record or the source creature, the targets show nothing either.
    if (!row || !creature) return;
    startView(creature, row->getSourceView());
    // A target that is not found shows nothing, but its uid has been read, so the following ones
    // stay aligned.
    for (int i = 0; i < count; ++i) startView(creatureOf(body->readUnsignedInt()), row->getDestView());
}

void HMainActionCommand::onStatus(unsigned int uid, ByteArray* body) {
    const int op = body->readShort();
    const int statusId = body->readInt();
    const unsigned int sourceUid = body->readUnsignedInt();
    const int value = body->readInt();
    const int index = body->readInt();
    // The argument order is not the wire order: the value is passed before the source uid,
    // although it is read after it.
    if (Creature* creature = creatureOf(uid)) creature->updateStatusMsg(op, statusId, value, sourceUid, index);
}

// ---- Properties --------------------------------------------------------------

void HMainActionCommand::onUpgrade(unsigned int uid) {
    // Only the player's own hero announces an upgrade. hasInstance comes first, so getInstance is
    // called only when there is a hero.
    if (!Hero::hasInstance() || Hero::getInstance()->getUID() != uid) return;
    // Taken from the hero and not from the message, so the announced level is the one the model
    // holds at this moment.
    int level = Hero::getInstance()->getLevel();
    send("ACTOR_UPGRADE", &level);
    // The same name goes out twice: through the facade with a pointer to the level, and through
    // the engine's centre without a body.
    eng::NotificationCenter::getInstance()->postNotification("ACTOR_UPGRADE");
}

void HMainActionCommand::onBrushData(unsigned int uid, ByteArray* body) {
    IThing* thing = thingOf(uid);
    if (!thing) return;
    // The kind decides the layout behind it: one number, one text, or a whole private context.
    // Other kinds change nothing and send nothing.
    const int kind = body->readInt();
    if (kind == 1) {
        const int id = body->readInt();
        const int value = body->readInt();
        thing->setPropNum(id, value);
        // Done after the value is set and before the notification, so receivers see the table
        // already refiled. A text change does not refile.
        ThingTable::getInstance()->refileActor(thing);
        ThingPropChangeVO vo{thing, id, value};
        send("THING_PROP_CHANGE", &vo);
    } else if (kind == 2) {
        const int id = body->readInt();
        // The text has no length field and takes everything that is left, so nothing can follow it
        // in the message.
        thing->SetPropStr(id, readText(body, body->leftLength()));
        // The 0 is only a filler: the new text has to be read from the thing.
        ThingPropChangeVO vo{thing, id, 0};
        send("THING_PROP_CHANGE", &vo);
    } else if (kind == 3) {
        thing->setPrivateContext(body);
        ThingTable::getInstance()->refileActor(thing);
        // The pair -1, -1 names no single property, since the whole private context was read anew.
        ThingPropChangeVO vo{thing, -1, -1};
        send("THING_PROP_CHANGE", &vo);
    }
}

void HMainActionCommand::onShowRes(unsigned int uid, ByteArray* body) {
    int values[4];
    for (int& value : values) value = body->readShort();
    auto* actor = dynamic_cast<Actor*>(thingOf(uid));
    if (!actor) return;
    for (int i = 0; i < 4; ++i) actor->setShowRes(i, values[i]);
    send("CHANGE_SHOW_RES", actor);
}

// ---- Cards -------------------------------------------------------------------

// A card or deck list is applied whole or not at all: a count past the bytes
// left refuses the message (bytes after the last entry are ignored).
void HMainActionCommand::onUpdateCards(ByteArray* body) {
    struct Entry {
        int id, count, flag;
    };
    if (body->leftLength() < 2) {
        eng::log("HMainActionCommand: card list of %d bytes has no count; ignored", body->leftLength());
        return;
    }
    const int count = body->readUnsignedShort();
    // An entry takes 2 + 1 + 2 bytes, so 3 cards need 15. The product cannot overflow, as a 16-bit
    // count is at most 65,535.
    if (body->leftLength() < count * 5) {
        eng::log("HMainActionCommand: card list of %d cards in %d bytes is short; ignored", count, body->leftLength());
        return;
    }
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Entry entry;
        entry.id = body->readUnsignedShort();
        entry.count = body->readByte();
        entry.flag = body->readUnsignedShort();
        entries.push_back(entry);
    }
    auto* cards = static_cast<HCardPartProxy*>(facade()->retrieveProxy(HCardPartProxy::NAME));
    if (!cards) return;
    for (const Entry& entry : entries) cards->addCardID(entry.id, entry.count, entry.flag);
}

void HMainActionCommand::onUpdateDecks(ByteArray* body) {
    struct DeckEntry {
        int id = 0;
        std::string name;
        std::vector<std::pair<int, int>> cards;
    };
    if (body->leftLength() < 2) {
        eng::log("HMainActionCommand: deck list of %d bytes has no count; ignored", body->leftLength());
        return;
    }
    const int count = body->readUnsignedShort();
    // Decks are collected here and reach the proxy only when the last one has been decoded.
    // Applied one by one, a short third deck would leave the first two changed.
    std::vector<DeckEntry> decks;
    for (int d = 0; d < count; ++d) {
        // The fixed part of a deck: 1 byte of id, 16 bytes of name and 1 byte for the number of
        // card entries.
        if (body->leftLength() < 18) {
            eng::log("HMainActionCommand: deck list short at deck %d of %d; ignored", d + 1, count);
            return;
        }
        DeckEntry deck;
        deck.id = body->readByte();
        deck.name = readText(body, 16);
        const int entries = body->readByte();
        // Each card entry takes 2 + 1 bytes, so 40 entries need 120.
        if (body->leftLength() < entries * 3) {
            eng::log("HMainActionCommand: deck %d lists %d cards in %d bytes; deck list ignored", deck.id, entries,
                     body->leftLength());
            return;
        }
        for (int i = 0; i < entries; ++i) {
            const int cardId = body->readUnsignedShort();
            const int number = body->readByte();
            deck.cards.emplace_back(cardId, number);
        }
        decks.push_back(std::move(deck));
    }
    auto* cards = static_cast<HCardPartProxy*>(facade()->retrieveProxy(HCardPartProxy::NAME));
    if (!cards) return;
    for (const DeckEntry& deck : decks) {
        // A deck without entries is still passed on, with an empty array.
        eng::Array* list = eng::Array::create();
        for (const auto& [cardId, number] : deck.cards) list->addObject(Card::create(cardId, number));
        cards->UpdateDeckID(deck.id, deck.name, 0, list);
    }
}

void HMainActionCommand::onCardManual(ByteArray* body) {
    if (!Hero::hasInstance()) return;
    // The album part reads the buffer itself. Without a hero or without this part the message is
    // dropped.
    if (auto* album = dynamic_cast<CardManualPart*>(Hero::getInstance()->getPart(PART_ID_CARD_MANUAL)))
        album->initData(body);
}

void HMainActionCommand::onAwardCardManual(ByteArray* body) {
    if (!Hero::hasInstance()) return;
    auto* album = dynamic_cast<CardManualPart*>(Hero::getInstance()->getPart(PART_ID_CARD_MANUAL));
    if (!album) return;
    // The album takes in the data before the awards view is told to update.
    album->initAwardData(body);
    send("UpdateHViewAwardsLayer_E");
}

void HMainActionCommand::onKaiBaoPrize(ByteArray* body) {
    // An entry is four integers, 16 bytes.
    const int count = bounded(body->readInt(), body, 16);
    for (int i = 0; i < count; ++i) {
        const int id = body->readInt();
        const int gold = body->readInt();
        const int onCheap = body->readInt();
        const int discount = body->readInt();
        KaibaoInfo::addDownloadInfo(DownloadKaiBaoInfo::create(id, gold, onCheap, discount));
    }
    // Sent once after the whole list, and also when the list was empty.
    send("CardShopOpenForPrizeChange_E");
}

// ---- Prizes, rankings and activities -----------------------------------------

void HMainActionCommand::onOnlinePrize(ByteArray* body) {
    ArrayVO* values = ArrayVO::create();
    values->Add(body->readInt());
    values->Add(body->readInt());
    send("ONLINE_PRIZE", values);
}

void HMainActionCommand::onOnLinePrizeResult(ByteArray* body) {
    const int first = body->readInt();
    send("ONLINE_PRIZE_RESULT", prizeBoxes(first, body));
}

void HMainActionCommand::onPaiming(ByteArray* body) {
    PaiHangBangVO* page = PaiHangBangVO::create();
    for (int& value : page->values) value = body->readInt();
    // The count stands in front of the 20-byte time text, so it is kept until that text has been
    // read. Bounding it here would count the text's bytes as rows.
    const int declared = body->readInt();
    page->setUpdateTime(text(readText(body, 20)));
    // A row takes 4 + 4 + 32 + 2 + 1 + 4 + 4 + 4 + 1 + 2 + 2 = 60 bytes. A field added to the loop
    // must be added to this size as well.
    const int count = bounded(declared, body, 60);
    // Holds the bounded count, not the declared one, so it matches the length of the list.
    page->count = count;
    eng::Array* rows = eng::Array::create();
    for (int i = 0; i < count; ++i) {
        RankingVO* row = RankingVO::create();
        row->firstID = body->readInt();
        row->rank = body->readInt();
        row->setName(text(readText(body, 32)));
        row->valueA = body->readShort();
        // The wire value is one lower than the level: a byte of 9 is level 10.
        row->level = body->readByte() + 1;
        row->valueB = body->readInt();
        row->wins = body->readInt();
        row->losses = body->readInt();
        row->occupation = body->readByte();
        row->shorts[0] = body->readShort();
        row->shorts[1] = body->readShort();
        rows->addObject(row);
    }
    page->setRankList(rows);
    send("RankingChartUpdatePaiming_E", page);
}

void HMainActionCommand::onLastWeekPaiming(ByteArray* body) {
    const int count = bounded(body->readInt(), body, 60);
    for (int i = 0; i < count; ++i) {
        // Each row is sent by itself with a body on the stack, valid only during the send; an
        // empty list therefore sends nothing.
        LastWeekRaninfoVO entry;
        for (int& value : entry.values) value = body->readInt();
        entry.setName(text(readText(body, 32)));
        entry.value = body->readInt();
        for (int& value : entry.shorts) value = body->readShort();
        send("RankingChartUpdateWeekPaiming_E", &entry);
    }
}

void HMainActionCommand::onRankPrize(ByteArray* body) {
    RankPrizeVO* prize = RankPrizeVO::create();
    prize->setFrom(text(readText(body, 64)));
    prize->setTo(text(readText(body, 64)));
    prize->count = body->readInt();
    // Prize types, prize ids, then the rank ranges.
    body->readBuffer(prize->block + 120, 40);
    // The message's order is the reverse of the block's: offset 120 is filled first, then 80, then
    // 0. The three pieces of 40, 40 and 80 bytes cover the first 160 bytes without a gap.
    body->readBuffer(prize->block + 80, 40);
    body->readBuffer(prize->block, 80);
    prize->kind = body->readShort();
    send("RANK_PRIZE_INFO", prize);
}

void HMainActionCommand::onUpdateActivity(ByteArray* body) {
    const int count = bounded(body->readInt(), body, 8);
    // Tested again on each round, because count assumes activities of the minimum 8 bytes. With 40
    // bytes left it may be 5, yet a first activity with 3 pairs uses 8 + 24 = 32 and leaves room
    // for just one more.
    for (int i = 0; i < count && body->leftLength() >= 8; ++i) {
        const int id = body->readInt();
        const int pairs = bounded(body->readInt(), body, 8);
        ActivityVO* activity = ActivityVO::create();
        activity->setID(id);
        for (int p = 0; p < pairs; ++p) {
            const int key = body->readInt();
            const int value = body->readInt();
            activity->getActivityDic()->setObject(eng::Integer::create(value), static_cast<intptr_t>(key));
        }
        if (auto* proxy = static_cast<HActivityProxy*>(facade()->retrieveProxy(HActivityProxy::NAME)))
            proxy->setActivity(id, activity);
        // Only the id is sent, so the activity has to be stored in the proxy before this point for
        // a receiver to find it there.
        send("FiveStarContest_Show", eng::Integer::create(id));
    }
}

void HMainActionCommand::onActive(ByteArray* body) {
    const int op = body->readByte();
    if (op == 1) {
        ActorActiveVO active{};
        active.values[0] = body->readUnsignedShort();
        active.values[1] = body->readByte();
        active.values[2] = body->readUnsignedShort();
        active.values[3] = body->readByte();
        const int count = bounded(body->readByte(), body, 1);
        for (int i = 0; i < count; ++i) {
            const int value = body->readByte();
            // Every byte is read, but those past kMaxEntries are not stored, which keeps the write
            // inside the array.
            if (i < ActorActiveVO::kMaxEntries) active.entries[i] = value;
        }
        // Cut to the same limit, so a receiver that loops up to count stays within the stored
        // entries.
        active.count = std::min(count, ActorActiveVO::kMaxEntries);
        send("UPDATE_ACTOR_ACTIVE", &active);
    } else if (op == 3) {
        const int first = body->readByte();
        send("ONLINE_PRIZE_RESULT", prizeBoxes(first, body));
    }
}

void HMainActionCommand::onMatouOperate(ByteArray* body) {
    const int op = body->readByte();
    if (op == 3) {
        ArrayVO* values = ArrayVO::create();
        values->Add(body->readInt());
        values->Add(body->readInt());
        send("MATOU_OPERATE", values, "MATOU_OPERATE_TYPE_START");
    } else if (op == 4) {
        MatouEndVO end{};
        for (int i = 0; i < 5; ++i) end.values[i] = body->readInt();
        const int result = end.values[1];
        // Three more integers are read only for the results 1 and 2. With any other result nothing
        // more is read and no notification is sent.
        if (result != 1 && result != 2) return;
        for (int i = 5; i < 8; ++i) end.values[i] = body->readInt();
        send("MATOU_OPERATE", &end, "MATOU_OPERATE_TYPE_END");
    }
}

void HMainActionCommand::onRecPVPInvite(ByteArray* body) {
    // Steps over a leading byte that is not used; the invitation's fields start behind it.
    body->readByte();
    RoomInviteVo* invite = RoomInviteVo::create();
    invite->first = body->readInt();
    invite->setInviteActorName(text(readText(body, 32)));
    for (int& value : invite->values) value = body->readInt();
    invite->kind = body->readByte();
    invite->dungeonID = body->readByte();
    invite->third = body->readByte();
    invite->setRoomPass(text(readText(body, 32)));
    send("RoomInvite_ZoneMsg", invite);
}

void HMainActionCommand::onTowerRefresh(ByteArray* body) {
    TowerRefreshVo* tower = TowerRefreshVo::create();
    for (int& value : tower->values) value = body->readInt();
    ArrayVO* shorts = ArrayVO::create();
    for (int i = 0; i < 3; ++i) shorts->Add(body->readUnsignedShort());
    tower->setShorts(shorts);
    send("TOWER_SC_EVENT", tower);
    // Takes down the wait animation after the tower's data has been delivered.
    send("HDialogWaitClose_E");
}

void HMainActionCommand::onRecUerGoodsGetGoods(ByteArray* body) {
    const int declared = body->readInt();
    // A declared count of zero or less sends nothing, whereas a positive count without any entry
    // bytes behind it still sends an empty array.
    if (declared <= 0) return;
    const int a = body->readByte();
    const int b = body->readByte();
    // Bounded only after the two bytes above are read. An entry is three integers, 12 bytes, and
    // those two bytes are copied into each one.
    const int count = bounded(declared, body, 12);
    eng::Array* goods = eng::Array::create();
    for (int i = 0; i < count; ++i) {
        HRecGoodVo* entry = HRecGoodVo::create();
        entry->kind = body->readInt();
        entry->id = body->readInt();
        entry->count = body->readInt();
        entry->a = a;
        entry->b = b;
        goods->addObject(entry);
    }
    send("RECV_USER_GOODS", goods);
}

void HMainActionCommand::onWorldBossVO(ByteArray* body) {
    // The proxy decodes the payload itself, and no notification is sent from here.
    if (auto* proxy = static_cast<HWorldBossProxy*>(facade()->retrieveProxy(HWorldBossProxy::NAME)))
        proxy->init(body);
}
