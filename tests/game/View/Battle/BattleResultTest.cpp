/*
 * Drives the battle result screens with the notifications a battle sends, then checks what the
 * player sees and what the client sends to the server. The fixture prepares a connected client, a
 * hero with two scores and a small reputation table, so the expected figures can be worked out by
 * hand. A test joins a battle of some type, sends a result and a prize or a flip offer, and reads
 * the layer that join returned. The hero's battle type is shared state: mediators react to a
 * notification only while it matches their kind. Requests are read from seen_ onward.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Config/Core/CDataCenter.h"
#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Battle/Battle.h"
#include "Game/Model/Battle/HBattleProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/Teach/TeachManager.h"
#include "Game/View/Battle/HBattleResultLayer.h"
#include "Game/View/Battle/HBattleResultMediator.h"
#include "Game/View/Cards/HCardSprite.h"
#include "Game/View/Rooms/HAbstractRoomMediator.h"
#include "Game/View/Rooms/H2V2PVPQuickLayer.h"
#include "Game/View/Rooms/HPVPRoomLayer.h"
#include "Game/View/Shop/HGameOnlinePrizeLayer.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/ProgressTimer.h"
#include "facade/Facade.h"
#include "game/View/Cards/CardFixture.h"
#include "net/ConnectedProxy.h"
#include "support/FixtureGameServer.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/ScreenPicture.h"
#include "support/SentRequests.h"
#include "support/TestGameApp.h"

namespace cardtest {
namespace {

using testsupport::FixtureGameServer;
using testsupport::LabelQuery;

// Reputation levels: 1 needs 100, 2 needs 300, 3 needs 600 (the top), 5 and 6 both 1000 (a level of no size).
const char* const kLevels =
    "DELETE FROM Reputation;"
    "INSERT INTO Reputation (Reputation_creditLevel, Reputation_needCredit) VALUES "
    "('1', '100'), ('2', '300'), ('3', '600'), ('5', '1000'), ('6', '1000');";

// Notification bodies are positional lists, so the order of the numbers is their whole meaning. An
// empty list gives an empty body.
ArrayVO* values(const std::vector<int>& list) {
    ArrayVO* body = ArrayVO::create();
    for (int v : list) body->Add(v);
    return body;
}

// The prize record: exp 120, money 50, card, count 2, score 33, rate 50 %, score rate 0, match 1, credit
// type 1 for 9 points, 7 job points; race gains by type 11 to 21 from index 12.
std::vector<int> prize(int cardId) {
    // Index 2 holds the card id, 4 the score, 5 the rate and 10 the job points; tests overwrite
    // single entries by these positions. Twelve entries stand here, so the first race gain lands
    // at index 12. The gain of type t is at 12 + (t - 11): type 13 is at index 14 and reads 4.
    std::vector<int> record = {120, 50, cardId, 2, 33, 50, 0, 1, 1, 9, 7, 0};
    const int races[11] = {5, 3, 4, 6, 0, 0, 0, 0, 0, 0, 0};
    for (int gain : races) record.push_back(gain);
    record.push_back(0);
    return record;
}

class GameBattleResult : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        ASSERT_TRUE(execSql(kLevels));
        struct Picture {
            const char* name;
            int width, height;
            uint8_t grey;
        };
        for (const Picture& p : {Picture{"battle_ResultUI_Bg.jpg", 900, 600, 40},
                                 Picture{"battle_ResultUI_Pro1.png", 300, 30, 90},
                                 Picture{"battle_ResultUI_Pro2.png", 300, 30, 150},
                                 Picture{"battle_ResultUI_Ok_Btn.png", 120, 50, 120},
                                 Picture{"battle_ResultUI_Win.png", 200, 60, 160},
                                 Picture{"battle_ResultUI_Failed.png", 200, 60, 100},
                                 Picture{"battle_ResultUI_wofang.jpg", 40, 40, 120},
                                 Picture{"battle_ResultUI_difang.jpg", 40, 40, 60},
                                 Picture{"fanpai_box_close.png", 100, 100, 130}})
            writePicture(pictures() + "/" + p.name, p.width, p.height, p.grey);
        // Entries cached before the pictures were written are dropped, so that the new files are
        // found.
        eng::FileUtils::getInstance()->purgeCachedEntries();
        app_.reset(new testsupport::TestGameApp());
        proxy_ = new HSocketProxy();
        mvc::Facade::getInstance()->registerProxy(proxy_);
        server_.accept();
        server_.start();
        // The port is known only once the server accepts, and connect takes no address, so the
        // configuration has to be filled in between.
        HConfig::getInstance()->SetServerIP("127.0.0.1", server_.port());
        proxy_->connect();
        ASSERT_TRUE(testsupport::sent::pumpUntil([this] { app_->pump(); },
                                                 [this] { return server_.frameCount() >= 1; }));
        // The frame that arrived on connecting counts as seen. Without this the first sent() of a
        // test would return it in place of the request under test.
        seen_ = 1;

        Hero* hero = Hero::getInstance();
        // The value 1 is also the key of the Soldier row below, the hero's own job. Properties 46
        // and 47 are the two scores: 1500 is shown for match kind 1 and the 1v1 room, 900 for
        // match kind 2 and the 2v2 room.
        hero->setPropNum(34, 1);
        hero->setPropNum(46, 1500);
        hero->setPropNum(47, 900);
        CDataCenter* data = CDataCenter::GetInstance();
        data->clear();
        eng::Dictionary* rows = data->GetAndAllocate(1, hero->getActorDBID());
        // key: points, level. Soldier 150 at 1 (50 of 200); Mankind 700 at the top; Souls 100 at 1 (no
        // progress); race 13 40 at 0 (40 of 100); race 14 1200 at 5 (a level of no size).
        const int table[5][3] = {{1, 150, 1}, {11, 700, 3}, {12, 100, 1}, {13, 40, 0}, {14, 1200, 5}};
        // The rows nest two dictionaries with integer keys: the outer key is the reputation type,
        // the inner keys 0, 1 and 2 are type, points and level. Row 13 is therefore stored under
        // 13 as {13, 40, 0}.
        for (const auto& row : table) {
            eng::Dictionary* line = eng::Dictionary::create();
            for (int column = 0; column < 3; ++column)
                line->setObject(eng::Integer::create(row[column]), static_cast<intptr_t>(column));
            rows->setObject(line, static_cast<intptr_t>(row[0]));
        }
    }
    void TearDown() override {
        Hero* hero = Hero::getInstance();
        // Hero and the data centre are singletons that outlive the test, so what SetUp wrote is
        // put back here. Property 33 and the UID are not covered: a test that changes them has to
        // restore them itself.
        hero->setJionBattleType(0);
        for (int property : {34, 46, 47}) hero->setPropNum(property, 0);
        CDataCenter::GetInstance()->clear();
        mvc::Facade::destroyInstance();
        TeachManager::destroyInstance();
        HConfig::destroyInstance();
        app_.reset();
        CardFixture::TearDown();
    }

    // The type must be set before the mediator is made, because createForBattle takes no argument.
    // Type 0 yields the monster layer and type 2 the player layer. A new join removes the earlier
    // result screen, so a pointer from an earlier join must not be used afterwards.
    HBattleResultLayer* join(int joinType) {
        Hero::getInstance()->setJionBattleType(joinType);
        return HBattleResultMediator::createForBattle();
    }
    // The tests look at the screen right after this call without running a frame, so they count on
    // mediators handling the notification before it returns.
    static void send(const std::string& name, ArrayVO* body = nullptr) {
        mvc::Facade::getInstance()->sendNotification(name, body);
    }
    std::vector<std::string> sent(std::size_t count) { return testsupport::sent::since(server_, seen_, count); }
    // Success when nothing was sent since the last call: a marker request sent now is the next frame.
    ::testing::AssertionResult nothingSent() {
        return testsupport::sent::nothingBeforeMarker(proxy_, server_, seen_);
    }
    // Presses what is on screen at the node's centre.
    void tapOn(const eng::Node* node) {
        // The tap goes through the touch input at the node's drawn place instead of calling its
        // callback, so a test also fails when the item is not where it appears to be.
        const eng::Rect box = testsupport::NodeQuery::worldBoundingBox(node);
        touch.tap(eng::Point(box.origin.x + box.size.width / 2.0f, box.origin.y + box.size.height / 2.0f));
        app_->pump();
    }
    // Looks at direct children of the root node and skips other kinds of node there. The tests use
    // the count to show that a join replaces a screen and that BATTLE_OUT removes it.
    std::vector<HBattleResultLayer*> resultScreens() const {
        std::vector<HBattleResultLayer*> list;
        for (eng::Ref* object : *root()->getChildren())
            if (auto* screen = dynamic_cast<HBattleResultLayer*>(object)) list.push_back(screen);
        return list;
    }
    // Returns -1 when the bar has no progress timer. That is no possible percentage, so the
    // comparison fails with a clear value instead of passing as an empty bar.
    static float percentOf(eng::Node* bar) {
        auto* progress = dynamic_cast<eng::ProgressTimer*>(bar->getChildByTag(kBattleResultProgressTag));
        return progress ? progress->getPercentage() : -1.0f;
    }

    std::unique_ptr<testsupport::TestGameApp> app_;
    HSocketProxy* proxy_ = nullptr;
    FixtureGameServer server_;
    std::size_t seen_ = 0;
};

// Follows one monster battle from join to leaving: the screen stays hidden until the battle
// reports, shows the figures, reputation bars and won card, sends the skip on OK, and goes on
// BATTLE_OUT.
TEST_F(GameBattleResult, MonsterBattleShowsThePrizeAndOkSendsTheSkip) {
    HBattleResultLayer* screen = join(0);
    ASSERT_NE(dynamic_cast<HPVEBattlePrizeLayer*>(screen), nullptr);
    EXPECT_EQ(screen->getZOrder(), kBattleResultZOrder);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_NE(mvc::Facade::getInstance()->retrieveMediator(HBattleResultMediator::NAME), nullptr);
    // A detail card left open by the battle goes when the result shows.
    root()->addChild(HCardSprite::create(kCreature, false, false), kCardDetailZOrder, kRootTagCardDetail);

    send("BATTLE_START");
    send("BATTLE_RESULT", values({1}));
    send("BATTLE_PRIZE", values(prize(kCreature)));
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(root()->getChildByTag(kRootTagCardDetail), nullptr);
    // The two bonuses are derived from the rate of 50 %: 120 * 50 / 100 = 60 for experience and 50
    // * 50 / 100 = 25 for money. The other texts come straight from the record, the last one from
    // the card count of 2 and the card's name.
    for (const char* text : {"120", "50", "50%", "60", "25", "33", "#GetCard:2#Zhang"})
        EXPECT_NE(LabelQuery::findByText(screen, text), nullptr) << text;
    EXPECT_NE(screen->getChildByTag(kBattleResultBannerTag), nullptr);
    // The background covers the whole window (the battle's timer does not show at its edge) and the
    // banner lies whole on the screen.
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const eng::Rect screenRect(0, 0, win.width, win.height);
    eng::Node* background = screen->getChildByTag(kBattleResultBackgroundTag);
    ASSERT_NE(background, nullptr);
    const eng::Rect cover = testsupport::NodeQuery::worldBoundingBox(background);
    EXPECT_LE(cover.getMinX(), 0.0f);
    EXPECT_LE(cover.getMinY(), 0.0f);
    EXPECT_GE(cover.getMaxX(), win.width);
    EXPECT_GE(cover.getMaxY(), win.height);
    const eng::Rect banner = testsupport::NodeQuery::worldBoundingBox(screen->getChildByTag(kBattleResultBannerTag));
    EXPECT_GE(banner.getMinX(), 0.0f);
    EXPECT_LE(banner.getMaxX(), win.width);
    EXPECT_LE(banner.getMaxY(), win.height);

    // Bars: Soldier (own job: 7 points, and the credit), then the races 13 and 14; Mankind is at its top level
    // and Souls has no progress.
    struct Bar {
        const char* name;
        const char* gain;
        float percent;
    };
    // Soldier stands at 150 between 100 and 300, so 50 / 200 gives 25 %. Its gain of 7 is the job
    // entry at index 10, not the 9 credit points at index 9. For Gnome levels 5 and 6 both need
    // 1000, a span of zero that cannot be divided by, and the bar is expected full.
    const Bar bars[] = {{"#Soldier", "+ 7", 25.0f}, {"#WildBeast", "+ 4", 40.0f}, {"#Gnome", "+ 6", 100.0f}};
    // Skipped types leave no hole in the tags: Mankind and Souls both gain points in the record,
    // yet the races 13 and 14 take the tags right after Soldier.
    for (int i = 0; i < 3; ++i) {
        eng::Node* bar = screen->getChildByTag(kBattleResultBarTagBase + i);
        ASSERT_NE(bar, nullptr) << i;
        EXPECT_NE(LabelQuery::findByText(bar, bars[i].name), nullptr) << i;
        EXPECT_NE(LabelQuery::findByText(bar, bars[i].gain), nullptr) << i;
        EXPECT_FLOAT_EQ(percentOf(bar), bars[i].percent) << i;
    }
    // Exactly three bars, so the next tag in the row must be unused.
    EXPECT_EQ(screen->getChildByTag(kBattleResultBarTagBase + 3), nullptr);

    HCardSprite* card = screen->getWonCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getCardId(), kCreature);
    EXPECT_EQ(card->getPosition(), eng::Point(880.0f, 290.0f));
    EXPECT_TRUE(card->tapToDetail);
    ASSERT_NE(card->getEffectNode(), nullptr);
    EXPECT_EQ(card->getEffectNode()->getZOrder(), kCardSelectGlowZOrder);
    // The card's number label can appear some frames after the card itself; waiting for it puts
    // the finished card into the picture.
    stepUntil([&] { return card->getCdNumber() != nullptr; });
    testsupport::ScreenPicture::save("pve");

    // OK: the skip request, no payload.
    tapOn(screen->getChildByTag(kBattleResultMenuTag)->getChildren()->count() > 1
              ? static_cast<eng::Node*>(screen->getChildByTag(kBattleResultMenuTag)->getChildren()->objectAtIndex(1))
              : nullptr);
    EXPECT_EQ(sent(1), std::vector<std::string>{FixtureGameServer::message(16, 21)});

    // The screen and its mediator go together. The screen pointer must not be used after this
    // line.
    send("BATTLE_OUT");
    EXPECT_TRUE(resultScreens().empty());
    EXPECT_EQ(mvc::Facade::getInstance()->retrieveMediator(HBattleResultMediator::NAME), nullptr);
}

// Covers prizes that carry less than a full one: card id 0, an id without a card record, and a
// record cut short.
TEST_F(GameBattleResult, NoCardWonShowsNoCardAndALossBanner) {
    HBattleResultLayer* screen = join(1);
    send("BATTLE_RESULT", values({0}));
    // Card id 0 means nothing was won, so neither the card widget nor its text may appear, even
    // though the record still holds a count of 2.
    send("BATTLE_PRIZE", values(prize(0)));
    EXPECT_EQ(screen->getWonCard(), nullptr);
    EXPECT_EQ(LabelQuery::findContaining(screen, "#GetCard"), nullptr);
    // A card id without a record: no widget, the text still says what was won.
    HBattleResultLayer* again = join(3);
    send("BATTLE_PRIZE", values(prize(424242)));
    EXPECT_EQ(again->getWonCard(), nullptr);
    EXPECT_NE(LabelQuery::findContaining(again, "#GetCard"), nullptr);
    // A short record shows the screen and nothing more.
    HBattleResultLayer* third = join(0);
    // Three entries end before the score and the rate, so the layer must check the length before
    // it reads by position. The screen still has to open, or the player could not leave the battle
    // result.
    send("BATTLE_PRIZE", values({1, 2, 3}));
    EXPECT_TRUE(third->isVisible());
    EXPECT_EQ(LabelQuery::findByText(third, "120"), nullptr);
}

TEST_F(GameBattleResult, BonusesOfLargePrizesAreShownWhole) {
    // Bonuses are amount * rate / 100, and the product needs more than 32 bits: 30000000 * 100 is
    // 3000000000, above the largest int, 2147483647. In the second case even the result,
    // 4294967294, does not fit. The last case fixes the rounding: 99 * 50 / 100 is 49.5 and shows
    // 49, and 3 * 50 / 100 is 1.5 and shows 1.
    const struct {
        int exp, money, rate;
        const char* expBonus;
        const char* moneyBonus;
    } cases[] = {
        {30000000, 7, 100, "30000000", "7"},
        {2147483647, 2000000000, 200, "4294967294", "4000000000"},
        {-30000000, 150, 100, "-30000000", "150"},
        {99, 3, 50, "49", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expBonus);
        // A fresh join for every case, so a label left from the previous case cannot satisfy this
        // one.
        HBattleResultLayer* screen = join(0);
        std::vector<int> record = prize(0);
        record[0] = c.exp;
        record[1] = c.money;
        record[5] = c.rate;
        send("BATTLE_PRIZE", values(record));
        // The bonuses stand at (740, 340) and (740, 290).
        auto textAt = [screen](float y) {
            // Found by position because the text alone is ambiguous: at a rate of 100 the amount 7
            // and its bonus 7 read the same, and a text search could find the plain amount.
            for (eng::Ref* child : *screen->getChildren()) {
                auto* node = static_cast<eng::Node*>(child);
                if (node->getPosition() == eng::Point(740.0f, y) && LabelQuery::labelOf(node))
                    return LabelQuery::textOf(node);
            }
            // A value no label shows, so a moved or missing bonus fails the comparison with a
            // readable message.
            return std::string("<none>");
        };
        EXPECT_EQ(c.expBonus, textAt(340.0f));
        EXPECT_EQ(c.moneyBonus, textAt(290.0f));
    }
}

// Checks the layout of the figures with short, zero and very long numbers, and for battle types 0,
// 1 and 2.
TEST_F(GameBattleResult, EveryNumberHasItsCaptionJustLeftOfItAndNothingOverlapsOrLeavesTheScreen) {
    // The order follows the figure and caption tags: entry i names both the figure at
    // kBattleResultFigureTagBase + i and the caption at kBattleResultCaptionTagBase + i.
    // Reordering one side without the other breaks the pairing.
    const char* const captions[kBattleResultFigureCount] = {"#Experience",      "#Silver",      "#BonusRate",
                                                            "#ExperienceBonus", "#SilverBonus", "Score"};
    // The third case is the widest: 999999 at 300 % gives a bonus of 2999997, seven digits, next
    // to a six-digit score.
    const struct {
        int joinType, exp, money, rate, score;
    } cases[] = {
        {0, 120, 50, 50, 33},
        {0, 0, 0, 0, 0},
        {1, 999999, 999999, 300, 123456},
        {2, 4500, 800, 100, 1520},
    };
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.joinType) + "/" + std::to_string(c.exp));
        HBattleResultLayer* screen = join(c.joinType);
        std::vector<int> record = prize(kCreature);
        record[0] = c.exp;
        record[1] = c.money;
        record[4] = c.score;
        record[5] = c.rate;
        send("BATTLE_RESULT", values({1}));
        send("BATTLE_PRIZE", values(record));
        ASSERT_TRUE(screen->isVisible());

        // Collected after the prize is shown, so the list holds the labels of headings, bars and
        // the card text as well as the figures.
        std::vector<eng::Node*> labels =
            testsupport::NodeQuery::findAll(screen, [](eng::Node* n) { return dynamic_cast<eng::LabelTTF*>(n) != nullptr; });
        for (int i = 0; i < kBattleResultFigureCount; ++i) {
            SCOPED_TRACE(captions[i]);
            eng::Node* figure = screen->getChildByTag(kBattleResultFigureTagBase + i);
            eng::Node* caption = screen->getChildByTag(kBattleResultCaptionTagBase + i);
            ASSERT_NE(figure, nullptr);
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(captions[i], LabelQuery::textOf(caption));
            const eng::Rect number = testsupport::NodeQuery::worldBoundingBox(figure);
            const eng::Rect words = testsupport::NodeQuery::worldBoundingBox(caption);
            // On the number's line, ending a little before it.
            EXPECT_LE(words.getMaxX(), number.getMinX());
            // Both bounds are needed: the line above forbids an overlap, this one forbids a
            // caption that drifts away. A caption ending at 500 allows its number to start from
            // 500 to 516.
            EXPECT_LE(number.getMinX() - words.getMaxX(), 16.0f);
            EXPECT_NEAR(words.getMidY(), number.getMidY(), 4.0f);
            for (const eng::Rect& box : {number, words}) {
                EXPECT_GE(box.getMinX(), 0.0f);
                EXPECT_LE(box.getMaxX(), win.width);
                EXPECT_GE(box.getMinY(), 0.0f);
                EXPECT_LE(box.getMaxY(), win.height);
            }
            // No other text of the screen lies on the caption or its number.
            for (eng::Node* other : labels) {
                // The pair under test would intersect itself, and a text that is not visible
                // cannot cover anything, so both are passed over.
                if (other == caption || other == figure || !LabelQuery::isTextVisible(other, LabelQuery::textOf(other)))
                    continue;
                const eng::Rect box = testsupport::NodeQuery::worldBoundingBox(other);
                EXPECT_FALSE(box.intersectsRect(words)) << LabelQuery::textOf(other) << " on the caption";
                EXPECT_FALSE(box.intersectsRect(number)) << LabelQuery::textOf(other) << " on the number";
            }
        }
        // The won card stands clear of every caption.
        const eng::Rect card = testsupport::NodeQuery::worldBoundingBox(screen->getWonCard());
        for (int i = 0; i < kBattleResultFigureCount; ++i)
            EXPECT_FALSE(card.intersectsRect(
                testsupport::NodeQuery::worldBoundingBox(screen->getChildByTag(kBattleResultCaptionTagBase + i))))
                << captions[i];
        // One picture is enough, and type 1 is the case with the longest numbers.
        if (c.joinType == 1) testsupport::ScreenPicture::save("captions");
    }
}

TEST_F(GameBattleResult, EachMediatorIgnoresTheOtherKindOfBattle) {
    HBattleResultLayer* screen = join(0);
    // The type is changed without join, because join would replace the very screen that has to
    // ignore the next two notifications.
    Hero::getInstance()->setJionBattleType(2);
    send("BATTLE_PRIZE", values(prize(kCreature)));
    send("BATTLE_OUT");
    EXPECT_FALSE(screen->isVisible());
    // BATTLE_OUT was ignored too: acting on it for a battle of the other kind would have removed
    // this screen.
    EXPECT_EQ(resultScreens().size(), 1u);

    HBattleResultLayer* player = join(2);
    ASSERT_NE(dynamic_cast<HPVPBattlePrizeLayer*>(player), nullptr);
    EXPECT_EQ(resultScreens().size(), 1u);  // the earlier battle's screen went on the join
    // The reverse direction: with a monster battle type set, the player mediator must not open the
    // flip popup.
    Hero::getInstance()->setJionBattleType(1);
    send("BATTLE_FAN_PAI", values({1, 1, 0, 20}));
    EXPECT_FALSE(player->isVisible());
    EXPECT_EQ(player->getPrizeUI(), nullptr);
}

// Follows the flip popup through an offer, a refreshed offer, a turned box, unusable results and
// its end.
TEST_F(GameBattleResult, FlipPrizeRefreshesSendsTheBoxAndIgnoresBoxesItDoesNotHave) {
    HBattleResultLayer* screen = join(0);
    // Entry 0 is the number of free flips and entry 3 the price. The offer alone is enough to show
    // the result screen; no BATTLE_PRIZE was sent before it.
    send("BATTLE_FAN_PAI", values({2, 1, 0, 30}));
    EXPECT_TRUE(screen->isVisible());
    HGameOnlinePrizeLayer* popup = screen->getPrizeUI();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), kBattleFanPaiZOrder);
    EXPECT_EQ(popup->getMenuId(), kFanPaiAfterBattle);
    EXPECT_EQ(LabelQuery::textOf(popup->getChildByTag(HGameOnlinePrizeLayer::kFreeLabelTag)), "2");
    EXPECT_EQ(LabelQuery::textOf(popup->getChildByTag(HGameOnlinePrizeLayer::kPriceLabelTag)), "30");
    eng::Node* boxes = popup->getChildByTag(HGameOnlinePrizeLayer::kBoxMenuTag);
    eng::Node* third = boxes->getChildByTag(3);
    ASSERT_NE(third, nullptr);

    // A second offer refreshes the counters, the boxes stay.
    send("BATTLE_FAN_PAI", values({1, 1, 0, 30}));
    EXPECT_EQ(screen->getPrizeUI(), popup);
    // Comparing the node pointer shows that the menu was kept and not rebuilt. Rebuilding it would
    // lose boxes that are already open and leave third pointing at a removed node.
    EXPECT_EQ(popup->getChildByTag(HGameOnlinePrizeLayer::kBoxMenuTag)->getChildByTag(3), third);
    EXPECT_EQ(LabelQuery::textOf(popup->getChildByTag(HGameOnlinePrizeLayer::kFreeLabelTag)), "1");

    // Turning box 3 asks for it: (16, 22) with the index as a 32-bit value.
    tapOn(third);
    // le32(3) is the bytes 03 00 00 00, the lowest byte first.
    EXPECT_EQ(sent(1), std::vector<std::string>{FixtureGameServer::message(16, 22, FixtureGameServer::le32(3))});
    // The first entry names the box and the last two are the card and its count, which together
    // give the text "Knight x2".
    send("BATTLE_FAN_PAI_RESULT", values({3, 555, 2, kCreature, 2}));
    EXPECT_TRUE(popup->isBoxOpen(3));
    EXPECT_EQ(LabelQuery::textOf(popup->getChildByTag(HGameOnlinePrizeLayer::kPrizeLabelTagBase + 3)), "Knight x2");
    // An open box is not asked for again.
    tapOn(third);
    EXPECT_TRUE(nothingSent());
    // Boxes the window does not have, and a short message, change nothing.
    for (int index : {-1, HGameOnlinePrizeLayer::kBoxCount, 1000}) {
        // One index below the range, the first one past its end, and one far outside. isBoxOpen is
        // asked with the same indexes, so it has to accept them and answer false.
        send("BATTLE_FAN_PAI_RESULT", values({index, 1, 2, kCreature, 1}));
        EXPECT_FALSE(popup->isBoxOpen(index));
    }
    // The index 4 is valid but the rest of the result is missing, so the box stays closed rather
    // than opening with nothing to show.
    send("BATTLE_FAN_PAI_RESULT", values({4}));
    EXPECT_FALSE(popup->isBoxOpen(4));
    run(0.1f);
    testsupport::ScreenPicture::save("flip");

    // The popup is gone after this, and the screen gives up its pointer to it.
    send("BATTLE_FAN_PAI_END");
    EXPECT_EQ(screen->getPrizeUI(), nullptr);
}

// After a player battle the rooms behind the result must show the hero's current scores, even
// while they are hidden.
TEST_F(GameBattleResult, PlayerBattleOutRefreshesTheRoomScores) {
    HPVPRoomLayer* room = HPVPRoomLayer::create();
    H2V2PVPQuickLayer* quick = H2V2PVPQuickLayer::create();
    root()->addChild(room, 1);
    root()->addChild(quick, 1);
    // Builds the panel that holds the score label. The screen is hidden again below, so the
    // refresh has to work on a room that is not visible.
    quick->showUI();
    room->setVisible(false);
    quick->setVisible(false);
    mvc::Facade::getInstance()->registerMediator(new HAbstractRoomMediator(room));
    mvc::Facade::getInstance()->registerMediator(new H2V2PVPQuickMediator(quick));
    // The 1v1 room builds its panel when shown.
    room->showUI();

    HBattleResultLayer* screen = join(2);
    send("BATTLE_RESULT", values({1}));
    send("BATTLE_PRIZE", values(prize(kSpell)));
    for (const char* heading : {"Name", "Lv", "Score"})
        EXPECT_NE(LabelQuery::findByText(screen, heading), nullptr) << heading;
    EXPECT_NE(screen->getChildByTag(kBattleResultListTag), nullptr);

    send("BATTLE_OUT");
    EXPECT_TRUE(resultScreens().empty());
    // Each room reads its own score: the 1v1 room property 46, the quick 2v2 room property 47.
    EXPECT_EQ(LabelQuery::textOf(room->getPanel()->getChildByTag(kRoomScoreLabelTag)), "1500");
    EXPECT_EQ(LabelQuery::textOf(quick->getPanel()->getChildByTag(kRoomScoreLabelTag)), "900");
}

// A room screen of another kind: it has no score label.
class OtherRoomLayer : public HRoomLayer {
public:
    // The layer comes back autoreleased, so a test has to add it to a parent to keep it beyond the
    // current frame.
    static OtherRoomLayer* create() { return eng::initAndAutorelease(new OtherRoomLayer(), &OtherRoomLayer::init); }
};

// BATTLE_OUT reaches a room without a score label. It has to be left as it is, and the room after
// it must still be refreshed.
TEST_F(GameBattleResult, PlayerBattleOutLeavesOtherRoomScreensAlone) {
    OtherRoomLayer* room = OtherRoomLayer::create();
    H2V2PVPQuickLayer* quick = H2V2PVPQuickLayer::create();
    root()->addChild(room, 1);
    root()->addChild(quick, 1);
    quick->showUI();
    mvc::Facade::getInstance()->registerMediator(new HAbstractRoomMediator(room));
    mvc::Facade::getInstance()->registerMediator(new H2V2PVPQuickMediator(quick));

    join(2);
    send("BATTLE_RESULT", values({1}));
    send("BATTLE_OUT");
    EXPECT_TRUE(resultScreens().empty());
    EXPECT_EQ(room->getParent(), root());
    EXPECT_EQ(LabelQuery::textOf(quick->getPanel()->getChildByTag(kRoomScoreLabelTag)), "900");
}

// Builds rows by hand and checks the level, the score, the colours and the place of the first row.
TEST_F(GameBattleResult, PlayerBattleTableListsBothSidesFromTheTop) {
    HBattleResultLayer* screen = join(2);
    // The participants' rows as the mediator makes them: the hero (level value 4, scores 1500 and 900).
    Hero* hero = Hero::getInstance();
    hero->setPropNum(33, 4);
    // The second argument is the match kind and picks the score: 1 gives 1500 and 2 gives 900. The
    // level is shown one above its stored value, so 4 becomes 5.
    eng::Dictionary* mine = HPVPBattlePrizeMediator::participantEntry(hero, 1, 0);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->valueForKey("strName") ? std::string(mine->valueForKey("strName")->getCString()) : "?", "");
    EXPECT_EQ(static_cast<eng::Integer*>(mine->objectForKey("iLevel"))->getValue(), 5);
    EXPECT_EQ(static_cast<eng::Integer*>(mine->objectForKey("iScore"))->getValue(), 1500);
    eng::Dictionary* other = HPVPBattlePrizeMediator::participantEntry(hero, 2, 0);
    EXPECT_EQ(static_cast<eng::Integer*>(other->objectForKey("iScore"))->getValue(), 900);
    // A missing participant yields no entry rather than an empty one, so the table gets no blank
    // row.
    EXPECT_EQ(HPVPBattlePrizeMediator::participantEntry(nullptr, 1, 0), nullptr);
    hero->setPropNum(33, 0);

    // The outcome is sent first, because the prize record passed to getResult carries no win or
    // loss.
    mvc::Facade::getInstance()->sendNotification("BATTLE_RESULT", values({1}));
    auto* mediator = dynamic_cast<HBattleResultMediator*>(
        mvc::Facade::getInstance()->retrieveMediator(HBattleResultMediator::NAME));
    ASSERT_NE(mediator, nullptr);
    eng::Dictionary* result = mediator->getResult(values(prize(kSpell)));
    ASSERT_NE(result, nullptr);
    const struct {
        int side, slot;
        const char* name;
        int level, score;
    } rows[] = {{0, 0, "Kai", 5, 1500}, {0, 1, "Mia", 3, 1200}, {1, 0, "Bot", 9, 1400}};
    for (const auto& row : rows) {
        eng::Dictionary* entry = eng::Dictionary::create();
        entry->setObject(eng::String::create(row.name), "strName");
        entry->setObject(eng::Integer::create(row.level), "iLevel");
        entry->setObject(eng::Integer::create(row.score), "iScore");
        entry->setObject(eng::Integer::create(0), "nHeroTeam");
        // The table finds its rows by key: side 0, slot 1 is "ActorTeam_0_Index_1". With nHeroTeam
        // 0, side 0 is the player's own and is drawn green, and side 1 is drawn red.
        result->setObject(entry, "ActorTeam_" + std::to_string(row.side) + "_Index_" + std::to_string(row.slot));
    }
    // The dictionary is handed over directly instead of by BATTLE_PRIZE, so the test has to show
    // the screen itself.
    screen->showUI();
    screen->ShowPrizeUIWithDic(result);
    eng::Node* list = screen->getChildByTag(kBattleResultListTag);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(LabelQuery::displayedColorOf(LabelQuery::findByText(list, "Kai")), eng::Color3B(41, 228, 27));
    EXPECT_EQ(LabelQuery::displayedColorOf(LabelQuery::findByText(list, "Bot")), eng::Color3B(231, 0, 0));
    for (const char* text : {"Mia", "1200", "9", "1400"}) EXPECT_NE(LabelQuery::findByText(list, text), nullptr) << text;
    // The first row is at the top of the view.
    const eng::Rect view = testsupport::NodeQuery::worldBoundingBox(list);
    const eng::Rect first = testsupport::NodeQuery::worldBoundingBox(LabelQuery::findByText(list, "Kai"));
    // The view is 140 high, so the bottom edge of the first row must lie between 90 and 140 above
    // the view's origin. A list scrolled to its end or filled from the bottom would miss this
    // band.
    EXPECT_GT(first.origin.y, view.origin.y + 140.0f - 50.0f);
    EXPECT_LT(first.origin.y, view.origin.y + 140.0f);
    stepUntil([&] { return screen->getWonCard() && screen->getWonCard()->getCdNumber(); });
    testsupport::ScreenPicture::save("pvp");
}

// Here the rows come from the battle record: a slot's UID is looked up in the thing table and the
// thing found there supplies the level and the score.
TEST_F(GameBattleResult, PlayerBattleRowsComeFromTheBattlesParticipants) {
    auto* battles = new HBattleProxy();
    mvc::Facade::getInstance()->registerProxy(battles);
    ASSERT_NE(battles->getBattle(), nullptr);
    Hero* hero = Hero::getInstance();
    const unsigned int oldUid = hero->getUID();
    // The UID links the pieces: setPlayer below stores 77 in side 1, slot 1, and the thing table
    // must return the hero for it.
    hero->setUID(77);
    hero->setPropNum(33, 6);
    ThingTable::getInstance()->addThing(hero);
    battles->getBattle()->setPlayer(1, 1, 77);
    battles->getBattle()->setPlayer(0, 0, 4242);  // not in the thing table: no row
    // The hero's team is side 1 this time, so green has to follow the team and not a fixed side.
    battles->getBattle()->setheroTeam(1);

    HBattleResultLayer* screen = join(2);
    send("BATTLE_RESULT", values({1}));
    send("BATTLE_PRIZE", values(prize(0)));
    eng::Node* list = screen->getChildByTag(kBattleResultListTag);
    ASSERT_NE(list, nullptr);
    // Match kind 1: score 46; level value 6 shows 7; the player's side in green.
    eng::Node* level = LabelQuery::findByText(list, "7");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(LabelQuery::displayedColorOf(level), eng::Color3B(41, 228, 27));
    EXPECT_NE(LabelQuery::findByText(list, "1500"), nullptr);
    // The count also proves that UID 4242 added nothing; a second row would make it six.
    EXPECT_EQ(LabelQuery::allTexts(list).size(), 3u);  // one row: name, level, score

    // The hero is a singleton, so its table entry, level and UID are undone by hand; otherwise
    // later tests would find a thing under UID 77.
    ThingTable::getInstance()->clear();
    hero->setPropNum(33, 0);
    hero->setUID(oldUid);
}

}  // namespace
}  // namespace cardtest
