#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Game/Model/Objects/Hero.h"
#include "Game/Teach/HTipTeachLayer.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/UserDefault.h"
#include "facade/Facade.h"
#include "game/Teach/TipSupport.h"
#include "game/View/Hall/CampaignFixture.h"
#include "support/LabelQuery.h"
#include "support/ScreenPicture.h"

namespace {

using testsupport::LabelQuery;
using testsupport::MessageBuilder;
using Frames = std::vector<std::string>;

class GameTipTeach : public campaign::CampaignFixture {
protected:
    void SetUp() override {
        CampaignFixture::SetUp();
        ASSERT_TRUE(tipteach::addTexts());
        testsupport::ScreenPicture::begin();
        picture("Teach_xinshoumeizi_1.png", 180, 300, 0xd09080);
        picture("Teach_xsjc_10.png", 380, 180, 0xf4f0e0);
        picture("Teach_xinshoujiantou.png", 50, 70, 0xe04020);
        setActorDBID(12);
        screen_ = addScreen(0, true);
        screen_->setVisible(true);
        screen_->showUI();
    }

    static void setActorDBID(int id) {
        unsigned char* record = Hero::getInstance()->getProperty();
        std::memcpy(record + 4, &id, sizeof id);
    }
    static std::string flagRequest(std::uint32_t value) {
        return MessageBuilder::message(5, 5).u16(4336).u32(value).bytes();
    }
    static HTipTeachLayer* tipOn(eng::Node* node) {
        return dynamic_cast<HTipTeachLayer*>(node->getChildByTag(HTipTeachLayer::kTag));
    }
    // The text the tip shows now.
    static std::string shownText(HTipTeachLayer* tip) {
        eng::Node* label = tip->getChildByTag(HTipTeachLayer::kTextTag);
        std::string text;
        if (label)
            for (const std::string& piece : LabelQuery::allTexts(label))
                text += piece;
        return text;
    }
    void tapAnywhere() {
        touch.tap(eng::Point(700, 500));
        run(0.05f);
    }
    static std::uint32_t storedUnder(const std::string& key) {
        return static_cast<std::uint32_t>(eng::UserDefault::getInstance()->getIntegerForKey(key.c_str(), 0));
    }

    commonui::TestScreen* screen_ = nullptr;
};

// The character sheet's tip: three texts, three arrow states (the last flipped), the fourth tap closes it.
TEST_F(GameTipTeach, EachTapShowsTheNextTextWithItsArrowAndTheTapAfterTheLastClosesTheTip) {
    Hero::getInstance()->setPropNum(86, 0x0106);
    HTipTeachLayer* tip = HTipTeachLayer::createTipsLayer(screen_, 8, 10130, 10132, 10131, 0);
    ASSERT_NE(tip, nullptr);
    tip->addJianTou(HJianTouState(255, 120), HJianTouState(400, 560), HJianTouState(550, 440, true),
                    HJianTouState());
    EXPECT_EQ(tipOn(screen_), tip);
    EXPECT_EQ(tip->getZOrder(), 100);
    EXPECT_EQ(tip->getTeachTepID(), 8);
    EXPECT_TRUE(tip->isModeDialog());
    ASSERT_NE(tip->getChildByTag(HTipTeachLayer::kGirlTag), nullptr);
    ASSERT_NE(tip->getChildByTag(HTipTeachLayer::kBubbleTag), nullptr);
    // The bubble stands to the right of the girl: (288 + (180 + 380) / 2, 320 - 60).
    EXPECT_EQ(tip->getChildByTag(HTipTeachLayer::kBubbleTag)->getPosition(), eng::Point(568, 260));

    struct Step {
        std::string text;
        eng::Point arrow;
        bool flipped;
    };
    const std::vector<Step> steps = {{tipteach::text(10130), eng::Point(255, 120), false},
                                     {tipteach::text(10132), eng::Point(400, 560), false},
                                     {tipteach::text(10131), eng::Point(550, 440), true}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(tipOn(screen_), tip);
        EXPECT_EQ(shownText(tip), steps[i].text);
        auto* arrow = dynamic_cast<eng::Sprite*>(tip->getChildByTag(HTipTeachLayer::kArrowTag));
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->getPosition(), steps[i].arrow);
        EXPECT_EQ(arrow->isFlipY(), steps[i].flipped);
        // A quarter of a second into its bounce the arrow has moved up, or down when flipped, and not
        // sideways.
        run(0.25f);
        EXPECT_FLOAT_EQ(arrow->getPositionX(), steps[i].arrow.x);
        if (steps[i].flipped)
            EXPECT_LT(arrow->getPositionY(), steps[i].arrow.y);
        else
            EXPECT_GT(arrow->getPositionY(), steps[i].arrow.y);
        testsupport::ScreenPicture::save("text-" + std::to_string(i + 1));
        // The next state is drawn at the tap itself.
        touch.tap(eng::Point(700, 500));
    }
    run(0.05f);
    EXPECT_EQ(tipOn(screen_), nullptr);
    // Bit 16 stored; the report carries it with the current milestone (6) and no other bit of property 86.
    EXPECT_EQ(storedUnder("12TeachID"), 0x10000u);
    EXPECT_EQ(sent(1), (Frames{flagRequest(0x10006)}));
    // The taps never reached the screen below.
    EXPECT_EQ(screen_->presses, 0);
    EXPECT_TRUE(nothingSent());
}

// The bit of a tip and what is stored and reported when it closes, for the stored integer before.
TEST_F(GameTipTeach, ClosingSetsTheTipsBitKeepsTheOthersAndReportsThemWithTheMilestone) {
    struct Case {
        int tip;
        std::uint32_t before;
        int milestone;  // property 86
        std::uint32_t stored;
        std::uint32_t reported;
    };
    const std::vector<Case> cases = {
        {9, 0x200, 0, 0x20200, 0x20200},
        {1, 0x400, 0x0203, 0x600, 0x603},
        {18, 0, 0xFF, 0x4000000, 0x40000FF},
        // Bit 31 is the last bit: tip 23 owns it, and every tip beyond shares it.
        {23, 0x200, 16, 0x80000200u, 0x80000210u},
        {40, 0, 1, 0x80000000u, 0x80000001u},
        // A stored low byte is not a milestone: the report takes the hero's.
        {12, 0xFF, 9, 0x1000FF, 0x100009},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        eng::UserDefault::getInstance()->setIntegerForKey("12TeachID", static_cast<int>(c.before));
        Hero::getInstance()->setPropNum(86, c.milestone);
        EXPECT_FALSE(HTipTeachLayer::isSeen(c.tip));
        HTipTeachLayer* tip = HTipTeachLayer::createTipsLayer(screen_, c.tip, 10121, 0);
        ASSERT_NE(tip, nullptr);
        tapAnywhere();
        EXPECT_EQ(tipOn(screen_), nullptr);
        EXPECT_EQ(storedUnder("12TeachID"), c.stored);
        EXPECT_EQ(sent(1), (Frames{flagRequest(c.reported)}));
        EXPECT_TRUE(HTipTeachLayer::isSeen(c.tip));
        EXPECT_EQ(HTipTeachLayer::createTipsLayer(screen_, c.tip, 10121, 0), nullptr);
    }
    EXPECT_TRUE(nothingSent());
}

TEST_F(GameTipTeach, ASeenTipIsNotCreatedAgainAfterARestartAndHeroesKeepTheirOwnBits) {
    // Bit 9 set: tip 1 was seen, tip 2 was not.
    eng::UserDefault::getInstance()->setIntegerForKey("12TeachID", 0x200);
    EXPECT_EQ(HTipTeachLayer::createTipsLayer(screen_, 1, 10121, 10122, 0), nullptr);
    ASSERT_NE(HTipTeachLayer::createTipsLayer(screen_, 2, 10124, 0), nullptr);
    tapAnywhere();
    EXPECT_EQ(sent(1), (Frames{flagRequest(0x600)}));

    // Another hero on the device sees both tips; closing one touches only that hero's key.
    setActorDBID(13);
    EXPECT_EQ(HTipTeachLayer::storedKey(), "13TeachID");
    ASSERT_NE(HTipTeachLayer::createTipsLayer(screen_, 2, 10124, 0), nullptr);
    tapAnywhere();
    EXPECT_EQ(sent(1), (Frames{flagRequest(0x400)}));
    EXPECT_EQ(storedUnder("13TeachID"), 0x400u);
    EXPECT_EQ(storedUnder("12TeachID"), 0x600u);
    EXPECT_TRUE(nothingSent());

    // A new run of the program over the same writable folder: the settings are read from the file again.
    eng::UserDefault::destroyInstance();
    EXPECT_EQ(HTipTeachLayer::createTipsLayer(screen_, 2, 10124, 0), nullptr);
    ASSERT_NE(HTipTeachLayer::createTipsLayer(screen_, 1, 10121, 0), nullptr);
    tipOn(screen_)->removeFromParentAndCleanup(true);
    setActorDBID(12);
    EXPECT_EQ(storedUnder("12TeachID"), 0x600u);
    EXPECT_EQ(HTipTeachLayer::createTipsLayer(screen_, 1, 10121, 0), nullptr);
    EXPECT_EQ(HTipTeachLayer::createTipsLayer(screen_, 2, 10124, 0), nullptr);
    EXPECT_NE(HTipTeachLayer::createTipsLayer(screen_, 3, 10123, 0), nullptr);
}

TEST_F(GameTipTeach, TheTipTakesEveryTouchBeforeTheScreenUnderItEvenOneThatRegistersLater) {
    HTipTeachLayer* tip = HTipTeachLayer::createTipsLayer(screen_, 7, 10128, 10129, 0);
    ASSERT_NE(tip, nullptr);
    // No arrow was asked for.
    EXPECT_EQ(tip->getChildByTag(HTipTeachLayer::kArrowTag), nullptr);
    screen_->resetTouchOrder();
    testsupport::ScreenPicture::save("over-a-button");
    // On the screen's button: the first tap shows the second text, the second closes the tip.
    touch.tap(screen_->buttonAt);
    run(0.05f);
    EXPECT_EQ(shownText(tip), tipteach::text(10129));
    touch.tap(screen_->buttonAt);
    run(0.05f);
    EXPECT_EQ(tipOn(screen_), nullptr);
    EXPECT_EQ(screen_->presses, 0);
    // Then the button works.
    touch.tap(screen_->buttonAt);
    run(0.05f);
    EXPECT_EQ(screen_->presses, 1);
}

TEST_F(GameTipTeach, ATipWithoutTextsOrWithoutASocketStillClosesOnTheFirstTapAndIsStored) {
    // A first text id of 0: no texts, an empty label; one tap closes it.
    HTipTeachLayer* tip = HTipTeachLayer::createTipsLayer(screen_, 10, 0, 10134, 0);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getStringArray()->count(), 0u);
    EXPECT_EQ(shownText(tip), "");
    tapAnywhere();
    EXPECT_EQ(tipOn(screen_), nullptr);
    EXPECT_EQ(sent(1), (Frames{flagRequest(0x40000)}));

    // A text id with no record shows an empty text and still counts as a text.
    tip = HTipTeachLayer::createTipsLayer(screen_, 11, 99999, 10135, 0);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(shownText(tip), "");
    tapAnywhere();
    EXPECT_EQ(shownText(tip), tipteach::text(10135));

    // Without the socket proxy the closing is stored and nothing is reported.
    mvc::Facade::getInstance()->removeProxy(HSocketProxy::NAME);
    tapAnywhere();
    EXPECT_EQ(tipOn(screen_), nullptr);
    EXPECT_EQ(storedUnder("12TeachID"), 0xC0000u);
    mvc::Facade::getInstance()->registerProxy(proxy_);
    EXPECT_TRUE(nothingSent());
    // No node: no tip.
    EXPECT_EQ(HTipTeachLayer::createTipsLayer(nullptr, 12, 10136, 0), nullptr);
}

}  // namespace
