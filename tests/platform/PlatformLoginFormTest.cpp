/*
 * Tests the log-in form that the desktop bridge opens in place of a publisher's own screen. The
 * site service's log-in choice reaches the bridge, which shows the form or, when scripted, answers
 * at once; the result goes through the native callback and becomes a notification one frame later.
 * So the tests check the form right after an input and the notifications after a step(). Typed
 * text goes to the field that has the keyboard, which makes the focus part of what is tested. The
 * last tests cover the callback's length limits and the device id stored for each install.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/PlatformNative.h"
#include "engine/scene/IMEDispatcher.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItem.h"
#include "platform/DesktopLoginForm.h"
#include "platform/DesktopPlatformBridge.h"
#include "platform/PlatformFixture.h"
#include "support/NodeQuery.h"
#include "support/ScreenPicture.h"
#include "support/TouchInjector.h"

namespace {

using Lines = std::vector<std::string>;
using testsupport::NodeQuery;

// The log-in through the desktop bridge, as the player does it: the site
// service's log-in choice opens the form; the form's answer goes through the
// native log-in callback.
class PlatformLoginForm : public testsupport::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        auto* desktop = new DesktopPlatformBridge(writablePath());
        // The bridge is owned by PlatformBridge from here on; this pointer is kept for the calls
        // that only the desktop bridge has.
        desktop_ = desktop;
        PlatformBridge::set(std::unique_ptr<PlatformBridge>(desktop));
        runScene();
        site();  // installs the native callbacks
    }
    void tap(eng::Node* node) { touches_.tap(NodeQuery::worldPosition(node)); }
    void type(eng::EditBox* box, const std::string& text) {
        tap(box);
        // The text is sent to whichever field is editing, so without this check it could land in
        // the wrong one or nowhere.
        ASSERT_TRUE(box->isEditing());
        eng::IMEDispatcher::getInstance()->dispatchInsertText(text);
    }
    // Goes through the site service as a player's choice does, and gives null when no form came
    // up.
    DesktopLoginForm* open() {
        site()->LoginSelect(101);
        return DesktopLoginForm::current();
    }

    DesktopPlatformBridge* desktop_ = nullptr;
    testsupport::TouchInjector touches_;
};

TEST_F(PlatformLoginForm, OkReportsTheNameAndTokenAndSendsTheLogIn) {
    DesktopLoginForm* form = open();
    ASSERT_NE(nullptr, form);
    type(form->nameBox(), "ann");
    type(form->tokenBox(), "s3cret");
    // The label shows one star for each of the six characters, while the token itself is stored
    // unmasked, as checked at the end.
    EXPECT_EQ("******", form->tokenBox()->getTextLabel()->getString());
    tap(form->okButton());
    EXPECT_EQ(nullptr, DesktopLoginForm::current());
    EXPECT_TRUE(notes().empty()) << "the report is handled on the next frame";
    step();
    EXPECT_EQ((Lines{"LOGIN_C"}), notes());
    EXPECT_EQ("ann", HConfig::getInstance()->GetUserName());
    EXPECT_EQ("s3cret", HConfig::getInstance()->GetPassWord());
}

TEST_F(PlatformLoginForm, CancelClosesTheWaitAndAnEmptyFieldIsRefusedInTheForm) {
    DesktopLoginForm* form = open();
    ASSERT_NE(nullptr, form);
    type(form->nameBox(), "ann");
    // Cancel with a name typed in: the wait is closed, and the later check for an empty user name
    // shows that "ann" was not stored.
    tap(form->cancelButton());
    step();
    EXPECT_EQ(nullptr, DesktopLoginForm::current());
    EXPECT_EQ((Lines{"HDialogWaitClose_E"}), notes());

    // An empty name, then an empty token: the form stays, says what is missing and gives that field the
    // keyboard; nothing is reported.
    form = open();
    ASSERT_NE(nullptr, form);
    // With the token filled and the name empty, the refusal can only be about the name.
    type(form->tokenBox(), "tok");
    tap(form->okButton());
    step();
    EXPECT_EQ(form, DesktopLoginForm::current());
    EXPECT_EQ("Please enter the account name.", form->messageLabel()->getString());
    EXPECT_TRUE(form->nameBox()->isEditing());
    EXPECT_TRUE(notes().empty());
    EXPECT_EQ("", HConfig::getInstance()->GetUserName());

    type(form->nameBox(), "ann");
    EXPECT_EQ("", form->messageLabel()->getString()) << "typing clears the line";
    // The name is filled by now, so emptying the token brings out the second message.
    form->tokenBox()->setText("");
    tap(form->okButton());
    step();
    EXPECT_EQ(form, DesktopLoginForm::current());
    EXPECT_EQ("Please enter the token.", form->messageLabel()->getString());
    // The text that follows is sent without a tap, so it depends on this field having the
    // keyboard.
    EXPECT_TRUE(form->tokenBox()->isEditing());
    EXPECT_TRUE(notes().empty());

    // Filled in, the same form logs in.
    eng::IMEDispatcher::getInstance()->dispatchInsertText("tok");
    tap(form->okButton());
    step();
    EXPECT_EQ(nullptr, DesktopLoginForm::current());
    EXPECT_EQ((Lines{"LOGIN_C"}), notes());
    EXPECT_EQ("ann", HConfig::getInstance()->GetUserName());
}

TEST_F(PlatformLoginForm, EscapeCancelsReturnPressesOkAndTabMovesBetweenTheFields) {
    // No form: the keys are not the form's and go on to the game.
    EXPECT_FALSE(DesktopLoginForm::keyPressed(DesktopLoginForm::Key::Escape));
    EXPECT_FALSE(DesktopLoginForm::keyPressed(DesktopLoginForm::Key::Return));
    EXPECT_FALSE(DesktopLoginForm::keyPressed(DesktopLoginForm::Key::Tab));

    DesktopLoginForm* form = open();
    ASSERT_NE(nullptr, form);
    EXPECT_TRUE(form->nameBox()->isEditing()) << "the name has the keyboard at once";
    EXPECT_TRUE(DesktopLoginForm::keyPressed(DesktopLoginForm::Key::Tab));
    EXPECT_TRUE(form->tokenBox()->isEditing());
    EXPECT_FALSE(form->nameBox()->isEditing());
    EXPECT_TRUE(DesktopLoginForm::keyPressed(DesktopLoginForm::Key::Tab));
    EXPECT_TRUE(form->nameBox()->isEditing());
    // Puts the form in the state where neither field is editing.
    form->nameBox()->closeKeyboard();
    EXPECT_TRUE(DesktopLoginForm::keyPressed(DesktopLoginForm::Key::Tab));
    EXPECT_TRUE(form->nameBox()->isEditing()) << "with no field editing Tab starts at the name";

    EXPECT_TRUE(DesktopLoginForm::keyPressed(DesktopLoginForm::Key::Escape));
    step();
    EXPECT_EQ(nullptr, DesktopLoginForm::current());
    EXPECT_EQ((Lines{"HDialogWaitClose_E"}), notes());

    form = open();
    ASSERT_NE(nullptr, form);
    // No tap is needed: the name field has the keyboard when the form opens, and Tab then moves it
    // to the token.
    eng::IMEDispatcher::getInstance()->dispatchInsertText("bea");
    DesktopLoginForm::keyPressed(DesktopLoginForm::Key::Tab);
    eng::IMEDispatcher::getInstance()->dispatchInsertText("pw");
    // Return is OK: refused while a field is empty, sent once both are filled.
    form->tokenBox()->setText("");
    EXPECT_TRUE(DesktopLoginForm::keyPressed(DesktopLoginForm::Key::Return));
    EXPECT_EQ(form, DesktopLoginForm::current());
    EXPECT_EQ("Please enter the token.", form->messageLabel()->getString());
    // Fills the field directly, without the keyboard, and Return must accept it all the same.
    form->tokenBox()->setText("pw");
    EXPECT_TRUE(DesktopLoginForm::keyPressed(DesktopLoginForm::Key::Return));
    step();
    EXPECT_EQ(nullptr, DesktopLoginForm::current());
    EXPECT_EQ((Lines{"LOGIN_C"}), notes());
    EXPECT_EQ("bea", HConfig::getInstance()->GetUserName());
    EXPECT_EQ("pw", HConfig::getInstance()->GetPassWord());
}

TEST_F(PlatformLoginForm, EachFieldShowsItsFrameAndTheEditedOneItsCaret) {
    testsupport::ScreenPicture::begin();
    DesktopLoginForm* form = open();
    ASSERT_NE(nullptr, form);
    eng::EditBox* const boxes[] = {form->nameBox(), form->tokenBox()};
    for (eng::EditBox* box : boxes) {
        eng::LayerColor* frame = form->frameOf(box);
        ASSERT_NE(nullptr, frame);
        EXPECT_TRUE(frame->isVisible());
        // The frame runs round the field.
        const eng::Rect field = box->boundingBox();
        const eng::Rect around = frame->boundingBox();
        // Each side is compared strictly, so the frame has to stand out from the field on all
        // four.
        EXPECT_LT(around.getMinX(), field.getMinX());
        EXPECT_GT(around.getMaxX(), field.getMaxX());
        EXPECT_LT(around.getMinY(), field.getMinY());
        EXPECT_GT(around.getMaxY(), field.getMaxY());
    }
    // The frame of the field with the keyboard is lit.
    EXPECT_NE(form->frameOf(form->nameBox())->getColor(), form->frameOf(form->tokenBox())->getColor());
    // Kept to compare with after Tab, when the other frame should have this colour.
    const eng::Color3B lit = form->frameOf(form->nameBox())->getColor();

    // The caret stands at the start of the empty field, moves after the typed text and blinks.
    eng::LayerColor* caret = form->caret();
    ASSERT_TRUE(caret->isVisible());
    const float left = form->nameBox()->boundingBox().getMinX();
    // An empty field has its caret 6 units in from the left edge; typed text moves it on by the
    // width of the label.
    EXPECT_NEAR(caret->getPositionX(), left + 6.0f, 1.0f);
    eng::IMEDispatcher::getInstance()->dispatchInsertText("annabel");
    // Read without a step in between, so the caret must move with the input and not on the next
    // frame.
    const float afterText = caret->getPositionX();
    EXPECT_NEAR(afterText, left + 6.0f + form->nameBox()->getTextLabel()->getContentSize().width, 1.0f);
    EXPECT_GT(afterText, left + 40.0f);
    // Half the caret's height is added to its position to compare its middle with the field's.
    EXPECT_NEAR(caret->getPositionY() + caret->getContentSize().height / 2, form->nameBox()->getPositionY(),
                1.0f);
    step();
    testsupport::ScreenPicture::save("typing");
    // With the step before the picture, the caret is off after 32 frames and on again after 63. At
    // 60 frames a second that is just past one half second and just past two.
    for (int i = 0; i < 31; ++i)
        step();
    EXPECT_FALSE(caret->isVisible()) << "half a second later the caret is off";
    for (int i = 0; i < 31; ++i)
        step();
    EXPECT_TRUE(caret->isVisible());

    // Tab: the token's frame is lit and the caret moves to it; no field editing hides the caret.
    DesktopLoginForm::keyPressed(DesktopLoginForm::Key::Tab);
    EXPECT_EQ(lit, form->frameOf(form->tokenBox())->getColor());
    EXPECT_NE(lit, form->frameOf(form->nameBox())->getColor());
    EXPECT_NEAR(caret->getPositionY() + caret->getContentSize().height / 2, form->tokenBox()->getPositionY(),
                1.0f);
    form->tokenBox()->closeKeyboard();
    // Closing the keyboard hides the caret and puts out the frame at once, without a step.
    EXPECT_FALSE(caret->isVisible());
    EXPECT_NE(lit, form->frameOf(form->tokenBox())->getColor());

    // Both fields are empty, so OK brings up the refusal message for the picture saved next.
    tap(form->okButton());
    step();
    testsupport::ScreenPicture::save("refused");
}

TEST_F(PlatformLoginForm, TheFormTakesEveryTouchWhileOpen) {
    DesktopLoginForm* form = open();
    ASSERT_NE(nullptr, form);
    // The open form gives the name the keyboard. It is closed first, so that the last check can
    // tell whether the touch opened it again.
    form->nameBox()->closeKeyboard();
    // Outside the panel: the form keeps the touch, nothing under it sees it.
    touches_.tap(eng::Point(10, 10));
    EXPECT_EQ(form, DesktopLoginForm::current());
    EXPECT_FALSE(form->nameBox()->isEditing());
}

TEST_F(PlatformLoginForm, ScriptedLogInAnswersWithoutTheForm) {
    desktop_->setScriptedLogin("bot", "t0k");
    // The answer takes the same way as the form's, so the notification still comes one frame
    // later.
    site()->LoginSelect(100);
    EXPECT_EQ(nullptr, DesktopLoginForm::current());
    step();
    EXPECT_EQ((Lines{"LOGIN_C"}), notes());
    EXPECT_EQ("bot", HConfig::getInstance()->GetUserName());
    EXPECT_EQ("t0k", HConfig::getInstance()->GetPassWord());
}

TEST_F(PlatformLoginForm, NativeLogInCutsItsFieldsAndRefusesEmptyOnes) {
    // Too long is not refused: the name is cut from 40 to 31 bytes and the token from 2000 to
    // 1023.
    EXPECT_EQ(1, PlatformNative::loginFinished(std::string(40, 'n').c_str(), std::string(2000, 't').c_str()));
    step();
    EXPECT_EQ(std::string(31, 'n'), HConfig::getInstance()->GetUserName());
    EXPECT_EQ(std::string(1023, 't'), HConfig::getInstance()->GetPassWord());
    EXPECT_EQ((Lines{"LOGIN_C"}), notes());
    const std::vector<std::pair<const char*, const char*>> refused = {
        {nullptr, "t"}, {"", "t"}, {"n", nullptr}, {"n", ""}};
    for (const auto& [name, token] : refused) {
        // Null and empty are treated alike, for the name as for the token: the result is 0 and the
        // wait is closed.
        EXPECT_EQ(0, PlatformNative::loginFinished(name, token));
        step();
        EXPECT_EQ((Lines{"HDialogWaitClose_E"}), notes());
    }
    // None of the refused log-ins replaced the stored name.
    EXPECT_EQ(std::string(31, 'n'), HConfig::getInstance()->GetUserName());

    // A name cut at the field's end keeps whole characters: 30 bytes and a three-byte one would be 33.
    const std::string name = std::string(30, 'n') + "\xE3\x81\x82";
    // The last character takes bytes 31 to 33, but the limit is 31. A plain cut would keep its
    // first byte alone, which is broken UTF-8, so the whole character is dropped and 30 bytes
    // remain.
    EXPECT_EQ(1, PlatformNative::loginFinished(name.c_str(), "t"));
    step();
    EXPECT_EQ(std::string(30, 'n'), HConfig::getInstance()->GetUserName());
}

}  // namespace

namespace {

TEST_F(PlatformLoginForm, DeviceIdentityIsOnePerInstall) {
    const std::string first = HConfig::getInstance()->GetDeviceUUID();
    // The id is held in a file of the writable directory, and the bridge reports the same one.
    EXPECT_EQ(first, writableDir().read("device_id"));
    EXPECT_EQ(first, desktop_->getDeviceId());
    // Dropping the instance stands for a restart: the next one has to find the id in the file.
    HConfig::destroyInstance();
    EXPECT_EQ(first, HConfig::getInstance()->GetDeviceUUID()) << "kept across starts";
    {
        // Another install: another id.
        testsupport::ScopedWritableDir other;
        // The instance still holds the first id, so it must go before the new directory can have
        // an effect.
        HConfig::destroyInstance();
        const std::string second = HConfig::getInstance()->GetDeviceUUID();
        EXPECT_EQ(32u, second.size());
        EXPECT_NE(first, second);
        // Dropped again while the second directory still exists, so that its id is not carried out
        // of this block.
        HConfig::destroyInstance();
    }
}

}  // namespace
