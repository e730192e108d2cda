/*
 * Drives the obtain and shop tabs of the prestige screen through touches and checks what is
 * listed, what is locked, and which notifications, toasts or request bytes result. The fixture
 * swaps in small shop and reward tables, and openTab() writes the reputation record before it
 * shows the screen and taps the tab. Case loops share one screen, so a case that leaves it open
 * closes it with PRESTIGE_CS_EVENT "1" before the next begins. A purchase runs from openBuy() to
 * the picker found by body(), then through confirm(), after which the toast or the bytes from
 * buy() are compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/CommonUI/Dialogs/QivAlertView.h"
#include "Game/CommonUI/Text/CCLinkLabel.h"
#include "Game/Model/Hall/HPrestigeTabInfo.h"
#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/CardPart.h"
#include "Game/View/Hall/HPrestigeObtainedView.h"
#include "Game/View/Hall/HPrestigeShopView.h"
#include "Game/View/Shop/HTowerBuyAlertView.h"
#include "Game/View/Shop/SarvTouchLayer.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/Command/Objects/ArrivalFixture.h"
#include "game/View/Hall/PrestigeFixture.h"
#include "support/ScreenPicture.h"

namespace {

using campaign::MessageBuilder;
using prestige::LabelQuery;
using prestige::Names;
using prestige::NodeQuery;

constexpr int kChapter1 = 100001000;
// SetUp stores this as the furthest chapter reached. Chapters up to and including it count as
// done, so Forest road (100001000) and Old bridge (100002000) are done and Dark keep (200001000)
// is not.
constexpr int kChapter2 = 100002000;
constexpr int kFarTrigger = 300001000;

// Cards 1101 to 1105; shop of the Human race (key 11): level 1 with four goods (silver 30, gold 40,
// silver 50, silver 60), level 20 with one (gold 70). Rewards: Human with three chapters and two target
// groups; Elf (key 16) with neither.
class GamePrestigeTabs : public prestige::PrestigeFixture {
protected:
    std::string moreSql() const override {
        // These deletes run after the base rows are inserted, so they also remove the base
        // fixture's shop record for key 11, which is then inserted anew.
        std::string rows = "DELETE FROM ReputationShop; DELETE FROM ReputationReward;";
        for (int id = 1101; id <= 1105; ++id)
            rows += "INSERT INTO Card VALUES ('Shop card " + std::to_string(id) + "', '" + std::to_string(id) +
                    "', 'sample_card', '1', '1', '2', '2001', '0', 'A card', '0', '50', '10', 'sample_card.png', '0', "
                    "'10', '100', '0', '{1,2}');";
        // Each level lists its goods as card, currency and price, where currency 1 is silver and 2
        // is gold: {1102,2,40} is card 1102 for 40 gold.
        rows += "INSERT INTO ReputationShop VALUES ('11', "
                "'{{1,{1101,1,30},{1102,2,40},{1103,1,50},{1104,1,60}},{20,{1105,2,70}}}');";
        // The 5 is the prestige for each chapter. A target group starts with its level and the
        // prestige per target, here 1 and 10, then 30 and 20. A target holds its trigger, the
        // count needed, the achievement key and the text, so {100001000,3,501,Win battles} is done
        // once achievement 501 reaches 3.
        rows += "INSERT INTO ReputationReward VALUES ('11', '0', '5', "
                "'{{100001000,Forest road},{100002000,Old bridge},{200001000,Dark keep}}', "
                "'{{1,10,{100001000,3,501,Win battles},{100002000,5,502,Beat bosses},{100003000,1,503,Find the key},"
                "{300001000,2,504,Tame a beast},{100001000,4,505,Craft runes}},{30,20,{100001000,1,506,Master}}}');";
        // A record with empty lists is not the same as no record: it shows progress with a total
        // of 0, while key 12, which has no row, shows none.
        rows += "INSERT INTO ReputationReward VALUES ('16', '0', '5', '{}', '{}');";
        const std::pair<int, const char*> texts[] = {{30178, " shop level "}, {30179, "%1 each"},
                                                     {30180, "Targets"},      {30183, "Chapters (%1 each)"},
                                                     {30517, "Not enough silver"}, {30449, "Not enough gold"},
                                                     {407, "You hold enough of this card"}};
        for (const auto& text : texts)
            rows += "INSERT INTO StringRes VALUES ('" + std::to_string(text.first) + "', '" + text.second + "', '{0,0}');";
        return rows;
    }

    void SetUp() override {
        PrestigeFixture::SetUp();
        picture("Prestige_prize_progress_bg.png", 420, 26, 0x202830);
        picture("Prestige_prize_progress.png", 410, 18, 0xb050c0);
        picture("Prestige_shop_cell.png", 200, 228, 0x3a3448);
        picture("tower_button_goumai.png", 80, 34, 0x30a050);
        picture("Prestige_btn_lock.png", 30, 30, 0xc0a040);
        picture("tower_alert_background.png", 520, 300, 0x283848);
        picture("tower_button_blue.png", 150, 44, 0x3060c0);
        picture("tower_button_close.png", 40, 40, 0x803030);
        picture("tower_icon_sub.png", 44, 44, 0xc04040);
        picture("tower_icon_add.png", 44, 44, 0x40c040);
        picture("castle_icon_gold.png", 28, 28, 0xe0c040);
        picture("card_frame_small.png", 120, 160, 0x605040);
        // Property 86 is the tutorial step. At 16 the target links react, at 15 they do not, so
        // tests that follow links depend on this value.
        Hero::getInstance()->setPropNum(86, 16);
        // Property 59 is the furthest chapter reached, which decides both the finished chapters
        // and whether a target's trigger can be opened.
        Hero::getInstance()->setPropNum(59, kChapter2);
    }

    // Opens the screen with the Human race at the level and the tab.
    void openTab(int tab, int level = 5) {
        // The points are exactly the level's threshold, so level 5 is stored with 500 points. The
        // record is written before show() so that it is there when the screen opens.
        credit(11, prestige::needOf(level), level, 0);
        show();
        tapTab(tab);
        ASSERT_EQ(layer_->getCurrentTab(), tab);
    }
    // Null unless the obtain tab is current; obtainRow() and rowTexts() use the result unchecked,
    // so open that tab first.
    HPrestigeObtainedView* obtain() { return dynamic_cast<HPrestigeObtainedView*>(layer_->currentView()); }
    // Null unless the shop tab is current, which goods() takes for granted.
    HPrestigeShopView* shop() { return dynamic_cast<HPrestigeShopView*>(layer_->currentView()); }
    // Files the achievement count under its key, in the data block with id 2; reputation records
    // are in block 1. Call it before openTab() so that the view is built with the count.
    static void achieve(int key, int count) {
        eng::Dictionary* rows = CDataCenter::GetInstance()->GetAndAllocate(2, Hero::getInstance()->getActorDBID());
        eng::Dictionary* row = eng::Dictionary::create();
        row->setObject(eng::Integer::create(key), 0);
        row->setObject(eng::Integer::create(count), 1);
        rows->setObject(row, key);
    }
    HPObtainCell* obtainRow(int section, int row) {
        return dynamic_cast<HPObtainCell*>(obtain()->getTable()->cellAtIndexPath(HIndexPath(section, row)));
    }
    // Gives one string per row, with the left and right links joined by " | ". A row with only a
    // left link gives just that text, and a missing cell gives an empty string, so the result
    // always has one entry per row.
    std::vector<std::string> rowTexts(int section) {
        std::vector<std::string> texts;
        for (int r = 1; r <= obtain()->NubSubSectionForTableView(nullptr, section); ++r) {
            HPObtainCell* cell = obtainRow(section, r);
            std::string text;
            for (int tag : {HPObtainCell::kLeftTag, HPObtainCell::kRightTag})
                if (CCLinkLabel* line = cell ? cell->linkAt(tag) : nullptr)
                    text += (text.empty() ? "" : " | ") + LabelQuery::textOf(line->getLabel());
            texts.push_back(text);
        }
        return texts;
    }
    // Reads the header, which is row 0, and takes the first label found in it. A header that is
    // missing or has no text gives "?".
    std::string sectionTitle(HTableView* table, int section) {
        HTableCell* header = table->cellAtIndexPath(HIndexPath(section, 0));
        std::vector<std::string> texts = header ? LabelQuery::allTexts(header) : std::vector<std::string>();
        return texts.empty() ? "?" : texts.front();
    }
    // A shop section has a single cell at row 1 that holds all its items side by side, so the
    // index picks an item inside the cell, not a table row.
    HPShopGoodsItem* goods(int section, int index) {
        auto* cell = dynamic_cast<HPShopCell*>(shop()->getTable()->cellAtIndexPath(HIndexPath(section, 1)));
        return cell ? cell->itemAt(index) : nullptr;
    }
    // Taps the item's buy button; the box that opens.
    QivAlertView* openBuy(HPShopGoodsItem* item) {
        if (!item || !item->buyButton()) return nullptr;
        tapCentre(item->buyButton());
        // Null also covers a box that closed again at once, as happens when the card limit is
        // already reached, so callers need no separate check for that.
        return item->alert() && item->alert()->isShowUI() ? item->alert() : nullptr;
    }
    // The picker travels as the box's user info. A null box is accepted and gives null, so the
    // result of openBuy() can be passed in directly.
    static HTowerBuyAlertView* body(QivAlertView* box) {
        return box ? dynamic_cast<HTowerBuyAlertView*>(box->getUserInfo()) : nullptr;
    }
    static std::string countOf(HTowerBuyAlertView* view) {
        return LabelQuery::textOf(view->getChildByTag(HTowerBuyAlertView::kCountTag));
    }
    static std::string priceOf(HTowerBuyAlertView* view) {
        return LabelQuery::textOf(view->getChildByTag(HTowerBuyAlertView::kPriceTag));
    }
    // Holds a stepper picture for the time, then lets go.
    void hold(eng::Sprite* sprite, float seconds, int id = 0) {
        // Counting happens while time runs between begin and end, so the duration decides the
        // number of steps. The finger lifts where it landed.
        ASSERT_NE(nullptr, sprite);
        const eng::Rect box = NodeQuery::worldBoundingBox(sprite);
        const eng::Point at(box.getMidX(), box.getMidY());
        touch.begin(id, at);
        run(seconds);
        touch.end(id, at);
    }
    void confirm(QivAlertView* box) {
        ASSERT_NE(nullptr, box);
        // Matches the main button by both tag and type, so that another node with the same number
        // is not tapped.
        tapCentre(NodeQuery::find(box, [box](eng::Node* n) {
            return n->getTag() == box->m_mainTag && dynamic_cast<eng::MenuItem*>(n);
        }));
    }
    // Adds an entry without removing earlier ones, so call clearCards() first when an exact number
    // of copies matters.
    static void holdCards(int id, int count) {
        if (auto* part = dynamic_cast<CardPart*>(Hero::getInstance()->getPart(PART_ID_CARD))) {
            Card* card = Card::create(id, count);
            part->getCards()->addObject(card);
        }
    }
    // Builds the expected purchase request: the number 4366, then key and level as one byte each,
    // the card as two bytes and the count as one. The single count byte is why no purchase may go
    // above 255.
    static std::string buy(int card, int count, int key, int level) {
        return MessageBuilder::message(5, 5)
            .u16(4366)
            .u8(static_cast<uint8_t>(key))
            .u8(static_cast<uint8_t>(level))
            .u16(static_cast<uint16_t>(card))
            .u8(static_cast<uint8_t>(count))
            .bytes();
    }
};

// The achievements are stored before the tab opens. Achievement 502 stands at 4 of 5 and earns
// nothing, since a target pays its full prestige only when complete.
TEST_F(GamePrestigeTabs, TheObtainTabListsChaptersAndTargetGroupsWithTheirProgress) {
    achieve(501, 3);  // done
    achieve(502, 4);  // one short
    openTab(1, 5);
    HPrestigeObtainedView* view = obtain();
    ASSERT_NE(nullptr, view);
    // One section for the chapters, followed by one for each of the two target groups.
    ASSERT_EQ(view->NubSectionForTableView(nullptr), 3);
    EXPECT_EQ(sectionTitle(view->getTable(), 0), "Chapters (5 each)");
    EXPECT_EQ(sectionTitle(view->getTable(), 1), "Targets(10 each)");
    EXPECT_EQ(rowTexts(0), (Names{"Forest road", "Old bridge", "Dark keep"}));
    // Five targets fill three rows: 0 and 3, 1 and 4, 2 alone.
    EXPECT_EQ(rowTexts(1), (Names{"Win battles(3/3) | Tame a beast(0/2)", "Beat bosses(4/5) | Craft runes(0/4)",
                                  "Find the key(0/1)"}));
    EXPECT_EQ(rowTexts(2), (Names{"Master(0/1)"}));
    // The second group needs level 30: its title and targets are locked.
    auto* header = obtain()->getTable()->cellAtIndexPath(HIndexPath(2, 0));
    // Tag 2 in a header is the lock mark. The hero is at level 5, so the group for level 30
    // carries it and the group for level 1 does not.
    EXPECT_NE(nullptr, NodeQuery::findByTag(header, 2));
    EXPECT_EQ(nullptr, NodeQuery::findByTag(obtain()->getTable()->cellAtIndexPath(HIndexPath(1, 0)), 2));
    // Locked targets are drawn grey, whatever their progress.
    EXPECT_EQ(LabelQuery::displayedColorOf(obtainRow(2, 1)->linkAt(HPObtainCell::kLeftTag)->getLabel()),
              eng::Color3B(129, 129, 129));
    // Done items are yellow with their mark; the rest (255, 255, 190).
    EXPECT_EQ(LabelQuery::displayedColorOf(obtainRow(0, 1)->linkAt(HPObtainCell::kLeftTag)->getLabel()),
              eng::Color3B(255, 246, 0));
    // The mark's tag is the base tag plus the side, so the left and right halves of a row can each
    // have their own mark.
    EXPECT_NE(nullptr, obtainRow(0, 1)->getChildByTag(HPObtainCell::kDoneMarkTag + HPObtainCell::kLeftTag));
    // Dark keep lies beyond the furthest chapter, so it has the normal colour and no mark.
    EXPECT_EQ(LabelQuery::displayedColorOf(obtainRow(0, 3)->linkAt(HPObtainCell::kLeftTag)->getLabel()),
              eng::Color3B(255, 255, 190));
    EXPECT_EQ(nullptr, obtainRow(0, 3)->getChildByTag(HPObtainCell::kDoneMarkTag + HPObtainCell::kLeftTag));
    // Earned: two chapters of 5 and one target of 10, of 3 x 5 + 5 x 10 + 1 x 20.
    EXPECT_EQ(view->getEarned(), 20);
    EXPECT_EQ(view->getTotal(), 85);
    eng::Node* progress = view->getChildByTag(HPrestigeObtainedView::kProgressTag);
    ASSERT_NE(nullptr, progress);
    EXPECT_EQ(LabelQuery::textOf(progress->getChildByTag(HPrestigeObtainedView::kAmountTag)), "20/85");
    EXPECT_EQ(LabelQuery::textOf(progress->getChildByTag(HPrestigeObtainedView::kRatioTag)), "23.5%");
    // The bar uses the exact ratio, while the text rounds it: 20 / 85 is 0.2353, shown as 23.5%.
    EXPECT_FLOAT_EQ(progress->getChildByTag(HPrestigeObtainedView::kBarTag)->getScaleX(), 20.0f / 85.0f);
    run(0.2f);
    testsupport::ScreenPicture::save("prestige-obtain-tab");
}

// Runs the progress display through its edge cases: a total of 0, chapters alone, and a race
// without a reward record.
TEST_F(GamePrestigeTabs, AProgressWithNothingToEarnIsFullAndOneWithoutARecordIsNotShown) {
    struct Case {
        const char* name;
        int key;
        int furthest;
        const char* amount;  // null: no progress
        const char* ratio;
        float bar;
    };
    const Case cases[] = {
        // A total of 0: the bar is full and the ratio reads 100 %, not a division by zero.
        {"nothing to earn", 16, kChapter2, "0/0", "100.0%", 1.0f},
        // Every chapter reached and no target: earned = 3 chapters x 5.
        {"every chapter", 11, 999999999, "15/85", "17.6%", 15.0f / 85.0f},
        // Undead (key 12) has no reward record: the tab stays empty.
        {"no record", 12, kChapter2, nullptr, nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the reputation record of the case before, so only the race credited below has one.
        CDataCenter::GetInstance()->clear();
        Hero::getInstance()->setPropNum(59, c.furthest);
        credit(c.key, 100, 1, 0);
        show();
        tapTab(1);
        HPrestigeObtainedView* view = obtain();
        ASSERT_NE(nullptr, view);
        // The view has its info even for the race without a record; just the progress and the
        // sections are left out.
        ASSERT_NE(nullptr, view->getInfo());
        eng::Node* progress = view->getChildByTag(HPrestigeObtainedView::kProgressTag);
        if (!c.amount) {
            EXPECT_EQ(nullptr, progress);
            // Without a record there is not even a chapter section.
            EXPECT_EQ(view->NubSectionForTableView(nullptr), 0);
        } else {
            ASSERT_NE(nullptr, progress);
            EXPECT_EQ(LabelQuery::textOf(progress->getChildByTag(HPrestigeObtainedView::kAmountTag)), c.amount);
            EXPECT_EQ(LabelQuery::textOf(progress->getChildByTag(HPrestigeObtainedView::kRatioTag)), c.ratio);
            EXPECT_FLOAT_EQ(progress->getChildByTag(HPrestigeObtainedView::kBarTag)->getScaleX(), c.bar);
        }
        // The screen must be closed here, because the next case changes the hero's data and opens
        // it again.
        mvc::Facade::getInstance()->sendNotification("PRESTIGE_CS_EVENT", nullptr, "1");
    }
}

// A tap on a link leads to one of three results: nothing, a jump to the target's trigger, or the
// world map when that trigger lies beyond the furthest chapter.
TEST_F(GamePrestigeTabs, ATargetLinkClosesTheScreenAndGoesToItsTriggerOrTheWorldMap) {
    // The trigger's body is a plain int.
    auto* jumps = new arrival::BodyRecorder(
        {"PRESTIGE_CS_EVENT", "RemoveHTaskLayer_E", "ShowHGameHallLayer_E", "OpenSectionTrigger_E",
         "ShowHWorldMapLayer_E"},
        {{"OpenSectionTrigger_E", [](void* body, const std::string&) { return std::to_string(*static_cast<int*>(body)); }}});
    mvc::Facade::getInstance()->registerMediator(jumps);
    struct Case {
        const char* name;
        int tutorial;
        int section;
        int row;
        int side;
        Names heard;
        float scroll = 0;  // the table's rows moved up by this much
    };
    // The order matters: the screen closes first, then the task layer goes and the game hall
    // appears, and the trigger opens last. An entry reads name, bar, type, and a body after a
    // colon, so the trigger's type is empty and its body is 100001000.
    const Names toTrigger{"PRESTIGE_CS_EVENT|1", "RemoveHTaskLayer_E|", "ShowHGameHallLayer_E|",
                          "OpenSectionTrigger_E|:100001000"};
    // Same steps up to the hall, but the trigger 300001000 is above the furthest chapter
    // 100002000, so the world map opens in its place.
    const Names toWorld{"PRESTIGE_CS_EVENT|1", "RemoveHTaskLayer_E|", "ShowHGameHallLayer_E|",
                        "ShowHWorldMapLayer_E|"};
    // Both sides of the first target row are used: its left link has trigger 100001000 and its
    // right link 300001000. The first three cases stay silent because of the tutorial step,
    // because chapter rows do not jump, and because the group needs level 30.
    const Case cases[] = {
        {"tutorial at 15", 15, 1, 1, HPObtainCell::kLeftTag, {}},
        {"a chapter", 16, 0, 1, HPObtainCell::kLeftTag, {}},
        {"a locked target", 16, 2, 1, HPObtainCell::kLeftTag, {}},
        {"within reach", 16, 1, 1, HPObtainCell::kLeftTag, toTrigger},
        {"out of reach", 16, 1, 1, HPObtainCell::kRightTag, toWorld},
        // Scrolled above the table's top edge: not drawn, so not touchable.
        {"out of the table's view", 16, 1, 1, HPObtainCell::kLeftTag, {}, 260.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hero::getInstance()->setPropNum(86, c.tutorial);
        openTab(1, 5);
        // Opening the screen sends PRESTIGE_CS_EVENT too, so the record is emptied here and the
        // comparison below sees only what the tap caused.
        jumps->take();
        if (c.scroll > 0) {
            HTableView* table = obtain()->getTable();
            // The offset changes before the cell is looked up, so the tap lands at the row's
            // scrolled position, outside the visible part of the table.
            table->setContentOffset(table->getContentOffset() + eng::Point(0, c.scroll));
        }
        HPObtainCell* cell = obtainRow(c.section, c.row);
        ASSERT_NE(nullptr, cell);
        CCLinkLabel* line = cell->linkAt(c.side);
        ASSERT_NE(nullptr, line);
        tapCentre(line->getLabel());
        EXPECT_EQ(jumps->take(), c.heard);
        // A jump closes the screen by itself. When nothing was heard it must still be open, and
        // the test closes it for the next case.
        if (!c.heard.empty()) {
            EXPECT_FALSE(layer_->isShowUI());
        } else {
            EXPECT_TRUE(layer_->isShowUI());
            mvc::Facade::getInstance()->sendNotification("PRESTIGE_CS_EVENT", nullptr, "1");
        }
    }
}

// At level 5 the goods for level 1 can be bought and those for level 20 are covered. Card 1104,
// the fourth of level 1, has no place in the row and is left out.
TEST_F(GamePrestigeTabs, TheShopListsTheFirstThreeGoodsOfEachLevelAndLocksTheHigherLevels) {
    openTab(2, 5);
    HPrestigeShopView* view = shop();
    ASSERT_NE(nullptr, view);
    ASSERT_EQ(view->NubSectionForTableView(nullptr), 2);
    EXPECT_EQ(sectionTitle(view->getTable(), 0), "Human shop level 1");
    EXPECT_EQ(sectionTitle(view->getTable(), 1), "Human shop level 20");
    // Four goods at level 1: three shown; one at level 20, the other two items hidden.
    struct Shown {
        int section;
        int index;
        bool visible;
        const char* price;
        const char* icon;
        bool locked;
    };
    const Shown shown[] = {
        {0, 0, true, "30", "MoneyIcon_yinbi.png", false},  {0, 1, true, "40", "MoneyIcon_jingbi.png", false},
        {0, 2, true, "50", "MoneyIcon_yinbi.png", false},  {1, 0, true, "70", "MoneyIcon_jingbi.png", true},
        {1, 1, false, nullptr, nullptr, false},            {1, 2, false, nullptr, nullptr, false},
    };
    for (const Shown& s : shown) {
        SCOPED_TRACE(std::to_string(s.section) + "/" + std::to_string(s.index));
        HPShopGoodsItem* item = goods(s.section, s.index);
        ASSERT_NE(nullptr, item);
        EXPECT_EQ(item->isVisible(), s.visible);
        // Hidden items have no expected price or icon, so the checks below would have nothing to
        // compare with.
        if (!s.visible) continue;
        EXPECT_EQ(LabelQuery::textOf(item->getChildByTag(HPShopGoodsItem::kPriceTag)), s.price);
        auto* icon = dynamic_cast<eng::Sprite*>(item->getChildByTag(HPShopGoodsItem::kPriceIconTag));
        ASSERT_NE(nullptr, icon);
        EXPECT_NE(nullptr, eng::Sprite::create(s.icon));
        // Compares the texture objects themselves, which works because sprites made from the same
        // picture share one texture.
        EXPECT_EQ(icon->getTexture(), eng::Sprite::create(s.icon)->getTexture());
        EXPECT_NE(nullptr, item->getChildByTag(HPShopGoodsItem::kCardTag));
        EXPECT_EQ(item->getChildByTag(HPShopGoodsItem::kCoverTag)->isVisible(), s.locked);
        EXPECT_EQ(item->getChildByTag(HPShopGoodsItem::kLockTag)->isVisible(), s.locked);
        // The cover and lock are only visual; the disabled button is what stops the purchase.
        EXPECT_EQ(item->buyButton()->isEnabled(), !s.locked);
    }
    run(0.2f);
    testsupport::ScreenPicture::save("prestige-shop-tab");
    // A locked item opens nothing and sends nothing.
    EXPECT_EQ(nullptr, openBuy(goods(1, 0)));
    EXPECT_TRUE(nothingSent());
}

// Money is checked on confirming, not while counting: with 2969 silver the picker still climbs to
// 99 for 2970, and the refusal comes as a toast. Each case runs a whole purchase in one currency
// with the other set to mislead.
TEST_F(GamePrestigeTabs, PurchasesAreCheckedAgainstTheirOwnCurrencyAndSentAtTheCountLimit) {
    struct Case {
        const char* name;
        int index;    // level 1 goods: 0 silver 30, 1 gold 40
        int gold;
        int silver;
        int held;     // copies of the card held; -1 none
        float holdPlus;  // seconds the plus is held
        int count;    // the count shown
        const char* price;
        const char* toast;  // null: the request is sent
    };
    // The limit is 99 minus the copies held, so 97 held leaves 2, for 60 silver. With -200 held it
    // would be 299, which is cut to 255, for 255 x 30 = 7650. The gold case holds plus for 0.25 s:
    // from 1, one step at once and two at 200 ms give 4, for 160 gold.
    const Case cases[] = {
        // No copies: the limit is 99, and 99 are bought.
        {"silver at the limit", 0, 0, 99 * 30, -1, 3.0f, 99, "2970", nullptr},
        {"silver one short", 0, 1000000, 99 * 30 - 1, -1, 3.0f, 99, "2970", "Not enough silver"},
        // A gold entry is paid in gold: plenty of silver does not buy it.
        {"gold short, silver plenty", 1, 10, 1000000, -1, 0.0f, 1, "40", "Not enough gold"},
        {"gold enough, no silver", 1, 40 * 4, 0, -1, 0.25f, 4, "160", nullptr},
        // 97 copies held: at most 2 more.
        {"two below the card limit", 0, 0, 1000, 97, 1.0f, 2, "60", nullptr},
        // A corrupt negative count held would lift the limit past the request's byte: 255 at most.
        {"the request's byte", 0, 0, 1000000, -200, 6.0f, 255, "7650", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearCards();
        // Only -1 means no entry at all. Other negative numbers are stored as they are, which the
        // last case needs.
        if (c.held >= 0 || c.held < -1) holdCards(c.index == 0 ? 1101 : 1102, c.held);
        Hero::getInstance()->setPropNum(62, c.gold);
        Hero::getInstance()->setPropNum(84, c.silver);
        // Confirms that properties 62 and 84 really are the gold and silver that the getters
        // report, before any price check relies on them.
        ASSERT_EQ(Hero::getInstance()->getGold(), c.gold);
        ASSERT_EQ(Hero::getInstance()->getSliver(), c.silver);
        openTab(2, 5);
        // Drops what earlier cases and the opening of the tab left behind, so the toast compared
        // below belongs to this purchase.
        heard().clear();
        QivAlertView* box = openBuy(goods(0, c.index));
        HTowerBuyAlertView* picker = body(box);
        ASSERT_NE(nullptr, picker);
        EXPECT_LE(picker->getBuyMaxNub(), HPShopGoodsItem::kMaxCount);
        EXPECT_NE(nullptr, picker->getChildByTag(HTowerBuyAlertView::kCurrencyTag));
        // Without a hold the picker keeps its starting count of 1.
        if (c.holdPlus > 0) {
            auto* stepper = dynamic_cast<SarvTouchLayer*>(picker->getChildByTag(HTowerBuyAlertView::kStepperTag));
            ASSERT_NE(nullptr, stepper);
            hold(stepper->getPlus(), c.holdPlus);
        }
        EXPECT_EQ(picker->getTotalNum(), c.count);
        EXPECT_EQ(countOf(picker), std::to_string(c.count));
        EXPECT_EQ(priceOf(picker), c.price);
        confirm(box);
        const int card = c.index == 0 ? 1101 : 1102;
        if (c.toast) {
            // Exactly one toast and no request: a refused purchase must not reach the server.
            EXPECT_EQ(toasts(), Names{c.toast});
            EXPECT_TRUE(nothingSent());
        } else {
            EXPECT_EQ(toasts(), Names{});
            // One message, for key 11 and shop level 1, with the count that the picker showed.
            EXPECT_EQ(sent(1), Names{buy(card, c.count, 11, 1)});
        }
        mvc::Facade::getInstance()->sendNotification("PRESTIGE_CS_EVENT", nullptr, "1");
    }
}

// Follows one picker through repeated steps, its limits, the touch area, a second finger and a
// count of 0, then checks a card that is already at its limit.
TEST_F(GamePrestigeTabs, ThePickerStepsByHoldingAndSendsNothingForZero) {
    Hero::getInstance()->setPropNum(84, 100000);
    openTab(2, 5);
    QivAlertView* box = openBuy(goods(0, 0));
    HTowerBuyAlertView* picker = body(box);
    ASSERT_NE(nullptr, picker);
    EXPECT_EQ(picker->getTotalNum(), 1);
    // No copy of card 1101 is held, so the whole limit of 99 is open.
    EXPECT_EQ(picker->getBuyMaxNub(), 99);
    auto* stepper = dynamic_cast<SarvTouchLayer*>(picker->getChildByTag(HTowerBuyAlertView::kStepperTag));
    ASSERT_NE(nullptr, stepper);
    run(0.1f);
    testsupport::ScreenPicture::save("prestige-shop-picker");

    // 350 ms on plus: 1 step at once, 2 more at 200 ms, 3 more at 300 ms.
    hold(stepper->getPlus(), 0.35f);
    // Starting from 1, the steps add 1 + 2 + 3, which makes 7, and 7 x 30 silver is 210.
    EXPECT_EQ(picker->getTotalNum(), 7);
    EXPECT_EQ(priceOf(picker), "210");
    // With a limit of 5 the same hold stops at 5.
    picker->setTotalNum(1);
    // The last step is cut, not refused: 1 + 1 + 2 makes 4, and adding 3 would give 7, so the
    // count ends on 5.
    picker->setBuyMaxNub(5);
    hold(stepper->getPlus(), 0.35f);
    EXPECT_EQ(picker->getTotalNum(), 5);
    // A touch 10 points right of the plus picture still counts as plus; one 20 points off does not.
    picker->setTotalNum(1);
    const eng::Rect plus = NodeQuery::worldBoundingBox(stepper->getPlus());
    // Each touch lasts 50 ms, well short of the first repeat at 200 ms, so a touch that counts
    // adds exactly 1. The final 2 therefore proves that just one of the two was accepted.
    for (float off : {10.0f, 20.0f}) {
        const eng::Point at(plus.getMaxX() + off, plus.getMidY());
        touch.begin(0, at);
        run(0.05f);
        touch.end(0, at);
    }
    EXPECT_EQ(picker->getTotalNum(), 2);
    // A second finger while the first holds minus is ignored.
    const eng::Rect minus = NodeQuery::worldBoundingBox(stepper->getMinus());
    touch.begin(0, eng::Point(minus.getMidX(), minus.getMidY()));
    touch.begin(1, eng::Point(plus.getMidX(), plus.getMidY()));
    // The first finger keeps the stepper until it lifts, so the second neither switches it to plus
    // nor adds a step.
    EXPECT_TRUE(stepper->isMinusPressed());
    EXPECT_FALSE(stepper->isPlusPressed());
    run(0.05f);
    // The ignored finger lifts first, while the first one still holds minus.
    touch.end(1, eng::Point(plus.getMidX(), plus.getMidY()));
    touch.end(0, eng::Point(minus.getMidX(), minus.getMidY()));
    // Minus from 2 went to 1; once more gives 0 and a price of 0, never below.
    EXPECT_EQ(picker->getTotalNum(), 1);
    // From 1 the first short hold gives 0, and the second tries to go below it.
    hold(stepper->getMinus(), 0.05f);
    hold(stepper->getMinus(), 0.05f);
    EXPECT_EQ(picker->getTotalNum(), 0);
    EXPECT_EQ(priceOf(picker), "0");
    // Confirming a count of 0 still closes the box as usual, but no request is sent.
    confirm(box);
    EXPECT_FALSE(box->isShowUI());
    EXPECT_TRUE(nothingSent());

    // 99 copies held: the box closes at once with the toast.
    clearCards();
    // The limit is now 99 - 99 = 0, so there is nothing to choose and openBuy() finds no open box.
    holdCards(1101, 99);
    heard().clear();
    EXPECT_EQ(nullptr, openBuy(goods(0, 0)));
    EXPECT_EQ(toasts(), Names{"You hold enough of this card"});
    EXPECT_TRUE(nothingSent());
}

}  // namespace
