/*
 * Drives the dialog layer through notifications and direct calls, then presses its buttons and
 * checks who is told and what stays on screen. The fixture puts a hidden HDialogLayer on the root
 * node and registers a recording mediator with the facade. From there showDialog() fills a
 * DialogVO and sends it as ShowHDialog_E. Answers come back through the delegate interface and are
 * kept as short strings, so a test can compare a whole call sequence at once. The renewal tests
 * also swap in a delegate of their own and check that the layer returns to the mediator
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/CommonUI/Dialogs/HDialogLayer.h"
#include "Game/CommonUI/Dialogs/HDialogMediator.h"
#include "Game/CommonUI/Dialogs/HFloatMessageView.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "engine/base/Array.h"
#include "engine/base/Float.h"
#include "engine/base/String.h"
#include "engine/platform/UserDefault.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ProgressTimer.h"
#include "facade/Facade.h"
#include "game/CommonUI/GoodsScreenFixture.h"
#include "support/ScreenPicture.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"

namespace commonui {
namespace {

using testsupport::LabelQuery;
using testsupport::NodeQuery;

// A dialog delegate of its own, as the smithy's renewal choice has.
class OwnDelegate : public HDialogLayerDelegate {
public:
    void OnDialogOk() override { calls.push_back("ok"); }
    void OnDialogClose() override { calls.push_back("close"); }
    void OnEquipExtend(IContainerGoods* equipment, int option) override {
        // The record holds the entry's UID and the option, so UID 9001 with option 2 gives "extend
        // 9001 2". A null entry is written as UID 0 instead of being dereferenced.
        calls.push_back("extend " + std::to_string(equipment ? equipment->GetUID() : 0) + " " + std::to_string(option));
    }
    std::vector<std::string> calls;
};

// The mediator with the exit recorded instead of ending the process.
class RecordingDialogMediator : public HDialogMediator {
public:
    using HDialogMediator::HDialogMediator;
    void OnEquipExtend(IContainerGoods* equipment, int option) override {
        calls.push_back("extend " + std::to_string(equipment ? equipment->GetUID() : 0) + " " + std::to_string(option));
    }
    // Records without calling the base class, so whatever closes a dialog after OK in these tests
    // is not the mediator's own OnDialogOk. OnDialogClose is not overridden and keeps its real
    // behaviour.
    void OnDialogOk() override { calls.push_back("ok"); }
    std::vector<std::string> calls;
};

class GameDialogLayerTest : public GoodsScreenFixture {
protected:
    void SetUp() override {
        GoodsScreenFixture::SetUp();
        layer_ = HDialogLayer::create();
        root()->addChild(layer_, 5);
        layer_->setVisible(false);
        // The test keeps a plain pointer for its checks and never deletes the mediator itself.
        mediator_ = new RecordingDialogMediator(layer_);
        mvc::Facade::getInstance()->registerMediator(mediator_);
        // The handler captures this fixture, so it must be cleared before the fixture goes away;
        // TearDown does that first.
        HDialogMediator::setExitHandler([this](int code) { exits.push_back(code); });
    }
    void TearDown() override {
        HDialogMediator::setExitHandler(nullptr);
        GoodsScreenFixture::TearDown();
    }

    // Goes the same way as the game's own requests, through the facade to the mediator. The
    // default point is the centre of the 960 by 640 screen. A null text leaves the string of the
    // DialogVO unset, which the price table test uses.
    void showDialog(int kind, const char* text, const eng::Point& at = eng::Point(480.0f, 320.0f), int error = -1) {
        DialogVO* dialog = DialogVO::create();
        dialog->setKind(kind);
        dialog->setErrorCode(error);
        dialog->setPoint(at);
        if (text) dialog->setstrData(eng::String::create(text));
        send("ShowHDialog_E", dialog);
        testsupport::ScreenPicture::save("dialog");
    }
    static void send(const std::string& name, eng::Ref* body = nullptr) {
        mvc::Facade::getInstance()->sendNotification(name, body, "");
    }
    eng::Node* container() const { return layer_->getChildByTag(HDialogLayer::kContainerTag); }
    // The menu item whose caption is the text.
    eng::Node* button(const std::string& caption) const {
        // The search finds the caption's label, not the item that can be pressed, so the loop
        // climbs the parents until it meets a MenuItemSprite. The result is null both when no
        // label has the text and when no ancestor is a menu item.
        eng::Node* label = LabelQuery::findByText(layer_, caption);
        while (label && !dynamic_cast<eng::MenuItemSprite*>(label)) label = label->getParent();
        return label;
    }

    HDialogLayer* layer_ = nullptr;
    RecordingDialogMediator* mediator_ = nullptr;
    std::vector<int> exits;
};

TEST_F(GameDialogLayerTest, PromptShowsItsTextAndOkClosesIt) {
    showDialog(1, "Server busy", eng::Point(480.0f, 320.0f), 7);
    EXPECT_TRUE(layer_->isShowUI());
    EXPECT_TRUE(layer_->isVisible());
    // The 7 was set on the DialogVO, so this shows that the error code reaches the mediator along
    // with the text.
    EXPECT_EQ(mediator_->getLastErrorCode(), 7);
    EXPECT_NE(LabelQuery::findByText(container(), "Server busy"), nullptr);
    EXPECT_NE(LabelQuery::findByText(container(), "Notice"), nullptr);
    ASSERT_NE(button("OK"), nullptr);
    press(button("OK"));
    EXPECT_EQ(mediator_->calls, std::vector<std::string>{"ok"}) << "a prompt passes no entry as equipment";
    EXPECT_FALSE(layer_->isShowUI());
    EXPECT_EQ(layer_->getChildrenCount(), 0u);
    // Runs one more frame and drains the autorelease pool, so that objects let go by the closing
    // are destroyed inside the test, where a bad release would show.
    frame();
}

TEST_F(GameDialogLayerTest, ASecondDialogReplacesTheContentInTheSameContainer) {
    showDialog(1, "first");
    eng::Node* first = container();
    showDialog(101, "lost", eng::Point(300.0f, 200.0f));
    // The container is compared by pointer: the second dialog has to reuse the node, change its
    // content and move it from x 480 to x 300.
    EXPECT_EQ(container(), first);
    EXPECT_EQ(LabelQuery::findByText(layer_, "first"), nullptr);
    EXPECT_NE(LabelQuery::findByText(layer_, "lost"), nullptr);
    EXPECT_FLOAT_EQ(container()->getPositionX(), 300.0f);
    EXPECT_NE(button("Reconnect"), nullptr);
    EXPECT_NE(button("Exit"), nullptr);
}

TEST_F(GameDialogLayerTest, ConnectionLostReconnectClosesAndExitFlushesAndEnds) {
    showDialog(101, "lost");
    press(button("Reconnect"));
    EXPECT_FALSE(layer_->isShowUI());
    // Reconnect must close the dialog without reaching the exit handler.
    EXPECT_TRUE(exits.empty());
    frame();
    showDialog(101, "lost");
    // Written just before the exit and read back after it with a default of 0, so a lost value
    // would show up as 0 instead of 3.
    eng::UserDefault::getInstance()->setIntegerForKey("DialogTestKey", 3);
    press(button("Exit"));
    EXPECT_EQ(exits, std::vector<int>{0});
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("DialogTestKey", 0), 3);
}

TEST_F(GameDialogLayerTest, TheScreenUnderTheDialogGetsNoTouchButPassThroughAreasDo) {
    TestScreen* screen = addScreen(0, false);
    screen->buttonAt = eng::Point(100.0f, 100.0f);
    screen->showUI();
    showDialog(1, "hello");
    // The dialog is open and has no pass-through area yet, so this tap must stop at the dialog
    // layer and the screen's counter stays at 0.
    touch.tap(screen->buttonAt);
    EXPECT_EQ(screen->presses, 0);
    // The area spans 50 to 150 on both axes and so contains the button at (100, 100). The same tap
    // now reaches the screen, and the dialog stays open.
    layer_->AddTouchArea(eng::Rect(50.0f, 50.0f, 100.0f, 100.0f));
    touch.tap(screen->buttonAt);
    EXPECT_EQ(screen->presses, 1);
    EXPECT_TRUE(layer_->isShowUI());
}

TEST_F(GameDialogLayerTest, TipBubbleClosesOnAnyTouchAndLetsItThrough) {
    TestScreen* screen = addScreen(0, false);
    screen->buttonAt = eng::Point(100.0f, 100.0f);
    screen->showUI();
    showDialog(2, "Try the arena");
    EXPECT_TRUE(layer_->isCloseOnTouch());
    EXPECT_NE(LabelQuery::findByText(layer_, "Try the arena"), nullptr);
    run(0.5f);
    EXPECT_GT(container()->getPositionX(), 480.0f) << "the bubble bobs";
    // One tap has to do two things: close the bubble and still arrive at the button of the screen
    // beneath it.
    touch.tap(screen->buttonAt);
    EXPECT_FALSE(layer_->isShowUI());
    EXPECT_EQ(screen->presses, 1);
}

TEST_F(GameDialogLayerTest, OnlyAFullScreenWindowClosesTheDialog) {
    showDialog(3, "tip");
    // A toast and a popup-sized layer leave it.
    HFloatMessageView* toast = HFloatMessageView::create();
    root()->addChild(toast);
    toast->showUI();
    TestScreen* popup = addScreen(11, false);
    popup->showUI();
    EXPECT_TRUE(layer_->isShowUI());
    // The popup above passed false and left the dialog open; this screen passes true, and showing
    // it must close the dialog.
    TestScreen* window = addScreen(0, true);
    window->showUI();
    EXPECT_FALSE(layer_->isShowUI());
}

TEST_F(GameDialogLayerTest, RenewalThroughItsOwnDelegateReportsThePeriodAndRestoresTheLayersDelegate) {
    IContainerGoods* blade = addToBag(9001, kBlade, 0);
    // Lives on the stack while the layer holds its address, so the layer has to be done with it
    // before the test returns. The last delegate check covers that.
    OwnDelegate own;
    layer_->showDialogWithDelegate(&own, 0, blade);
    testsupport::ScreenPicture::save("renewal");
    EXPECT_EQ(layer_->getDelegate(), &own);
    ASSERT_NE(layer_->getOptionItems(), nullptr);
    // The blade's row in the fixture's database has the renewal prices 10, 0 and 30. The zero
    // price gives no choice, which leaves two items, for periods 0 and 2.
    ASSERT_EQ(layer_->getOptionItems()->count(), 2u);
    EXPECT_EQ(layer_->getChosenOption(), 0);
    press(static_cast<eng::Node*>(layer_->getOptionItems()->objectAtIndex(1)));
    // The second item reports 2, not 1: the chosen option is the index of the price column, not
    // the position in the list of items.
    EXPECT_EQ(layer_->getChosenOption(), 2);
    press(button("OK"));
    EXPECT_EQ(own.calls, std::vector<std::string>{"extend 9001 2"});
    EXPECT_TRUE(mediator_->calls.empty());
    // A delegate passed to showDialogWithDelegate serves for that one dialog; once it is answered,
    // the layer points at the mediator again.
    EXPECT_EQ(layer_->getDelegate(), mediator_);
    frame();
}

TEST_F(GameDialogLayerTest, ADialogBuiltByKindOverARenewalAnswersToTheLayersDelegate) {
    IContainerGoods* blade = addToBag(9001, kBlade, 0);
    OwnDelegate own;
    layer_->showDialogWithDelegate(&own, 0, blade);
    // Opens over the unanswered renewal. If the borrowed delegate stayed in place, the OK below
    // would be reported to it and not to the mediator.
    showDialog(1, "Server busy");
    EXPECT_EQ(layer_->getDelegate(), mediator_);
    press(button("OK"));
    EXPECT_TRUE(own.calls.empty());
    EXPECT_EQ(mediator_->calls, std::vector<std::string>{"ok"});
    frame();

    // The same on the layer directly, with the tip bubble's close.
    layer_->showDialogWithDelegate(&own, 0, blade);
    layer_->showDialogWithKind(HDialogLayer::kKindTip, eng::String::create("tip"), eng::Point(480.0f, 320.0f));
    EXPECT_EQ(layer_->getDelegate(), mediator_);
    // A tap anywhere closes a tip bubble through OnDialogClose. The recording mediator inherits
    // that method, so the proof is the closed layer and not an entry in its calls.
    touch.tap(eng::Point(100.0f, 100.0f));
    EXPECT_TRUE(own.calls.empty());
    EXPECT_FALSE(layer_->isShowUI()) << "the mediator's close";
    frame();
}

TEST_F(GameDialogLayerTest, RenewalWithoutPricesReportsMinusOneAndAGoneEntryIsRefused) {
    testsupport::NotificationRecorder toasts({"FLOAT_MESSAGE"}, "ToastRecorder");
    IContainerGoods* helm = addToBag(9002, kHelm, 1);
    layer_->showDialogWithDelegate(mediator_, 0, helm);
    testsupport::ScreenPicture::save("renewal");
    // The helm's three renewal prices are all 0, so there is nothing to choose and the option
    // reported on OK is -1.
    EXPECT_EQ(layer_->getOptionItems()->count(), 0u);
    press(button("OK"));
    EXPECT_EQ(mediator_->calls, std::vector<std::string>{"extend 9002 -1"});
    frame();

    // Emptied so that the check after the second OK speaks for the second dialog alone.
    mediator_->calls.clear();
    layer_->showDialogWithDelegate(mediator_, 0, helm);
    // Takes the helm out of its slot while the dialog that refers to it is still open. OK must
    // then skip the delegate, show one toast and close.
    removeFromBag(1);
    press(button("OK"));
    EXPECT_TRUE(mediator_->calls.empty());
    // The recorder has listened since the start of the test, so a count of one also shows that the
    // first renewal raised no toast.
    EXPECT_EQ(toasts.count("FLOAT_MESSAGE"), 1u);
    EXPECT_FALSE(layer_->isShowUI());
    frame();
}

TEST_F(GameDialogLayerTest, PriceTableAndItsCloseButton) {
    showDialog(10, nullptr);
    EXPECT_NE(LabelQuery::findByText(layer_, "160"), nullptr);
    EXPECT_NE(LabelQuery::findByText(layer_, "Armoured horses"), nullptr);
    eng::MenuItemSprite* close = nullptr;
    // The loop overwrites the pointer on every pass and so ends with the last menu item found.
    // With no item at all it stays null and the assertion below stops the test.
    for (eng::MenuItemSprite* item : NodeQuery::findAllOf<eng::MenuItemSprite>(layer_)) close = item;
    ASSERT_NE(close, nullptr);
    press(close);
    EXPECT_FALSE(layer_->isShowUI());
}

TEST_F(GameDialogLayerTest, HintsAreAddedOnce) {
    layer_->showshuishouTip();
    layer_->showshuishouTip();
    layer_->showronlianTip();
    testsupport::ScreenPicture::save("hints");
    // Counts all nodes with the tag, since a lookup by tag returns a single node and would hide a
    // duplicate.
    EXPECT_EQ(NodeQuery::findAll(layer_, [](eng::Node* n) { return n->getTag() == HDialogLayer::kShuishouTipTag; })
                  .size(),
              1u);
    EXPECT_NE(LabelQuery::findByText(layer_, "Collect tax"), nullptr);
    EXPECT_NE(LabelQuery::findByText(layer_, "Furnace refreshed"), nullptr);
}

TEST_F(GameDialogLayerTest, LoadingBarIsClampedAndRemovedAfterItIsFull) {
    // Progress is sent as a percentage: -5 must be shown as 0 and, further down, 150 as 100, on
    // the same bar.
    send("ShowLoadingResourceUI_E", eng::Float::create(-5.0f));
    testsupport::ScreenPicture::save("loading");
    eng::Node* frameNode = root()->getChildByTag(HDialogMediator::kRootTagLoadingBar);
    ASSERT_NE(frameNode, nullptr);
    auto* bar = dynamic_cast<eng::ProgressTimer*>(frameNode->getChildByTag(HDialogMediator::kLoadingBarTag));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0.0f);
    send("ShowLoadingResourceUI_E", eng::Float::create(150.0f));
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100.0f);
    run(0.1f);
    // The full bar stays for a moment: it is still there after 0.1 s and gone by 0.25 s. It is
    // looked up by tag each time because frameNode may no longer be used once it has been removed.
    EXPECT_NE(root()->getChildByTag(HDialogMediator::kRootTagLoadingBar), nullptr);
    run(0.15f);
    EXPECT_EQ(root()->getChildByTag(HDialogMediator::kRootTagLoadingBar), nullptr);
}

TEST_F(GameDialogLayerTest, LatencyLabelHasATagOfItsOwnAndWaitListPops) {
    send("HNetPower_E", eng::Float::create(0.0123f));
    auto* label = dynamic_cast<eng::LabelTTF*>(root()->getChildByTag(HDialogMediator::kRootTagLatency));
    ASSERT_NE(label, nullptr);
    // The value arrives in seconds and is shown in milliseconds with one decimal: 0.0123 becomes
    // 12.3. The second value must change the text of the same label.
    EXPECT_EQ(label->getString(), " 12.3ms ");
    EXPECT_NE(HDialogMediator::kRootTagLatency, 1500);
    send("HNetPower_E", eng::Float::create(0.5f));
    EXPECT_EQ(label->getString(), " 500.0ms ");

    // Removing from an empty list must do nothing. After that the list works as a stack: an
    // opening without a text adds "default", and a removal takes the newest entry, so "saving"
    // remains.
    send("RemoveHDialogLoading_E");
    EXPECT_TRUE(mediator_->getWaitList().empty());
    send("ShowHDialogLoading_E", eng::String::create("saving"));
    send("ShowHDialogLoading_E");
    EXPECT_EQ(mediator_->getWaitList(), (std::vector<std::string>{"saving", "default"}));
    send("RemoveHDialogLoading_E");
    EXPECT_EQ(mediator_->getWaitList(), std::vector<std::string>{"saving"});
}

}  // namespace
}  // namespace commonui
