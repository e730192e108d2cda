/*
 * Checks the timed activity command in both directions: activity messages from the server must
 * reach the proxy's activities, and an ACTIVITY_GAIN_PRIZE claim must leave through the socket
 * proxy with exact bytes. Claims are built by claim() and sent as notifications, and the frames
 * the fixture server received are compared. The other tests take away the body, the socket proxy
 * or the activity proxy and expect the message to be dropped quietly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Command/Shop/HTimedActivityCommand.h"
#include "Game/Model/Shop/AbstractTimeActivity.h"
#include "Game/Model/Shop/ActivityMsgToServer.h"
#include "Game/Model/Shop/HTimedActivityProxy.h"
#include "Game/Model/Shop/ITimeActivity.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Integer.h"
#include "facade/Facade.h"
#include "facade/Notification.h"
#include "game/Model/Shop/TimedActivityProxyFixture.h"
#include "support/SentRequests.h"

namespace timedproxytest {
namespace {

using Frames = std::vector<std::string>;

class GameTimedActivityCommand : public TimedActivityProxyFixture {
protected:
    // A claim as the hall builds it: the payload's written bytes are sent.
    static ActivityMsgToServer* claim(int templet, int id, int cmd, const std::vector<int>& payload) {
        ActivityMsgToServer* message = ActivityMsgToServer::create();
        message->setTempletID(templet);
        message->setActID(id);
        message->setCmd(cmd);
        // An empty payload leaves the buffer unset, and the claim ends after its command byte. A
        // payload of {0} is different: it sends four zero bytes.
        if (!payload.empty()) {
            // Room for eight ints of four bytes; the longest payload used here has two.
            char bytes[32] = {};
            ByteArray buffer(bytes, sizeof bytes, false);
            for (int value : payload)
                buffer.writeInt(value);
            message->setBuf(&buffer);
        }
        return message;
    }
    static void send(const char* name, void* body) {
        mvc::Facade::getInstance()->sendNotification(name, body);
    }
};

TEST_F(GameTimedActivityCommand, ServerMessagesReachTheActivitiesAndClaimsGoOutByteForByte) {
    // The server opens two activities once it sees the marker; one of them has its prize ready.
    server_.accept()
        .expectFrame()
        .expectFrame(testsupport::sent::marker())
        .sendFrames({activity(kPacks, 7, 1).bytes(), activity(kPacks, 7, 5).u8(0).u8(0).i32(5).bytes(),
                     activity(kWide, 8, 2).bytes()});
    connect();
    testsupport::sent::sendMarker(socket_);
    // Counts the marker as already seen, so that sent() below returns the claims alone.
    seen_ += 1;
    // Activity 8 is in the last of the three frames, so both messages for activity 7 have been
    // handled once it exists.
    ASSERT_TRUE(waitFor([this] { return proxy_->getActivity(8) != nullptr; }));
    EXPECT_TRUE(server_.failures().empty()) << ::testing::PrintToString(server_.failures());
    EXPECT_EQ((std::vector<int>{7, 8}), ids(proxy_->getAllActivitys()));
    auto* packs = dynamic_cast<AbstractTimeActivity*>(proxy_->getActivity(7));
    ASSERT_NE(nullptr, packs);
    EXPECT_TRUE(packs->isPrizeReady());
    // The claims below carry this template as 0x9C41, which is 40001. Read as a signed 16-bit
    // number it would come back as -25535.
    EXPECT_EQ(kWide, proxy_->getActivity(8)->getTempletID());

    struct Case {
        const char* what;
        int templet, id, cmd;
        std::vector<int> payload;
        MessageBuilder expected;
    };
    const Case cases[] = {
        {"no payload", kPacks, 7, 7, {}, MessageBuilder::message(5, 19).u16(kPacks).i32(7).u8(7)},
        {"a parameter", kPacks, 7, 7, {6}, MessageBuilder::message(5, 19).u16(kPacks).i32(7).u8(7).i32(6)},
        {"a card id of 0", kPacks, 7, 7, {0}, MessageBuilder::message(5, 19).u16(kPacks).i32(7).u8(7).i32(0)},
        {"a wide template, a negative id",
         kWide,
         -21,
         7,
         {-1},
         MessageBuilder::message(5, 19).u16(0x9C41).i32(-21).u8(7).i32(-1)},
        {"two words",
         kPacks,
         7,
         7,
         {1, 2},
         MessageBuilder::message(5, 19).u16(kPacks).i32(7).u8(7).i32(1).i32(2)},
    };
    Frames expected;
    // All claims go out before the comparison, so their order and the borders between them are
    // checked along with their bytes.
    for (const Case& c : cases) {
        send("ACTIVITY_GAIN_PRIZE", claim(c.templet, c.id, c.cmd, c.payload));
        expected.push_back(c.expected.bytes());
    }
    EXPECT_EQ(expected, sent(expected.size()));
}

TEST_F(GameTimedActivityCommand, AClaimGoesOutOnlyWithItsBodyAndTheSocketProxy) {
    server_.accept().expectFrame();
    connect();
    auto* f = mvc::Facade::getInstance();
    send("ACTIVITY_GAIN_PRIZE", nullptr);
    // A body of another class is no claim.
    send("ACTIVITY_GAIN_PRIZE", static_cast<eng::Ref*>(eng::Integer::create(7)));
    // Other names do nothing.
    HTimedActivityCommand command;
    // Calling execute() directly tests the command's own check of the name, whichever names the
    // facade has bound.
    mvc::Notification other("ACTIVITY_OTHER", claim(kPacks, 7, 7, {}));
    command.execute(&other);
    command.execute(nullptr);
    EXPECT_TRUE(nothingSent());
    // Without the socket proxy the claim is dropped.
    mvc::Proxy* socket = f->removeProxy(HSocketProxy::NAME);
    // removeProxy() hands the proxy to the caller, who must register it again so that the rest of
    // the test and the teardown find it.
    send("ACTIVITY_GAIN_PRIZE", claim(kPacks, 7, 7, {}));
    f->registerProxy(socket);
    EXPECT_TRUE(nothingSent());
}

TEST_F(GameTimedActivityCommand, MessagesWithoutTheProxyOrABodyAreDropped) {
    send("ACTIVITY_MSG", nullptr);
    // The removed proxy belongs to the caller and is deleted here. The fixture's pointer is
    // cleared with it, so nothing can reach the deleted object through proxy_.
    delete mvc::Facade::getInstance()->removeProxy(HTimedActivityProxy::NAME);
    proxy_ = nullptr;
    recv(activity(kPacks, 7, 1));
    EXPECT_TRUE(heard_.empty());
}

}  // namespace
}  // namespace timedproxytest
