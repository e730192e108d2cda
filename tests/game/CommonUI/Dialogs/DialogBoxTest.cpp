/*
 * Drives dialog boxes and alert views with simulated presses and touches, then compares what their
 * delegates recorded with the expected answers. A test creates a box with the fixture's recorder,
 * attaches or shows it, acts on it, and checks the recorded strings, the parent link and the
 * posted notifications. The recorder lives for a whole test, so loops clear its lists before a new
 * round. Rounds end with frame() before the next box is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/CommonUI/Dialogs/HDialogBox.h"
#include "Game/CommonUI/Dialogs/QivAlertView.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/CommonUI/GoodsScreenFixture.h"
#include "support/ScreenPicture.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"

namespace commonui {
namespace {

using testsupport::LabelQuery;
using testsupport::NodeQuery;

// Records the answers of a box; can remove the box itself from inside a callback.
class BoxRecorder : public HDialogBoxDelegate {
public:
    // The answer is recorded before the optional removal, so the log holds it even when the
    // callback takes its own box down.
    void okMenuItemCallback(HDialogBox* box) override {
        calls.push_back("ok");
        if (closeInside) box->removeUI();
    }
    void cancelMenuItemCallback(HDialogBox* box) override {
        (void)box;
        calls.push_back("cancel");
    }
    // Packs both arguments into one string, so a single comparison checks them together: UID 9001
    // with option 2 gives "extend 9001 2". A null entry is written as UID 0.
    void OnEquipExtend(IContainerGoods* equipment, int option) override {
        calls.push_back("extend " + std::to_string(equipment ? equipment->GetUID() : 0) + " " + std::to_string(option));
    }
    std::vector<std::string> calls;
    bool closeInside = false;
};

class GameDialogBoxTest : public GoodsScreenFixture {
protected:
    // The box's buttons, OK first.
    static std::vector<eng::MenuItemSprite*> buttons(HDialogBox* box) {
        std::vector<eng::MenuItemSprite*> out;
        // Renewal options are also MenuItemSprites inside the panel, so those listed in the tap
        // array are left out and index 0 stays the OK button. The array is tested for null first,
        // because a box need not have one.
        for (eng::MenuItemSprite* item : NodeQuery::findAllOf<eng::MenuItemSprite>(box->getPanel()))
            if (!box->getTapMenuItemArray() || !box->getTapMenuItemArray()->containsObject(item)) out.push_back(item);
        return out;
    }
    // Returns its argument so that creation and attachment fit in one expression. The box is on
    // the host before the picture is saved.
    HDialogBox* addBox(HDialogBox* box, int z = 20) {
        host()->addChild(box, z);
        testsupport::ScreenPicture::save("box");
        return box;
    }

    BoxRecorder recorder_;
};

TEST_F(GameDialogBoxTest, ButtonsByMenuTypeAndOkOnly) {
    struct Case {
        DIALOG_MENU_TYPE type;
        bool okOnly;
        std::size_t buttons;
        bool captions;
    };
    // The last row passes the raw value 2 as the type and expects a box that still shows both
    // texts but has no buttons.
    for (const Case& c : {Case{DIALOG_MENU_TYPE_PICTURE, false, 2, false}, Case{DIALOG_MENU_TYPE_PICTURE, true, 1, false},
                          Case{DIALOG_MENU_TYPE_CAPTION, false, 2, true}, Case{DIALOG_MENU_TYPE_CAPTION, true, 1, true},
                          Case{static_cast<DIALOG_MENU_TYPE>(2), false, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.type) + (c.okOnly ? " ok only" : ""));
        HDialogBox* box = addBox(HDialogBox::create(&recorder_, "Sure?", "Prompt", c.okOnly, c.type));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isShowUI());
        EXPECT_TRUE(box->isModeDialog());
        EXPECT_NE(LabelQuery::findByText(box, "Sure?"), nullptr);
        EXPECT_NE(LabelQuery::findByText(box, "Prompt"), nullptr);
        std::vector<eng::MenuItemSprite*> items = buttons(box);
        EXPECT_EQ(items.size(), c.buttons);
        // Comparing two booleans checks both directions: caption buttons must carry the text "OK",
        // and picture buttons must not.
        EXPECT_EQ(LabelQuery::findByText(box, "OK") != nullptr, c.captions);
        if (items.size() == 1) {
            EXPECT_NEAR(centreOf(items[0]).x, 480.0f, 0.5f) << "a single OK is centred";
        }
        // No button is pressed in this test, so nothing else would close the box before the next
        // row.
        box->removeUI();
        frame();
    }
}

TEST_F(GameDialogBoxTest, OkAndCancelReportThenTheBoxLeavesOnce) {
    for (bool ok : {true, false}) {
        recorder_.calls.clear();
        HDialogBox* box = addBox(HDialogBox::create(&recorder_, "Sure?", "Prompt", false, DIALOG_MENU_TYPE_PICTURE));
        std::vector<eng::MenuItemSprite*> items = buttons(box);
        ASSERT_EQ(items.size(), 2u);
        // Cleared after the box is attached and before the press, so the count below covers only
        // what the press causes.
        notes().clear();
        press(items[ok ? 0 : 1]);
        EXPECT_EQ(recorder_.calls, std::vector<std::string>{ok ? "ok" : "cancel"});
        EXPECT_EQ(box->getParent(), nullptr);
        // Exactly one is required: zero would mean that the removal went unannounced, two that the
        // box was taken down twice.
        EXPECT_EQ(notes().count("RemoveHBaseLayerUI_E"), 1u);
        frame();
        // The screen under the box takes touches again.
        EXPECT_EQ(host()->getChildrenCount(), 0u);
    }
}

// A box closes itself after an answer, and here the delegate removes it as well. Whichever removal
// comes second must have no further effect, hence one notification and not two. The prompt is null
// here, which the box must also accept.
TEST_F(GameDialogBoxTest, DelegateClosingTheBoxInsideItsCallbackDetachesItOnce) {
    recorder_.closeInside = true;
    HDialogBox* box = addBox(HDialogBox::create(&recorder_, "Sure?", nullptr, true, DIALOG_MENU_TYPE_CAPTION));
    notes().clear();
    press(buttons(box).at(0));
    EXPECT_EQ(recorder_.calls, std::vector<std::string>{"ok"});
    EXPECT_EQ(notes().count("RemoveHBaseLayerUI_E"), 1u);
    frame();
}

// With a null delegate there is nobody to report to, so the detached box is the only visible
// result. Index 0 is OK and 1 is cancel.
TEST_F(GameDialogBoxTest, WithoutDelegateEitherButtonCloses) {
    for (int button : {0, 1}) {
        HDialogBox* box = addBox(HDialogBox::create(nullptr, "Sure?", "Prompt", false, DIALOG_MENU_TYPE_CAPTION));
        press(buttons(box).at(static_cast<std::size_t>(button)));
        EXPECT_EQ(box->getParent(), nullptr);
        frame();
    }
}

TEST_F(GameDialogBoxTest, ShowingTwiceAddsNoSecondPanel) {
    HDialogBox* box = addBox(HDialogBox::create(&recorder_, "Sure?", "Prompt", false, DIALOG_MENU_TYPE_PICTURE));
    // The box is already showing once it is attached, so this baseline includes its panel and a
    // second showUI() must leave the count unchanged.
    const unsigned int children = box->getChildrenCount();
    box->showUI();
    EXPECT_EQ(box->getChildrenCount(), children);
}

TEST_F(GameDialogBoxTest, TheBoxBlocksTheScreenUnderIt) {
    TestScreen* screen = addScreen(0, false);
    screen->showUI();
    // The touch order is reset only after the box is attached over the screen; the tap then lands
    // on the spot of the screen's button and must not reach it.
    addBox(HDialogBox::create(&recorder_, "Sure?", "Prompt", false, DIALOG_MENU_TYPE_PICTURE), 50)->resetTouchOrder();
    touch.tap(screen->buttonAt);
    EXPECT_EQ(screen->presses, 0);
}

TEST_F(GameDialogBoxTest, RenewalReportsTheTappedPeriodEvenWithAMissingPrice) {
    // The blade has prices for 7 and 90 days only: two options, period indices 0 and 2.
    IContainerGoods* blade = addToBag(9001, kBlade, 0);
    struct Case {
        int tap;  // option to tap, -1 none
        int reported;
    };
    // `tap` is a position among the options on show, while `reported` is a period index. They
    // differ because the 30-day period has no price: tapping position 1, the 90-day option, must
    // report 2. With no tap, the first option counts as chosen and 0 is reported.
    for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{1, 2}}) {
        recorder_.calls.clear();
        HDialogBox* box = addBox(HDialogBox::createWithEquipExtend(&recorder_, blade));
        ASSERT_TRUE(box->isRenewal());
        EXPECT_NE(LabelQuery::findByText(box, "Choose a period"), nullptr);
        EXPECT_NE(LabelQuery::findByText(box, "Renew"), nullptr);
        eng::Array* options = box->getTapMenuItemArray();
        ASSERT_EQ(options->count(), 2u);
        EXPECT_NE(LabelQuery::findByText(box, "Renew7 days"), nullptr);
        EXPECT_NE(LabelQuery::findByText(box, "Renew90 days"), nullptr);
        EXPECT_EQ(LabelQuery::findByText(box, "Renew30 days"), nullptr);
        EXPECT_NE(LabelQuery::findByText(box, "30"), nullptr) << "the 90-day price";
        if (c.tap >= 0) press(static_cast<eng::Node*>(options->objectAtIndex(static_cast<std::size_t>(c.tap))));
        // Turns the period index back into a position in the array: 2 becomes 1, and 0 stays 0.
        const auto* chosen = static_cast<eng::MenuItemSprite*>(options->objectAtIndex(c.reported == 2 ? 1 : 0));
        EXPECT_FALSE(chosen->isEnabled()) << "the chosen option shows the tick";
        press(buttons(box).at(0));
        EXPECT_EQ(recorder_.calls, std::vector<std::string>{"extend 9001 " + std::to_string(c.reported)});
        frame();
    }
}

// With no option on offer there is no period to choose, yet OK still reports, with -1 as the
// option. A delegate therefore has to handle -1 before using the value as an index.
TEST_F(GameDialogBoxTest, RenewalWithoutPricesOrNotEquipmentReportsMinusOne) {
    for (unsigned int goods : {static_cast<unsigned int>(kHelm), static_cast<unsigned int>(kPotion)}) {
        recorder_.calls.clear();
        IContainerGoods* entry = addToBag(9100 + goods, goods, 3);
        HDialogBox* box = addBox(HDialogBox::createWithEquipExtend(&recorder_, entry));
        EXPECT_EQ(box->getTapMenuItemArray()->count(), 0u);
        press(buttons(box).at(0));
        EXPECT_EQ(recorder_.calls, std::vector<std::string>{"extend " + std::to_string(9100 + goods) + " -1"});
        frame();
    }
}

TEST_F(GameDialogBoxTest, RenewalOfAnEntryThatLeftTheBagIsRefusedWithAToast) {
    // Created before the press so that it is already listening when the message is posted.
    testsupport::NotificationRecorder toasts({"FLOAT_MESSAGE"}, "ToastRecorder");
    IContainerGoods* blade = addToBag(9001, kBlade, 0);
    HDialogBox* box = addBox(HDialogBox::createWithEquipExtend(&recorder_, blade));
    // The entry goes while the box is open. OK must then notice that it is gone: the delegate
    // hears nothing, one toast appears, and the box still closes.
    removeFromBag(0);
    frame();
    press(buttons(box).at(0));
    EXPECT_TRUE(recorder_.calls.empty());
    ASSERT_EQ(toasts.count("FLOAT_MESSAGE"), 1u);
    EXPECT_EQ(toasts.entries()[0].bodyText, "This item is no longer there.");
    EXPECT_EQ(box->getParent(), nullptr);
    frame();
}

TEST_F(GameDialogBoxTest, ExitDialogOverEveryScreenTakesTheTouches) {
    // A modal screen that would claim every touch, shown after the dialog.
    TestScreen* screen = addScreen(0, true);
    HExitDialog* exit = HExitDialog::create(&recorder_, "Leave?", "Prompt", false, DIALOG_MENU_TYPE_PICTURE);
    // Placed on the root and not on the host, at z-order 2000 with tag 1000; the tag is what the
    // lookup after the cancel press relies on.
    root()->addChild(exit, 2000, 1000);
    screen->showUI();
    testsupport::ScreenPicture::save("exit");
    screen->setModeDialog(true, eng::Rect(0.0f, 0.0f, kWidth, kHeight));
    // The screen becomes modal over the full area and renews its touch order after the dialog was
    // added, which is the hardest case for the dialog: it must still come first.
    screen->resetTouchOrder();
    touch.tap(screen->buttonAt);
    EXPECT_EQ(screen->presses, 0);
    EXPECT_EQ(screen->began, 0);
    std::vector<eng::MenuItemSprite*> items = buttons(exit);
    ASSERT_EQ(items.size(), 2u);
    press(items[1]);
    EXPECT_EQ(recorder_.calls, std::vector<std::string>{"cancel"});
    EXPECT_EQ(root()->getChildByTag(1000), nullptr);
    frame();
    // The same tap now reaches the screen, which shows that the earlier zeros came from the dialog
    // and not from a tap that missed the button.
    touch.tap(screen->buttonAt);
    EXPECT_EQ(screen->presses, 1);
}

// ---- Alert view ----

class AlertRecorder : public QivAlertViewDeletate {
public:
    void willShowQivAlertView(QivAlertView* view, const eng::Size& size, int ownerTag) override {
        shown.push_back(ownerTag);
        shownSize = size;
        if (fill) view->addChild(eng::Node::create(), 3, 77);
    }
    // Records the button tag and then the owner tag, so the main button of a view created with
    // owner tag 42 gives "2/42".
    void didClickQivAlertViewButton(QivAlertView* view, int buttonTag, int ownerTag) override {
        (void)view;
        clicks.push_back(std::to_string(buttonTag) + "/" + std::to_string(ownerTag));
    }
    std::vector<int> shown;
    eng::Size shownSize;
    std::vector<std::string> clicks;
    bool fill = true;
};

class GameAlertViewTest : public GoodsScreenFixture {
protected:
    // Captions, picture and enabled flag are set between creation and showAlertView(), so they are
    // in place when the view is shown. The 42 is the owner tag that the recorder expects back in
    // its callbacks.
    QivAlertView* show(ALERTVIEW_TYPE style, bool mainEnabled = true) {
        QivAlertView* view = QivAlertView::createAlertView("tower_alert_background.png", &recorder_, 42, style);
        view->m_mainCaption = "Buy";
        view->m_secondPicture = "tower_button_blue.png";
        view->m_secondCaption = "Later";
        view->m_mainEnabled = mainEnabled;
        view->showAlertView();
        testsupport::ScreenPicture::save("alert");
        return view;
    }
    // createButton gives the menu and the item inside it the same tag, so the lookup goes down two
    // levels with one number. The result is null when the style has no such button.
    static eng::MenuItemSprite* button(QivAlertView* view, int tag) {
        eng::Node* menu = view->getBackground()->getChildByTag(tag);
        return menu ? dynamic_cast<eng::MenuItemSprite*>(menu->getChildByTag(tag)) : nullptr;
    }
    AlertRecorder recorder_;
};

TEST_F(GameAlertViewTest, StylesBuildTheirButtonsWithTheirTags) {
    struct Case {
        ALERTVIEW_TYPE style;
        std::vector<int> present;
        std::vector<int> absent;
    };
    // Tag 0 is the close button, 2 the main one and 1 the second one. Absent tags are checked too,
    // so a style that builds an extra button fails.
    for (const Case& c : {Case{ALERTVIEW_TYPE_CLOSE, {0}, {1, 2}}, Case{ALERTVIEW_TYPE_CLOSE_AND_MAIN, {0, 2}, {1}},
                          Case{ALERTVIEW_TYPE_TWO_BUTTONS, {1, 2}, {0}}}) {
        SCOPED_TRACE(c.style);
        recorder_.shown.clear();
        QivAlertView* view = show(c.style);
        EXPECT_EQ(view->getParent(), root());
        EXPECT_EQ(view->getZOrder(), QivAlertView::kRootZOrder);
        // The whole list is compared, so the owner must be told exactly once per view, with its
        // own tag.
        EXPECT_EQ(recorder_.shown, std::vector<int>{42});
        EXPECT_EQ(recorder_.shownSize.width, view->getBackground()->getContentSize().width);
        // What the owner adds lands on the background.
        EXPECT_NE(view->getBackground()->getChildByTag(77), nullptr);
        for (int tag : c.present) EXPECT_NE(button(view, tag), nullptr) << tag;
        for (int tag : c.absent) EXPECT_EQ(button(view, tag), nullptr) << tag;
        view->removeUI();
        frame();
    }
}

TEST_F(GameAlertViewTest, ButtonsReportTheirTagAndCloseTheBox) {
    for (int tag : {0, 2}) {
        recorder_.clicks.clear();
        QivAlertView* view = show(ALERTVIEW_TYPE_CLOSE_AND_MAIN);
        press(button(view, tag));
        EXPECT_EQ(recorder_.clicks, std::vector<std::string>{std::to_string(tag) + "/42"});
        EXPECT_EQ(view->getParent(), nullptr);
        frame();
    }
    // Tag 1 exists only in the two-button style, so it needs a view of its own outside the loop.
    recorder_.clicks.clear();
    QivAlertView* view = show(ALERTVIEW_TYPE_TWO_BUTTONS);
    press(button(view, 1));
    EXPECT_EQ(recorder_.clicks, std::vector<std::string>{"1/42"});
    frame();
}

TEST_F(GameAlertViewTest, TouchOutsideTheBackgroundIsADismissTheOwnerTellsFromTheSecondButton) {
    for (ALERTVIEW_TYPE style : {ALERTVIEW_TYPE_CLOSE, ALERTVIEW_TYPE_TWO_BUTTONS}) {
        SCOPED_TRACE(style);
        recorder_.clicks.clear();
        QivAlertView* view = show(style);
        // Inside the background, off the buttons: nothing.
        touch.tap(centreOf(view->getBackground()));
        EXPECT_TRUE(recorder_.clicks.empty());
        EXPECT_TRUE(view->isShowUI());
        touch.tap(eng::Point(20.0f, 20.0f));
        EXPECT_EQ(recorder_.clicks, std::vector<std::string>{std::to_string(QivAlertView::kDismissTag) + "/42"});
        // The owner receives nothing but the tag, so if these two were equal it would take a touch
        // outside the box for a press of the second button.
        EXPECT_NE(QivAlertView::kDismissTag, view->m_secondTag);
        EXPECT_EQ(view->getParent(), nullptr);
        frame();
    }
}

// A press on the disabled button must neither report nor close. The close button is pressed on the
// same view afterwards, which shows that the view was still responding.
TEST_F(GameAlertViewTest, DisabledMainButtonDoesNotReactButCloseDoes) {
    QivAlertView* view = show(ALERTVIEW_TYPE_CLOSE_AND_MAIN, false);
    ASSERT_NE(button(view, 2), nullptr);
    press(button(view, 2));
    EXPECT_TRUE(recorder_.clicks.empty());
    EXPECT_TRUE(view->isShowUI());
    press(button(view, 0));
    EXPECT_EQ(recorder_.clicks, std::vector<std::string>{"0/42"});
    frame();
}

TEST_F(GameAlertViewTest, OffsetAtModes) {
    const eng::Point p(100.0f, 100.0f);
    const eng::Size s(40.0f, 40.0f);
    struct Case {
        int mode;
        eng::Point offset;
        eng::Point expected;
    };
    // With the point at 100 and a size of 40, mode 6 moves back by half the size on both axes (100
    // - 20 = 80), mode 7 changes nothing, and mode 1 raises y by half the height to 120. The
    // others apply the offset (3, 5): mode 2 subtracts it from y, 3 subtracts it from x, 4 adds it
    // to x, and 5 adds it to both.
    for (const Case& c : {Case{6, {0, 0}, {80, 80}}, Case{7, {0, 0}, {100, 100}}, Case{1, {0, 0}, {100, 120}},
                          Case{2, {3, 5}, {100, 95}}, Case{3, {3, 5}, {97, 100}}, Case{4, {3, 5}, {103, 100}},
                          Case{5, {3, 5}, {103, 105}}}) {
        const eng::Point got = QivAlertView::offsetAt(p, s, c.mode, c.offset);
        EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.mode;
        EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.mode;
    }
}

TEST_F(GameAlertViewTest, CreateButtonReplacesTheChildWithItsTag) {
    eng::Node* parent = eng::Node::create();
    host()->addChild(parent);
    eng::Node* other = eng::Node::create();
    parent->addChild(other, 0, 21);
    QivAlertView::createButton(parent, "tower_button_red.png", "One", nullptr, nullptr, eng::Point(50, 50), 30);
    QivAlertView::createButton(parent, "tower_button_red.png", "Two", nullptr, nullptr, eng::Point(50, 50), 30);
    EXPECT_EQ(parent->getChildByTag(21), other) << "a child of another tag stays";
    // The menu and its item both carry tag 30, so one button counts as 2. Had the first button
    // stayed, the count would be 4.
    EXPECT_EQ(NodeQuery::findAll(parent, [](eng::Node* n) { return n->getTag() == 30; }).size(), 2u)
        << "one menu and its item";
    EXPECT_EQ(LabelQuery::findByText(parent, "One"), nullptr);
    EXPECT_NE(LabelQuery::findByText(parent, "Two"), nullptr);
    // Without a parent or a picture name no button is made, and the caller gets null back.
    EXPECT_EQ(QivAlertView::createButton(nullptr, "tower_button_red.png", nullptr, nullptr, nullptr, {}), nullptr);
    EXPECT_EQ(QivAlertView::createButton(parent, nullptr, nullptr, nullptr, nullptr, {}), nullptr);
}

}  // namespace
}  // namespace commonui
