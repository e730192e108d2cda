/*
 * Checks the toast queue: texts sent as FLOAT_MESSAGE wait in one list, appear 0.8 s apart and are
 * kept in a second list while they are on screen. The tests advance time themselves with step()
 * and run(), so the moments of appearance can be compared with exact values. Bubbles are found by
 * their text or by their range of tags, which gives a count independent of the view's own lists.
 * Other tests cover wrapping, placement through the notification type, and pushing a bubble
 * upwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Game/CommonUI/Dialogs/HFloatMessageMediator.h"
#include "Game/CommonUI/Dialogs/HFloatMessageView.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/text/LabelTTF.h"
#include "facade/Facade.h"
#include "game/CommonUI/ScreenFixture.h"
#include "support/LabelQuery.h"
#include "support/ScreenPicture.h"

namespace commonui {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The toast view and its mediator as start-up makes them.
class GameFloatMessageTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        view_ = addScreenWithMediator<HFloatMessageView, HFloatMessageMediator>(0);
    }

    void send(const std::string& text, const std::string& type = "") {
        // The text is converted to eng::Ref* first, so the pointer handed over is that of the Ref
        // base. The type carries an optional position such as "100 200".
        mvc::Facade::getInstance()->sendNotification("FLOAT_MESSAGE",
                                                     static_cast<eng::Ref*>(eng::String::create(text)), type);
    }
    // The bubble showing the text; null when it is not on screen.
    eng::Node* toast(const std::string& text) const {
        eng::Node* label = testsupport::LabelQuery::findByText(view_, text);
        // The label sits directly inside its bubble, so the parent is the node that moves and
        // carries the tag.
        return label ? label->getParent() : nullptr;
    }
    // Bubbles on screen (children with a toast tag).
    int toastsOnScreen() const {
        int n = 0;
        for (int tag = HFloatMessageView::kFirstToastTag;
             tag < HFloatMessageView::kFirstToastTag + HFloatMessageView::kToastCount; ++tag)
            if (view_->getChildByTag(tag)) ++n;
        return n;
    }

    HFloatMessageView* view_ = nullptr;
};

TEST_F(GameFloatMessageTest, BurstIsShownOneEveryIntervalAndTheShownListFollowsTheScreen) {
    const std::vector<std::string> texts = {"first", "second", "third", "fourth", "fifth"};
    // All five are sent before any time passes. The first is shown at once and the others wait,
    // the last until about 3.2 s.
    for (const std::string& t : texts) send(t);
    EXPECT_TRUE(view_->isShowUI());
    EXPECT_EQ(view_->getZOrder(), HFloatMessageView::kViewZOrder);

    std::map<std::string, float> appeared;
    float now = 0.0f;
    // Runs for about 6 s, long enough for the fifth toast to appear at 3.2 s and leave again. The
    // checks come before the step, so the first toast is seen at time 0.
    for (int frame = 0; frame <= 6 * 60; ++frame) {
        for (const std::string& t : texts) {
            eng::Node* bubble = toast(t);
            // Only the first sighting counts, because a bubble is in the centre just when it
            // starts and moves afterwards.
            if (bubble && !appeared.count(t)) {
                appeared[t] = now;
                EXPECT_FLOAT_EQ(bubble->getPositionX(), 480.0f) << t;
                EXPECT_FLOAT_EQ(bubble->getPositionY(), 320.0f) << t << " starts in the centre";
            }
        }
        ASSERT_LE(toastsOnScreen(), 3);
        ASSERT_EQ(static_cast<int>(view_->getFMessage()->count()), toastsOnScreen()) << "at " << now;
        // Frame 90 is 1.5 s in, after the second text at 0.8 s and before the third at 1.6 s.
        if (frame == 90) testsupport::ScreenPicture::save("burst");
        step(kFrame);
        now += kFrame;
    }
    ASSERT_EQ(appeared.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_NEAR(appeared[texts[i]], 0.8f * static_cast<float>(i), 1.5f * kFrame) << texts[i];
    EXPECT_EQ(toastsOnScreen(), 0);
    EXPECT_EQ(view_->getFMessage()->count(), 0u);
    EXPECT_EQ(view_->getConMessage()->count(), 0u);

    // After the burst a new text starts at once with the first tag.
    send("later");
    ASSERT_NE(toast("later"), nullptr);
    EXPECT_EQ(toast("later")->getTag(), HFloatMessageView::kFirstToastTag);
}

TEST_F(GameFloatMessageTest, QueueRestartsWhenItsChainWasStopped) {
    send("one");
    step(kFrame);
    send("two");
    // Together with the frame above about 0.32 s have passed, less than the 0.8 s interval, so
    // "two" must still be waiting.
    run(0.3f);
    EXPECT_EQ(toast("two"), nullptr);
    // A cleanup stops the view's actions and with them the 0.8 s chain.
    view_->stopAllActions();
    send("three");
    EXPECT_NE(toast("two"), nullptr) << "the waiting text is shown at once";
    // Two labels with this text belong to the one bubble that is already there; showing "one"
    // again would raise the number.
    EXPECT_EQ(testsupport::LabelQuery::findAllByText(view_, "one").size(), 2u) << "one is not shown again";
    run(0.85f);
    EXPECT_NE(toast("three"), nullptr);
    run(3.0f);
    EXPECT_EQ(view_->getConMessage()->count(), 0u);
}

TEST_F(GameFloatMessageTest, TextsWrapAtAFixedWidth) {
    // 40 three-byte characters: 120 bytes.
    std::string longText;
    for (int i = 0; i < 40; ++i) longText += "\xE3\x81\x82";
    for (const std::string& text : {std::string("short"), longText}) {
        send(text);
        eng::Node* label = testsupport::LabelQuery::findByText(view_, text);
        ASSERT_NE(label, nullptr);
        auto* ttf = testsupport::LabelQuery::labelOf(label);
        EXPECT_FLOAT_EQ(ttf->getDimensions().width, 32.0f * HFloatMessageView::kToastLineCharacters);
        EXPECT_LE(ttf->getContentSize().width, 32.0f * HFloatMessageView::kToastLineCharacters);
        // Longer than the 0.8 s interval, so the next text is shown as soon as it is sent. The
        // long text is still on screen after it, which the height check relies on.
        run(1.0f);
    }
    auto* ttf = testsupport::LabelQuery::labelOf(testsupport::LabelQuery::findByText(view_, longText));
    ASSERT_NE(ttf, nullptr);
    EXPECT_GT(ttf->getContentSize().height, 2.0f * 32.0f) << "the long text takes several lines";
}

TEST_F(GameFloatMessageTest, TypeWithTwoNumbersPlacesTheToast) {
    struct Case {
        const char* type;
        eng::Point at;
    };
    // Two finite numbers give the position. An empty type, a single number, "nan" or words fall
    // back to the centre.
    const std::vector<Case> cases = {
        {"100 200", eng::Point(100.0f, 200.0f)},
        {"12.5 40.25", eng::Point(12.5f, 40.25f)},
        {"", eng::Point(480.0f, 320.0f)},
        {"7", eng::Point(480.0f, 320.0f)},
        {"nan nan", eng::Point(480.0f, 320.0f)},
        {"x y", eng::Point(480.0f, 320.0f)},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The running number keeps the texts apart, as the bubble of the previous case may still
        // be on screen when the next one is looked up.
        const std::string text = "placed " + std::to_string(i++);
        send(text, c.type);
        eng::Node* bubble = toast(text);
        ASSERT_NE(bubble, nullptr);
        EXPECT_FLOAT_EQ(bubble->getPositionX(), c.at.x);
        EXPECT_FLOAT_EQ(bubble->getPositionY(), c.at.y);
        run(0.9f);
    }
}

TEST_F(GameFloatMessageTest, NoTextQueuesNothing) {
    mvc::Facade::getInstance()->sendNotification("FLOAT_MESSAGE", nullptr, "");
    // An array is a valid Ref but not a text, so the mediator has to check the type of the body
    // and not just for null.
    mvc::Facade::getInstance()->sendNotification("FLOAT_MESSAGE", static_cast<eng::Ref*>(eng::Array::create()), "");
    EXPECT_EQ(view_->getConMessage()->count(), 0u);
    EXPECT_EQ(toastsOnScreen(), 0);
}

TEST_F(GameFloatMessageTest, PushedToastGlidesOffAndAHigherOneIsLeftAlone) {
    send("pushed");
    eng::Node* bubble = toast("pushed");
    ASSERT_NE(bubble, nullptr);
    view_->resetrunAction(bubble, 2);
    // After 0.1 s and one frame the bubble must be about 80 points above its start, at 400 with a
    // tolerance of 4. A further 100/230 s, about 0.43 s, later it must be gone.
    run(0.1f + kFrame);
    EXPECT_NEAR(bubble->getPositionY(), 320.0f + 80.0f, 4.0f);
    run(100.0f / 230.0f);
    EXPECT_EQ(toast("pushed"), nullptr);
    step(kFrame);
    EXPECT_EQ(view_->getFMessage()->count(), 0u) << "the removed toast left the shown list";

    run(1.0f);
    send("high");
    eng::Node* high = toast("high");
    ASSERT_NE(high, nullptr);
    // Already 50 points up, at 370, before it is pushed. The check below allows it to rise further
    // but not to sink.
    high->setPositionY(320.0f + 50.0f);
    view_->resetrunAction(high, 1);
    step(kFrame);
    EXPECT_GE(high->getPositionY(), 370.0f) << "not pulled back down";
}

}  // namespace
}  // namespace commonui
