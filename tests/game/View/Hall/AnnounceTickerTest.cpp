#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Game/CommonUI/Views/HScrollView.h"
#include "Game/Model/Social/HAnnounceInfo.h"
#include "Game/View/Hall/HAnnouceMessageLayer.h"
#include "Game/View/Hall/HAnnouceMessageMediator.h"
#include "engine/base/Array.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/text/LabelTTF.h"
#include "facade/Facade.h"
#include "game/View/Hall/HallFixture.h"
#include "support/FrameStepper.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/ScreenPicture.h"

using testsupport::LabelQuery;
using testsupport::NodeQuery;

namespace {

class GameAnnounceTicker : public HallFixture {
protected:
    void SetUp() override {
        HallFixture::SetUp();
        if (HasFatalFailure()) return;
        writePicture(pictures() + "/GameHall_tishidi.png", 720, 50, 90);
        ticker_ = addScreenWithMediator<HAnnouceMessageLayer, HAnnouceMessageMediator>(10);
    }
    void TearDown() override {
        ticker_->removeUI();
        delete mvc::Facade::getInstance()->removeMediator(HAnnouceMessageMediator::NAME);
        HallFixture::TearDown();
    }

    static HAnnounceInfo* plain(int id, const std::string& text, int repeat = 1, int interval = 0) {
        HAnnounceInfo* info = HAnnounceInfo::create();
        info->setID(id);
        info->setContent(text);
        info->setRepeatCount(repeat);
        info->setInterval(interval);
        return info;
    }
    static void announce(HAnnounceInfo* info) {
        mvc::Facade::getInstance()->sendNotification("SHOW_ANNOUNCEMENT", info);
    }
    // The text of the label that scrolls now ("" when none).
    std::string shown() const {
        eng::Node* label = ticker_->getLabel();
        if (!label) return "";
        if (auto* ttf = dynamic_cast<eng::LabelTTF*>(label)) return ttf->getString();
        std::string all;
        for (const std::string& t : LabelQuery::allTexts(label)) all += t;
        return all;
    }
    // Steps of a quarter second for long stretches.
    static void wait(float seconds) { testsupport::FrameStepper(0.25f).seconds(seconds); }
    std::size_t queued() const {
        return ticker_->getAnnounceQueue() ? ticker_->getAnnounceQueue()->count() : 0;
    }

    HAnnouceMessageLayer* ticker_ = nullptr;
};

TEST_F(GameAnnounceTicker, AnnouncementScrollsOnceAcrossTheStrip) {
    announce(plain(1, "A rare card was drawn"));
    ASSERT_EQ("A rare card was drawn", shown());
    EXPECT_TRUE(ticker_->isShowUI());
    EXPECT_EQ(HAnnouceMessageLayer::kZOrder, ticker_->getZOrder());
    eng::Node* frame = ticker_->getChildByTag(HAnnouceMessageLayer::kFrameTag);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(NodeQuery::isEffectivelyVisible(ticker_->getScrollView()));
    // The strip: centred 60 points right of the window's centre, 32 below its top; the view leaves 60
    // points on the left and 10 on the right of the frame.
    EXPECT_FLOAT_EQ(540.0f, frame->getPosition().x);
    EXPECT_FLOAT_EQ(608.0f, frame->getPosition().y);
    EXPECT_FLOAT_EQ(650.0f, ticker_->getScrollView()->getViewSize().width);

    eng::Node* label = ticker_->getLabel();
    const float width = label->getContentSize().width;
    EXPECT_FLOAT_EQ(650.0f, label->getPosition().x);
    run(1.0f);
    EXPECT_NEAR(650.0f - 128.0f, label->getPosition().x, 3.0f);
    run(2.0f);
    testsupport::ScreenPicture::save("ticker");

    // One pass takes (650 + width) / 128 seconds; then the strip hides and nothing is left.
    run((650.0f + width) / 128.0f - 3.0f + 0.1f);
    EXPECT_FALSE(ticker_->isScrolling());
    EXPECT_EQ(ticker_->getLabel(), nullptr);
    EXPECT_EQ(ticker_->getlastAnnounce(), nullptr);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(0u, queued());
    wait(5.0f);
    EXPECT_EQ("", shown());
}

TEST_F(GameAnnounceTicker, StripTakesNoTouches) {
    commonui::TestScreen* below = addScreen(0, false);
    below->buttonAt = eng::Point(560.0f, 608.0f);
    below->showUI();
    announce(plain(1, "Over the button"));
    ASSERT_TRUE(ticker_->isScrolling());
    touch.tap(eng::Point(560.0f, 608.0f));
    EXPECT_EQ(1, below->presses);
}

TEST_F(GameAnnounceTicker, NewAnnouncementsWaitForThePassAndGoBeforeRepeats) {
    announce(plain(1, "First", 2, 5));
    ASSERT_EQ("First", shown());
    // Arriving while it scrolls, they wait.
    announce(plain(2, "Second"));
    announce(plain(3, "Third"));
    EXPECT_EQ("First", shown());
    EXPECT_EQ(2u, queued());

    std::vector<std::string> passes;
    std::string last = "First";
    testsupport::FrameStepper stepper(0.25f);
    auto watch = [&](float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.25f) {
            stepper.frames(1);
            const std::string now = shown();
            if (!now.empty() && now != last) passes.push_back(now);
            last = now;
        }
    };
    watch(60.0f);
    // The waiting ones in their order, then the repeat after its interval; never two at once.
    EXPECT_EQ((std::vector<std::string>{"Second", "Third", "First"}), passes);

    // A new one goes before a repeat already waiting.
    passes.clear();
    last.clear();
    announce(plain(4, "Again", 2, 30));
    watch(20.0f);
    announce(plain(5, "Newest"));
    watch(40.0f);
    EXPECT_EQ((std::vector<std::string>{"Again", "Newest", "Again"}), passes);
}

TEST_F(GameAnnounceTicker, RepeatsScrollAboutTheirIntervalApart) {
    announce(plain(7, "Thrice", 3, 60));
    std::vector<double> starts;
    bool was = false;
    testsupport::FrameStepper stepper(0.25f);
    for (int i = 0; i < 4 * 240; ++i) {
        const bool now = ticker_->getLabel() != nullptr;
        if (now && !was) starts.push_back(stepper.elapsed());
        was = now;
        stepper.frames(1);
    }
    ASSERT_EQ(3u, starts.size());
    for (std::size_t i = 1; i < starts.size(); ++i) {
        const double gap = starts[i] - starts[i - 1];
        // A pass of a few seconds, then the interval counted in whole seconds.
        EXPECT_GT(gap, 60.0);
        EXPECT_LT(gap, 75.0);
    }
    EXPECT_EQ(0u, queued());
    EXPECT_EQ(ticker_->getlastAnnounce(), nullptr);
}

TEST_F(GameAnnounceTicker, SameIdAgainUpdatesOrWithdrawsTheQueuedOne) {
    announce(plain(1, "Scrolling"));
    announce(plain(2, "Waiting"));
    ASSERT_EQ(1u, queued());
    // Sent again with repeats: the queued one takes the new text.
    announce(plain(2, "Waiting, changed", 2));
    ASSERT_EQ(1u, queued());
    auto* waiting = static_cast<HAnnounceInfo*>(ticker_->getAnnounceQueue()->objectAtIndex(0));
    EXPECT_EQ("Waiting, changed", waiting->getContent()->str());
    EXPECT_EQ(2, waiting->getRepeatCount());
    // Sent again with no repeats: withdrawn.
    announce(plain(2, "", 0));
    EXPECT_EQ(0u, queued());
    wait(30.0f);
    EXPECT_EQ("", shown());
    EXPECT_EQ(ticker_->getlastAnnounce(), nullptr);
}

TEST_F(GameAnnounceTicker, EmptyContentGivesNoPass) {
    announce(plain(1, ""));
    EXPECT_EQ(ticker_->getLabel(), nullptr);
    EXPECT_FALSE(ticker_->isScrolling());
    EXPECT_EQ(ticker_->getlastAnnounce(), nullptr);
    EXPECT_FALSE(ticker_->getChildByTag(HAnnouceMessageLayer::kFrameTag)->isVisible());
    // The ticker is idle: the next one scrolls at once.
    announce(plain(2, "Next"));
    EXPECT_EQ("Next", shown());
    // No announcement at all only shows the layer.
    announce(nullptr);
    EXPECT_EQ("Next", shown());
}

TEST_F(GameAnnounceTicker, PlayerTextsNeverBecomeMarkup) {
    const std::string name = "<font color=\"#00ff00\" size=\"96\">Boss</font>";
    HAnnounceInfo* pull = HAnnounceInfo::create();
    pull->setID(9);
    pull->setRepeatCount(1);
    pull->setMarkupFromTemplate("<font color=\"#ffcc00\">%s</font><font color=\"#ffffff\"> drew </font>"
                                "<font color=\"#ff0000\">%s</font>",
                                {name, "Dragon & Co"});
    EXPECT_TRUE(pull->isMarkup());
    announce(pull);
    eng::Node* label = ticker_->getLabel();
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(nullptr, dynamic_cast<eng::LabelTTF*>(label)) << "a server template is laid out as markup";
    std::vector<std::string> texts = LabelQuery::allTexts(label);
    ASSERT_EQ(3u, texts.size());
    // The player's name shows as the characters typed, in the template's colour and size.
    EXPECT_EQ(name, texts[0]);
    EXPECT_EQ(" drew ", texts[1]);
    EXPECT_EQ("Dragon & Co", texts[2]);
    eng::LabelTTF* nameLabel = LabelQuery::findLabel(label, name);
    ASSERT_NE(nameLabel, nullptr);
    EXPECT_EQ(eng::Color3B(255, 204, 0), nameLabel->getColor());
    EXPECT_FLOAT_EQ(26.0f, nameLabel->getFontSize());
    run(5.0f);
    testsupport::ScreenPicture::save("markup");

    // A custom text that looks like markup is shown as written, in the plain label.
    wait(20.0f);
    announce(plain(10, "<font color=\"#ff0000\">Free gold</font>"));
    auto* custom = dynamic_cast<eng::LabelTTF*>(ticker_->getLabel());
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ("<font color=\"#ff0000\">Free gold</font>", custom->getString());

    EXPECT_EQ("a &lt;b&gt; &amp; &quot;c&quot; &apos;d&apos;", HAnnounceInfo::escapeMarkup("a <b> & \"c\" 'd'"));
    EXPECT_EQ("a\tb\x7f", HAnnounceInfo::escapeMarkup("a\tb\x7f"));
    // Extra placeholders stay empty; extra texts are dropped; a "%s" inside a player text stays text.
    HAnnounceInfo* filled = HAnnounceInfo::create();
    filled->setMarkupFromTemplate("%s-%s-%s", {"x%s", "y"});
    EXPECT_EQ("x%s-y-", filled->getContent()->str());
}

TEST_F(GameAnnounceTicker, ServerCountsAtTheEndsOfIntNeitherWrapNorStall) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // A second off the wait time, whatever its size.
    struct Case {
        int wait;
        int after;
    };
    const Case cases[] = {
        {kMax, kMax - 1}, {16777217, 16777216}, {5, 4}, {kMin + 1, kMin}, {kMin, kMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        HAnnounceInfo* info = plain(20, "Waiting");
        eng::ScopedRetain keep(info);
        info->setWaitTime(c.wait);
        eng::Array* queue = eng::Array::create();
        queue->addObject(info);
        ticker_->setAnnounceQueue(queue);
        ticker_->OnUpdateTime(1.0f);
        EXPECT_EQ(c.after, info->getWaitTime());
        ticker_->removeUI();
    }

    // A repeat whose interval is the largest int waits, rather than wrapping round to the front.
    announce(plain(21, "Once a lifetime", 2, kMax));
    ASSERT_EQ("Once a lifetime", shown());
    wait(30.0f);
    EXPECT_EQ("", shown());
    ASSERT_EQ(1u, queued());
    EXPECT_GT(static_cast<HAnnounceInfo*>(ticker_->getAnnounceQueue()->objectAtIndex(0))->getWaitTime(),
              kMax - 60);

    // The lowest repeat count ends its one pass without wrapping round to the highest.
    ticker_->removeUI();
    HAnnounceInfo* lowest = plain(22, "Lowest count", kMin, 5);
    eng::ScopedRetain keep(lowest);
    announce(lowest);
    ASSERT_EQ("Lowest count", shown());
    wait(30.0f);
    EXPECT_EQ("", shown());
    EXPECT_EQ(0u, queued());
    EXPECT_EQ(kMin, lowest->getRepeatCount());
}

TEST_F(GameAnnounceTicker, RemovingTheTickerForgetsEverything) {
    announce(plain(1, "One", 3, 10));
    announce(plain(2, "Two"));
    ticker_->removeUI();
    EXPECT_EQ(ticker_->getAnnounceQueue(), nullptr);
    EXPECT_EQ(ticker_->getlastAnnounce(), nullptr);
    EXPECT_EQ(ticker_->getLabel(), nullptr);
    EXPECT_FALSE(ticker_->isScrolling());
    wait(20.0f);
    // Shown again from scratch.
    announce(plain(3, "Three"));
    EXPECT_EQ("Three", shown());
    EXPECT_NE(ticker_->getChildByTag(HAnnouceMessageLayer::kFrameTag), nullptr);
}

}  // namespace
