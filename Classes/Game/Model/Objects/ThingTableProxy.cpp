/*
 * Turns a class number and a byte record into a live thing, and later announces, destroys and
 * drops it. A record for a UID already in the table updates the thing found there when its class
 * fits; otherwise the old thing is removed and a new one is filled from the record, given its UID
 * and then stored, because the table reads the key from the thing. Listeners may change the table
 * while they are being notified, so removal retains the thing and looks the UID up again
 * afterwards. A private hero record with a different UID first resets the per-character state.
 */
#include "Game/Model/Objects/ThingTableProxy.h"

#include <vector>

#include "Game/Command/Rooms/HZoneMgrCommand.h"
#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Model/Battle/Battle.h"
#include "Game/Model/Objects/CContainerMgr.h"
#include "Game/Model/Objects/CEquipment.h"
#include "Game/Model/Objects/CHeroPartEquip.h"
#include "Game/Model/Objects/CHeroPartPacket.h"
#include "Game/Model/Objects/CMedicament.h"
#include "Game/Model/Objects/CWarrant.h"
#include "Game/Model/Objects/CardManualPart.h"
#include "Game/Model/Objects/CardPart.h"
#include "Game/Model/Objects/ClanPart.h"
#include "Game/Model/Battle/HBattleProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/Monster.h"
#include "Game/Model/Objects/Player.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/Model/Objects/Topography.h"
#include "Game/Model/Objects/VirtualPlayer.h"
#include "Game/Model/Objects/PerCharacterProxies.h"
#include "Game/Teach/TeachManager.h"
#include "Net/ByteArray.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "facade/Facade.h"

const char* const ThingTableProxy::NAME = "ThingTableProxy";

namespace {

const std::string kZoneUser = "ZONEUSER";
const std::string kBattleMonster = "BATTLE_MONSTER";
const std::string kTypeAdd = "TYPE_ADD";
const std::string kTypeModify = "TYPE_MODIFY";
const std::string kTypeRemove = "TYPE_REMOVE";

ThingTable* table() { return ThingTable::getInstance(); }

Battle* currentBattle() {
    // The static_cast relies on the proxy under this name being an HBattleProxy. Null means there
    // is no such proxy or no battle, and callers then skip the cell bookkeeping.
    auto* proxy = static_cast<HBattleProxy*>(mvc::Facade::getInstance()->retrieveProxy(HBattleProxy::NAME));
    return proxy ? proxy->getBattle() : nullptr;
}

// Proxies taken out of the facade by a character switch. They are deleted when
// the frame's autorelease pool drains, after every dispatch on the stack (the
// battle queue's replay included) has returned.
class RetiredProxies : public eng::Ref {
public:
    static RetiredProxies* create() { return eng::autoreleased(new RetiredProxies()); }
    ~RetiredProxies() override {
        for (mvc::Proxy* proxy : proxies_) delete proxy;
    }
    void add(mvc::Proxy* proxy) { proxies_.push_back(proxy); }

private:
    RetiredProxies() = default;
    std::vector<mvc::Proxy*> proxies_;
};

// A player and a computer player share THING_CLASS_ACTOR, so only the dynamic type tells them
// apart. Null gives false.
bool isVirtualPlayer(IThing* thing) { return dynamic_cast<VirtualPlayer*>(thing) != nullptr; }

}  // namespace

ThingTableProxy::ThingTableProxy() : mvc::Proxy(NAME, ThingTable::getInstance()) {}

IThing* ThingTableProxy::getThing(unsigned int uid) const { return table()->getThing(uid); }

void ThingTableProxy::addThing(unsigned int uid, IThing* thing) {
    (void)uid;
    // The key comes from the thing itself, so its UID must be set before this call.
    table()->addThing(thing);
}

void ThingTableProxy::createPrivateThing(unsigned int uid, int thingClass, ByteArray* body) {
    switch (thingClass) {
        case 1:
            createPrivateHero(uid, body);
            break;
        case 3:
            createPrivateGoods(uid, body);
            break;
        default:
            break;
    }
}

void ThingTableProxy::createPublicThing(unsigned int uid, int thingClass, ByteArray* body) {
    switch (thingClass) {
        case 1:
            createPublicActor(uid, body, false);
            break;
        case 2:
            createPublicMonster(uid, body);
            break;
        // Goods have one record layout, so the public class goes through the private builder.
        case 3:
            createPrivateGoods(uid, body);
            break;
        case 4:
            createPublicTopography(uid, body);
            break;
        case 6:
            createPublicActor(uid, body, true);
            break;
        default:
            break;
    }
}

// ---- Private records ---------------------------------------------------------

void ThingTableProxy::createPrivateHero(unsigned int uid, ByteArray* body) {
    Hero* hero = Hero::getInstance();
    const unsigned int held = hero->getUID();
    // kUnsetUID means no hero record has arrived yet, so the first one skips the reset. With UID 7
    // held, a record for 7 refreshes the hero and one for 9 switches character.
    if (held != kUnsetUID && held != uid) switchCharacter();

    IThing* other = getThing(uid);
    if (other && other != hero) {
        // The table may hold the last reference, so the thing is kept alive until both destroy and
        // the drop are done.
        eng::ScopedRetain hold(other);
        other->destroy();
        table()->removeThing(uid);
    }

    hero->setPrivateContext(body);
    hero->setUID(uid);
    IThingPart* parts[] = {CHeroPartPacket::create(), CHeroPartEquip::create(), CardPart::create(),
                           CardManualPart::create(), ClanPart::create()};
    for (IThingPart* part : parts)
        if (part && part->create(hero, nullptr)) hero->addPart(part);

    sendNotification("ShowHGameHallLayer_E");
    TeachManager::getInstance()->initTeach();
    // A switch takes the hero out of the indexes along with the rest, so it has to be added again
    // here under the new UID.
    table()->addThing(hero);
}

// Works from the outside in: the hall layer and root UI go first, while the things and proxies
// they may refer to still exist, then the things and containers, and the proxies last.
void ThingTableProxy::switchCharacter() {
    mvc::Facade* facade = mvc::Facade::getInstance();
    facade->sendNotification("RemoveHGameHallLayer_E", eng::Integer::create(1));
    // The other character starts outside any zone or room.
    HZoneMgrCommand::dropZoneAndRoom();
    HBaseLayer::removeRootUI();

    table()->destroyAllExcept(Hero::getInstance());
    if (CContainerMgr* containers = CContainerMgr::current()) containers->ReleaseAllContainers();

    RetiredProxies* retired = nullptr;
    PerCharacterProxies::registerFresh(facade, [&retired](mvc::Proxy* old) {
        // Made when the first old proxy is handed over, so a reset that replaces nothing allocates
        // nothing. The pointer is captured by reference so that later calls add to the same
        // object.
        if (!retired) retired = RetiredProxies::create();
        retired->add(old);
    });
}

void ThingTableProxy::createPrivateGoods(unsigned int uid, ByteArray* body) {
    if (!body) return;
    // The goods id leads the record and selects the config row, whose type picks the class.
    // setPrivateContext gets the body already past those four bytes. Without a row the class is
    // unknown and the record is dropped.
    const unsigned int goodsId = body->readUnsignedInt();
    ConfigDataCenter* centre = ConfigDataCenter::current();
    GoodsInfo* row = centre ? centre->GetGoodsInfoByID(static_cast<int>(goodsId)) : nullptr;
    if (!row) return;
    IGoods* goods = nullptr;
    switch (row->GetType()) {
        case 1:
            goods = CEquipment::create();
            break;
        case 2:
            goods = CMedicament::create();
            break;
        case 3:
            goods = CWarrant::create();
            break;
        default:
            return;
    }
    goods->setGoodsID(goodsId);
    goods->setPrivateContext(body);
    if (!goods->doCreate()) return;
    // existingOfClass removes a thing of another class, so one still found after a null answer is
    // normally the hero, and the goods are given up. Goods already under the UID do not stop the
    // new ones.
    if (!existingOfClass(uid, THING_CLASS_GOODS, false) && getThing(uid)) return;
    goods->setUID(uid);
    table()->addThing(goods);
}

// ---- Public records ----------------------------------------------------------

IThing* ThingTableProxy::existingOfClass(unsigned int uid, unsigned int thingClass, bool virtualPlayer) {
    IThing* thing = getThing(uid);
    if (!thing) return nullptr;
    // The hero matches either kind of actor, so a class 6 record for its UID still updates it
    // instead of being refused.
    const bool sameKind = thing->getThingClass() == thingClass &&
                          (thingClass != THING_CLASS_ACTOR || thing == Hero::getInstance() ||
                           isVirtualPlayer(thing) == virtualPlayer);
    if (sameKind) return thing;
    // The hero is not destroyed for a mismatched record. Callers tell this null from a free UID by
    // asking getThing once more.
    if (thing == Hero::getInstance()) {
        eng::log("ThingTableProxy: a record of class %u for the hero's UID %u ignored", thingClass, uid);
        return nullptr;
    }
    removeThing(uid);
    return nullptr;
}

void ThingTableProxy::createPublicActor(unsigned int uid, ByteArray* body, bool virtualPlayer) {
    if (IThing* thing = existingOfClass(uid, THING_CLASS_ACTOR, virtualPlayer)) {
        eng::ScopedRetain hold(thing);
        thing->setPublicContext(body);
        // The record may have changed the actor database id, so the second index is brought up to
        // date before listeners, who may search by it, are told.
        table()->refileActor(thing);
        sendNotification(kZoneUser, thing, kTypeModify);
        return;
    }
    if (getThing(uid)) return;  // the hero's UID under another class
    Actor* actor = virtualPlayer ? static_cast<Actor*>(VirtualPlayer::create()) : Player::create();
    if (!actor) return;
    eng::ScopedRetain hold(actor);
    actor->setPublicContext(body);
    actor->setUID(uid);
    table()->addThing(actor);
    sendNotification(kZoneUser, actor, kTypeAdd);
}

void ThingTableProxy::createPublicMonster(unsigned int uid, ByteArray* body) {
    if (IThing* thing = existingOfClass(uid, THING_CLASS_MONSTER, false)) {
        eng::ScopedRetain hold(thing);
        thing->setPublicContext(body);
        sendNotification(kBattleMonster, thing, kTypeModify);
        return;
    }
    if (getThing(uid)) return;
    Monster* monster = Monster::create();
    if (!monster) return;
    eng::ScopedRetain hold(monster);
    monster->setPublicContext(body);
    monster->setUID(uid);
    table()->addThing(monster);
    // The monster is in the table and on the map before the notification, so a listener can
    // already find it by UID.
    monster->CreateToMap(monster->getLoc());
    sendNotification(kBattleMonster, monster, kTypeAdd);
}

void ThingTableProxy::createPublicTopography(unsigned int uid, ByteArray* body) {
    if (IThing* thing = existingOfClass(uid, THING_CLASS_TERRAIN, false)) {
        // An update stops at the record: neither CreateToMap nor setTopographyUID is called here.
        thing->setPublicContext(body);
        return;
    }
    if (getThing(uid)) return;
    Topography* terrain = Topography::create();
    if (!terrain) return;
    eng::ScopedRetain hold(terrain);
    terrain->setPublicContext(body);
    terrain->setUID(uid);
    const sPoints loc = terrain->getLoc();
    terrain->CreateToMap(loc);
    table()->addThing(terrain);
    // The battle keeps the terrain's UID by cell; removeThing writes 0 to the cell to clear it.
    if (Battle* battle = currentBattle()) battle->setTopographyUID(loc.x, loc.y, uid);
}

// ---- Removal and death -------------------------------------------------------

void ThingTableProxy::removeThing(unsigned int uid) {
    IThing* thing = getThing(uid);
    if (!thing) return;
    eng::ScopedRetain hold(thing);
    // Listeners are told before destroy and so still receive the thing undestroyed. Goods fall to
    // the default and go without a notification.
    switch (thing->getThingClass()) {
        case THING_CLASS_ACTOR:
            sendNotification(kZoneUser, thing, kTypeRemove);
            break;
        case THING_CLASS_MONSTER:
            sendNotification(kBattleMonster, thing, kTypeRemove);
            break;
        case THING_CLASS_TERRAIN:
            if (auto* terrain = dynamic_cast<Creature*>(thing)) {
                const sPoints loc = terrain->getLoc();
                terrain->removeFromMap();
                if (Battle* battle = currentBattle()) battle->setTopographyUID(loc.x, loc.y, 0);
            }
            break;
        default:
            break;
    }
    thing->destroy();
    // A listener may have dropped it already, or put another thing under the UID.
    if (getThing(uid) == thing) table()->removeThing(uid);
}

void ThingTableProxy::die(unsigned int uid) {
    IThing* thing = getThing(uid);
    if (!thing) return;
    eng::ScopedRetain hold(thing);
    // Here destroy comes before the notification, the reverse of removeThing; the retain keeps the
    // object valid for listeners.
    thing->destroy();
    if (thing->getThingClass() == THING_CLASS_MONSTER || isVirtualPlayer(thing))
        sendNotification(kBattleMonster, thing, kTypeRemove);
    auto* monster = dynamic_cast<Monster*>(thing);
    // A monster with robot id 0 is announced and dropped, one with robot id 5 is announced but
    // kept, and a plain player is neither announced nor dropped here.
    if (monster && monster->getRobotID() == 0 && getThing(uid) == thing) table()->removeThing(uid);
}

void ThingTableProxy::NoSaveDataUpdate(unsigned int uid, int key, int second, int value) {
    IThing* thing = getThing(uid);
    auto* creature = dynamic_cast<Creature*>(thing);
    // The cast of a null thing is null too, so an unknown UID and a thing that is no creature both
    // end here without a notification.
    if (!creature) return;
    creature->setNoSaveData(key, value);
    // Lives on the stack, so a listener must copy what it needs. The second value is only passed
    // on, not stored in the creature.
    NoSaveDataVO vo{thing, key, second, value};
    sendNotification("ACTOR_NOSAVEDATA_CHANGE", &vo);
}

void ThingTableProxy::destroyAllBattleThings() { table()->destoryAllActorMonsters(); }
