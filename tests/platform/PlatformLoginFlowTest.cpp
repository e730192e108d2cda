/*
 * Plays the publisher log-in from the screens down to the socket, against a scripted game server
 * on the local machine. The first fixture builds the log-in screen with its mediator and command,
 * and its test follows one success: server list, publisher button, native callback, then the
 * record that reaches the server. The second adds the wait animation and the toast layer and lets
 * the log-in fail at different points. Frames must be stepped between the parts, as the callback's
 * result and the socket are handled in the frame loop.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Command/Shell/HLoginCommand.h"
#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Dialogs/HFloatMessageMediator.h"
#include "Game/CommonUI/Dialogs/HFloatMessageView.h"
#include "Game/CommonUI/Dialogs/HWaitAnimateLayer.h"
#include "Game/CommonUI/Dialogs/HWaitAnimateMediator.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/View/Login/HLoginLayer.h"
#include "Game/View/Login/HLoginMediator.h"
#include "Game/View/Login/HServerListLayer.h"
#include "Platform/PlatformNative.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "platform/PlatformFixture.h"
#include "support/FixtureGameServer.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/ScreenPicture.h"
#include "support/TouchInjector.h"

namespace {

using testsupport::FixtureGameServer;
using testsupport::NodeQuery;

// What a player does on the device: picks a server in the list, picks the publisher's log-in in the
// platform log-in view, the publisher answers through the native callback, and the client logs in to
// the chosen game server.
class PlatformLoginFlow : public testsupport::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // Lets the screens be built without their image files.
        eng::TextureCache::setPlaceholderForMissing(true);
        eng::Scene* scene = runScene();
        root_ = eng::Layer::create();
        scene->addChild(root_);
        HBaseLayer::setRootNode(root_);
        site();  // installs the native callbacks
        login_ = HLoginLayer::create();
        // The layer is added hidden; the "ShowHLoginLayer_E" notification shows it once its
        // mediator is registered.
        root_->addChild(login_, 0);
        login_->setVisible(false);
        auto* mediator = new HLoginMediator(login_);
        login_->setDelegate(mediator);
        mvc::Facade::getInstance()->registerMediator(mediator);
        // The facade gets the address of a member of this fixture, so TearDown takes the command
        // out again before the fixture goes.
        mvc::Facade::getInstance()->registerCommand(HLoginCommand::NAME, &command_);
    }
    void TearDown() override {
        mvc::Facade::getInstance()->removeCommand(HLoginCommand::NAME);
        HBaseLayer::resetWindowState();
        eng::TextureCache::setPlaceholderForMissing(false);
        PlatformFixture::TearDown();
    }
    // Goes through the touch path at the node's place on screen, so a node that is covered or
    // misplaced fails the test.
    void tap(eng::Node* node) { touches_.tap(NodeQuery::worldPosition(node)); }

    eng::Node* root_ = nullptr;
    HLoginLayer* login_ = nullptr;
    HLoginCommand command_;
    FixtureGameServer server_;
    testsupport::TouchInjector touches_;
};

// A list entry on the local machine. Its serverid is 100 above its id, so entry 2 is expected as
// site id 102 after the choice.
server_item entry(int id, int port) {
    server_item item;
    item.id = id;
    item.serverid = id + 100;
    item.name = "srv" + std::to_string(id);
    item.state = "new";
    item.url = "127.0.0.1";
    item.port = port;
    return item;
}

TEST_F(PlatformLoginFlow, TheChosenServerGetsTheLogInRecordOfThePublisherLogIn) {
    // The server's script is laid down before it starts to listen.
    server_.loginHandshake({{"Kai", 7, {0, 0, 0}}});
    server_.start();
    // The first entry is the live one; the second names a port nobody listens on.
    CCAppConfig::shareAppConfig()->setServerList({entry(2, server_.port()), entry(3, 1)});
    mvc::Facade::getInstance()->sendNotification("ShowHLoginLayer_E");
    ASSERT_TRUE(login_->isShowUI());
    EXPECT_FALSE(NodeQuery::isEffectivelyVisible(login_->getNameBox())) << "the site service logs in itself";

    auto* list = dynamic_cast<HServerListLayer*>(login_->getChildByTag(HLoginLayer::kServerListTag));
    ASSERT_NE(nullptr, list);
    step();
    eng::Node* cell = list->getPageView()->getCellAtIndex(0);
    ASSERT_NE(nullptr, cell);
    tap(cell);
    // One tap closes the list, stores the port and gives the site service its id, all without a
    // further frame.
    EXPECT_EQ(nullptr, login_->getChildByTag(HLoginLayer::kServerListTag));
    EXPECT_EQ(server_.port(), HConfig::getInstance()->GetServerPort());
    EXPECT_EQ(102, site()->getSiteId());
    EXPECT_EQ("2:0", eng::UserDefault::getInstance()->getStringForKey(HServerListLayer::kLastServerKey));

    auto* view = dynamic_cast<HLoginView*>(login_->getChildByTag(HLoginLayer::kLoginViewTag));
    ASSERT_NE(nullptr, view) << "choosing a server places the platform log-in view";
    EXPECT_EQ(HLoginLayer::kLoginViewZOrder, view->getZOrder());
    eng::Node* publisher = NodeQuery::find(view, [](eng::Node* n) {
        return n->getTag() == HLoginView::kPublisherTag && dynamic_cast<eng::MenuItem*>(n);
    });
    ASSERT_NE(nullptr, publisher);
    tap(publisher);
    // The button reaches the bridge, but the log-in may not be sent until the publisher has
    // answered.
    EXPECT_EQ(1, bridge_->count("zenthLogin"));
    EXPECT_TRUE(notes().empty() || notes().back() != "LOGIN_C");

    // The publisher's answer comes back through the native callback.
    EXPECT_EQ(1, PlatformNative::loginFinished("ann", "token-1"));
    ASSERT_TRUE(stepUntil([&] { return proxy_->isLoggedIn(); })) << "no log-in";
    EXPECT_EQ("ann", HConfig::getInstance()->GetUserName());
    // The frames are awaited before they are read, since frames[2] below needs all three to have
    // arrived.
    ASSERT_TRUE(server_.waitForFrames(3));
    const std::vector<std::string> frames = server_.frames();
    // (2, 5), (2, 6), then the log-in record (2, 11) with the name and the token.
    const std::string& record = frames[2];
    // Makes sure that the header bytes read next exist: the first number is at offset 0 and the
    // second at offset 2.
    ASSERT_GE(record.size(), 6u);
    EXPECT_EQ(2, record[0]);
    EXPECT_EQ(11, record[2]);
    EXPECT_NE(std::string::npos, record.find("ann"));
    EXPECT_NE(std::string::npos, record.find("token-1"));
    // The text after << is evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(server_.failures().empty()) << server_.failures().front();
}

// The same screens with the wait animation and the toast layer as start-up adds them, the platform
// log-in view placed by a chosen server.
class PlatformLoginFailure : public PlatformLoginFlow {
protected:
    void SetUp() override {
        PlatformLoginFlow::SetUp();
        testsupport::ScreenPicture::begin();
        // At z-order 101 the wait animation lies above the log-in layer, which was added at 0.
        wait_ = addScreen<HWaitAnimateLayer, HWaitAnimateMediator>(101);
        addScreen<HFloatMessageView, HFloatMessageMediator>(0);
        ASSERT_TRUE(site()->init());
        mvc::Facade::getInstance()->sendNotification("ShowHLoginLayer_E");
        // Places the platform log-in view without going through the list. Port 1 does not matter,
        // since logInTo() sets the address of each case.
        site()->selectServer(entry(2, 1));
        ASSERT_NE(nullptr, login_->getChildByTag(HLoginLayer::kLoginViewTag));
        // Throws away what start-up sent, so that the counts in the tests begin at zero.
        notes();
    }
    template <typename Screen, typename ScreenMediator>
    Screen* addScreen(int zOrder) {
        Screen* screen = Screen::create();
        root_->addChild(screen, zOrder);
        screen->setVisible(false);
        mvc::Facade::getInstance()->registerMediator(new ScreenMediator(screen));
        return screen;
    }
    // The player's publisher log-in to the server at the port; returns when the log-in ended one way
    // or the other.
    void logInTo(int port) {
        // Overrides the server chosen in SetUp, so each case can bring its own.
        HConfig::getInstance()->SetServerIP("127.0.0.1", port);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(1, PlatformNative::loginFinished("ann", "token-1"));
        // Looks at the count since the last notes(), so a caller must empty the recorder between
        // two log-ins; an old toast would end the wait at once.
        ASSERT_TRUE(stepUntil([&] { return notes_->count("FLOAT_MESSAGE") > 0 || proxy_->isLoggedIn(); }));
    }
    HWaitAnimateLayer* wait_ = nullptr;
};

TEST_F(PlatformLoginFailure, EachFailedLogInClosesTheWaitShowsWhyAndLeavesTheScreenUsable) {
    // One way to fail: what the server does, the key of the text the player must see, and how long
    // the client waits. The cases that end by a timeout use one second to stay short; the others
    // have 15, so that the refusal or the close is noticed first.
    struct Case {
        const char* what;
        std::function<void(FixtureGameServer&)> script;
        const char* textKey;
        float timeout;  // of the log-in reply
    };
    // The cases go further into the exchange each time: no connection, no reply to (2, 5), no
    // reply after (2, 6), and a close once the log-in record has arrived.
    const std::vector<Case> cases = {
        {"refused", [](FixtureGameServer& s) { s.refuseNow(); }, "LoginConnectFailed", 15.0f},
        {"no answer to the opening", [](FixtureGameServer& s) { s.accept().expectMessage(2, 5, 4); }, "LoginNoReply",
         1.0f},
        {"no answer to the log-in record",
         [](FixtureGameServer& s) {
             s.accept().expectMessage(2, 5, 4).sendFrame(FixtureGameServer::message(2, 5)).expectMessage(2, 6);
         },
         "LoginNoReply", 1.0f},
        {"closed during the log-in",
         [](FixtureGameServer& s) {
             s.accept()
                 .expectMessage(2, 5, 4)
                 .sendFrame(FixtureGameServer::message(2, 5))
                 .expectMessage(2, 6)
                 .expectLoginRecord()
                 .closeConnection();
         },
         "LoginConnectClosed", 15.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        proxy_->setLoginTimeout(c.timeout);
        FixtureGameServer server;
        c.script(server);
        // The refusing server is not started, yet its port is still used as the address to connect
        // to.
        if (std::string(c.what) != "refused") server.start();
        logInTo(server.port());
        const std::string text = HLocalizedStringGetter::getStringByKey(c.textKey);
        // An empty text would make the search for the toast below meaningless.
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(1u, notes_->count("FLOAT_MESSAGE"));
        // The toast comes after those of the cases before it.
        EXPECT_TRUE(stepUntil([&] { return testsupport::LabelQuery::findByText(root_, text) != nullptr; }));
        // The state a new attempt needs: no wait over the screen, no old socket, and the log-in
        // view still in place.
        EXPECT_FALSE(wait_->isShowUI());
        EXPECT_FALSE(proxy_->hasSocket());
        EXPECT_FALSE(proxy_->isLoggedIn());
        EXPECT_TRUE(login_->isShowUI());
        EXPECT_NE(nullptr, login_->getChildByTag(HLoginLayer::kLoginViewTag));
        if (std::string(c.what) == "refused") {
            step();
            testsupport::ScreenPicture::save("refused");
        }
        // Empties the count that the next logInTo() waits on.
        notes();
    }

    // The screen still logs in.
    proxy_->setLoginTimeout(15.0f);
    // The same proxy and screens that went through four failures now have to log in.
    FixtureGameServer good;
    good.loginHandshake({{"Kai", 7, {0, 0, 0}}});
    good.start();
    logInTo(good.port());
    EXPECT_TRUE(proxy_->isLoggedIn());
    EXPECT_EQ(0u, notes_->count("FLOAT_MESSAGE"));
}

TEST_F(PlatformLoginFailure, AServerThatRefusesWithItsTextAndClosesShowsOnlyItsText) {
    std::string refusal = "Wrong password";
    // The text goes out in a field of 256 bytes: 14 of text and 242 zeros. The toast must show the
    // text without the padding.
    refusal.resize(256, '\0');
    FixtureGameServer server;
    server.accept()
        .expectMessage(2, 5, 4)
        .sendFrame(FixtureGameServer::message(2, 5))
        .expectMessage(2, 6)
        .expectLoginRecord()
        .sendFrame(FixtureGameServer::message(7, 3, refusal))
        .closeConnection();
    server.start();
    logInTo(server.port());
    EXPECT_TRUE(stepUntil([&] { return testsupport::LabelQuery::findByText(root_, "Wrong password") != nullptr; }))
        << ::testing::PrintToString(testsupport::LabelQuery::allTexts(root_));
    // logInTo() came back at the toast, perhaps before the close was noticed. Once the socket is
    // gone, ten more frames give a second toast the time to appear if the close caused one.
    ASSERT_TRUE(stepUntil([&] { return !proxy_->hasSocket(); }));
    for (int i = 0; i < 10; ++i) step();
    EXPECT_EQ(1u, notes_->count("FLOAT_MESSAGE"));
    // The general text for a closed connection must not follow the server's own reason.
    EXPECT_EQ(nullptr, testsupport::LabelQuery::findByText(
                           root_, HLocalizedStringGetter::getStringByKey(HLoginMediator::kClosedTextKey)));
    EXPECT_FALSE(wait_->isShowUI());
    EXPECT_TRUE(login_->isShowUI());
    EXPECT_TRUE(server.failures().empty()) << ::testing::PrintToString(server.failures());
}

}  // namespace
