/*
 * Builds the world in which messages about arriving things are tested, and turns what comes of
 * them into text. Setup clears the shared singletons, registers proxies and commands with a new
 * facade, and adds a recorder that writes each notification as a line through a renderer chosen by
 * name. Tests compose a message from the context header and a binary record, pass it to the socket
 * proxy, then read the recorder's lines or the commands given to a creature's board item. Teardown
 * undoes the setup while the objects that the facade points to are still alive.
 */
#include "game/Command/Objects/ArrivalFixture.h"

#include <cstring>

#include "Game/Config/Core/CDataCenter.h"
#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Objects/Creature.h"
#include "Game/Model/Shop/HActivityProxy.h"
#include "Game/Model/Battle/HBattleProxy.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Rooms/HWorldBossProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Rooms/JingjisaiProxy.h"
#include "Game/Model/Battle/MapItemLink.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/Model/Objects/ThingTableProxy.h"
#include "Game/Teach/TeachManager.h"
#include "Net/ByteArray.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace arrival {

namespace {

std::string hex(const char* data, int length) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < length; ++i) {
        // Plain char may be signed; without the cast a byte such as 0xff would give a negative
        // index into the digits.
        const unsigned char c = static_cast<unsigned char>(data[i]);
        if (!text.empty()) text += ' ';
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

// Low byte first: 300 in two bytes is 2c 01, and -1 is ff ff. The value is made unsigned before
// shifting, and bytes must not exceed 4, as a shift by 32 bits is undefined.
std::string le(int value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xff);
    return out;
}

// Replaces exactly as many bytes as it writes, so the record keeps its length and later offsets
// stay put. The field must lie wholly inside the record: an offset past the end throws, and a
// field running over the end would lengthen it.
void put(std::string& record, int offset, int value, int bytes = 4) {
    record.replace(static_cast<std::size_t>(offset), static_cast<std::size_t>(bytes), le(value, bytes));
}

// A missing string gets its own mark, so that it cannot be taken for an empty one.
std::string str(eng::String* text) { return text ? text->str() : "<null>"; }

// Gives the read position and then the unread bytes, as in "@8 07 00". It looks into the buffer
// without reading from it, so the position is unchanged for whoever handles the packet next.
std::string buffer(void* body, const std::string&) {
    auto* bytes = static_cast<ByteArray*>(body);
    return "@" + std::to_string(bytes->getPosition()) + " " +
           hex(bytes->getBuffer() + bytes->getPosition(), bytes->leftLength());
}

std::string ints(const ArrayVO* values) {
    std::string text;
    for (int i = 0; i < values->count(); ++i) text += (i ? "," : "") + std::to_string(values->getInt(i));
    return text;
}

}  // namespace

BodyRecorder::BodyRecorder(Lines interests, std::map<std::string, Render> renderers)
    : mvc::Mediator("BodyRecorder"), interests_(std::move(interests)), renderers_(std::move(renderers)) {}

// A line is "name|type", with ":" and the rendered body added when there is a body and a renderer
// for that name. The text is made at once because the body, which may be a bare int pointer, need
// not outlive the notification.
void BodyRecorder::handleNotification(mvc::Notification* note) {
    std::string line = note->getName() + "|" + note->getType();
    auto renderer = renderers_.find(note->getName());
    if (renderer != renderers_.end() && note->getBody()) line += ":" + renderer->second(note->getBody(), note->getType());
    lines.push_back(line);
}

// Swapping empties the record, so each call returns just the lines added since the one before.
Lines BodyRecorder::take() {
    Lines taken;
    taken.swap(lines);
    return taken;
}

// The recorder hears only the names listed here, so a renderer added below has no effect until its
// name is in this list. Names without a renderer, such as "DataChange", are recorded by name and
// type alone.
Lines thingNotificationNames() {
    return {"ZONEUSER", "BATTLE_MONSTER", "ShowHGameHallLayer_E", "RemoveHGameHallLayer_E",
            "ACTOR_NOSAVEDATA_CHANGE", "THING_PROP_CHANGE", "ACTOR_UPGRADE", "REV_WORKSKILL_MSG",
            "CHANGE_SHOW_RES", "TASK_UPDATE_E", "KAIBAO_CS_EVENT", "ONLINE_PRIZE", "ONLINE_PRIZE_RESULT",
            "RankingChartUpdatePaiming_E", "TASK_FINISH", "MATOU_OPERATE", "DECK_AUTO_EDIT", "RoomInvite_ZoneMsg",
            "TOWER_SC_EVENT", "HDialogWaitClose_E", "RankingChartUpdateWeekPaiming_E", "FiveStarContest_Show",
            "UPDATE_ACTOR_ACTIVE", "UpdateHViewAwardsLayer_E", "RANK_PRIZE_INFO", "CardShopOpenForPrizeChange_E",
            "JINGJISAI_MSG", "RECV_USER_GOODS", "ShowBanner_E", "DataChange", "DECK_CREATE_UPDATE_ID",
            "CONTAINERGOODS"};
}

// Each renderer casts the untyped body to one fixed class without a check, so it must match what
// the command sends under that name. Large bodies are sampled, often at the first and last
// elements, where a wrong offset or count is likely to show.
std::map<std::string, BodyRecorder::Render> thingRenderers() {
    std::map<std::string, BodyRecorder::Render> r;
    r["ZONEUSER"] = [](void* body, const std::string&) { return std::to_string(static_cast<IThing*>(body)->getUID()); };
    // Copies the renderer stored just above, so the original has to be assigned first.
    r["BATTLE_MONSTER"] = r["ZONEUSER"];
    r["CHANGE_SHOW_RES"] = r["ZONEUSER"];
    for (const char* name : {"REV_WORKSKILL_MSG", "TASK_UPDATE_E", "KAIBAO_CS_EVENT", "JINGJISAI_MSG", "ShowBanner_E"})
        r[name] = buffer;
    r["THING_PROP_CHANGE"] = [](void* body, const std::string&) {
        auto* vo = static_cast<ThingPropChangeVO*>(body);
        return std::to_string(vo->thing->getUID()) + "," + std::to_string(vo->propId) + "," +
               std::to_string(vo->value);
    };
    r["ACTOR_UPGRADE"] = [](void* body, const std::string&) { return std::to_string(*static_cast<int*>(body)); };
    r["TASK_FINISH"] = r["ACTOR_UPGRADE"];
    r["ACTOR_NOSAVEDATA_CHANGE"] = [](void* body, const std::string&) {
        auto* vo = static_cast<NoSaveDataVO*>(body);
        return std::to_string(vo->thing->getUID()) + "," + std::to_string(vo->key) + "," +
               std::to_string(vo->second) + "," + std::to_string(vo->value);
    };
    r["ONLINE_PRIZE"] = [](void* body, const std::string&) { return ints(static_cast<ArrayVO*>(body)); };
    // Slot 0 holds a number and slot 1 the array of boxes. Only the first and last boxes are
    // written out, so there must be at least one; with exactly one, it appears twice.
    r["ONLINE_PRIZE_RESULT"] = [](void* body, const std::string&) {
        auto* vo = static_cast<ArrayVO*>(body);
        auto* boxes = static_cast<eng::Array*>(vo->getObject(1));
        std::string text = std::to_string(vo->getInt(0)) + "," + std::to_string(boxes->count());
        text += ",[" + ints(static_cast<ArrayVO*>(boxes->objectAtIndex(0))) + "]";
        text += ",[" + ints(static_cast<ArrayVO*>(boxes->objectAtIndex(boxes->count() - 1))) + "]";
        return text;
    };
    r["RankingChartUpdatePaiming_E"] = [](void* body, const std::string&) {
        auto* page = static_cast<PaiHangBangVO*>(body);
        std::string text = std::to_string(page->values[0]) + "," + std::to_string(page->values[4]) + "," +
                           std::to_string(page->count) + "," + str(page->getUpdateTime());
        for (eng::Ref* object : *page->getRankList()) {
            auto* row = static_cast<RankingVO*>(object);
            text += ",[" + std::to_string(row->rank) + " " + str(row->getName()) + " " + std::to_string(row->level) +
                    " " + std::to_string(row->occupation) + " " + std::to_string(row->shorts[1]) + "]";
        }
        return text;
    };
    // The one renderer that needs the type: a start carries an ArrayVO, and every other type is
    // taken to carry a MatouEndVO with eight values.
    r["MATOU_OPERATE"] = [](void* body, const std::string& type) {
        if (type == "MATOU_OPERATE_TYPE_START") return ints(static_cast<ArrayVO*>(body));
        auto* end = static_cast<MatouEndVO*>(body);
        std::string text;
        for (int i = 0; i < 8; ++i) text += (i ? "," : "") + std::to_string(end->values[i]);
        return text;
    };
    r["RoomInvite_ZoneMsg"] = [](void* body, const std::string&) {
        auto* vo = static_cast<RoomInviteVo*>(body);
        return std::to_string(vo->first) + "," + str(vo->getInviteActorName()) + "," + std::to_string(vo->values[2]) +
               "," + std::to_string(vo->kind) + "," + std::to_string(vo->dungeonID) + "," + str(vo->getRoomPass());
    };
    r["TOWER_SC_EVENT"] = [](void* body, const std::string&) {
        auto* vo = static_cast<TowerRefreshVo*>(body);
        return std::to_string(vo->values[0]) + "," + std::to_string(vo->values[3]) + "," + ints(vo->getShorts());
    };
    r["RankingChartUpdateWeekPaiming_E"] = [](void* body, const std::string&) {
        auto* vo = static_cast<LastWeekRaninfoVO*>(body);
        return std::to_string(vo->values[0]) + "," + str(vo->getName()) + "," + std::to_string(vo->value) + "," +
               std::to_string(vo->shorts[3]);
    };
    r["FiveStarContest_Show"] = [](void* body, const std::string&) { return std::to_string(static_cast<eng::Integer*>(body)->getValue()); };
    r["UPDATE_ACTOR_ACTIVE"] = [](void* body, const std::string&) {
        auto* vo = static_cast<ActorActiveVO*>(body);
        // The last entry is found through count, so the body must have at least one entry.
        return std::to_string(vo->count) + "," + std::to_string(vo->values[0]) + "," + std::to_string(vo->values[1]) +
               "," + std::to_string(vo->values[2]) + "," + std::to_string(vo->values[3]) + "," +
               std::to_string(vo->entries[0]) + "," + std::to_string(vo->entries[vo->count - 1]);
    };
    // Samples both ends of the ten prize slots: the type from slot 0, the ID from slot 9, and the
    // span from the first rank of slot 0 to the last rank of slot 9.
    r["RANK_PRIZE_INFO"] = [](void* body, const std::string&) {
        auto* vo = static_cast<RankPrizeVO*>(body);
        return str(vo->getFrom()) + "," + str(vo->getTo()) + "," + std::to_string(vo->count) + "," +
               std::to_string(vo->getPrizeType(0)) + "," + std::to_string(vo->getPrizeID(9)) + "," +
               std::to_string(vo->getRankFirst(0)) + "-" + std::to_string(vo->getRankLast(9)) + "," +
               std::to_string(vo->kind);
    };
    r["RECV_USER_GOODS"] = [](void* body, const std::string&) {
        auto* goods = static_cast<eng::Array*>(body);
        // The count leads, so an empty list is written as "0" and still differs from a missing
        // body.
        std::string text = std::to_string(goods->count());
        for (eng::Ref* object : *goods) {
            auto* vo = static_cast<HRecGoodVo*>(object);
            text += ",[" + std::to_string(vo->kind) + " " + std::to_string(vo->id) + " " + std::to_string(vo->count) +
                    " " + std::to_string(vo->a) + " " + std::to_string(vo->b) + "]";
        }
        return text;
    };
    return r;
}

void ArrivalTest::SetUp() {
    EngineFixture::SetUp();
    // Drops the facade left by an earlier test, so that none of its proxies, commands or mediators
    // hear this one.
    mvc::Facade::destroyInstance();
    centre_ = std::make_unique<gameconfig::DataCentre>(std::string(), true);
    containers_ = std::make_unique<CContainerMgr>();
    // Every board item made during the test is a recording one, which is what allows boardOf to
    // cast without a check. The extra retain keeps an item alive after its creature lets go of it;
    // teardown gives that reference back.
    MapItemLink::setFactory([this](int type, int kind) -> IMapItem* {
        (void)kind;
        thingtest::RecordingMapItem* item = thingtest::RecordingMapItem::create(type);
        items_.push_back(item);
        item->retain();
        return item;
    });
    ThingTable::getInstance()->clear();
    CDataCenter::GetInstance()->clear();
    // The hero is a singleton and would carry its board item, statuses, UID and private values
    // from one test into the next, so each is reset here.
    Hero* hero = Hero::getInstance();
    hero->setMapItem(nullptr);
    hero->setStatusArray(nullptr);
    hero->setUID(ThingTableProxy::kUnsetUID);
    std::unique_ptr<ByteArray> zero = thingtest::ThingTest::body(thingtest::ThingTest::heroRecord({}));
    hero->setPrivateContext(zero.get());

    app_.reset(new testsupport::TestGameApp());
    mvc::Facade* facade = mvc::Facade::getInstance();
    proxy_ = new HSocketProxy();
    facade->registerProxy(proxy_);
    facade->registerProxy(new ThingTableProxy());
    facade->registerProxy(new HCardPartProxy());
    facade->registerProxy(new HActivityProxy());
    facade->registerProxy(new HWorldBossProxy());
    facade->registerProxy(new HBattleProxy());
    facade->registerProxy(new JingjisaiProxy());
    // Both context names lead to the same command object. The facade is given the addresses of
    // fixture members here, so it has to be destroyed before the fixture is.
    facade->registerCommand(HMainContextCommand::PRIVATE_NAME, &contextCommand_);
    facade->registerCommand(HMainContextCommand::PUBLIC_NAME, &contextCommand_);
    facade->registerCommand(HMainActionCommand::NAME, &actionCommand_);
    facade->registerCommand(HDataCenterCommand::NAME, &dataCommand_);
    facade->registerCommand(HContainerCommand::NAME, &containerCommand_);
    recorder_ = new BodyRecorder(thingNotificationNames(), thingRenderers());
    facade->registerMediator(recorder_);
}

void ArrivalTest::TearDown() {
    Hero* hero = Hero::getInstance();
    hero->setMapItem(nullptr);
    hero->setStatusArray(nullptr);
    ThingTable::getInstance()->clear();
    CDataCenter::GetInstance()->clear();
    // The facade goes first, while the command members and the app that its contents may refer to
    // still exist.
    mvc::Facade::destroyInstance();
    TeachManager::destroyInstance();
    HConfig::destroyInstance();
    // The factory lambda holds this fixture's address and would be left dangling once the test
    // object is gone.
    MapItemLink::setFactory(nullptr);
    // Gives back the references retained in the factory; the list is then cleared so that no
    // released pointer stays in it.
    for (thingtest::RecordingMapItem* item : items_) item->release();
    items_.clear();
    // Objects waiting in the pool are let go while the app, containers and data centre are still
    // there. Those three then go in the reverse of the order in which they were made.
    eng::AutoreleasePool::getInstance()->drain();
    app_.reset();
    containers_.reset();
    centre_.reset();
    EngineFixture::TearDown();
}

void ArrivalTest::recv(const std::string& message) {
    // onRecv is given a writable buffer, so the constant message is copied first and the copy
    // lasts for the whole call.
    std::vector<char> bytes(message.begin(), message.end());
    proxy_->onRecv(bytes.data(), static_cast<int>(bytes.size()));
}

// Returns the commands that the thing's board item has received since the last call for the same
// uid. If 3 were seen and there are now 5, the last 2 come back. An unknown uid, a thing that is
// not a creature and a creature without an item all give the same marker line.
Lines ArrivalTest::boardOf(unsigned int uid) {
    auto* creature = dynamic_cast<Creature*>(ThingTable::getInstance()->getThing(uid));
    if (!creature || !creature->getMapItem()) return {"<no board item>"};
    auto* item = static_cast<thingtest::RecordingMapItem*>(creature->getMapItem());
    std::size_t& seen = seenCommands_[uid];
    // Fewer commands than already seen means that the creature has a new item, so reading starts
    // again from its first command: with 3 seen and 1 present, that 1 is returned.
    if (seen > item->commands.size()) seen = 0;
    Lines fresh(item->commands.begin() + static_cast<long>(seen), item->commands.end());
    seen = item->commands.size();
    return fresh;
}

// Writes the header shared by the context messages: a four-byte uid, a two-byte class and two zero
// bytes. The builder is returned so that the caller can append the record.
MessageBuilder ArrivalTest::context(uint16_t sub, uint32_t uid, uint16_t thingClass) {
    return MessageBuilder::message(5, sub).u32(uid).u16(thingClass).u16(0);
}

// All bytes are zero except the actor ID at 4, the name from 8, and the two-byte x and y at 153
// and 155. The name is written without a terminator and relies on the zeros after it. It must end
// before 153, where x would overwrite it.
std::string ArrivalTest::playerRecord(int actorId, const std::string& name, int x, int y) {
    std::string record(Actor::kPlayerRecordSize, '\0');
    put(record, 4, actorId);
    record.replace(8, name.size(), name);
    put(record, 153, x, 2);
    put(record, 155, y, 2);
    return record;
}

// An 88-byte record with the monster ID at 0, x at 64, y at 66 and the robot ID in the four bytes
// from 80. Coordinates keep only their low 16 bits.
std::string ArrivalTest::monsterRecord(int monsterId, int x, int y, int robotId) {
    std::string record(88, '\0');
    put(record, 0, monsterId);
    put(record, 64, x, 2);
    put(record, 66, y, 2);
    put(record, 80, robotId);
    return record;
}

// Shorter than a monster's record, at 52 bytes, with the position at 40 and 42, so the two kinds
// cannot stand in for each other.
std::string ArrivalTest::terrainRecord(int terrainId, int x, int y) {
    std::string record(52, '\0');
    put(record, 0, terrainId);
    put(record, 40, x, 2);
    put(record, 42, y, 2);
    return record;
}

}  // namespace arrival
