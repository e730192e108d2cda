/*
 * Opens and closes the wait layer by notification and checks its text, its spinner, its dimming
 * and its hold on touches. Openings are not counted: however many there were, one close takes the
 * layer away. The body decides the look, with a label for a string and a dimmed spinner when there
 * is no text.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game/CommonUI/Dialogs/HWaitAnimateLayer.h"
#include "Game/CommonUI/Dialogs/HWaitAnimateMediator.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "facade/Facade.h"
#include "game/CommonUI/ScreenFixture.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/ScreenPicture.h"

namespace commonui {
namespace {

// The wait layer and its mediator as start-up makes them (z-order 101 on the root node).
class GameWaitAnimateTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        wait_ = addScreenWithMediator<HWaitAnimateLayer, HWaitAnimateMediator>(101);
    }

    void open(eng::Ref* body = nullptr) {
        mvc::Facade::getInstance()->sendNotification("HDialogWaitOpen_E", static_cast<void*>(body), "");
    }
    void close() { mvc::Facade::getInstance()->sendNotification("HDialogWaitClose_E", nullptr, ""); }
    // Null when the layer was opened without a text, or when the tagged child is no label.
    eng::LabelTTF* label() const {
        return dynamic_cast<eng::LabelTTF*>(wait_->getChildByTag(HWaitAnimateLayer::kLabelTag));
    }

    HWaitAnimateLayer* wait_ = nullptr;
};

TEST_F(GameWaitAnimateTest, FirstCloseClosesItAndTextsReplaceEachOther) {
    close();
    EXPECT_EQ(notes().count("RemoveHBaseLayerUI_E"), 0u) << "a close with nothing shown does nothing";

    open(eng::String::create("Connecting"));
    ASSERT_TRUE(wait_->isShowUI());
    EXPECT_TRUE(wait_->isModeDialog());
    ASSERT_NE(label(), nullptr);
    EXPECT_EQ(label()->getString(), "Connecting");
    EXPECT_FLOAT_EQ(label()->getPositionX(), 480.0f);
    EXPECT_FLOAT_EQ(label()->getPositionY(), 640.0f * 0.35f);
    auto* spinner = testsupport::NodeQuery::findFirst<eng::Sprite>(wait_);
    ASSERT_NE(spinner, nullptr);
    run(0.5f);
    testsupport::ScreenPicture::save("waiting");

    // A second open replaces the text and keeps the spinner running.
    open(eng::String::create("Reconnecting"));
    EXPECT_EQ(testsupport::NodeQuery::findFirst<eng::Sprite>(wait_), spinner);
    // Exactly one action: restarting the spinner on the second open would stack another on top.
    EXPECT_EQ(spinner->numberOfRunningActions(), 1u);
    EXPECT_EQ(label()->getString(), "Reconnecting");
    EXPECT_EQ(testsupport::LabelQuery::findByText(wait_, "Connecting"), nullptr);
    // Without a text, or with a body that is no text, the text stays.
    open();
    // An Integer is a Ref but not a text, so it must neither replace the label nor clear it.
    open(eng::Integer::create(7));
    EXPECT_EQ(label()->getString(), "Reconnecting");

    close();
    EXPECT_FALSE(wait_->isShowUI());
    EXPECT_FALSE(wait_->isVisible());
    EXPECT_EQ(wait_->getChildrenCount(), 0u);
    EXPECT_EQ(notes().count("RemoveHBaseLayerUI_E"), 1u);
}

TEST_F(GameWaitAnimateTest, OpenWithoutTextShowsTheDimmedSpinner) {
    open(eng::Integer::create(3));
    ASSERT_TRUE(wait_->isShowUI());
    EXPECT_EQ(label(), nullptr);
    eng::LayerColor* dim = nullptr;
    // Keeps the first LayerColor among the children and skips the rest.
    for (eng::Ref* child : *wait_->getChildren())
        if (!dim) dim = dynamic_cast<eng::LayerColor*>(child);
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getOpacity(), 0);
    run(0.1f);
    // The dimming fades in: from 0 to about 50 after 0.1 s, and to its full 100 by 0.25 s.
    EXPECT_NEAR(dim->getOpacity(), 50, 3);
    run(0.15f);
    EXPECT_EQ(dim->getOpacity(), 100);
    auto* spinner = testsupport::NodeQuery::findFirst<eng::Sprite>(wait_);
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->getColor(), eng::Color3B(200, 200, 200));
    EXPECT_FLOAT_EQ(spinner->getPositionX(), 480.0f);
    EXPECT_FLOAT_EQ(spinner->getPositionY(), 320.0f);
}

TEST_F(GameWaitAnimateTest, BlocksEveryScreenIncludingThoseShownAfterIt) {
    TestScreen* before = addScreen(0, false);
    before->showUI();
    open();
    TestScreen* after = addScreen(0, false);
    after->showUI();  // registered after the wait layer, at the screens' priority
    touch.tap(eng::Point(480.0f, 320.0f));
    touch.tap(eng::Point(10.0f, 10.0f));
    EXPECT_EQ(before->presses, 0);
    EXPECT_EQ(after->presses, 0);
    // Not even the start of a touch may arrive, so the layer must be asked before a screen
    // registered later.
    EXPECT_EQ(after->began, 0);

    close();
    touch.tap(eng::Point(480.0f, 320.0f));
    // The same tap now works, which shows that the layer and not the position blocked it. The
    // screen shown last takes it, and the one beneath still counts 0.
    EXPECT_EQ(after->presses, 1);

    // Opened again later, it is still in front.
    open();
    // The later screen was registered before this second opening, so both orders are covered.
    touch.tap(eng::Point(480.0f, 320.0f));
    EXPECT_EQ(after->presses, 1);
    EXPECT_EQ(before->presses, 0);
}

}  // namespace
}  // namespace commonui
