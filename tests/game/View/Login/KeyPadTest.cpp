/*
 * Tests what the back key does: open one exit dialog, or hand leaving over to the platform,
 * depending on the site service's back-key mode. The mediator remembers its dialog, and a press is
 * ignored while that dialog is up. The tests therefore watch two things together: the dialogs
 * hanging on the root node and the dialog the mediator remembers. Much of the work goes into the
 * ways a dialog can disappear, because a stale pointer would block later presses.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game/View/Login/HKeyPadMediator.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"
#include "support/ScreenPicture.h"
#include "game/View/Login/LoginFixture.h"

namespace {

using testsupport::NodeQuery;

// The back key as the splash layer reports it: "KEY_PAD_BACK".
class GameKeyPad : public loginview::LoginFixture {
protected:
    // Kept out of SetUp so that a test can press the back key before the mediator exists.
    void registerKeyPad() {
        keyPad_ = new HKeyPadMediator();
        mvc::Facade::getInstance()->registerMediator(keyPad_);
    }
    void back() { mvc::Facade::getInstance()->sendNotification("KEY_PAD_BACK"); }
    // Counts by tag instead of fetching one child, since a single lookup could not reveal a second
    // dialog.
    int dialogsOnRoot() {
        int count = 0;
        for (eng::Ref* child : *root()->getChildren())
            if (static_cast<eng::Node*>(child)->getTag() == HKeyPadMediator::kDialogTag) ++count;
        return count;
    }
    // C2JExit in LoginSite adds its name to the call list, so leaving shows up as an entry and the
    // test process keeps running.
    int exits() {
        int count = 0;
        for (const std::string& call : site_.calls)
            if (call == "C2JExit") ++count;
        return count;
    }

    HKeyPadMediator* keyPad_ = nullptr;
};

// Presses the back key while `dialog` announces its removal (hidden, still on its parent).
class BackWhileClosing : public mvc::Mediator {
public:
    explicit BackWhileClosing(HExitDialog* dialog) : mvc::Mediator("BackWhileClosing"), dialog_(dialog) {}
    std::vector<std::string> listNotificationInterests() override { return {"RemoveHBaseLayerUI_E"}; }
    void handleNotification(mvc::Notification* note) override {
        // Reacts to the watched dialog's removal alone, and once only; the press below can lead to
        // further notifications that arrive here again.
        if (pressed || note->getBody() != static_cast<eng::Ref*>(dialog_)) return;
        // Set before the notification goes out, because handlers run inside sendNotification and
        // could re-enter this method.
        pressed = true;
        // The dialog's state is noted before the press, so the test can prove that it hit the
        // moment between hiding and detaching.
        wasAttached = dialog_->getParent() != nullptr;
        wasHidden = !dialog_->isShowUI();
        mvc::Facade::getInstance()->sendNotification("KEY_PAD_BACK");
    }
    bool pressed = false;
    bool wasAttached = false;
    bool wasHidden = false;

private:
    HExitDialog* dialog_;
};

// A press without a registered mediator has no receiver, and KEY_PAD_HOME must not be taken for
// the back key.
TEST_F(GameKeyPad, BeforeStartUpAndOnTheMenuKeyNothingHappens) {
    back();
    EXPECT_EQ(0, dialogsOnRoot());
    registerKeyPad();
    mvc::Facade::getInstance()->sendNotification("KEY_PAD_HOME");
    EXPECT_EQ(0, dialogsOnRoot());
    EXPECT_EQ(0, exits());
}

TEST_F(GameKeyPad, PlatformModesHandLeavingToThePlatform) {
    registerKeyPad();
    for (int mode : {1, 3, -1}) {
        SCOPED_TRACE(mode);
        site_.backKeyMode = mode;
        // The call list is emptied for each mode, so the count of 1 belongs to that mode's own
        // press.
        site_.calls.clear();
        back();
        EXPECT_EQ(1, exits());
        EXPECT_EQ(0, dialogsOnRoot());
        EXPECT_EQ(nullptr, keyPad_->getExitDialog());
    }
}

// The dialog leaves in turn by its cancel button, by removeRootUI and by a bare removal from its
// parent. After each of them the next press has to open a new one.
TEST_F(GameKeyPad, OneExitDialogUntilItLeavesTheScreenByAnyWay) {
    registerKeyPad();
    back();
    back();
    ASSERT_EQ(1, dialogsOnRoot()) << "a second press while the dialog is up is ignored";
    HExitDialog* dialog = keyPad_->getExitDialog();
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(HKeyPadMediator::kDialogZOrder, dialog->getZOrder());
    EXPECT_TRUE(dialog->isShowUI());

    // Cancel: the dialog goes, the next press opens a new one.
    dialog->cancelMenuItemCallback(nullptr);
    run(0.1f);
    EXPECT_EQ(0, dialogsOnRoot());
    EXPECT_EQ(nullptr, keyPad_->getExitDialog());
    back();
    ASSERT_EQ(1, dialogsOnRoot());

    // Taken off the screen without a button (all screens emptied), and the back key pressed while the
    // dialog is hidden but not yet detached: a new dialog opens.
    BackWhileClosing presser(keyPad_->getExitDialog());
    mvc::Facade::getInstance()->registerMediator(&presser);
    // The removal notice is sent during this call, so the presser's back key arrives while the
    // dialogs are still being taken down.
    HBaseLayer::removeRootUI();
    // The presser lives on the stack and must be unregistered before its scope ends, or the facade
    // would keep a dangling pointer.
    mvc::Facade::getInstance()->removeMediator(presser.getMediatorName());
    ASSERT_TRUE(presser.pressed);
    EXPECT_TRUE(presser.wasAttached);
    EXPECT_TRUE(presser.wasHidden);
    run(0.1f);
    // Exactly one dialog is left: the old one has gone, and the one opened during the removal has
    // survived it.
    EXPECT_EQ(1, dialogsOnRoot());
    ASSERT_NE(nullptr, keyPad_->getExitDialog());
    EXPECT_TRUE(keyPad_->getExitDialog()->isShowUI());
    // Emptied once more and gone: later presses still work.
    HBaseLayer::removeRootUI();
    run(0.1f);
    EXPECT_EQ(0, dialogsOnRoot());
    back();
    ASSERT_EQ(1, dialogsOnRoot());
    // This skips the dialog's own closing path, so the mediator has to notice in another way that
    // its dialog is no longer on the screen.
    keyPad_->getExitDialog()->removeFromParentAndCleanup(true);
    back();
    EXPECT_EQ(1, dialogsOnRoot());
    EXPECT_EQ(0, exits());
}

TEST_F(GameKeyPad, OkOnTheRememberedDialogLeavesOkOnAnotherDoesNothing) {
    site_.backKeyMode = 2;
    registerKeyPad();
    back();
    HExitDialog* dialog = keyPad_->getExitDialog();
    ASSERT_NE(nullptr, dialog);
    testsupport::ScreenPicture::save("exit");
    HDialogBox* other = HDialogBox::create(nullptr, "x", "y", false, DIALOG_MENU_TYPE_PICTURE);
    // OK counts only from the dialog the mediator remembers. Another dialog or null must neither
    // leave the game nor make it forget its own.
    keyPad_->okMenuItemCallback(other);
    keyPad_->okMenuItemCallback(nullptr);
    EXPECT_EQ(dialog, keyPad_->getExitDialog());
    EXPECT_EQ(0, exits());

    // Mode 2 shows the game's dialog and leaves through the platform on OK.
    dialog->okMenuItemCallback(nullptr);
    // Leaving takes effect at once and the remembered dialog is dropped, while the check that it
    // has left the root waits until after run().
    EXPECT_EQ(1, exits());
    EXPECT_EQ(nullptr, keyPad_->getExitDialog());
    run(0.1f);
    EXPECT_EQ(0, dialogsOnRoot());
}

}  // namespace
