#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Command/Shop/HTimedActivityCommand.h"
#include "support/EngineFixture.h"
#include "support/FixtureGameServer.h"
#include "support/MessageBuilder.h"
#include "support/TestDatabase.h"
#include "support/TestGameApp.h"

namespace eng {
class Array;
}
class ConfigDataCenter;
class HSocketProxy;
class HTimedActivityProxy;

namespace timedproxytest {

using testsupport::MessageBuilder;

// Configuration rows of the fixture, by template id.
enum Templet {
    kPacks = 101,          // client type 1, open 5 then 10 packs
    kLogin = 102,          // client type 9, continuous log-in
    kRaids = 103,          // client type 6
    kPlain = 104,          // client type 5: no class of its own
    kSkipped = 701,        // client type 7: no prototype
    kRank = 1001,          // client type 10: no prototype
    kDiscountPacks = 501,  // client type 50, packs at 80 %, no item discount
    kDiscountItems = 502,  // client type 50, items at 70 %, no pack discount
    kDiscountNone = 503,   // client type 50, packs at 100 %
    kPackBadges =
        1301,  // client type 14, badges of packs 31 (two prizes) and 32 (none); gold 5, silver 6, tp 7
    kTimedPacks = 1901,  // client type 19, packs 31, 99 (missing) and 32
    kWide = 40001,       // client type 1, a template id past the signed 16-bit range
};

// The engine, a fixture database with the rows above (and packs 31 and 32 of their own discounts 100 and
// 90), the application object with its data centre, the socket proxy, the timed-activity proxy and the
// timed-activity command for its two names. Records what the activities tell the hall: "update",
// "update BIND_FIENDID", "remove 7", "add icon 15 <picture>", "remove icon 15".
class TimedActivityProxyFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The header of a timed-activity message as the server sends it (main 5, sub 19).
    static MessageBuilder activity(int templet, int id, int status) {
        return MessageBuilder::message(5, 19)
            .u16(static_cast<uint16_t>(templet))
            .i32(id)
            .u8(static_cast<uint8_t>(status));
    }
    // A time record (status 4): the new status, then show, close, start and end times and two spare texts.
    static MessageBuilder times(int templet, int id, int status, const std::string& end,
                                const std::string& close = "2023-01-01 00:00:00");
    // The local time text of the test clock's now plus `seconds`.
    static std::string timeFromNow(long long seconds);
    // A message through the socket's routing, as one from the wire.
    void recv(const MessageBuilder& message);
    // The activity ids of an array of activities, in order.
    static std::vector<int> ids(eng::Array* activities);

    // Connects to the fixture server, whose script the test has given after accept() and the client's hello.
    void connect();
    // The client's frames since the last call, once at least `count` more arrived.
    std::vector<std::string> sent(std::size_t count);
    // Success when the next frame the server sees is a marker sent now.
    ::testing::AssertionResult nothingSent();
    // Frames of the game loop, pumping the socket, until `done` (a wall-clock bound).
    bool waitFor(const std::function<bool()>& done);

    std::unique_ptr<testsupport::TestDatabase> db_;
    ConfigDataCenter* centre_ = nullptr;
    std::unique_ptr<testsupport::TestGameApp> app_;
    HSocketProxy* socket_ = nullptr;
    HTimedActivityProxy* proxy_ = nullptr;
    HTimedActivityCommand command_;
    testsupport::FixtureGameServer server_;
    std::size_t seen_ = 0;
    std::vector<std::string> heard_;
};

}  // namespace timedproxytest
