#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/PlatformNative.h"
#include "engine/scene/IMEDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItem.h"
#include "platform/DesktopLoginForm.h"
#include "platform/DesktopPlatformBridge.h"
#include "platform/PlatformFixture.h"
#include "support/NodeQuery.h"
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
        desktop_ = desktop;
        PlatformBridge::set(std::unique_ptr<PlatformBridge>(desktop));
        runScene();
        site();  // installs the native callbacks
    }
    void tap(eng::Node* node) { touches_.tap(NodeQuery::worldPosition(node)); }
    void type(eng::EditBox* box, const std::string& text) {
        tap(box);
        ASSERT_TRUE(box->isEditing());
        eng::IMEDispatcher::getInstance()->dispatchInsertText(text);
    }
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
    EXPECT_EQ("******", form->tokenBox()->getTextLabel()->getString());
    tap(form->okButton());
    EXPECT_EQ(nullptr, DesktopLoginForm::current());
    EXPECT_TRUE(notes().empty()) << "the report is handled on the next frame";
    step();
    EXPECT_EQ((Lines{"LOGIN_C"}), notes());
    EXPECT_EQ("ann", HConfig::getInstance()->GetUserName());
    EXPECT_EQ("s3cret", HConfig::getInstance()->GetPassWord());
}

TEST_F(PlatformLoginForm, CancelAndAnEmptyNameOnlyCloseTheWait) {
    DesktopLoginForm* form = open();
    ASSERT_NE(nullptr, form);
    type(form->nameBox(), "ann");
    tap(form->cancelButton());
    step();
    EXPECT_EQ(nullptr, DesktopLoginForm::current());
    EXPECT_EQ((Lines{"HDialogWaitClose_E"}), notes());

    form = open();
    ASSERT_NE(nullptr, form);
    type(form->tokenBox(), "tok");
    tap(form->okButton());
    step();
    EXPECT_EQ((Lines{"HDialogWaitClose_E"}), notes());
    EXPECT_EQ("", HConfig::getInstance()->GetUserName());
}

TEST_F(PlatformLoginForm, TheFormTakesEveryTouchWhileOpen) {
    DesktopLoginForm* form = open();
    ASSERT_NE(nullptr, form);
    // Outside the panel: the form keeps the touch, nothing under it sees it.
    touches_.tap(eng::Point(10, 10));
    EXPECT_EQ(form, DesktopLoginForm::current());
    EXPECT_FALSE(form->nameBox()->isEditing());
}

TEST_F(PlatformLoginForm, ScriptedLogInAnswersWithoutTheForm) {
    desktop_->setScriptedLogin("bot", "t0k");
    site()->LoginSelect(100);
    EXPECT_EQ(nullptr, DesktopLoginForm::current());
    step();
    EXPECT_EQ((Lines{"LOGIN_C"}), notes());
    EXPECT_EQ("bot", HConfig::getInstance()->GetUserName());
    EXPECT_EQ("t0k", HConfig::getInstance()->GetPassWord());
}

TEST_F(PlatformLoginForm, NativeLogInCutsItsFieldsAndRefusesEmptyOnes) {
    EXPECT_EQ(1, PlatformNative::loginFinished(std::string(40, 'n').c_str(), std::string(2000, 't').c_str()));
    step();
    EXPECT_EQ(std::string(31, 'n'), HConfig::getInstance()->GetUserName());
    EXPECT_EQ(std::string(1023, 't'), HConfig::getInstance()->GetPassWord());
    EXPECT_EQ((Lines{"LOGIN_C"}), notes());
    const std::vector<std::pair<const char*, const char*>> refused = {
        {nullptr, "t"}, {"", "t"}, {"n", nullptr}, {"n", ""}};
    for (const auto& [name, token] : refused) {
        EXPECT_EQ(0, PlatformNative::loginFinished(name, token));
        step();
        EXPECT_EQ((Lines{"HDialogWaitClose_E"}), notes());
    }
    EXPECT_EQ(std::string(31, 'n'), HConfig::getInstance()->GetUserName());

    // A name cut at the field's end keeps whole characters: 30 bytes and a three-byte one would be 33.
    const std::string name = std::string(30, 'n') + "\xE3\x81\x82";
    EXPECT_EQ(1, PlatformNative::loginFinished(name.c_str(), "t"));
    step();
    EXPECT_EQ(std::string(30, 'n'), HConfig::getInstance()->GetUserName());
}

}  // namespace

namespace {

TEST_F(PlatformLoginForm, DeviceIdentityIsOnePerInstall) {
    const std::string first = HConfig::getInstance()->GetDeviceUUID();
    EXPECT_EQ(first, writableDir().read("device_id"));
    EXPECT_EQ(first, desktop_->getDeviceId());
    HConfig::destroyInstance();
    EXPECT_EQ(first, HConfig::getInstance()->GetDeviceUUID()) << "kept across starts";
    {
        // Another install: another id.
        testsupport::ScopedWritableDir other;
        HConfig::destroyInstance();
        const std::string second = HConfig::getInstance()->GetDeviceUUID();
        EXPECT_EQ(32u, second.size());
        EXPECT_NE(first, second);
        HConfig::destroyInstance();
    }
}

}  // namespace
