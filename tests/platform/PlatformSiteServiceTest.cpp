/*
 * Drives the platform site service through a recorded bridge and a local HTTP server, and compares
 * what leaves the program with literal expectations. The first group checks log-in records byte by
 * byte, repeated init, and the hall buttons that end in bridge calls. The account group points the
 * platform URL at a fixture server, then steps frames until a callback or a notification shows
 * that the answer came. Select the server and set the user name before the action under test,
 * because records and queries are built from that shared configuration. Singletons changed by a
 * test are put back by small local guard objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Model/Objects/Hero.h"
#include "Game/View/Hall/HGameHallMenuLayer.h"
#include "Platform/SNSGooglePayChannel.h"
#include "Platform/SiteServiceAndroid.h"
#include "Platform/SiteServiceProxy.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Scene.h"
#include "platform/PlatformFixture.h"
#include "Game/CommonUI/Base/HBaseLayer.h"
#include "engine/ui/Menu.h"
#include "support/FixtureHttpServer.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/TouchInjector.h"

namespace {

using Lines = std::vector<std::string>;

class PlatformSiteService : public testsupport::PlatformFixture {
protected:
    // The cast is unchecked, so it relies on the fixture's site being a SiteServiceAndroid.
    SiteServiceAndroid* android() { return static_cast<SiteServiceAndroid*>(site()); }
};

// Builds the expected (2, 11) record of 1360 bytes by hand, independent of the code under test.
// Both ids are little-endian 16-bit values, so bytes 1 and 3 stay zero. Text fields are
// zero-padded because the record starts as zeros.
std::string expected2_11(const std::string& name, const std::string& token, int server, const std::string& type) {
    std::string record(1360, '\0');
    record[0] = 2;
    record[2] = 11;
    // The name field starts at 4 and takes at most 255 bytes, so byte 259 stays zero as terminator
    // even for the 300-byte name.
    record.replace(4, std::min<std::size_t>(name.size(), 255), name.substr(0, 255));
    record[260] = 1;
    // Low byte first: server 0x1234 gives 0x34 at 268 and 0x12 at 269.
    record[268] = static_cast<char>(server & 0xff);
    record[269] = static_cast<char>((server >> 8) & 0xff);
    // At most 1023 token bytes, filling 304 to 1326. Byte 1327 stays zero, and the type text
    // follows at 1328 with 32 bytes left for it.
    record.replace(304, std::min<std::size_t>(token.size(), 1023), token.substr(0, 1023));
    record.replace(1328, type.size(), type);
    return record;
}

TEST_F(PlatformSiteService, LogInRecordsByteForByte) {
    server_item server;
    server.serverid = 0x1234;
    // The selected server has to be in the configuration before a record is built, since its id is
    // part of the bytes compared below. Two different byte values make a swapped order visible.
    HConfig::getInstance()->setSelectServer(server);
    ASSERT_TRUE(site()->init());
    SiteServiceProxy* events = android()->getEventProxy();
    ASSERT_NE(nullptr, events);

    struct Case {
        const char* what;
        std::string name;
        std::string token;
        int choice;
        const char* type;
    };
    // The order of the cases matters: the site object is shared, and the last case expects the
    // social type to persist after the third one chose it, even though its own choice is 101
    // again.
    const std::vector<Case> cases = {
        {"publisher log-in", "player", "tok", 101, "zenth"},
        {"a 300-byte name keeps 255 and the fields after it", std::string(300, 'n'), std::string(2000, 't'), 101,
         "zenth"},
        {"the social log-in", "fb", "x", 100, "facebook"},
        {"stays social", "fb", "x", 101, "facebook"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Name and token are set before LoginSelect so that the record read afterwards carries
        // this case's values.
        HConfig::getInstance()->SetUserName(c.name.c_str(), c.token.c_str());
        site()->LoginSelect(c.choice);
        EXPECT_EQ(expected2_11(c.name, c.token, 0x1234, c.type), events->loginRecord());
    }
    // Choice 100 occurs once and choice 101 three times. The last case therefore still goes
    // through the publisher's log-in call, although its record keeps the social type.
    EXPECT_EQ(1, bridge_->count("fbLogin"));
    EXPECT_EQ(3, bridge_->count("zenthLogin"));

    // The default record (2, 9), 198 bytes.
    HConfig::getInstance()->SetUserName(std::string(40, 'a').c_str(), std::string(130, 'p').c_str());
    std::string record(198, '\0');
    record[0] = 2;
    record[2] = 9;
    // Of the 40 name bytes 32 are kept, at 4 to 35, and byte 36 stays zero. The password is cut
    // from 130 to 116 bytes at 37 to 152, with byte 153 zero.
    record.replace(4, 32, std::string(32, 'a'));
    record.replace(37, 116, std::string(116, 'p'));
    // The server id 0x1234 again, low byte first, at this record's own offset.
    record[158] = 0x34;
    record[159] = 0x12;
    record.replace(166, 3, "Qiv");
    EXPECT_EQ(record, CSiteService::defaultLoginRecord());
}

// A second init must not reset the selected site id or add another channel to the charge object.
// The connection check, in contrast, runs on each init, hence the count of 2.
TEST_F(PlatformSiteService, InitTwiceKeepsTheSiteIdAndOneStoreChannel) {
    ASSERT_TRUE(site()->init());
    server_item server;
    server.serverid = 42;
    site()->selectServer(server);
    EXPECT_EQ(42, site()->getSiteId());
    ASSERT_TRUE(site()->init());
    EXPECT_EQ(42, site()->getSiteId());
    EXPECT_EQ(1u, charge()->getChannels()->count());
    EXPECT_STREQ("Gold", charge()->getMoneyUnit()->getCString());
    EXPECT_EQ(2, bridge_->count("checkConnect"));
}

TEST_F(PlatformSiteService, HallPlatformButtonsReachTheirActions) {
    runScene();
    eng::TextureCache::setPlaceholderForMissing(true);
    // A guard object rather than a call at the end: a failing ASSERT returns from the test early,
    // and the process-wide placeholder setting must still be switched back.
    struct Restore {
        ~Restore() { eng::TextureCache::setPlaceholderForMissing(false); }
    } restore;
    Hero* hero = Hero::getInstance();
    // The name is copied into a std::string because setName below replaces the hero's own. A hero
    // without a name is restored to an empty one.
    const std::string oldName = hero->getName() ? hero->getName()->getCString() : "";
    struct RestoreName {
        Hero* hero;
        std::string name;
        ~RestoreName() { hero->setName(name); }
    } restoreName{hero, oldName};
    // Name and server are set before the button is tapped, as both appear in the expected mail
    // text.
    hero->setName("Kai");
    server_item server;
    server.serverid = 3;
    HConfig::getInstance()->setSelectServer(server);

    HGameHallMenuLayer* menu = HGameHallMenuLayer::create();
    director()->getRunningScene()->addChild(menu);
    menu->showUI();
    // The cells are found by tag: 1100 and 1101 are on screen and 1102 is not. Its action is still
    // reachable through onCellTouched further down.
    eng::Node* cell = testsupport::NodeQuery::findByTag(menu, 1100);
    ASSERT_NE(nullptr, cell);
    ASSERT_NE(nullptr, testsupport::NodeQuery::findByTag(menu, 1101));
    EXPECT_EQ(nullptr, testsupport::NodeQuery::findByTag(menu, 1102));
    // The first button is tested with a real tap at its world position, which covers touch
    // dispatch too. The later ones call the handler directly.
    testsupport::TouchInjector().tap(testsupport::NodeQuery::worldPosition(cell));
    ASSERT_EQ(1, bridge_->count("sendEmail"));
    // The hero is shared with other tests: its level is reported plus one (a level-0 hero as 1).
    const std::string expected = "ServerID:3 AccountID:" + std::to_string(hero->getUserDBID()) +
                                 " Role Name:Kai Level:" + std::to_string(hero->getLevel() + 1) +
                                 " Recharge:" + std::to_string(hero->getPropNum(106));
    EXPECT_EQ(expected, bridge_->callsOf("sendEmail")[0].args[0]);

    menu->onCellTouched(1101);
    ASSERT_EQ(1, bridge_->count("displayWebView"));
    // The web view covers the whole 960x640 view that the engine fixture sets up.
    EXPECT_EQ((std::vector<std::string>{"0", "0", "960", "640"}), bridge_->callsOf("displayWebView")[0].args);
    EXPECT_EQ(SiteServiceAndroid::socialPageUrl(), bridge_->callsOf("updateURL")[0].args[0]);
    menu->onCellTouched(1102);
    EXPECT_EQ((std::vector<std::string>{"0"}), bridge_->callsOf("friendListInviteList")[0].args);
    // Clearing the recorder first lets the check below demand that no call at all was made: 1099
    // and 1103 lie just outside the handled tags 1100 to 1102.
    bridge_->clear();
    menu->onCellTouched(1103);
    menu->onCellTouched(1099);
    EXPECT_TRUE(bridge_->calls().empty());
}

// ---- The account interface over HTTP ----------------------------------------------

class PlatformAccount : public PlatformSiteService {
protected:
    // The base set-up has to run first, since site() is used here. Site 7 appears as siteid=7 in
    // the expected query, and the 500 ms time-out ends the slow-answer case well before its 3000
    // ms delay.
    void SetUp() override {
        PlatformSiteService::SetUp();
        CCAppConfig::shareAppConfig()->setPlatformUrl(eng::String::create(http_.baseUrl()));
        CCAppConfig::shareAppConfig()->setSite(7);
        site()->accountRequests().setTimeout(500);
    }
    // Runs a bind and returns the code it reached, or -999 when none arrived.
    int bind(const char* name, const char* password) {
        // -999 marks "no answer yet". It must differ from the codes the tests expect, which
        // include 0 and negative values such as -5.
        int code = -999;
        EXPECT_TRUE(site()->bindToPlatform(name, password, [&code](int result) { code = result; }));
        // The callback runs while frames are stepped, so the wait polls the captured variable
        // instead of blocking.
        EXPECT_TRUE(stepUntil([&] { return code != -999; }));
        return code;
    }
    testsupport::FixtureHttpServer http_;
};

TEST_F(PlatformAccount, RequestsKeepTheServersFormOffTheMainThread) {
    http_.setBody("/ClientAPI.aspx", R"({"Code":"1","msg":"ok"})", "application/json");
    server_item server;
    server.serverid = 9;
    site()->selectServer(server);
    // The password contains an ampersand and a space on purpose. Unescaped, the ampersand would
    // end the userpwd parameter early; the query must carry p%26w%20d.
    EXPECT_EQ(1, bind("ann", "p&w d"));
    ASSERT_EQ(1u, http_.requestCount());
    const std::string uuid = HConfig::getInstance()->GetDeviceUUID();
    EXPECT_EQ("acttype=8&username=ann&userpwd=p%26w%20d&uuid=" + uuid + "&siteid=7&sid=9", http_.requests()[0].query);
    // Code 1 is the success answer and raises no notification.
    EXPECT_TRUE(notes().empty());

    int code = -999;
    site()->registForPlatform("bob", "pw", [&code](int result) { code = result; });
    EXPECT_EQ(-999, code) << "the answer is delivered in a later frame";
    ASSERT_TRUE(stepUntil([&] { return code != -999; }));
    EXPECT_EQ("acttype=9&username=bob&userpwd=pw", http_.requests()[1].query);
}

// Runs one bind per kind of answer. An answer that arrives but cannot be used gives code 0
// silently, while a transport failure gives code 0 together with a FLOAT_MESSAGE. An unknown code
// such as -5 is passed on as it is, also with a message. The code may be a JSON string or a
// number.
TEST_F(PlatformAccount, CodesMalformedAnswersAndFailuresAreToldApart) {
    struct Case {
        const char* what;
        std::function<void(testsupport::FixtureHttpServer&)> script;
        int code;
        Lines notes;
        std::string toast;
    };
    const std::vector<Case> cases = {
        {"unknown code", [](auto& s) { s.setBody("/ClientAPI.aspx", R"({"Code":"-5","msg":"taken"})"); }, -5,
         {"FLOAT_MESSAGE"}, "taken"},
        {"numeric code", [](auto& s) { s.setBody("/ClientAPI.aspx", R"({"Code":1})"); }, 1, {}, ""},
        {"malformed JSON", [](auto& s) { s.setBody("/ClientAPI.aspx", R"({"Code":"1")"); }, 0, {}, ""},
        {"no code", [](auto& s) { s.setBody("/ClientAPI.aspx", R"({"msg":"x"})"); }, 0, {}, ""},
        {"not an object", [](auto& s) { s.setBody("/ClientAPI.aspx", R"([1])"); }, 0, {}, ""},
        {"HTTP error", [](auto& s) { s.setStatus("/ClientAPI.aspx", 500); }, 0, {"FLOAT_MESSAGE"},
         "The account server could not be reached. Please try again."},
        {"dropped connection",
         [](auto& s) {
             // The body is longer than the cut-off of 5, so the connection ends inside an answer
             // that would otherwise have been a success.
             s.setBody("/ClientAPI.aspx", R"({"Code":"1","msg":"a long enough answer"})");
             s.setCutOff("/ClientAPI.aspx", 5);
         },
         0, {"FLOAT_MESSAGE"}, "The account server could not be reached. Please try again."},
        {"slow answer past the time-out",
         [](auto& s) {
             s.setBody("/ClientAPI.aspx", R"({"Code":"1"})");
             s.setDelay("/ClientAPI.aspx", 3000);
         },
         0, {"FLOAT_MESSAGE"}, "The account server could not be reached. Please try again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh server for each case keeps the status, delay or cut-off of one script from
        // reaching the next. The platform URL has to follow it, as the address changes too.
        testsupport::FixtureHttpServer server;
        CCAppConfig::shareAppConfig()->setPlatformUrl(eng::String::create(server.baseUrl()));
        c.script(server);
        notes_->clear();
        // The capture starts before the request and is read after the answer, so it covers the
        // whole exchange.
        eng::LogCapture log;
        EXPECT_EQ(c.code, bind("ann", "pw-in-the-address"));
        EXPECT_EQ(c.notes, notes());
        // Lets go of a reply still being held back: in the slow case the client gave up after 500
        // ms of the 3000 ms delay.
        server.releaseDelays();
        // The address holds the password: no line tells it, whatever went wrong.
        for (const std::string& line : log.lines())
            EXPECT_EQ(std::string::npos, line.find("pw-in-the-address")) << line;
    }
}

// Records which form would open instead of building it, so the choice made from the answer's code
// can be checked without any view.
class BindCheckSite : public SiteServiceAndroid {
public:
    Lines opened;

protected:
    void openLoginView() override { opened.push_back("login view"); }
    void openBindForm() override { opened.push_back("bind form"); }
};

// Codes 1 and -1 lead to the log-in view and -2 to the bind form, while another code or an
// unreadable answer opens nothing. In each case the wait dialog must be closed, or the player
// would be stuck behind it.
TEST_F(PlatformAccount, BindCheckOpensTheFormOfItsCodeAndClosesTheWait) {
    const std::vector<std::pair<std::string, Lines>> cases = {
        {R"({"Code":"1"})", {"login view"}},  {R"({"Code":"-1"})", {"login view"}},
        {R"({"Code":"-2"})", {"bind form"}},  {R"({"Code":"3","msg":"m"})", {}},
        {"<html>", {}},
    };
    for (const auto& [answer, opened] : cases) {
        SCOPED_TRACE(answer);
        // A new site per case starts with an empty list of opened forms. It has its own request
        // object, so the short time-out is set again here.
        BindCheckSite check;
        check.accountRequests().setTimeout(500);
        http_.setBody("/ClientAPI.aspx", answer);
        // Cleared per case because the wait below looks for a count of exactly one close
        // notification.
        notes_->clear();
        check.checkIsBindToPlatform();
        ASSERT_TRUE(stepUntil([&] { return notes_->count("HDialogWaitClose_E") == 1; }));
        EXPECT_EQ(opened, check.opened);
        const std::string query = http_.requests().back().query;
        // rfind with position 0 can match only at the start, so this is a prefix test. The device
        // id after uuid= is left unchecked.
        EXPECT_EQ(0u, query.rfind("acttype=7&uuid=", 0)) << query;
    }
}

}  // namespace

namespace {

// The using-declaration makes the base class's tip method callable from the test.
class TipSite : public SiteServiceAndroid {
public:
    using CSiteService::showUpdateTip;
};

TEST_F(PlatformSiteService, UpdateTipShowsItsTextsAndAnOkButtonOnTheRootNode) {
    eng::Scene* scene = runScene();
    eng::TextureCache::setPlaceholderForMissing(true);
    struct Restore {
        ~Restore() {
            eng::TextureCache::setPlaceholderForMissing(false);
            // The root node is a static setting. Resetting it keeps a later test from reaching a
            // scene that ended with this one.
            HBaseLayer::setRootNode(nullptr);
        }
    } restore;
    // The tip is looked up under this scene afterwards, so the root has to be set before it is
    // shown.
    HBaseLayer::setRootNode(scene);
    TipSite tip;
    tip.showUpdateTip();
    eng::Node* prompt = testsupport::LabelQuery::findByText(scene, "Notice");
    eng::Node* text = testsupport::LabelQuery::findByText(scene, "A new version is available. Please update the game.");
    ASSERT_NE(nullptr, prompt);
    ASSERT_NE(nullptr, text);
    eng::Node* panel = prompt->getParent();
    // Both texts must hang on the same panel, because the positions below are fractions of that
    // panel's height.
    EXPECT_EQ(panel, text->getParent());
    const eng::Size size = panel->getContentSize();
    // With a panel 400 high, the title would sit at 364 and the text at 280.
    EXPECT_FLOAT_EQ(0.9f * size.height + 4, prompt->getPositionY());
    EXPECT_FLOAT_EQ(0.7f * size.height, text->getPositionY());
    EXPECT_NE(nullptr, testsupport::NodeQuery::findFirst<eng::Menu>(panel));
}

}  // namespace
