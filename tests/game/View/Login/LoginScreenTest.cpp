/*
 * Tests the login screen with its server list, the register form and the opening story. The login
 * tests preset stored names and passwords, show the screen by notification and follow the typed
 * values into the configuration and the stores. The register tests work on a form placed on the
 * root node, without showing the login screen. The story tests move the clock with run() and check
 * the page, so their times depend on the story's page, pause and fade lengths.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game/Config/Settings/HStoredPassword.h"
#include "engine/base/Log.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/text/LabelTTF.h"
#include "engine/scene/IMEDispatcher.h"
#include "engine/ui/Menu.h"
#include "engine/platform/UserDefault.h"
#include "game/View/Login/LoginFixture.h"
#include "support/LabelQuery.h"

namespace {

using testsupport::NodeQuery;

class GameLoginScreen : public loginview::LoginFixture {
protected:
    // The tap gives the box the focus, and the dispatcher then delivers the text to it. The ASSERT
    // leaves just this helper when it fails; the calling test goes on.
    void type(eng::EditBox* box, const std::string& text) {
        tapNode(box);
        ASSERT_TRUE(box->isEditing());
        eng::IMEDispatcher::getInstance()->dispatchInsertText(text);
    }
    int childrenTagged(int tag) {
        int count = 0;
        for (eng::Ref* child : *login_->getChildren())
            if (static_cast<eng::Node*>(child)->getTag() == tag) ++count;
        return count;
    }
};

TEST_F(GameLoginScreen, OwnLogInTakesTheBoxesAndSendsTheLogIn) {
    // Name and password have to be stored before show(), which fills the boxes from them.
    eng::UserDefault::getInstance()->setStringForKey("LOGINNAME", "ann");
    ASSERT_TRUE(HStoredPassword::write("pw1234"));
    setServers({loginview::server(1, 0)});
    // Capture starts before the screen is shown, so it covers the background's file name and
    // everything logged up to the login.
    eng::LogCapture log;
    show();
    ASSERT_TRUE(login_->isShowUI());
    EXPECT_TRUE(login_->isVisible());
    EXPECT_TRUE(log.contains("Login_Bg.jpg"));
    // The two names can't be confused: "Login_Bg2.jpg" doesn't contain "Login_Bg.jpg", because the
    // 2 stands before the dot.
    EXPECT_FALSE(log.contains("Login_Bg2.jpg"));
    ASSERT_NE(nullptr, login_->getNameBox());
    ASSERT_NE(nullptr, login_->getPasswordBox());
    EXPECT_EQ("ann", login_->getUserName());
    EXPECT_EQ("pw1234", login_->getPassword());
    EXPECT_EQ("ann", HConfig::getInstance()->GetUserName());
    EXPECT_EQ(1, childrenTagged(HLoginLayer::kServerListTag));
    eng::MenuItem* loginButton = itemTagged(login_, HLoginLayer::kLoginButtonTag);
    ASSERT_NE(nullptr, loginButton);
    EXPECT_TRUE(NodeQuery::isEffectivelyVisible(loginButton));
    EXPECT_FALSE(NodeQuery::isEffectivelyVisible(itemTagged(login_, HLoginLayer::kServerSelectTag)));

    // The server list is modal over the screen; it goes first.
    login_->getChildByTag(HLoginLayer::kServerListTag)->removeFromParentAndCleanup(true);
    login_->getPasswordBox()->setText("");
    // As long a password as the register form allows, and no longer.
    type(login_->getPasswordBox(), std::string(16, 'p') + "xyz");
    // Nineteen characters were typed; the first 16 stay and "xyz" is cut off.
    EXPECT_EQ(std::string(16, 'p'), login_->getPassword());
    login_->getNameBox()->setText("");
    type(login_->getNameBox(), "bob45678X");
    // The name box keeps 8 characters, so the ninth, "X", is dropped.
    EXPECT_EQ("bob45678", login_->getUserName());

    tapNode(loginButton);
    EXPECT_EQ(1u, sent().count("LOGIN_C"));
    // One tap must put the typed values in three places: the configuration for this session, and
    // the stores for name and password that the next show() reads.
    EXPECT_EQ("bob45678", HConfig::getInstance()->GetUserName());
    EXPECT_EQ(std::string(16, 'p'), HConfig::getInstance()->GetPassWord());
    EXPECT_EQ("bob45678", eng::UserDefault::getInstance()->getStringForKey("LOGINNAME"));
    EXPECT_EQ(std::string(16, 'p'), HStoredPassword::read());
    // No log line may hold the password. Half of its 16 letters is enough for a match, so a
    // shortened copy is caught as well.
    for (const std::string& line : log.lines()) EXPECT_EQ(std::string::npos, line.find("pppppppp")) << line;
}

// When the service turns the game's own login off, the boxes and the button still exist but are
// hidden, and stored values must not reach the configuration.
TEST_F(GameLoginScreen, PlatformLogInShowsOnlyTheBackgroundAndTheServerList) {
    site_.customDisabled = true;
    eng::UserDefault::getInstance()->setStringForKey("LOGINNAME", "ann");
    HStoredPassword::write("pw1234");
    setServers({loginview::server(1, 0)});
    eng::LogCapture log;
    show();
    EXPECT_TRUE(log.contains("Login_Bg2.jpg"));
    EXPECT_FALSE(NodeQuery::isEffectivelyVisible(login_->getNameBox()));
    EXPECT_FALSE(NodeQuery::isEffectivelyVisible(login_->getPasswordBox()));
    EXPECT_FALSE(NodeQuery::isEffectivelyVisible(itemTagged(login_, HLoginLayer::kLoginButtonTag)));
    EXPECT_EQ("", HConfig::getInstance()->GetUserName());
    EXPECT_EQ("", HConfig::getInstance()->GetPassWord());
    EXPECT_TRUE(NodeQuery::isEffectivelyVisible(login_->getChildByTag(HLoginLayer::kServerListTag)));
    // A tap where the log-in button would be sends nothing.
    touch.tap(eng::Point(480, 64));
    EXPECT_EQ(0u, sent().count("LOGIN_C"));
}

TEST_F(GameLoginScreen, ShowBodiesOpenTheListOnceOrTheStoryAndRemoveEmptiesTheScreen) {
    setServers({loginview::server(1, 0)});
    show();
    show(eng::String::create("21"));
    EXPECT_EQ(1, childrenTagged(HLoginLayer::kServerListTag)) << "rebuilt, and 21 adds no second list";
    // The list is already open, so its menu handler must not add another.
    login_->onServerListMenu(nullptr);
    EXPECT_EQ(1, childrenTagged(HLoginLayer::kServerListTag));

    show(eng::String::create("JP_OP"));
    EXPECT_EQ(1, childrenTagged(HLoginLayer::kServerListTag));
    auto* story = NodeQuery::findFirst<HLoginOPLayer>(login_);
    ASSERT_NE(nullptr, story);
    EXPECT_TRUE(story->isShowUI());

    mvc::Facade::getInstance()->sendNotification("RemoveHLoginLayer_E");
    EXPECT_FALSE(login_->isShowUI());
    EXPECT_EQ(0u, login_->getChildrenCount());
    // The pointer to the box has to be cleared together with the children, or the getter would
    // return a destroyed node.
    EXPECT_EQ(nullptr, login_->getNameBox());
}

// ---- Register form ----

class GameRegisterForm : public loginview::LoginFixture {};

// The faults are checked in a fixed order: empty name, name length, empty password, password
// length, confirmation. Lengths from 6 to 16 pass, so 5 and 17 are the nearest failures. An empty
// password gives newUsersResg and not the length fault, and "secreT" shows that case matters.
TEST_F(GameRegisterForm, ChecksReportTheFirstFaultAsAToast) {
    struct Case {
        const char* name;
        const char* password;
        const char* confirmation;
        const char* fault;
    };
    const Case cases[] = {
        {"", "secret1", "secret1", "UsersNameIsNo"},
        {"abcde", "secret1", "secret1", "ResgTip1"},
        {"abcdefghijklmnopq", "secret1", "secret1", "ResgTip1"},
        {"abcdef", "", "", "newUsersResg"},
        {"abcdef", "12345", "12345", "ResgTip2"},
        {"abcdef", "12345678901234567", "12345678901234567", "ResgTip2"},
        {"abcdef", "secret", "secreT", "ResgTip3"},
        {"abcdef", "secret", "secret", nullptr},
        {"abcdefghijklmnop", "1234567890123456", "1234567890123456", nullptr},
    };
    HRegisterView* form = HRegisterView::create();
    form->showUI(REGISTER_TYPE_REGISTER);
    ASSERT_EQ(root(), form->getParent());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.password + "/" + c.confirmation);
        // The 17-character cases rely on setText not cutting at the box's limit of 16, so the
        // form's own length check is reached.
        form->getNameBox()->setText(c.name);
        form->getPasswordBox()->setText(c.password);
        form->getConfirmBox()->setText(c.confirmation);
        sent().clear();
        EXPECT_EQ(c.fault == nullptr, form->_check());
        // firstFault returns null when nothing is wrong, and EXPECT_STREQ accepts null on both
        // sides.
        const char* fault = HRegisterView::firstFault(c.name, c.password, c.confirmation);
        EXPECT_STREQ(c.fault, fault);
        EXPECT_EQ(c.fault ? 1u : 0u, sent().count("FLOAT_MESSAGE"));
    }
    // The boxes take the register form's 16 characters.
    EXPECT_EQ(16, form->getNameBox()->getMaxLength());
    EXPECT_EQ(16, form->getPasswordBox()->getMaxLength());
    EXPECT_EQ(16, form->getConfirmBox()->getMaxLength());
    form->_onExitMenu(nullptr);
    EXPECT_EQ(nullptr, NodeQuery::findFirst<HRegisterView>(root()));
}

TEST_F(GameRegisterForm, WithoutAnAccountServiceTheWaitClosesAndTheFormStays) {
    HRegisterView* form = HRegisterView::create();
    form->showUI(REGISTER_TYPE_BIND);
    form->getNameBox()->setText("abcdef");
    form->getPasswordBox()->setText("secret");
    form->getConfirmBox()->setText("secret");
    form->_onHandle(nullptr);
    // The whole list is compared, so the wait must open before it closes, and no toast may appear
    // in between.
    EXPECT_EQ((std::vector<std::string>{"HDialogWaitOpen_E", "HDialogWaitClose_E"}), sent().names());
    EXPECT_EQ(root(), form->getParent());
    EXPECT_EQ(nullptr, itemTagged(form, -99));
}

// ---- Opening story ----

class GameLoginStory : public loginview::LoginFixture {};

// A page takes 4.5 s, a 0.5 s pause and a 1 s move to the next, which makes 6 s. The runs stop
// shortly before or after such a boundary.
TEST_F(GameLoginStory, PagesAdvanceOnTheirTimerAndHoldWhileTag100IsOnTheRoot) {
    setServers({});
    show(eng::String::create("JP_OP"));
    auto* story = NodeQuery::findFirst<HLoginOPLayer>(login_);
    ASSERT_NE(nullptr, story);
    // The story removes itself at the end; this reference keeps it alive for the checks made
    // afterwards.
    story->retain();
    EXPECT_EQ(0, story->getPage());
    eng::Node* firstPicture = story->getChildByTag(HLoginOPLayer::kPictureTag);
    ASSERT_NE(nullptr, firstPicture);
    // Kept, so that a later picture cannot take its address.
    firstPicture->retain();
    EXPECT_FLOAT_EQ(0.0f, firstPicture->getPosition().y);

    // 4.4 s is just short of the first page's 4.5 s.
    run(4.4f);
    EXPECT_EQ(0, story->getPage());
    // 4.5 s page, 0.5 s pause, 1 s scroll.
    run(2.2f);
    // 6.6 s have passed in all, so the 6 s of page 0 are over but page 1 still has most of its
    // time left.
    EXPECT_EQ(1, story->getPage());
    EXPECT_EQ(firstPicture, story->getChildByTag(HLoginOPLayer::kPictureTag)) << "pages 0 and 1 share the picture";
    // Pages 0 and 1 are two halves of one tall picture, and the move between them shifts it by
    // 640, the height of a screen.
    EXPECT_FLOAT_EQ(640.0f, firstPicture->getPosition().y);

    // A popup with tag 100 on the root node holds the page.
    eng::Node* popup = eng::Node::create();
    root()->addChild(popup, 1, 100);
    // Twelve seconds would be enough for two pages if the popup didn't hold the story.
    run(12.0f);
    EXPECT_EQ(1, story->getPage());
    popup->removeFromParentAndCleanup(true);

    // Then one page every 4.5 s + 0.5 s + 1 s fade, each with its own picture.
    for (int page = 2; page <= 5; ++page) {
        // A tenth of a second more than a page needs, so the fade has finished and the label is
        // fully opaque.
        run(6.1f);
        SCOPED_TRACE(page);
        EXPECT_EQ(page, story->getPage());
        eng::Node* picture = story->getChildByTag(HLoginOPLayer::kPictureTag);
        ASSERT_NE(nullptr, picture);
        EXPECT_NE(firstPicture, picture);
        EXPECT_EQ(255, story->getLabel()->getOpacity());
    }
    EXPECT_EQ(login_, story->getParent());
    run(6.1f);
    EXPECT_EQ(nullptr, story->getParent()) << "the story ends after page 5";
    EXPECT_FALSE(story->isShowUI());
    // Balances the two retain() calls above; without it the picture and the story would leak.
    firstPicture->release();
    story->release();
}

TEST_F(GameLoginStory, SkipRemovesTheStoryAtOnce) {
    setServers({});
    show(eng::String::create("JP_OP"));
    auto* story = NodeQuery::findFirst<HLoginOPLayer>(login_);
    ASSERT_NE(nullptr, story);
    // The last menu item found in the story is taken as the skip button. The size is checked first
    // because back() on an empty vector is undefined.
    auto* menus = NodeQuery::findAllOf<eng::MenuItem>(story).size() ? NodeQuery::findAllOf<eng::MenuItem>(story).back()
                                                                     : nullptr;
    ASSERT_NE(nullptr, menus);
    tapNode(menus);
    // No time passes between the tap and this check, so the removal can't be put off to a later
    // frame.
    EXPECT_EQ(nullptr, NodeQuery::findFirst<HLoginOPLayer>(login_));
    // Longer than a whole page, so a page timer left running after the removal would fire here.
    run(10.0f);
}

}  // namespace
