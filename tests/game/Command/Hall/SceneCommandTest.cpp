/*
 * Checks the scene command in both directions: game notifications must become exact request bytes,
 * and server messages must become notifications and changes to the scene proxy. Most tests feed
 * messages in through the campaign fixture and then compare what was sent, heard or shown as a
 * toast, while the last one lets the fixture server send the frames itself. The wait dialog is
 * followed through each of its endings: an answer, a closed connection, a time-out and a request
 * that cannot be sent. The records pile up during a test, so they are cleared before a step whose
 * notifications are counted afresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Model/Hall/HSceneProxy.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Log.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"
#include "game/View/Hall/CampaignFixture.h"
#include "support/SentRequests.h"

namespace {

using campaign::MessageBuilder;
using Names = std::vector<std::string>;

// Keeps the bodies of trigger changes and sweep results as text.
class BodyKeeper : public mvc::Mediator {
public:
    BodyKeeper() : mvc::Mediator("SceneBodyKeeper") {}
    std::vector<std::string> listNotificationInterests() override {
        return {"SCENE_TRIGGER_CHANGE", "THRONG_MAP_BY_GOLD_RESULT"};
    }
    // The kind of body is found by dynamic_cast and not by the notification's name. A null body,
    // or one of another class, fails both casts and leaves no line.
    void handleNotification(mvc::Notification* note) override {
        if (auto* change = dynamic_cast<TriggerChangeVO*>(static_cast<eng::Ref*>(note->getBody()))) {
            lines.push_back(std::to_string(change->triggerID) + (change->flag ? " on" : " off"));
        } else if (auto* values = dynamic_cast<ArrayVO*>(static_cast<eng::Ref*>(note->getBody()))) {
            std::string text;
            for (int i = 0; i < values->count(); ++i) text += (i ? "," : "") + std::to_string(values->getInt(i));
            lines.push_back(text);
        }
    }
    std::vector<std::string> lines;
};

class GameSceneCommand : public campaign::CampaignFixture {
protected:
    void SetUp() override {
        CampaignFixture::SetUp();
        keeper_ = new BodyKeeper();
        mvc::Facade::getInstance()->registerMediator(keeper_);
    }
    // Looked up afresh on each call, because open and close replies create and remove the proxy
    // during a test; null means that no scene is open.
    HSceneProxy* sceneProxy() {
        return dynamic_cast<HSceneProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSceneProxy::NAME));
    }
    BodyKeeper* keeper_ = nullptr;
};

TEST_F(GameSceneCommand, RequestsGoOutByteForByte) {
    sendInt("REQ_OPEN_SCENE", 3);
    sendInt("SCENE_TRIGGER_CLICK", 301);
    send("REQ_LEAVE_SCENE");
    EXPECT_EQ(sent(3), (Names{MessageBuilder::message(15, 1).i32(3).bytes(), MessageBuilder::message(15, 3).i32(301).bytes(),
                              MessageBuilder::message(15, 2).bytes()}));
    // The open request always puts up the wait, even for the scene already open.
    recv(scene(1).i32(3));
    // Drops what the open reply caused, so that the names compared below come from the second
    // request alone.
    heard().clear();
    sendInt("REQ_OPEN_SCENE", 3);
    EXPECT_EQ(sent(1), Names{MessageBuilder::message(15, 1).i32(3).bytes()});
    EXPECT_EQ(heardNames(), Names{"HDialogWaitOpen_E"});
    // A body that is not an integer sends nothing.
    send("REQ_OPEN_SCENE");
    send("SCENE_TRIGGER_CLICK");
    // The leave request ignores its body: the 5 does not appear in the bytes. It also closes off
    // the two bad requests before it, since anything they had sent would show up in the same list.
    sendInt("REQ_LEAVE_SCENE", 5);
    EXPECT_EQ(sent(1), Names{MessageBuilder::message(15, 2).bytes()});
}

TEST_F(GameSceneCommand, OpenAndCloseRepliesKeepOneProxy) {
    // Starts from no proxy at all, so that the first open reply has to create one.
    mvc::Facade::getInstance()->removeProxy(HSceneProxy::NAME);
    // A close while no scene is open does nothing.
    recv(scene(2));
    EXPECT_EQ(nullptr, sceneProxy());
    recv(scene(1).i32(4));
    HSceneProxy* first = sceneProxy();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(4, first->getSceneID());
    recv(scene(1).i32(5));
    // The second open reply must change the ID inside the existing proxy, so that pointers held by
    // others stay good; hence the comparison of addresses as well as of IDs.
    EXPECT_EQ(first, sceneProxy());
    EXPECT_EQ(5, sceneProxy()->getSceneID());
    EXPECT_EQ(heard().count("OPENSCENE_SUCCESS"), 2u);
    heard().clear();
    recv(scene(2));
    EXPECT_EQ(nullptr, sceneProxy());
    // No wait was put up in this test, so the close reply has no dialog to take down and nothing
    // is heard.
    EXPECT_EQ(heardNames(), Names{});
}

TEST_F(GameSceneCommand, ServerMessagesBecomeTheirNotifications) {
    recv(scene(5));
    recv(scene(6));
    recv(scene(8));
    recv(scene(3).i32(9));
    recv(scene(4));
    recv(scene(7));
    recv(scene(99));
    // Seven messages went in and three names came out, so the other four, the unknown 99 among
    // them, must pass without a notification.
    EXPECT_EQ(heardNames(), (Names{"ShowHWorldMapLayer_E", "ShowHGameHallLayer_E", "ShowHSectionMapLayer_E"}));
    heard().clear();
    // Only a flag of 1 means on. The 2 is there to catch a test for non-zero, which would report
    // trigger 302000 as on.
    recv(scene(9).i32(301000).u8(1));
    recv(scene(9).i32(302000).u8(2));
    recv(scene(9).i32(-5).u8(0));
    MessageBuilder sweep = scene(10);
    std::string expected;
    // The 24 values run from -3 to 227 in steps of 10. Each is different, so a lost or swapped
    // value shows, and the first one checks that the sign is kept.
    for (int i = 0; i < 24; ++i) {
        sweep.i32(i * 10 - 3);
        expected += (i ? "," : "") + std::to_string(i * 10 - 3);
    }
    recv(sweep);
    EXPECT_EQ(keeper_->lines, (Names{"301000 on", "302000 off", "-5 off", expected}));
    for (const auto& entry : heard().entries()) EXPECT_EQ("", entry.type) << entry.name;
}

TEST_F(GameSceneCommand, AShortMessageIsRefusedWholeWithALogLine) {
    mvc::Facade::getInstance()->removeProxy(HSceneProxy::NAME);
    MessageBuilder sweep = scene(10);
    // A full sweep is 24 integers or 96 bytes. This one has 23 and two bytes more, 94 in all, so
    // it breaks off inside the last value.
    for (int i = 0; i < 23; ++i) sweep.i32(1);
    sweep.u16(7);
    const std::vector<MessageBuilder> cases = {scene(1).u16(3), scene(9).i32(301000), sweep};
    for (const MessageBuilder& message : cases) {
        // A new capture for each message, so that a log line from an earlier case cannot satisfy a
        // later one.
        eng::LogCapture log;
        recv(message);
        const auto lines = log.lines();
        bool logged = false;
        for (const std::string& line : lines) logged = logged || line.find("cut short") != std::string::npos;
        EXPECT_TRUE(logged) << ::testing::PrintToString(lines);
    }
    EXPECT_EQ(nullptr, sceneProxy());
    EXPECT_EQ(heard().count("OPENSCENE_SUCCESS"), 0u);
    EXPECT_EQ(keeper_->lines, Names{});
}

TEST_F(GameSceneCommand, TheWaitEndsOnEveryAnswerOnALostConnectionAndAfterATimeOut) {
    // Any answer, a refusal too, takes the wait down.
    for (int sub : {1, 2, 5, 6, 7}) {
        heard().clear();
        sendInt("REQ_OPEN_SCENE", 2);
        MessageBuilder answer = scene(static_cast<uint16_t>(sub));
        // An open reply needs its scene ID, or it would be refused as cut short.
        if (sub == 1) answer.i32(2);
        recv(answer);
        EXPECT_EQ(heard().count("HDialogWaitClose_E"), 1u) << sub;
    }
    // The connection closing.
    heard().clear();
    sendInt("REQ_OPEN_SCENE", 2);
    HSceneMgrCommand::endWait();
    EXPECT_EQ(heard().count("HDialogWaitClose_E"), 1u);
    // Running past the time-out shows that ending the wait also stopped its timer: there is no
    // second close and no toast.
    run(HSceneMgrCommand::kWaitSeconds + 1);
    EXPECT_EQ(heard().count("HDialogWaitClose_E"), 1u);
    EXPECT_EQ(toasts(), Names{});
    // No answer at all: closed after the time-out, with a toast.
    heard().clear();
    sendInt("REQ_OPEN_SCENE", 2);
    run(HSceneMgrCommand::kWaitSeconds - 1);
    EXPECT_EQ(heard().count("HDialogWaitClose_E"), 0u);
    // One second before the limit the wait is still up; these two seconds carry the clock to one
    // second past it.
    run(2);
    EXPECT_EQ(heard().count("HDialogWaitClose_E"), 1u);
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_FALSE(toasts()[0].empty());
    sent();
}

TEST_F(GameSceneCommand, AnOpenRequestThatCannotGoOutEndsItsWaitAtOnce) {
    EXPECT_TRUE(proxy_->SendOpenScene(4));
    EXPECT_EQ(sent(1), Names{MessageBuilder::message(15, 1).i32(4).bytes()});
    proxy_->doClosed();
    EXPECT_FALSE(proxy_->SendOpenScene(4));
    heard().clear();
    sendInt("REQ_OPEN_SCENE", 2);
    // The wait still goes up, and comes down in the same call with the time-out's toast.
    EXPECT_EQ(heard().count("HDialogWaitOpen_E"), 1u);
    EXPECT_EQ(heard().count("HDialogWaitClose_E"), 1u);
    EXPECT_EQ(toasts(), Names{HLocalizedStringGetter::getStringByKey("NetTimeOut")});
    // The failed request must leave no timer behind, or a second close and a second toast would
    // follow here.
    run(HSceneMgrCommand::kWaitSeconds + 1);
    EXPECT_EQ(heard().count("HDialogWaitClose_E"), 1u);
    EXPECT_EQ(toasts().size(), 1u);
}

class GameSceneCommandFromServer : public GameSceneCommand {
protected:
    void script(testsupport::FixtureGameServer& server) override {
        server.sendFrame(MessageBuilder::message(15, 1).i32(7).bytes());
        server.sendFrame(MessageBuilder::message(15, 9).i32(701000).u8(1).bytes());
    }
};

TEST_F(GameSceneCommandFromServer, TheFixtureServersMessagesReachTheCommand) {
    // The trigger change is the second frame sent, so once it is heard the open reply before it
    // has been handled too.
    ASSERT_TRUE(testsupport::sent::pumpUntil([this] { app_->pump(); },
                                       [this] { return heard().count("SCENE_TRIGGER_CHANGE") == 1; }));
    ASSERT_NE(nullptr, sceneProxy());
    EXPECT_EQ(7, sceneProxy()->getSceneID());
    EXPECT_EQ(heardNames(), (Names{"OPENSCENE_SUCCESS", "SCENE_TRIGGER_CHANGE"}));
}

}  // namespace
