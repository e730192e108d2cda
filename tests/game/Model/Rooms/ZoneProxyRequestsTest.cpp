/*
 * Checks the exact bytes that zone proxies put on the wire for creating, joining and listing
 * rooms. SetUp connects a socket to a test server; a test registers a zone, calls a request method
 * and compares what the server received with a message built field by field. The last test goes
 * one step further back and starts from the hall buttons, whose notification reaches the zone
 * through a small relay mediator.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Game/Model/Rooms/CreateRoomVO.h"
#include "Game/Model/Rooms/HFiveStarZoneProxy.h"
#include "Game/Model/Rooms/HPVEZoneProxy.h"
#include "Game/Model/Rooms/HPVPZoneProxy.h"
#include "Game/Model/Rooms/HWorldBossZoneProxy.h"
#include "Game/View/Rooms/HPVPZoneMediator.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"
#include "game/Model/Rooms/ZoneProxyFixture.h"
#include "support/MessageBuilder.h"
#include "support/SentRequests.h"

using roomtest::Lines;
using testsupport::MessageBuilder;

namespace {

// Fills the fields a plain room request can carry. Zones differ in which of them they send: the
// world-boss zone writes name, password and capacity and leaves both types out.
CreateRoomVO* roomVO(const std::string& name, const std::string& password, int capacity, int type,
                     int typeEx) {
    CreateRoomVO* vo = CreateRoomVO::create();
    vo->setRoomName(eng::String::create(name));
    vo->setRoomPassword(eng::String::create(password));
    vo->setCapacityFlag(capacity);
    vo->setType(type);
    vo->setTypeEx(typeEx);
    return vo;
}

// No password is set here, and the expected dungeon message shows an empty 32-byte password field
// for it.
CreatePVERoomVO* dungeonVO(const std::string& name, int capacity, int dungeon, int difficulty, int typeEx) {
    CreatePVERoomVO* vo = CreatePVERoomVO::create();
    vo->setRoomName(eng::String::create(name));
    vo->setCapacityFlag(capacity);
    vo->setEctypeID(dungeon);
    vo->setDifficuty(difficulty);
    vo->setTypeEx(typeEx);
    return vo;
}

// Hands every "REQ_CREATE_ROOM" body to the registered zone proxy, as the zone command does.
class CreateRoomRelay : public mvc::Mediator {
public:
    CreateRoomRelay() : mvc::Mediator("CreateRoomRelay") {}
    std::vector<std::string> listNotificationInterests() override { return {"REQ_CREATE_ROOM"}; }
    // The body is taken as an eng::Ref first and then narrowed, so a body that is some other
    // eng::Ref, or a moment with no zone registered, is passed over quietly instead of being
    // called through null.
    void handleNotification(mvc::Notification* note) override {
        auto* vo = dynamic_cast<CreateRoomVO*>(static_cast<eng::Ref*>(note->getBody()));
        auto* zone = dynamic_cast<HAbstractZoneProxy*>(
            mvc::Facade::getInstance()->retrieveProxy(HAbstractZoneProxy::NAME));
        if (vo && zone) zone->ReqCreateRoom(vo);
    }
};

class GameZoneProxyRequests : public roomtest::RoomScreenTest {
protected:
    void SetUp() override {
        roomtest::RoomScreenTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it is tested here
        // before connecting on top of a half-made fixture.
        if (HasFatalFailure()) return;
        connect();
    }
};

TEST_F(GameZoneProxyRequests, EachKindSendsItsOwnCreateRequest) {
    // Eight bytes longer than the 32-byte name field, so the request has to cut it; the fields
    // after it must keep their places.
    const std::string longName(40, 'n');
    struct Case {
        const char* label;
        std::function<HAbstractZoneProxy*()> make;
        std::function<CreateRoomVO*()> vo;
        std::string expected;  // empty: nothing is sent
    };
    // An empty expected text means the request must send nothing. That happens when the dungeon
    // zone gets a plain room, which has no dungeon id or difficulty to send, and for the five-star
    // zone. The world-boss case sets both types to 9 to show that neither is written.
    const std::vector<Case> cases = {
        {"player room", [] { return new HPVPZoneProxy(); }, [] { return roomVO("Duel", "pw", 1, 0, 0); },
         MessageBuilder::message(14, 3).text("Duel", 32).text("pw", 32).u8(1).u8(0).u8(0).bytes()},
        {"player room, name cut to its field", [] { return new HPVPZoneProxy(); },
         [&] { return roomVO(longName, "", 3, 0, 2); },
         MessageBuilder::message(14, 3).text(longName, 32).text("", 32).u8(3).u8(0).u8(2).bytes()},
        {"dungeon room", [] { return new HPVEZoneProxy(); },
         [] { return dungeonVO("Cave", 3, 0x01020304, 2, 1); },
         MessageBuilder::message(14, 3)
             .text("Cave", 32)
             .text("", 32)
             .u8(3)
             .i32(0x01020304)
             .u8(2)
             .u8(1)
             .bytes()},
        {"dungeon zone given a plain room", [] { return new HPVEZoneProxy(); },
         [] { return roomVO("Cave", "", 3, 0, 0); }, ""},
        {"world-boss room", [] { return new HWorldBossZoneProxy(); },
         [] { return roomVO("Boss", "k", 7, 9, 9); },
         MessageBuilder::message(14, 3).text("Boss", 32).text("k", 32).u8(7).bytes()},
        {"five-star zone", [] { return new HFiveStarZoneProxy(); },
         [] { return roomVO("Star", "", 1, 0, 0); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HAbstractZoneProxy* zone = c.make();
        mvc::Facade::getInstance()->registerProxy(zone);
        zone->ReqCreateRoom(c.vo());
        if (c.expected.empty()) {
            EXPECT_TRUE(nothingSent());
        } else {
            EXPECT_EQ(Lines{c.expected}, sent(1));
        }
        delete mvc::Facade::getInstance()->removeProxy(HAbstractZoneProxy::NAME);
    }
}

// Makes five calls but expects four messages: QuickJoinRoom sends nothing in this zone, and
// reading up to a marker would reveal a fifth. FindRoom uses the same message as ReqJoinRoom, with
// the id and a padded password.
TEST_F(GameZoneProxyRequests, JoinListAndPlayerRequests) {
    auto* zone = new HPVEZoneProxy();
    mvc::Facade::getInstance()->registerProxy(zone);
    zone->ReqJoinRoom(0x1234, "secret");
    zone->FindRoom(0x00ff, "");
    zone->ReqRoomList();
    zone->ReqActorList();
    zone->QuickJoinRoom(roomVO("Any", "", 1, 0, 0));
    EXPECT_EQ((Lines{MessageBuilder::message(14, 4).u16(0x1234).text("secret", 32).bytes(),
                     MessageBuilder::message(14, 4).u16(0x00ff).text("", 32).bytes(),
                     MessageBuilder::message(14, 17).bytes(), MessageBuilder::message(14, 18).bytes()}),
              testsupport::sent::beforeMarker(socket_, server_, seen_));
}

TEST_F(GameZoneProxyRequests, HallRoomButtonsAskForTheServersRoomName) {
    mvc::Facade::getInstance()->registerProxy(new HPVPZoneProxy());
    mvc::Facade::getInstance()->registerMediator(new CreateRoomRelay());
    // The mediator is a plain local and is not registered; its buttons reach the zone through the
    // relay registered above, so the relay must be in place before they are called.
    HPVPZoneMediator zoneMediator;
    // Both buttons send the same name, 9 bytes in UTF-8 followed by 23 bytes of padding. The
    // requests differ in capacity, 1 against 3, and in the last byte, 0 against 2.
    zoneMediator.CreateRoom1V1();
    zoneMediator.CreateRoom2V2();
    // The name goes out as the bytes it holds (UTF-8), cut or padded to 32.
    EXPECT_EQ(
        (Lines{MessageBuilder::message(14, 3).text("1V1房间", 32).text("", 32).u8(1).u8(0).u8(0).bytes(),
               MessageBuilder::message(14, 3).text("1V1房间", 32).text("", 32).u8(3).u8(0).u8(2).bytes()}),
        sent(2));
}

}  // namespace
