/*
 * Drives the socket proxy from both ends. The dispatch tests hand it raw messages and compare the
 * notifications that come out, and the link tests run it against a scripted server to check
 * handshakes, reconnection and log-out. Expected values are the recorder's lines, which take()
 * returns and clears, so each check sees what happened since the previous one. Frames of 0.25 s
 * move the scheduler, and four of them make the reconnection delay.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Shell/HLoginUserProxy.h"
#include "Game/Teach/TeachManager.h"
#include "Net/ByteArray.h"
#include "Net/HMessageQueueProxy.h"
#include "Net/HSocketProxy.h"
#include "Net/HSocketService.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"
#include "support/EngineFixture.h"
#include "support/FixtureGameServer.h"
#include "support/FrameStepper.h"
#include "support/MessageBuilder.h"
#include "support/TestGameApp.h"
#include "net/SocketProxyFixture.h"

namespace {

using namespace proxytest;


// ---- Dispatch ---------------------------------------------------------------

using NetSocketProxyDispatch = ProxyFixture;

TEST_F(NetSocketProxyDispatch, EachMessageBecomesItsNotification) {
    // Ids travel low byte first: msg(0x0105, 1, "\x0a\x0b") is 05 01 01 00 0a 0b. Main id byte 5
    // with sub id 1 picks the private context, and the buffer starts after the four id bytes,
    // giving "@0 0a 0b". An empty list means the message must vanish without a notification.
    struct Case {
        std::string message;
        Lines expected;
    } cases[] = {
        // Only the low byte of the main id counts.
        {msg(0x0105, 1, "\x0a\x0b"), {"REV_CMD_ROOT_THING_MAIN_PRIVATECONTEXT @0 0a 0b"}},
        {msg(5, 2, "\x0c"), {"REV_CMD_ROOT_THING_MAIN_PUBLICCONTEXT @0 0c"}},
        {msg(5, 5, "\x03\x10"), {"REV_CMD_ROOT_THING_MAIN_ACTION @0 03 10"}},
        {msg(5, 7, "\x07\x08"), {"REV_CONTAINER @0 07 08"}},
        {msg(5, 13, "\x01"), {"MAIL_MSG @0 01"}},
        {msg(5, 15, "\x02"), {"CITY_MSG @0 02"}},
        {msg(5, 16, "\x03"), {"REV_DATA_CNETER_CHANGE @0 03"}},
        {msg(5, 18, "\x04"), {"CLAN_MSG @0 04"}},
        {msg(5, 19, "\x05"), {"ACTIVITY_MSG @0 05"}},
        {msg(5, 20, "\x06"), {"LUNPAN_MSG @0 06"}},
        // At the sub id: the body starts with it.
        {msg(3, 9, "\x01"), {"RECV_CHAT @0 09 00 01"}},
        {msg(8, 45, "\x02"), {"FRIEND_SC_EVENT @0 2d 00 02"}},
        {msg(14, 1, "\x03"), {"REV_CMD_ROOT_ZONEMGR @0 01 00 03"}},
        {msg(15, 9, "\x04"), {"REV_CMD_ROOT_SCENEMGR @0 09 00 04"}},
        {msg(16, 7, "\x05"), {"REV_CMD_ROOT_BATTLEMGR @0 07 00 05"}},
        {msg(0x0210, 13, ""), {"REV_CMD_ROOT_BATTLEMGR @0 0d 00"}},
        {msg(16, 0xffff), {"REV_CMD_ROOT_BATTLEMGR @0 ff ff"}},
        {msg(3, 0x1234), {"RECV_CHAT @0 34 12"}},
        {msg(2, 2), {"HDialogWaitClose_E", "LoginSucceed_E"}},
        {msg(2, 3), {"HDialogWaitClose_E", "CreateActor_E"}},
        {msg(2, 10, "Kai"), {"RANDOM_NAME_RESULT @0 4b 61 69"}},
        // Dropped: unlisted ids, too short to hold the ids.
        {msg(5, 21, "\x05"), {}},
        {msg(5, 99, "\x01"), {}},
        // Both bytes of the sub id count.
        {msg(5, 0x0105, "\x01"), {}},
        {msg(5, 0x1007, "\x01"), {}},
        {msg(5, 0), {}},
        {msg(17, 1), {}},
        {msg(5, 1).substr(0, 3), {}},
        {msg(2, 99), {}},
        {msg(2, 11, std::string(100, 'x')), {}},
        {msg(9, 1, "\x01"), {}},
        {msg(0, 0), {}},
        {msg(255, 1), {}},
    };
    for (const Case& c : cases) {
        recv(c.message);
        EXPECT_EQ(c.expected, take()) << hex(c.message);
    }
}

TEST_F(NetSocketProxyDispatch, ThingMessagesHeldBackAreDispatchedAgain) {
    // handleMsg gets the main id separately, so substr(2) strips it and leaves the sub id in
    // front. For 01 00 02 under main id 5 the sub id is read first, so the buffer arrives at
    // position 2 with 02 left. Battle messages keep position 0, as their receiver reads the sub id
    // itself. Sub id 13 gives mail when received directly but nothing here.
    struct Case {
        int mainId;
        std::string atSub;
        Lines expected;
    } cases[] = {
        {16, msg(0, 7, "\x01").substr(2), {"REV_CMD_ROOT_BATTLEMGR @0 07 00 01"}},
        {5, msg(0, 1, "\x02").substr(2), {"REV_CMD_ROOT_THING_MAIN_PRIVATECONTEXT @2 02"}},
        {5, msg(0, 2, "\x03").substr(2), {"REV_CMD_ROOT_THING_MAIN_PUBLICCONTEXT @2 03"}},
        {5, msg(0, 5, "\x04").substr(2), {"REV_CMD_ROOT_THING_MAIN_ACTION @2 04"}},
        {5, msg(0, 7, "\x05").substr(2), {"REV_CONTAINER @2 05"}},
        {5, msg(0, 13, "\x06").substr(2), {}},
        {7, msg(0, 1, "\x06").substr(2), {}},
    };
    for (const Case& c : cases) {
        std::vector<char> bytes(c.atSub.begin(), c.atSub.end());
        ByteArray buffer(bytes.data(), static_cast<int>(bytes.size()), true);
        proxy_->handleMsg(c.mainId, &buffer);
        EXPECT_EQ(c.expected, take()) << c.mainId << " " << hex(c.atSub);
    }
    // A missing buffer is accepted and produces nothing.
    proxy_->handleMsg(5, nullptr);
    EXPECT_TRUE(take().empty());
}

TEST_F(NetSocketProxyDispatch, OpenBattleGroupHoldsBattleAndThingMessagesOnly) {
    auto* queue = new HMessageQueueProxy();
    mvc::Facade::getInstance()->registerProxy(queue);
    // No group open: everything is dispatched at once.
    recv(msg(16, 5, "\x01"));
    EXPECT_EQ((Lines{"REV_CMD_ROOT_BATTLEMGR @0 05 00 01"}), take());

    // From here until messageEnd the queue holds what the proxy offers it; the number is the
    // group's id, which the closing message below carries in its body.
    queue->messageBegin(7);
    struct Case {
        std::string message;
        Lines atOnce;
    } cases[] = {
        {msg(16, 5, "\x02"), {}},
        {msg(5, 1, "\x03"), {}},
        {msg(0x0105, 2, "\x04"), {}},
        {msg(5, 5, std::string("\x09\x00\x00\x00\x01\x02", 6)), {}},
        // Containers, other object messages and everything else pass the queue.
        {msg(5, 7, "\x05"), {"REV_CONTAINER @0 05"}},
        {msg(5, 16, "\x06"), {"REV_DATA_CNETER_CHANGE @0 06"}},
        {msg(3, 1, "\x07"), {"RECV_CHAT @0 01 00 07"}},
        {msg(14, 1), {"REV_CMD_ROOT_ZONEMGR @0 01 00"}},
        // The group's close is never held.
        {msg(16, 13, FixtureGameServer::le32(7)), {"REV_CMD_ROOT_BATTLEMGR @0 0d 00 07 00 00 00"}},
    };
    for (const Case& c : cases) {
        recv(c.message);
        EXPECT_EQ(c.atOnce, take()) << hex(c.message);
    }
    // Played in arrival order once the group closes.
    queue->messageEnd();
    // The held messages come back through the second dispatch path, which is why the thing
    // messages now stand at position 2 while the battle message stays at 0. Receiving the closing
    // message did not release them; the call to messageEnd did.
    EXPECT_EQ((Lines{"REV_CMD_ROOT_BATTLEMGR @0 05 00 02", "REV_CMD_ROOT_THING_MAIN_PRIVATECONTEXT @2 03",
                     "REV_CMD_ROOT_THING_MAIN_PUBLICCONTEXT @2 04", "REV_CMD_ROOT_THING_MAIN_ACTION @2 09 00 00 00 01 02"}),
              take());
}

// A proxy that outlives its facade sends to the next one, not through what it kept of the first.
TEST_F(NetSocketProxyDispatch, ProxyKeptPastItsFacadeSendsToTheNextOne) {
    // This first message makes the proxy pick up what it keeps of the current facade; without it
    // the change of facade below would prove little.
    recv(msg(14, 1));
    EXPECT_EQ((Lines{"REV_CMD_ROOT_ZONEMGR @0 01 00"}), take());
    // The proxy has to be taken out before the facade is destroyed so that it lives on. From then
    // on this test holds it and must release it at the end.
    HSocketProxy* proxy = static_cast<HSocketProxy*>(mvc::Facade::getInstance()->removeProxy(HSocketProxy::NAME));
    ASSERT_EQ(proxy, proxy_);
    mvc::Facade::destroyInstance();
    mvc::Facade* next = mvc::Facade::getInstance();
    // The earlier recorder belonged to the destroyed facade, so a new one is registered with the
    // next facade to see what arrives there.
    recorder_ = new Recorder();
    next->registerMediator(recorder_);
    recv(msg(14, 1));
    recv(msg(16, 2));
    EXPECT_EQ((Lines{"REV_CMD_ROOT_ZONEMGR @0 01 00", "REV_CMD_ROOT_BATTLEMGR @0 02 00"}), take());
    proxy_ = nullptr;
    proxy->release();
}

// The proxy keeps the facade's channels and the battle queue between messages: what it keeps follows a
// queue registered, replaced or removed after the first message, and observers added after it.
TEST_F(NetSocketProxyDispatch, KeptChannelsAndQueueFollowTheFacade) {
    mvc::Facade* facade = mvc::Facade::getInstance();
    // Sent while no queue is registered, so the proxy has already looked for one and found none
    // when the first queue appears.
    recv(msg(16, 5, "\x01"));
    EXPECT_EQ((Lines{"REV_CMD_ROOT_BATTLEMGR @0 05 00 01"}), take());

    auto* first = new HMessageQueueProxy();
    facade->registerProxy(first);
    first->messageBegin(7);
    recv(msg(16, 5, "\x02"));
    EXPECT_TRUE(take().empty());
    // Replaced by a queue with no group open: messages pass again, the held one stays with the first.
    auto* second = new HMessageQueueProxy();
    facade->registerProxy(second);
    recv(msg(16, 5, "\x03"));
    EXPECT_EQ((Lines{"REV_CMD_ROOT_BATTLEMGR @0 05 00 03"}), take());
    second->messageBegin(8);
    recv(msg(5, 1, "\x04"));
    EXPECT_TRUE(take().empty());
    // The removed queue still had a group open and is deleted at once. The next message must
    // therefore pass directly and must not touch the queue the proxy used a moment ago.
    delete facade->removeProxy(HMessageQueueProxy::NAME);
    recv(msg(5, 1, "\x05"));
    EXPECT_EQ((Lines{"REV_CMD_ROOT_THING_MAIN_PRIVATECONTEXT @0 05"}), take());
    // Replacing the first queue left it to this test to delete. Its held message is never
    // dispatched, as the checks above show.
    delete first;

    // Two observers of a name already sent: they come after the recorder, as registered.
    std::vector<std::string> order;
    // Each tagger writes its tag and the notification's name into one shared list, so the list
    // shows the order in which the observers were called.
    struct Tagger : public mvc::Mediator {
        Tagger(std::vector<std::string>* order, const char* tag) : Mediator(tag), order_(order), tag_(tag) {}
        std::vector<std::string> listNotificationInterests() override { return {"REV_CMD_ROOT_BATTLEMGR"}; }
        void handleNotification(mvc::Notification* note) override { order_->push_back(tag_ + note->getName()); }
        std::vector<std::string>* order_;
        std::string tag_;
    };
    facade->registerMediator(new Tagger(&order, "a:"));
    facade->registerMediator(new Tagger(&order, "b:"));
    recv(msg(16, 5, "\x06"));
    EXPECT_EQ((Lines{"REV_CMD_ROOT_BATTLEMGR @0 05 00 06"}), take());
    EXPECT_EQ(order, (std::vector<std::string>{"a:REV_CMD_ROOT_BATTLEMGR", "b:REV_CMD_ROOT_BATTLEMGR"}));
}

TEST_F(NetSocketProxyDispatch, PurchaseMessagesGoToTheChargeService) {
    // The explicit length keeps the zero bytes, which would otherwise end the literal early. The
    // charge service receives the body without the four id bytes, and no notification is sent.
    recv(msg(5, 21, std::string("\x05\x00\x00\x00\x01", 5)));
    EXPECT_TRUE(take().empty());
    EXPECT_EQ((std::vector<std::string>{std::string("\x05\x00\x00\x00\x01", 5)}), app_->charge()->messages);
}

TEST_F(NetSocketProxyDispatch, LongLoginReplyStoresItsText) {
    // The text is put at body offset 64, which is message offset 68 after the four id bytes. The
    // zeros around it end the text after "token".
    std::string body(1200, '\0');
    body.replace(64, 5, "token");  // message offset 68
    recv(msg(2, 11, body));
    EXPECT_EQ("token", HConfig::getInstance()->getLoginReply());
    // 1091 bytes are not enough; a text that runs to the end stops there.
    HConfig::getInstance()->setLoginReply("old");
    recv(msg(2, 11, std::string(1087, 'y')));
    EXPECT_EQ("old", HConfig::getInstance()->getLoginReply());
    // 1088 body bytes and 4 id bytes make 1092, the shortest message that is accepted; 1087 above
    // fell one byte short and left the old text alone. No zero follows the text, so it takes all
    // 1024 bytes from offset 68 to the end.
    recv(msg(2, 11, std::string(1088, 'z')));
    EXPECT_EQ(std::string(1092 - 68, 'z'), HConfig::getInstance()->getLoginReply());
    EXPECT_TRUE(take().empty());
}

// ---- Character list -----------------------------------------------------------

TEST_F(NetSocketProxyDispatch, CharacterListKeepsEveryCharacterAndSelectsTheFirst) {
    testsupport::RecordingSiteService site;
    app_->setSiteService(&site);
    // This entry must be gone afterwards: a count of three, not four, shows that a new list
    // replaces the old one.
    users_->AddActor(ActorVO{"stale", 1, {0, 0, 0}});
    // The first name travels as EUC-JP and is expected back as UTF-8, so the conversion is covered
    // together with the record layout. The negative id checks that ids are read as signed numbers.
    std::vector<Character> characters = {{MessageBuilder::toEucJp("カイ"), 7, {1, 2, 3}},
                                         {"Mira", 8, {4, 5, 6}},
                                         {std::string(32, 'n'), -9, {7, 8, 9}}};
    recv(FixtureGameServer::characterList(characters));
    EXPECT_EQ((Lines{"SelectActor_E"}), take());
    ASSERT_EQ(3, users_->getActorNum());
    EXPECT_EQ("カイ", users_->getActorByIndex(0)->name);
    EXPECT_EQ(7, users_->getActorByIndex(0)->id);
    EXPECT_EQ(3, users_->getActorByIndex(0)->values[2]);
    EXPECT_EQ("Mira", users_->getActorByIndex(1)->name);
    // A full 32-byte field loses its last byte to the terminator.
    EXPECT_EQ(std::string(31, 'n'), users_->getActorByIndex(2)->name);
    EXPECT_EQ(-9, users_->getActorByIndex(2)->id);
    EXPECT_EQ(nullptr, users_->getActorByIndex(3));
    // The selected character is reported before the success, and an empty list, in the next test,
    // reports the success alone.
    EXPECT_EQ((Lines{"onSelectedActor 7 カイ", "onLoginGameServerSuccess 1"}), site.calls);
    EXPECT_TRUE(proxy_->isLoggedIn());
}

TEST_F(NetSocketProxyDispatch, EmptyCharacterListAsksForACharacterAndCountsAsLoggedIn) {
    testsupport::RecordingSiteService site;
    app_->setSiteService(&site);
    recv(FixtureGameServer::characterList({}));
    EXPECT_EQ((Lines{"CreateActor_E"}), take());
    EXPECT_EQ(0, users_->getActorNum());
    EXPECT_EQ((Lines{"onLoginGameServerSuccess 1"}), site.calls);
    EXPECT_TRUE(proxy_->isLoggedIn());
}

TEST_F(NetSocketProxyDispatch, CharacterListShorterThanItsCountKeepsWhatIsThere) {
    std::string list = FixtureGameServer::characterList({{"Kai", 7, {0, 0, 0}}});
    // The count sits right after the four id bytes. Claiming a hundred million records while one
    // is present shows that reading stops where the bytes end, not where the count says.
    list.replace(4, 4, FixtureGameServer::le32(100000000));
    eng::LogCapture capture;
    recv(list);
    EXPECT_EQ(1, users_->getActorNum());
    EXPECT_EQ((Lines{"SelectActor_E"}), take());
    // The mismatch leaves one log entry, yet the complete record is kept and selected.
    EXPECT_EQ(1u, capture.count());
    // A count with no record at all reads as no character.
    std::string bare = msg(2, 1, FixtureGameServer::le32(2));
    recv(bare);
    // Zero also shows that the character from the previous list was dropped, even though the new
    // list was cut short.
    EXPECT_EQ(0, users_->getActorNum());
    EXPECT_EQ((Lines{"CreateActor_E"}), take());
}

// ---- System texts ---------------------------------------------------------------

std::string systemText(int16_t code, const std::string& utf8) {
    // The message code travels as the sub id, and the text fills a 256-byte EUC field behind it.
    return MessageBuilder::message(7, static_cast<uint16_t>(code)).eucText(utf8, 256).bytes();
}

TEST_F(NetSocketProxyDispatch, SystemTextBeforeLogInShowsTheLoginScreen) {
    testsupport::RecordingSiteService site;
    app_->setSiteService(&site);
    recv(systemText(0, "接続できません"));
    EXPECT_EQ((Lines{"ShowHLoginLayer_E '21'", "FLOAT_MESSAGE '接続できません'", "HDialogWaitClose_E"}), take());
    // Code 0 shows its text but tells the site service nothing, whereas code 3 below also reports
    // a failed log-in to it.
    EXPECT_TRUE(site.calls.empty());
    recv(systemText(3, "bad password"));
    EXPECT_EQ((Lines{"ShowHLoginLayer_E '21'", "FLOAT_MESSAGE 'bad password'", "HDialogWaitClose_E"}), take());
    EXPECT_EQ((Lines{"onLoginGameServerSuccess 0"}), site.calls);
    // A body too short for its text still shows an (empty) toast.
    recv(msg(7, 2));
    EXPECT_EQ((Lines{"ShowHLoginLayer_E '21'", "FLOAT_MESSAGE ''", "HDialogWaitClose_E"}), take());
}

TEST_F(NetSocketProxyDispatch, SystemTextWhileLoggedInIsAToast) {
    testsupport::RecordingSiteService site;
    app_->setSiteService(&site);
    // The empty list puts the proxy into the logged-in state. What that produced is thrown away,
    // so the checks below see the effect of the system text alone.
    recv(FixtureGameServer::characterList({}));
    take();
    site.calls.clear();
    recv(systemText(5, "full"));
    EXPECT_EQ((Lines{"FLOAT_MESSAGE 'full'", "HDialogWaitClose_E"}), take());
    EXPECT_EQ((Lines{"onLoginGameServerSuccess 0"}), site.calls);
}

TEST_F(NetSocketProxyDispatch, SystemTextWhileReconnectingOnlyClosesTheWait) {
    testsupport::RecordingSiteService site;
    app_->setSiteService(&site);
    recv(FixtureGameServer::characterList({}));
    proxy_->onClosed();
    ASSERT_TRUE(proxy_->isReconnecting());
    take();
    site.calls.clear();
    recv(systemText(3, "later"));
    // Neither the toast nor the login screen may appear here, and the site service hears nothing,
    // because the reconnection is still going on.
    EXPECT_EQ((Lines{"HDialogWaitClose_E"}), take());
    EXPECT_TRUE(site.calls.empty());
    EXPECT_TRUE(proxy_->isReconnecting());
}

// ---- Against the fixture server -------------------------------------------------

using NetSocketProxyLink = ProxyFixture;

TEST_F(NetSocketProxyLink, HandshakeWithTheSiteServiceRecord) {
    testsupport::RecordingSiteService site;
    app_->setSiteService(&site);
    FixtureGameServer server;
    server.loginHandshake({{"Kai", 7, {1, 0, 2}}});
    server.start();
    logIn(server);
    ASSERT_TRUE(server.waitForScript());
    EXPECT_TRUE(server.failures().empty()) << ::testing::PrintToString(server.failures());
    Lines frames;
    // Each frame is reduced to its first eight bytes and its size, which is enough to tell the ids
    // apart. The opening is 4 bytes, the device block 4 + 512 = 516, and the last frame selects
    // the character with id 7.
    for (const std::string& frame : server.frames())
        frames.push_back(hex(frame.substr(0, 8)) + " /" + std::to_string(frame.size()));
    EXPECT_EQ((Lines{"02 00 05 00 /4", "02 00 06 00 00 00 00 00 /516", "02 00 0b 00 00 00 00 00 /1360",
                     "02 00 01 00 07 00 00 00 /8"}),
              frames);
    // The device block is fully defined: zeros.
    EXPECT_EQ(std::string(512, '\0'), server.frames()[1].substr(4));
    EXPECT_EQ((Lines{"sendLogin", "onSelectedActor 7 Kai", "onLoginGameServerSuccess 1"}), site.calls);
    EXPECT_EQ((Lines{"SelectActor_E"}), take());
}

TEST_F(NetSocketProxyLink, HandshakeWithoutSiteServiceSendsTheAccountRecord) {
    // 40 bytes of name are cut to 32; the password is cut before a split character.
    std::string name(40, 'a');
    std::string password = std::string(115, 'p') + "é";  // 117 bytes: é would end at 116
    HConfig::getInstance()->SetUserName(name.c_str(), password.c_str());
    FixtureGameServer server;
    server.loginHandshake({{"Kai", 7, {0, 0, 0}}});
    server.start();
    logIn(server);
    ASSERT_TRUE(server.waitForScript());
    EXPECT_TRUE(server.failures().empty()) << ::testing::PrintToString(server.failures());
    // The expected record is built byte by byte over zeros: ids 2 and 9, the name from offset 4
    // and the password from offset 37. Byte 36 stays zero, so the 32 name bytes are still
    // terminated, and all after the password's 115 bytes is zero too.
    std::string record(198, '\0');
    record[0] = 2;
    record[2] = 9;
    record.replace(4, 32, std::string(32, 'a'));
    record.replace(37, 115, std::string(115, 'p'));
    // The account record is the third frame, after the opening and the device block.
    EXPECT_EQ(hex(record), hex(server.frames().at(2)));
}

TEST_F(NetSocketProxyLink, ReconnectsOnceASecondUntilTheCharacterListArrives) {
    FixtureGameServer server;
    // The script covers two connections: a full handshake that ends with a close, then a second
    // handshake for the attempt that gets through.
    server.loginHandshake({{"Kai", 7, {0, 0, 0}}}).closeConnection().accept().loginHandshake({{"Kai", 7, {0, 0, 0}}});
    server.start();
    FixtureGameServer dead;
    dead.refuseNow();
    logIn(server);
    take();

    // The server closes: one cycle of announcements, and no attempt before a second has passed.
    useServer(dead.port());
    // Socket events are awaited without moving the scheduler, so the full second of delay is still
    // ahead when the frames are counted below.
    ASSERT_TRUE(eventsUntil([&] { return recorder_->count("CONNECT_CLOSED") == 1; }));
    const Lines cycle = {"CONNECT_RECONNECT", "BATTLE_OUT_CC", "CC_LEAVE_ROOM", "CC_LEAVE_ZONE",
                         "HDialogWaitOpen_E 'Connection lost. Reconnecting...'", "RemoveHTeach_E"};
    Lines expected = {"CONNECT_CLOSED"};
    expected.insert(expected.end(), cycle.begin(), cycle.end());
    EXPECT_EQ(expected, take());
    EXPECT_TRUE(proxy_->isReconnecting());
    EXPECT_FALSE(proxy_->hasSocket());
    // 0.75 s is too early for an attempt; one more frame completes the second.
    stepper_.frames(3);
    EXPECT_FALSE(proxy_->hasSocket());
    stepper_.frames(1);
    EXPECT_TRUE(proxy_->hasSocket());

    // The attempt is refused: the same announcements once more, then a wait of a second again.
    ASSERT_TRUE(eventsUntil([&] { return !proxy_->hasSocket(); }));
    // The refused attempt repeats the announcements but not "CONNECT_CLOSED", as there was no open
    // connection to lose.
    EXPECT_EQ(cycle, take());
    useServer(server.port());
    stepper_.frames(3);
    EXPECT_FALSE(proxy_->hasSocket());
    ASSERT_TRUE(pumpUntil([&] { return recorder_->count("HDialogWaitClose_E") == 1; }))
        << ::testing::PrintToString(server.failures());
    EXPECT_EQ((Lines{"SelectActor_E", "HDialogWaitClose_E"}), take());
    EXPECT_FALSE(proxy_->isReconnecting());
    EXPECT_TRUE(proxy_->isLoggedIn());
    ASSERT_TRUE(server.waitForScript());
    EXPECT_TRUE(server.failures().empty()) << ::testing::PrintToString(server.failures());
    // The refused attempt went to the other port, so this server counts the first log-in and the
    // successful reconnection.
    EXPECT_EQ(2, server.connections());
}

TEST_F(NetSocketProxyLink, LostBeforeLogInLeavesTheLoginScreenAlone) {
    FixtureGameServer server;
    // The server answers the opening with a character list that breaks off, then closes. The
    // fragment must not be dispatched: a complete list would have logged the proxy in and made the
    // close start a reconnection.
    server.expectMessage(2, 5, 4).closeMidFrame(msg(2, 1, FixtureGameServer::le32(1)), 5);
    server.start();
    useServer(server.port());
    proxy_->connect();
    ASSERT_TRUE(pumpUntil([&] { return recorder_->count("CONNECT_CLOSED") == 1; }));
    stepper_.frames(8);
    app_->pump();
    EXPECT_EQ((Lines{"CONNECT_CLOSED"}), take());
    EXPECT_FALSE(proxy_->hasSocket());
    EXPECT_FALSE(proxy_->isReconnecting());
    EXPECT_EQ(1, server.connections());
    EXPECT_TRUE(server.failures().empty()) << ::testing::PrintToString(server.failures());
}

TEST_F(NetSocketProxyLink, RefusedBeforeLogInOnlyForgetsTheSocket) {
    FixtureGameServer dead;
    dead.refuseNow();
    useServer(dead.port());
    proxy_->connect();
    ASSERT_TRUE(pumpUntil([&] { return !proxy_->hasSocket(); }));
    stepper_.frames(8);
    // The recorder does not listen for "CONNECT_FAILED", so the failure report does not show here;
    // what is checked is that no login screen, closing message or reconnection follows.
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(proxy_->hasSocket());
}

TEST_F(NetSocketProxyLink, ConnectClosesTheSocketItHolds) {
    FixtureGameServer server;
    server.accept().wait(200).accept();
    server.start();
    useServer(server.port());
    proxy_->connect();
    // The first connection must have reached the server before the second call, or there would be
    // no open socket to replace.
    ASSERT_TRUE(server.waitForConnections(1));
    proxy_->connect();
    ASSERT_TRUE(server.waitForConnections(2));
    // The first connection went away silently; one socket is left.
    ASSERT_TRUE(pumpUntil([&] { return app_->getSocketService()->asySocketCount() == 1; }));
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(proxy_->hasSocket());
    testsupport::expectScriptPlayed(server);
}

TEST_F(NetSocketProxyLink, LogOutClosesTheConnectionAndStartsNoReconnection) {
    FixtureGameServer server;
    server.loginHandshake({{"Kai", 7, {0, 0, 0}}});
    server.start();
    logIn(server);
    take();
    // A screen shown on the root node goes with the session, and so does the music.
    eng::Node* root = eng::Node::create();
    HBaseLayer::setRootNode(root);
    HBaseLayer* screen = HBaseLayer::create();
    root->addChild(screen);
    screen->showUI();
    ASSERT_TRUE(screen->isShowUI());
    auto* audio = dynamic_cast<eng::SilentAudioBackend*>(eng::AudioEngine::getInstance()->getBackend());
    ASSERT_NE(nullptr, audio);
    // Stops are counted beforehand and compared as a difference, since the backend may have
    // recorded earlier ones.
    const std::size_t stops = audio->count("stopMusic");

    proxy_->onLogOut();
    // The exact list rules out "CONNECT_CLOSED" and "CONNECT_RECONNECT": closing on purpose is not
    // announced as a lost connection.
    EXPECT_EQ((Lines{"RemoveHGameHallLayer_E", "LOGOUT_CLEARDATA", "RemoveHTeach_E", "ShowHLoginLayer_E"}), take());
    EXPECT_FALSE(screen->isShowUI());
    EXPECT_EQ(stops + 1, audio->count("stopMusic"));
    // The window state and the root node are held by the class, not by this screen, and would
    // otherwise carry over into later tests.
    HBaseLayer::resetWindowState();
    HBaseLayer::setRootNode(nullptr);
    EXPECT_FALSE(proxy_->hasSocket());
    EXPECT_FALSE(proxy_->isLoggedIn());
    ASSERT_TRUE(server.waitForPeerClose());
    // Two seconds of frames with socket events give a wrongly scheduled attempt time to start and
    // to reach the server.
    for (int i = 0; i < 8; ++i)
        frame();
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(1, server.connections());
    testsupport::expectScriptPlayed(server);
}

TEST_F(NetSocketProxyLink, LogOutStopsAPendingReconnection) {
    // The proxy is logged in and then told of a close without any server, which leaves a
    // reconnection waiting for its second to pass.
    recv(FixtureGameServer::characterList({}));
    proxy_->onClosed();
    ASSERT_TRUE(proxy_->isReconnecting());
    proxy_->onLogOut();
    take();
    stepper_.frames(8);
    EXPECT_FALSE(proxy_->hasSocket());
    EXPECT_FALSE(proxy_->isReconnecting());
    EXPECT_EQ(0u, app_->getSocketService()->asySocketCount());
}

TEST_F(NetSocketProxyLink, LogInThatFailsAfterALogOutDoesNotReconnect) {
    FixtureGameServer server;
    // The second connection is closed right after its opening, before a character list could log
    // the proxy in again.
    server.loginHandshake({{"Kai", 7, {0, 0, 0}}}).accept().expectMessage(2, 5, 4).closeConnection();
    server.start();
    logIn(server);
    proxy_->onLogOut();
    take();
    proxy_->connect();
    ASSERT_TRUE(pumpUntil([&] { return recorder_->count("CONNECT_CLOSED") == 1; }));
    stepper_.frames(8);
    // A single closing message shows that the log-out also ended the logged-in state. Had the
    // earlier log-in still counted, this loss would have started a reconnection cycle.
    EXPECT_EQ((Lines{"CONNECT_CLOSED"}), take());
    EXPECT_FALSE(proxy_->isReconnecting());
    EXPECT_EQ(2, server.connections());
    testsupport::expectScriptPlayed(server);
}

// ---- The fixture server itself -----------------------------------------------------

TEST(NetFixtureGameServer, HandshakeStepsReportWhatTheClientGotWrong) {
    FixtureGameServer server;
    server.loginHandshake({{"Kai", 7, {0, 0, 0}}});
    server.start();
    testsupport::TestGameApp app;
    HSocketService* service = app.getSocketService();
    // A bare client without the proxy, made to break the script: it sends sub id 6 as its first
    // message where the handshake expects sub id 5.
    struct Link : HISocketLink {
        HISocket* socket = nullptr;
        bool closed = false;
        void onConnected() override { socket->send("\x02\x00\x06\x00", 4); }
        void onClosed() override { closed = true; }
        void onRecv(char*, int) override {}
        void onConnectedError(const char*) override { closed = true; }
    } link;
    link.socket = service->createAsySocket();
    link.socket->connect("127.0.0.1", server.port(), &link);
    // The result of the wait is not used, because the check that follows fails by itself if no
    // failure was recorded in time.
    testsupport::pumpUntil([&] { app.pump(); }, [&] { return server.failures().size() > 0; });
    ASSERT_FALSE(server.failures().empty());
    EXPECT_EQ("frame 0: expected (2, 5) of 4 bytes, got (2, 6) of 4 bytes", server.failures().front());
    // The socket was given a pointer to link, which is destroyed before app at the end of the
    // test, so the socket is closed while both still exist.
    link.socket->doClosed();
}

}  // namespace
