/*
 * Sets up dungeon zones and rooms for tests by feeding them table rows and server messages.
 * dungeonRows supplies the SQL, SetUp registers the zone and room screens and prepares the hero,
 * and the other methods play the server's part or the player's finger. A test enters the zone
 * first, then joins a room, since the layers are looked up through mediators that exist only once
 * their screens are open. Message fields are written in the order in which they are read, so
 * neither order nor width may change.
 */
#include "game/View/Rooms/PVEFixture.h"

#include "Game/Command/Rooms/HZoneMgrCommand.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Core/CDataCenter.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Shop/HTimedActivityProxy.h"
#include "Game/View/Rooms/HAbstractRoomMediator.h"
#include "Game/View/Rooms/HAbstractZoneMediator.h"
#include "Game/View/Rooms/HPVERoomLayer.h"
#include "Game/View/Rooms/HPVERoomMediator.h"
#include "Game/View/Rooms/HPVEZoneLayer.h"
#include "Game/View/Rooms/HPVEZoneMediator.h"
#include "Game/View/Rooms/HRoomScreenFactory.h"
#include "Net/ByteArray.h"
#include "facade/Facade.h"
#include "game/Config/DataCentreFixture.h"
#include "support/TestGameApp.h"

namespace pvetest {

// Follows the numbering used in scene(): the point is the scene's id times 10, and the trigger is
// the point's id times 1000 plus 1. Scene 101 has point 1010 and trigger 1010001.
int finishTrigger(int scene) {
    return scene * 10 * 1000 + 1;
}

namespace {

// The INSERT names no columns, so the values must match the table's columns in number and order.
// Texts go in unescaped: a name with an apostrophe would end the SQL literal early.
std::string dungeon(int id, const std::string& name, int type, const std::string& pic,
                    const std::string& scenes, const std::string& previews, int timesDay, int pos, int hide,
                    int goods, int gold, int freeTime) {
    auto q = [](int v) { return "'" + std::to_string(v) + "'"; };
    return "INSERT INTO Fubens VALUES (" + q(id) + ", '" + name + "', " + q(type) + ", '" + pic + "', '" +
           name + " lies beyond the river.', 'pve', '" + scenes + "', '" + previews + "', '{0}', '{0}', " +
           q(timesDay) + ", " + q(pos) + ", " + q(hide) + ", '4', " + q(goods) + ", " + q(gold) + ", '0', " +
           q(freeTime) + ");";
}

// A scene with one path point and its trigger, which the scene record needs; the trigger is a finish of
// type 2 that does not repeat (a room finishing at it continues).
std::string scene(int id, int minLevel) {
    return campaign::sceneRows(id, minLevel) + campaign::pointRow(id * 10, id) +
           campaign::triggerRow(finishTrigger(id), 2, "Finish");
}

}  // namespace

// Six dungeons whose ids, positions and order here all differ; by position they run 3, 12, 7, 5,
// 9, 20. Number 9 is the hidden one, 5 the only one of type 1, and 12 has no scenes. Scene 120
// asks for level 20, the others for level 1. The old rows are deleted first, so nothing else is
// listed. Of the previews, 13 finds the two rows stored under 12 and 21 the row under 20, while 11
// and 12 find none.
std::string dungeonRows() {
    return "DELETE FROM Fubens; DELETE FROM FubenPrizePreview;" +
           dungeon(7, "Goblin Caves", 0, "goblin_s", "{0,101,102,103,104}", "{11,12,13}", 3, 3, 0, 0, 10, 1) +
           dungeon(3, "Old Mill", 0, "oldmill", "{101}", "{21}", 0, 1, 0, 0, 0, 0) +
           dungeon(9, "Frost Keep", 0, "frost_s", "{101}", "{21}", 0, 5, 1, 0, 0, 0) +
           dungeon(12, "Empty Halls", 0, "halls_s", "", "", 0, 2, 0, 0, 0, 0) +
           dungeon(5, "Crypt", 1, "crypt_s", "{101}", "{}", 2, 4, 0, 0, 0, 1) +
           dungeon(20, "Dragon Spire", 0, "spire_s", "{120}", "{21}", 0, 6, 0, 0, 0, 0) + scene(101, 1) +
           scene(102, 1) + scene(103, 1) + scene(104, 1) + scene(120, 20) +
           // The getter reads the rows one below the id it is given.
           "INSERT INTO FubenPrizePreview VALUES ('12', '1', '0', '500');"
           "INSERT INTO FubenPrizePreview VALUES ('12', '2', '0', '20');"
           "INSERT INTO FubenPrizePreview VALUES ('20', '1', '0', '100');"
           "INSERT INTO StringRes VALUES ('80109', 'Challenges left: %1', '{0,0}');"
           "INSERT INTO StringRes VALUES ('30235', 'Needs VIP %1', '{0,0}');"
           "INSERT INTO ActorLevelInfo VALUES ('18', '30', '40000000', '0', '20', '0', '0');"
           "INSERT INTO timeActivity (timeActivity_templeID, timeActivity_clientType, timeActivity_targets) "
           "VALUES ('901', '134', '{{-1,10}}');"
           "INSERT INTO timeActivity (timeActivity_templeID, timeActivity_clientType, timeActivity_targets) "
           "VALUES ('900', '134', '{{134,9,{(1,100,3,1)}}}');"
           "INSERT INTO timeActivity (timeActivity_templeID, timeActivity_clientType, timeActivity_targets) "
           "VALUES ('932', '32', '{{-1,10}}');";
}

void PVEFixture::SetUp() {
    ZoneFixture::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so without this check the
    // lines below would use a centre_ that may not exist.
    if (HasFatalFailure()) return;
    app_->setConfigDataCenter(centre_->centre());
    // Clearing has to come before registerScreen below, or it would take away the screen just
    // registered.
    HRoomScreenFactory::clear();
    // The 2 is the zone kind that enterZone asks for.
    HZoneMgrCommand::setZoneScreenOpener(2, &HPVEZoneMediator::openZoneScreen);
    HPVERoomMediator::registerScreen();
    Hero* hero = Hero::getInstance();
    hero->setPropNum(33, 18);
    hero->setNoSaveData(2, 5);
}

void PVEFixture::TearDown() {
    ZoneFixture::TearDown();
}

// Plays both sides: the request goes out as a notification and the server's answer is fed in. The
// comparison takes the whole list, so a second message would fail it as well as a wrong one. The
// ASSERT ends only this method.
void PVEFixture::enterZone() {
    sendPointer("REQ_ENTER_ZONE", 2);
    recv(zone(1).u16(2));
    ASSERT_EQ(Names{MessageBuilder::message(14, 1).u16(2).bytes()}, sent(1));
}

// Mediators are stored under the abstract name, whichever kind of zone is open. The cast turns
// another kind into null, just as a zone that is not open gives null.
HPVEZoneLayer* PVEFixture::zoneLayer() const {
    auto* mediator = dynamic_cast<HPVEZoneMediator*>(
        mvc::Facade::getInstance()->retrieveMediator(HAbstractZoneMediator::NAME));
    return mediator ? mediator->getZoneLayer() : nullptr;
}

// Two casts are needed, as the mediator hands out its layer as the general type; null means that
// no room of this kind is open.
HPVERoomLayer* PVEFixture::roomLayer() const {
    auto* mediator = dynamic_cast<HPVERoomMediator*>(
        mvc::Facade::getInstance()->retrieveMediator(HAbstractRoomMediator::NAME));
    return mediator ? dynamic_cast<HPVERoomLayer*>(mediator->getRoomLayer()) : nullptr;
}

// Gives the mediator uncast, so it also finds a room of another kind; null when there is none.
mvc::Mediator* PVEFixture::roomMediatorOf() {
    return mvc::Facade::getInstance()->retrieveMediator(HAbstractRoomMediator::NAME);
}

// The level goes in twice, once for the room and once after the hero's UID for the hero. The last
// field is the trigger at which the room finishes, such as finishTrigger(101).
void PVEFixture::joinRoom(uint16_t roomId, int dungeon, uint8_t level, int finish) {
    MessageBuilder message = zone(4).u16(roomId);
    header(message, "Room", 3)
        .i32(dungeon)
        .u8(level)
        .u32(Hero::getInstance()->getUID())
        .u8(level)
        .i32(finish);
    recv(message);
}

// Sends the room part alone, with the same fields as in joinRoom but without the hero's entry.
void PVEFixture::roomHeader(uint16_t roomId, int dungeon, uint8_t level) {
    MessageBuilder message = zone(7).u16(roomId);
    header(message, "Room", 3).i32(dungeon).u8(level);
    recv(message);
}

void PVEFixture::roomContext(int level) {
    // The level travels as one byte, so only 0 to 255 arrive unchanged.
    recv(zone(14).u32(Hero::getInstance()->getUID()).u8(static_cast<uint8_t>(level)).i32(0));
}

// Only the two last fields vary; the fixed ones before them have to stay for the reader to reach
// them. substr(4) drops the first four bytes, because the data centre is handed the body alone.
// The bytes are kept in a named string so that the memory behind data() lasts through the call.
void PVEFixture::challenges(int used, int bought) {
    const int actor = Hero::getInstance()->getActorDBID();
    std::string bytes = MessageBuilder::message(5, 16)
                            .i32(3)
                            .i32(actor)
                            .u8(0)
                            .i32(0)
                            .u8(2)
                            .u8(0)
                            .i32(4)
                            .i32(8)
                            .u8(0)
                            .i32(4)
                            .i32(9)
                            .i32(used)
                            .i32(bought)
                            .bytes()
                            .substr(4);
    ByteArray body(bytes.data(), static_cast<int>(bytes.size()), true);
    CDataCenter::GetInstance()->onRecevie(&body);
}

// Starts from a new proxy, so activities from an earlier call are gone. The removed proxy is
// deleted here, and deleting null does nothing when there was none. The templets must be created
// before the messages that refer to them by id. Running ids count from 41, so {901, 932} become 41
// and 42; an empty list leaves a proxy with nothing running.
void PVEFixture::runActivities(const std::vector<int>& templets) {
    auto* proxy = new HTimedActivityProxy();
    delete mvc::Facade::getInstance()->removeProxy(HTimedActivityProxy::NAME);
    mvc::Facade::getInstance()->registerProxy(proxy);
    proxy->createTemplets();
    int id = 40;
    for (int templet : templets) {
        std::string bytes = MessageBuilder::message(5, 19)
                                .u16(static_cast<uint16_t>(templet))
                                .i32(++id)
                                .u8(1)
                                .bytes()
                                .substr(4);
        ByteArray body(bytes.data(), static_cast<int>(bytes.size()), true);
        proxy->onReceive(&body);
    }
}

// The centre is taken in the node's own coordinates and then converted, so the parents' position
// and scale are included: a node of 120 by 60 is touched at its own point 60, 30.
void PVEFixture::tapCentre(eng::Node* node) {
    ASSERT_NE(nullptr, node);
    const eng::Size size = node->getContentSize();
    touch.tap(node->convertToWorldSpace(eng::Point(size.width / 2.0f, size.height / 2.0f)));
}

// Needs an open zone, as zoneLayer() is used without a check. The view size is used to aim at the
// middle of the visible part, and the run afterwards gives the screen time to react.
void PVEFixture::tapPage() {
    HPageView* pages = zoneLayer()->getPageView();
    ASSERT_NE(nullptr, pages);
    const eng::Size size = pages->getViewSize();
    touch.tap(pages->convertToWorldSpace(eng::Point(size.width / 2.0f, size.height / 2.0f)));
    run(0.5f);
}

// Makes a field of exactly 32 bytes: a shorter name is filled with zero bytes and a longer one is
// cut. The zeros count in the string's size, so it equals only another padded name and not the
// bare text.
std::string PVEFixture::roomName() {
    std::string name = HLocalizedStringGetter::getStringByKey("Room");
    name.resize(32, '\0');
    return name;
}

}  // namespace pvetest
