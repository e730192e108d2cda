#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Config/Core/CDataCenter.h"
#include "Game/Model/Hall/HPrestigeInfo.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Teach/HTipTeachLayer.h"
#include "Game/View/Hall/HPrestigeInfoView.h"
#include "Game/View/Hall/HPrestigeLayer.h"
#include "Game/View/Hall/HPrestigeMediator.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/UserDefault.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "facade/Facade.h"
#include "game/View/Hall/CampaignFixture.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/ScreenPicture.h"

namespace {

using campaign::MessageBuilder;
using testsupport::LabelQuery;
using testsupport::NodeQuery;
using Names = std::vector<std::string>;

const char* const kJobs[] = {"Soldier", "Ranger", "Master", "Pastor"};
const char* const kRaces[] = {"Human", "Undead", "Beast", "Gnome", "Troll", "Elf", "Orc"};

// Points needed for a level: 100 a level up to 10, then 2000 at 11 and 100 more a level.
int needOf(int level) { return level <= 10 ? level * 100 : 2000 + (level - 11) * 100; }

class GamePrestige : public campaign::CampaignFixture {
protected:
    std::string sql() const override {
        std::string rows = "DELETE FROM Reputation; DELETE FROM ReputationShop;";
        for (int level = 0; level <= 50; ++level) {
            // Prizes: the jobs silver, race 0 gold, the other races experience.
            std::string prizes = "{";
            for (int j = 0; j < 4; ++j) prizes += "(1,0," + std::to_string(100 + level) + "),";
            prizes += "(2,0," + std::to_string(level) + ")";
            for (int i = 1; i < 7; ++i) prizes += ",(5,0,50)";
            prizes += "}";
            int type = 0;
            std::string name;
            if (level >= 1 && level <= 4) {
                type = level;
                name = kJobs[level - 1];
            } else if (level >= 5 && level <= 11) {
                type = level + 6;
                name = kRaces[level - 5];
            }
            rows += "INSERT INTO Reputation VALUES ('" + std::to_string(level) + "', '" + std::to_string(needOf(level)) +
                    "', '" + std::to_string(level * 20) + "', '" + std::to_string(level * 10) + "', '0', '{1}', '" +
                    prizes + "', '" + std::to_string(type) + "', '" + name + "');";
        }
        rows += "INSERT INTO ReputationShop VALUES ('11', '{{1,{10,20,30}}}');";
        const std::pair<int, const char*> texts[] = {
            {30161, " race prestige"}, {30162, " job prestige"}, {30170, " prestige"},
            {30171, "Earn %1 by fighting."}, {30172, "%2 cards of %1 quality."}, {30173, "Highest level"},
            {30174, "Dodge"}, {30175, "Break out"}};
        for (const auto& text : texts)
            rows += "INSERT INTO StringRes VALUES ('" + std::to_string(text.first) + "', '" + text.second + "', '{0,0}');";
        return rows;
    }

    void SetUp() override {
        CampaignFixture::SetUp();
        picture("Prestige_background.jpg", 960, 640, 0x1e2630);
        picture("task_table_cell_n.png", 246, 58, 0x34404c);
        picture("task_table_cell_s.png", 246, 58, 0x4c6478);
        picture("Prestige_section_n.png", 246, 58, 0x503c28);
        picture("Prestige_section_s.png", 246, 58, 0x785a3c);
        for (const char* tab : {"info", "prize", "shop"}) {
            picture(std::string("Prestige_tab_") + tab + "_n.png", 120, 44, 0x404850);
            picture(std::string("Prestige_tab_") + tab + "_s.png", 120, 44, 0x8090a0);
        }
        picture("task_btn_close_n.png", 60, 60, 0x803030);
        picture("port_shezhidi.png", 600, 44, 0x303a48);
        picture("Prestige_icon_1.png", 620, 100, 0x2a3440);
        picture("Prestige_info_progress.png", 300, 16, 0x30c060);
        picture("Prestige_info_cell.png", 320, 44, 0x3a3a50);
        picture("Prestige_prize_section.jpg", 654, 36, 0x4a3a2a);
        picture("Prestige_icon_obtain.png", 36, 36, 0x40c040);
        picture("Prestige_lingqutishi.png", 30, 30, 0xe04040);
        picture("LimitTimeActivity_lingqu.png", 80, 36, 0xd0a020);
        picture("MoneyIcon_yinbi.png", 24, 24, 0xc0c0c0);
        picture("MoneyIcon_jingbi.png", 24, 24, 0xe0c040);
        picture("port_icon_exp_prize.png", 24, 24, 0x40a0e0);
        for (const char* icon : {"human", "undeath", "beast", "gnome", "trolls", "elf", "orc", "warrior", "ranger"})
            picture(std::string("deck_icon_") + icon + ".png", 40, 40, 0x806040);
        for (int tip : {13, 14, 15}) eng::UserDefault::getInstance()->setBoolForKey(HTipTeachLayer::storedKey(tip).c_str(), true);
        layer_ = addScreenWithMediator<HPrestigeLayer, HPrestigeMediator>(100);
        pages_.reset(new testsupport::NotificationRecorder({"PRESTIGE_VIEW_SELECTPAGE", "PRESTIGE_CS_UPDATEPRIZE"},
                                                            "PrestigeRecorder"));
    }

    // The hero's reputation row of a key: points, level, last prize taken.
    void credit(int key, int points, int level, int lastPrize) {
        eng::Dictionary* rows = CDataCenter::GetInstance()->GetAndAllocate(1, Hero::getInstance()->getActorDBID());
        eng::Dictionary* row = eng::Dictionary::create();
        row->setObject(eng::Integer::create(key), 0);
        row->setObject(eng::Integer::create(points), 1);
        row->setObject(eng::Integer::create(level), 2);
        row->setObject(eng::Integer::create(lastPrize), 6);
        rows->setObject(row, key);
    }
    void show() {
        mvc::Facade::getInstance()->sendNotification("PRESTIGE_CS_EVENT", nullptr, "0");
        ASSERT_TRUE(layer_->isShowUI());
    }
    void tapCentre(eng::Node* node) {
        ASSERT_NE(nullptr, node);
        const eng::Rect box = NodeQuery::worldBoundingBox(node);
        touch.tap(eng::Point(box.getMidX(), box.getMidY()));
    }
    void tapTab(int tag) { tapCentre(layer_->getTabView()->toggleForTag(tag)); }
    HTableCell* row(int section, int r) { return layer_->getTable()->cellAtIndexPath(HIndexPath(section, r)); }
    // Names of the visible rows of each shown section.
    std::vector<Names> rows() {
        std::vector<Names> shown;
        for (int s = 0; s < layer_->NubSectionForTableView(nullptr); ++s) {
            Names names;
            for (int r = 1; r <= layer_->NubSubSectionForTableView(nullptr, s); ++r) {
                auto* cell = dynamic_cast<HPTableViewCell*>(row(s, r));
                names.push_back(cell && cell->getInfo() ? cell->getInfo()->name : "?");
            }
            shown.push_back(names);
        }
        return shown;
    }
    HPrestigeInfoView* info() { return dynamic_cast<HPrestigeInfoView*>(layer_->currentView()); }
    std::string textTagged(eng::Node* root, int tag) {
        return LabelQuery::textOf(NodeQuery::find(root, [tag](eng::Node* n) {
            return n->getTag() == tag && dynamic_cast<eng::LabelTTF*>(n);
        }));
    }
    int heardCount(const std::string& name) {
        int n = 0;
        for (const std::string& heardName : heardNames()) n += heardName == name;
        return n;
    }

    void TearDown() override {
        pages_.reset();
        for (int tip : {13, 14, 15}) eng::UserDefault::getInstance()->setBoolForKey(HTipTeachLayer::storedKey(tip).c_str(), false);
        CampaignFixture::TearDown();
    }

    HPrestigeLayer* layer_ = nullptr;
    std::unique_ptr<testsupport::NotificationRecorder> pages_;
};

TEST_F(GamePrestige, TheTableListsTheReputationsWithPointsAndEachTabShowsItsRows) {
    credit(11, 300, 3, 0);   // Human
    credit(12, 0, 0, 0);     // Undead: no points, no row
    credit(13, 500, 5, 5);   // Beast
    credit(16, 100, 1, 0);   // Elf
    credit(2, 1250, 10, 0);  // Ranger
    show();
    EXPECT_EQ(rows(), (std::vector<Names>{{"Human", "Beast", "Elf"}, {"Ranger"}}));
    EXPECT_EQ(layer_->getSelectedSection(), 0);
    EXPECT_EQ(layer_->getSelectedRow(), 1);
    ASSERT_NE(nullptr, info());
    EXPECT_EQ(info()->getInfo()->name, "Human");
    run(0.2f);
    testsupport::ScreenPicture::save("prestige-info");

    // A row selects itself; the selected row again and a header of the selected first row do nothing.
    tapCentre(row(1, 1));
    EXPECT_EQ(info()->getInfo()->name, "Ranger");
    EXPECT_EQ(layer_->getSelectedSection(), 1);
    tapCentre(row(1, 1));
    EXPECT_EQ(info()->getInfo()->name, "Ranger");
    tapCentre(row(0, 0));
    EXPECT_EQ(info()->getInfo()->name, "Human");
    EXPECT_EQ(layer_->getSelectedRow(), 1);

    // Obtain: the races 0, 1, 5 and 6 only; no job section.
    tapTab(1);
    EXPECT_EQ(layer_->getCurrentTab(), 1);
    EXPECT_EQ(rows(), (std::vector<Names>{{"Human", "Elf"}}));
    EXPECT_EQ(layer_->currentView()->getInfo()->name, "Human");
    testsupport::ScreenPicture::save("prestige-obtain");
    // Shop: the races with a shop record.
    tapTab(2);
    EXPECT_EQ(rows(), (std::vector<Names>{{"Human"}}));
    EXPECT_EQ(pages_->names(), Names{"PRESTIGE_VIEW_SELECTPAGE"});
    testsupport::ScreenPicture::save("prestige-shop");
    // Back on the information tab every row is back, in race order.
    tapTab(0);
    EXPECT_EQ(rows(), (std::vector<Names>{{"Human", "Beast", "Elf"}, {"Ranger"}}));

    tapCentre(NodeQuery::findByTag(layer_, HPrestigeLayer::kCloseTag) ?
              static_cast<eng::Node*>(NodeQuery::find(layer_, [](eng::Node* n) {
                  return n->getTag() == HPrestigeLayer::kCloseTag && dynamic_cast<eng::MenuItem*>(n);
              })) : nullptr);
    EXPECT_FALSE(layer_->isShowUI());
}

TEST_F(GamePrestige, AHeroWithoutReputationSeesTwoEmptySections) {
    show();
    EXPECT_EQ(rows(), (std::vector<Names>{{}, {}}));
    EXPECT_EQ(nullptr, layer_->selectedInfo());
    ASSERT_NE(nullptr, info());
    EXPECT_EQ(nullptr, info()->getInfo());
    EXPECT_EQ(info()->getChildrenCount(), 0u);
    // A header of an empty section does nothing.
    tapCentre(row(0, 0));
    EXPECT_EQ(nullptr, layer_->selectedInfo());
    tapTab(1);
    EXPECT_EQ(rows(), (std::vector<Names>{{}}));
}

TEST_F(GamePrestige, IconsOfUnknownIndexesFallBackToTheFirstPicture) {
    struct Case {
        int index;
        const char* name;
    };
    for (const Case& c : {Case{0, "human"}, Case{10, "tbemo"}, Case{11, "warrior"}, Case{14, "priest"},
                          Case{15, "human"}, Case{-1, "human"}, Case{1000, "human"}}) {
        SCOPED_TRACE(c.index);
        EXPECT_STREQ(HPrestigeLayer::iconName(c.index), c.name);
        EXPECT_NE(nullptr, HPrestigeLayer::iconForPhyleOrOcc(c.index, eng::Size(), "T"));
    }
}

TEST_F(GamePrestige, TheInformationTabShowsProgressBonusesAndTheQualityLine) {
    struct Case {
        int key;
        int points;
        int level;
        const char* progress;
        float bar;  // -1: no bar
        bool breakOut;
        const char* dodge;
        bool qualityLine;
    };
    const Case cases[] = {
        {2, 1250, 10, "250/1000", 0.25f, false, "Dodge +1.0%", false},  // job: one bonus line
        {11, 1250, 10, "250/1000", 0.25f, true, "Dodge +1.0%", false},  // race: two
        {11, 9000, 50, "Highest level", -1, true, "Dodge +5.0%", false},
        {11, 50, 0, "50/100", 0.5f, true, "Dodge +0.0%", false},
        {11, 3000, 15, "600/100", 1.0f, true, "Dodge +1.5%", false},
        {11, 2500, 16, "0/100", 0.0f, true, "Dodge +1.6%", true},
        {11, 5400, 45, "0/100", 0.0f, true, "Dodge +4.5%", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + " level " + std::to_string(c.level));
        CDataCenter::GetInstance()->clear();
        credit(c.key, c.points, c.level, 0);
        show();
        ASSERT_NE(nullptr, info());
        // A job alone: the race section comes first and is empty, so the job row is picked by hand.
        if (!info()->getInfo()) tapCentre(row(1, 1));
        ASSERT_NE(nullptr, info()->getInfo());
        EXPECT_EQ(textTagged(info(), HPrestigeInfoView::kProgressLabelTag), c.progress);
        eng::Node* panel = info()->getChildByTag(HPrestigeInfoView::kProgressTag);
        ASSERT_NE(nullptr, panel);
        eng::Node* bar = panel->getChildByTag(HPrestigeInfoView::kBarTag);
        if (c.bar < 0) {
            EXPECT_EQ(nullptr, bar);
        } else {
            ASSERT_NE(nullptr, bar);
            EXPECT_FLOAT_EQ(bar->getScaleX(), c.bar);
        }
        EXPECT_EQ(textTagged(info(), HPrestigeInfoView::kDodgeTag), c.dodge);
        EXPECT_EQ(NodeQuery::findByTag(info(), HPrestigeInfoView::kBreakOutTag) != nullptr, c.breakOut);
        eng::Node* quality = NodeQuery::findByTag(info(), HPrestigeInfoView::kQualityLineTag);
        EXPECT_EQ(quality != nullptr, c.qualityLine);
        if (quality) {
            EXPECT_NE(nullptr, LabelQuery::findByText(quality, HPrestigeInfoView::qualitFromLevel(16)));
        }
        mvc::Facade::getInstance()->sendNotification("PRESTIGE_CS_EVENT", nullptr, "1");
    }
    EXPECT_EQ(HPrestigeInfoView::qualitFromLevel(16), "Good");
    EXPECT_EQ(HPrestigeInfoView::qualitFromLevel(15), "Common");
    EXPECT_EQ(HPrestigeInfoView::qualitFromLevel(40), "Guardian");
}

TEST_F(GamePrestige, LevelPrizesAreTakenOnlyWhenTheServerSaysSo) {
    credit(11, 2300, 14, 10);
    show();
    HPrestigeInfoView* view = info();
    ASSERT_NE(nullptr, view);
    for (int level : {0, 5, 10}) {
        SCOPED_TRACE(level);
        ASSERT_NE(nullptr, view->cellOfLevel(level));
        EXPECT_TRUE(view->cellOfLevel(level)->isTaken());
    }
    ASSERT_NE(nullptr, view->cellOfLevel(15)->claimButton());
    EXPECT_FALSE(view->cellOfLevel(15)->claimButton()->isEnabled());
    EXPECT_EQ(nullptr, view->cellOfLevel(20)->claimButton());
    EXPECT_FALSE(dynamic_cast<HPTableViewCell*>(row(0, 1))->hasPrizeMark());

    // At level 15 the prize can be taken: the row shows the mark.
    mvc::Facade::getInstance()->sendNotification("PRESTIGE_CS_EVENT", nullptr, "1");
    credit(11, 2400, 15, 10);
    show();
    view = info();
    EXPECT_TRUE(dynamic_cast<HPTableViewCell*>(row(0, 1))->hasPrizeMark());
    eng::MenuItemSprite* claim = view->cellOfLevel(15)->claimButton();
    ASSERT_TRUE(claim && claim->isEnabled());
    run(0.2f);
    testsupport::ScreenPicture::save("prestige-prizes");
    tapCentre(claim);
    tapCentre(claim);
    EXPECT_EQ(sent(1), Names{MessageBuilder::message(5, 5).u16(4365).u8(11).u8(15).bytes()});
    EXPECT_FALSE(view->cellOfLevel(15)->isTaken());
    EXPECT_FALSE(claim->isEnabled());
    // Data of another kind changes nothing yet.
    send("DataChange");
    view = info();
    EXPECT_FALSE(view->cellOfLevel(15)->isTaken());
    // The server's row: prize 15 taken; 20 is next and out of reach; the row's mark goes.
    credit(11, 2400, 15, 15);
    send("DataChange");
    view = info();
    EXPECT_TRUE(view->cellOfLevel(15)->isTaken());
    EXPECT_TRUE(view->cellOfLevel(20)->isNext());
    EXPECT_FALSE(view->cellOfLevel(20)->canTake());
    EXPECT_FALSE(dynamic_cast<HPTableViewCell*>(row(0, 1))->hasPrizeMark());
    EXPECT_EQ(sent(), Names{});
}

TEST_F(GamePrestige, WithoutARowPrizeZeroIsTakenAndTheLastPrizeHasNoNext) {
    // A job reputation the hero has points in but no prize taken.
    credit(1, 100, 1, 0);
    show();
    tapCentre(row(1, 1));
    HPrestigeInfoView* view = info();
    ASSERT_NE(nullptr, view);
    EXPECT_TRUE(view->cellOfLevel(0)->isTaken());
    EXPECT_TRUE(view->cellOfLevel(5)->isNext());
    EXPECT_FALSE(view->cellOfLevel(5)->canTake());
    // Prizes 0 to 25 in the first column, 30 to 50 in the second.
    EXPECT_FLOAT_EQ(view->cellOfLevel(0)->getPositionX(), view->cellOfLevel(25)->getPositionX());
    EXPECT_GT(view->cellOfLevel(30)->getPositionX(), view->cellOfLevel(25)->getPositionX());
    EXPECT_FLOAT_EQ(view->cellOfLevel(30)->getPositionY(), view->cellOfLevel(0)->getPositionY());
    mvc::Facade::getInstance()->sendNotification("PRESTIGE_CS_EVENT", nullptr, "1");

    // The last prize: taking it leaves no next prize, and the mark goes.
    credit(1, 9000, 50, 45);
    show();
    tapCentre(row(1, 1));
    view = info();
    EXPECT_TRUE(dynamic_cast<HPTableViewCell*>(row(1, 1))->hasPrizeMark());
    tapCentre(view->cellOfLevel(50)->claimButton());
    EXPECT_EQ(sent(1), Names{MessageBuilder::message(5, 5).u16(4365).u8(1).u8(50).bytes()});
    credit(1, 9000, 50, 50);
    send("DataChange");
    EXPECT_TRUE(info()->cellOfLevel(50)->isTaken());
    EXPECT_EQ(nullptr, info()->cellOfLevel(50)->getNextCell());
    EXPECT_FALSE(dynamic_cast<HPTableViewCell*>(row(1, 1))->hasPrizeMark());
}

}  // namespace
