/*
 * Prepares a logged-in client for the zone tests and puts the shared state back afterwards. SetUp
 * waits for the log-in, registers the commands and recorders, and gives the hero a default deck,
 * without which zone requests are not sent. The remaining helpers send notifications, put a room
 * in place and read the result back from the facade and Hero. Facade, Hero, ThingTable and the
 * HallBattleTarget statics outlive a single test, so whatever SetUp or a test puts there has to be
 * cleared or set anew.
 */
#include "game/Command/Rooms/ZoneFixture.h"

#include "Game/Model/Character/HallBattleTarget.h"
#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/CardPart.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/Model/Objects/ThingTableProxy.h"
#include "Game/Model/Rooms/HAbstractZoneProxy.h"
#include "Game/Model/Rooms/HRoomProxy.h"
#include "Game/Model/Rooms/Room.h"
#include "Game/View/Rooms/HRoomScreenFactory.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "support/SentRequests.h"

namespace zonetest {

namespace {

// The client frames of the log-in handshake.
constexpr std::size_t kHandshakeFrames = 4;

// Both SetUp and TearDown walk this list, so a name added here is registered and removed without
// further changes.
const char* const kZoneCommandNames[] = {"REV_CMD_ROOT_ZONEMGR", "REQ_ENTER_ZONE", "REQ_LEAVE_ZONE",
                                         "REQ_CREATE_ROOM",      "ZONEUSER",       "REQ_LEAVE_ROOM",
                                         "REQ_ROOM_START",       "CC_LEAVE_ZONE",  "CC_LEAVE_ROOM"};

}  // namespace

const Names& zoneNoteNames() {
    static const Names names = {"EntryGame_ZoneMsg",  "UpdateEnergy_E",    "ROOM_WAITING_TIME",
                                "ROOM_HEAD_UPDATE_E", "ROOM_CONTEXT_UPDATE_E", "LEAVE_ROOM_E",   "LEAVE_ZONE_E",
                                "ADD_ROOM_E",         "MODIFY_ROOM_E",     "REMOVE_ROOM_E",
                                "DECK_REAL_UPDATE",   "RemoveGame_ZoneMsg"};
    return names;
}

// Scripts the log-in only; the zone messages are delivered later by the tests themselves.
void ZoneFixture::script(testsupport::FixtureGameServer& server) { server.loginHandshake({{"Kai", 7, {0, 0, 0}}}); }

void ZoneFixture::SetUp() {
    CampaignFixture::SetUp();
    // Being logged in is not enough: the client's handshake frames must also have reached the
    // server, or a late one would be counted as a request of the test.
    ASSERT_TRUE(testsupport::sent::pumpUntil([this] { app_->pump(); }, [this] {
        return proxy_->isLoggedIn() && server_.frameCount() >= kHandshakeFrames;
    })) << "no log-in";
    seen_ = kHandshakeFrames;
    ThingTable::getInstance()->clear();
    mvc::Facade* facade = mvc::Facade::getInstance();
    for (const char* name : kZoneCommandNames) {
        // commands_ owns the command objects while the facade receives plain pointers, so the
        // registrations must be removed before the objects are destroyed.
        commands_.push_back(std::make_unique<HZoneMgrCommand>());
        facade->registerCommand(name, commands_.back().get());
    }
    facade->registerProxy(new ThingTableProxy());
    facade->registerCommand(HMainContextCommand::PRIVATE_NAME, &contextCommand_);
    facade->registerCommand(HMainContextCommand::PUBLIC_NAME, &contextCommand_);
    notes_ = std::make_unique<testsupport::NotificationRecorder>(zoneNoteNames(), "ZoneRecorder");
    HallBattleTarget::m_iEntryFuBenID = 0;
    HallBattleTarget::m_iEntryMode = 0;
    giveDefaultDeck();
    // Done last, so that nothing heard during log-in or set-up counts in a test.
    heard().clear();
}

void ZoneFixture::TearDown() {
    HZoneMgrCommand::dropZoneAndRoom();
    // Openers set by tests capture local variables by reference, and calling one after its test
    // has ended would use dead memory.
    HZoneMgrCommand::setZoneScreenOpener(2, nullptr);
    HZoneMgrCommand::setZoneScreenOpener(6, nullptr);
    HRoomScreenFactory::clear();
    HallBattleTarget::m_iEntryFuBenID = 0;
    HallBattleTarget::m_iEntryMode = 0;
    notes_.reset();
    mvc::Facade* facade = mvc::Facade::getInstance();
    for (const char* name : kZoneCommandNames) facade->removeCommand(name);
    facade->removeCommand(HMainContextCommand::PRIVATE_NAME);
    facade->removeCommand(HMainContextCommand::PUBLIC_NAME);
    CampaignFixture::TearDown();
    ThingTable::getInstance()->clear();
    // The commands are destroyed only after their names are removed and the base fixture has
    // finished, so nothing can be dispatched to a deleted one.
    commands_.clear();
}

// Appends to the caller's builder and returns that same builder, so further fields can be chained
// on.
MessageBuilder& ZoneFixture::header(MessageBuilder& message, const std::string& name, uint8_t capacity,
                                    uint8_t players, uint8_t state) {
    return message.eucText(name, 32).u8(0).u8(capacity).u8(players).u8(state);
}

// The body is the address of this parameter, valid only until the call returns. Receivers have to
// read the number during the notification and must not keep the pointer.
void ZoneFixture::sendPointer(const std::string& name, int value) {
    mvc::Facade::getInstance()->sendNotification(name, &value);
}

HAbstractZoneProxy* ZoneFixture::zoneProxy() const {
    return dynamic_cast<HAbstractZoneProxy*>(mvc::Facade::getInstance()->retrieveProxy(HAbstractZoneProxy::NAME));
}

HRoomProxy* ZoneFixture::roomProxy() const {
    return dynamic_cast<HRoomProxy*>(mvc::Facade::getInstance()->retrieveProxy(HRoomProxy::NAME));
}

// Takes the place of any room proxy already registered and deletes it, so pointers from an earlier
// call become invalid. Deleting is harmless when there was none, as the pointer is then null.
HRoomProxy* ZoneFixture::enterRoom(Room* room) {
    auto* proxy = new HRoomProxy(room);
    delete mvc::Facade::getInstance()->removeProxy(HRoomProxy::NAME);
    mvc::Facade::getInstance()->registerProxy(proxy);
    return proxy;
}

std::string ZoneFixture::seats() const {
    HRoomProxy* proxy = roomProxy();
    if (!proxy || !proxy->getRoom()) return "<no room>";
    std::string line;
    for (eng::Ref* entry : *proxy->getRoom()->getUserList()) {
        auto* uid = dynamic_cast<eng::Integer*>(entry);
        if (!line.empty()) line += " ";
        // An entry that is not an Integer prints as a question mark and an empty seat as a dash.
        // Seats holding 11, empty and 5 give \"11 - 5\".
        line += !uid ? "?" : uid->getValue() == Room::kEmptySeat ? "-" : std::to_string(uid->getValue());
    }
    return line;
}

int ZoneFixture::joinType() const { return Hero::getInstance()->getJionBattleType(); }

void ZoneFixture::giveDefaultDeck() {
    auto* part = dynamic_cast<CardPart*>(Hero::getInstance()->getPart(PART_ID_CARD));
    ASSERT_NE(nullptr, part);
    part->getCards()->addObject(Card::create(1001, 40));
    Deck* deck = Deck::create();
    deck->setID(3);
    deck->setName(eng::String::create("Main"));
    deck->addCard(Card::create(1001, 20));
    part->getDecks()->addObject(deck);
    // Property 11 names the default deck by its ID and must equal the 3 set on the deck above; any
    // other value leaves the hero without a default deck.
    Hero::getInstance()->setPropNum(11, 3);
}

}  // namespace zonetest
