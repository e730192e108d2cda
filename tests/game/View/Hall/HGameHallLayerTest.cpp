/*
 * Drives a real HGameHallLayer through engine frames and reads the result back from its node tree
 * by tag, text and texture. GameHallScreen writes the pictures and city rows, then creates the
 * hall with a recording delegate; the tests set hero properties, call showUI, and check what was
 * built or what a tap sent to the delegate. In looped cases removeUI ends a round, so that the
 * next one is built from the new properties. GameHallAnnouncement adds a local HTTP server, so
 * that the answer to the announcement request can be chosen, delayed or failed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "Game/Model/Hall/HActivityIconVO.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Hall/HBannerLayer.h"
#include "Game/View/Hall/HGameHallLayer.h"
#include "Game/View/Hall/HHallParts.h"
#include "Platform/AccountRequest.h"
#include "Update/CCAppConfig.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ProgressTimer.h"
#include "game/View/Hall/HallFixture.h"
#include "support/FixtureHttpServer.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"
#include "support/NotificationRecorder.h"
#include "support/ScreenPicture.h"
#include "support/TempDir.h"

using testsupport::LabelQuery;
using testsupport::NodeQuery;

namespace {

// Keeps what the hall reports in order of arrival, so that a test can compare a whole list: an
// extra or repeated call fails just as a missing one does.
class RecordingHallDelegate : public HGameHallLayerDelegate {
public:
    void onBuildMenu(int id) override { built.push_back(id); }
    void onToolbarMenu(int id) override { toolbar.push_back(id); }
    void onActivityToolbar(int tag) override { activities.push_back(tag); }
    void onBuyEnergy() override { ++energy; }
    // Sums the time instead of counting calls, because the time missed while hidden may arrive as
    // one large step.
    void onTick(float dt) override { ticked += dt; }
    std::vector<int> built;
    std::vector<int> toolbar;
    std::vector<int> activities;
    int energy = 0;
    float ticked = 0;
};

// Pictures written to disk for each test, each in its own grey. Thirty names from 90 in steps of 5
// end at 235; the list can grow to 34 names before the shade wraps past 255.
const char* const kHallPictures[] = {
    "GameHall_Build_AirPagoda.png", "GameHall_Build_Castle.png", "GameHall_Build_Port.png",
    "GameHall_Build_FusionRoom.png", "GameHall_Build_SmithStore.png", "GameHallUI_BN_AirPagoda.png",
    "GameHallUI_BN_Castle.png", "GameHallUI_BN_Port.png", "GameHallUI_BN_FusionRoom.png",
    "GameHallUI_BN_SmithStore.png", "GameHall_zjmrenwu.png", "GameHall_zjmkapai.png", "GameHall_zjmrenwu_2.png",
    "GameHall_zjmcaidan.png", "GameHall_zjmshangcheng.png", "GameHall_zjmzhandou.png", "GameHall_zjmliaotian.png",
    "GameHall_caidangonggao_2.png", "GameHall_JiaXue.png", "GameHall_RuWuChongChi.png", "V_3.png",
    "GameHall_WarriorTou_0.png", "GameHall_WarriorTou_1.png", "GameHall_RangerTou_0.png", "GameHall_RangerTou_1.png",
    "GameHall_MageTou_0.png", "GameHall_MageTou_1.png", "GameHall_PriestTou_0.png", "GameHall_PriestTou_1.png",
    "activity_icon.png"};

// Puts a fresh hall under root() without showing it: each test sets the level and properties first
// and then calls showUI itself. hall_ is a plain pointer to a node that hangs under root().
class GameHallScreen : public HallFixture {
protected:
    void SetUp() override {
        HallFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so it is asked for
        // here; going on would use a fixture that was not built.
        if (HasFatalFailure()) return;
        unsigned char grey = 90;
        for (const char* name : kHallPictures) {
            writePicture(pictures() + "/" + name, 70, 70, grey);
            grey = static_cast<unsigned char>(grey + 5);
        }
        // Port, fusion room and smithy open at levels 8, 5 and 6 (their level-1 rows).
        execSql("INSERT INTO city (city_type, city_actorlvl, city_level) VALUES ('2', '8', '1'), ('3', '5', '1'),"
                " ('4', '6', '1');");
        // The address starts as null; GameHallAnnouncement sets its server's address after this
        // SetUp has run. Address and announcement id both live in process-wide singletons, so they
        // are reset here and again in TearDown to keep one test's values out of the next.
        CCAppConfig::shareAppConfig()->setPlatformUrl(nullptr);
        eng::UserDefault::getInstance()->setIntegerForKey("AnnouceID", 0);
        hall_ = HGameHallLayer::create();
        hall_->setDelegate(&delegate_);
        root()->addChild(hall_, 0);
    }
    void TearDown() override {
        // hall_ is still null when SetUp returned early. The UI is taken down while the base
        // fixture is still standing.
        if (hall_) hall_->removeUI();
        CCAppConfig::shareAppConfig()->setPlatformUrl(nullptr);
        eng::UserDefault::getInstance()->setIntegerForKey("AnnouceID", 0);
        HallFixture::TearDown();
    }
    // A building's id is the tag of two nested nodes: the outer one under the buildings node, and
    // inside it the menu item that is enabled and tapped.
    eng::Node* buildingItem(int id) { return NodeQuery::byTagPath(hall_, {HGameHallLayer::kBuildingsTag, id, id}); }
    // Compares texture pointers, which relies on the cache giving the same texture for the same
    // name. A missing child or a node that is no sprite gives false, since dynamic_cast yields
    // null for both.
    static bool shows(eng::Node* sprite, const char* picture) {
        auto* s = dynamic_cast<eng::Sprite*>(sprite);
        return s && s->getTexture() == eng::TextureCache::getInstance()->addImage(picture);
    }

    RecordingHallDelegate delegate_;
    HGameHallLayer* hall_ = nullptr;
};

// Covers jobs inside and outside 1 to 4. Jobs 0 and 7 fall back to the warrior portrait, still
// chosen by sex, and get no job badge.
TEST_F(GameHallScreen, StatusPanelByHeroProperties) {
    struct Case {
        int job;
        int sex;
        int experience;
        const char* portrait;
        const char* badge;
        float percent;
    };
    // Job 3 with sex 0 gives entry 4, the mage's "_1" picture; job 4 with sex 1 gives entry 7, the
    // priest's "_0" picture. Against the 100 experience needed, 50 gives 50 percent, the largest
    // int is held at 100 and -5 at 0.
    const Case cases[] = {
        // Entry (job - 1) x 2 + sex of the list whose pictures go "_1", "_0" for each job.
        {0, 1, 50, "GameHall_WarriorTou_0.png", nullptr, 50},
        {3, 0, 2147483647, "GameHall_MageTou_1.png", "GameHall_Mage.png", 100},
        {4, 1, 99, "GameHall_PriestTou_0.png", "GameHall_Priest.png", 99},
        {7, 0, -5, "GameHall_WarriorTou_1.png", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        // Level value 1: the level row needs 100 experience.
        setProps({{33, 1}, {34, c.job}, {83, c.experience}, {62, 1234}, {84, 56}, {51, 3}});
        // Property 32 is the sex.
        Hero::getInstance()->setPropNum(32, c.sex);
        hall_->showUI();
        hall_->showEnergySmallView(30, 120);
        eng::Node* panel = hall_->getChildByTag(HGameHallLayer::kStatusTag);
        ASSERT_NE(nullptr, panel);
        EXPECT_TRUE(shows(panel->getChildByTag(216), c.portrait));
        if (c.badge) {
            EXPECT_TRUE(shows(panel->getChildByTag(214), c.badge));
        } else {
            EXPECT_EQ(nullptr, panel->getChildByTag(214));
        }
        auto* experience = dynamic_cast<eng::ProgressTimer*>(panel->getChildByTag(217));
        ASSERT_NE(nullptr, experience);
        EXPECT_FLOAT_EQ(c.percent, experience->getPercentage());
        // The label shows the level value plus one: property 33 is 1, the text is 2.
        EXPECT_EQ("2", LabelQuery::textOf(panel->getChildByTag(215)));
        EXPECT_EQ("1234", LabelQuery::textOf(panel->getChildByTag(210)));
        EXPECT_EQ("56", LabelQuery::textOf(panel->getChildByTag(211)));
        EXPECT_TRUE(shows(panel->getChildByTag(213), "V_3.png"));
        // The second call has to refresh nodes that already exist: 60 of 120 is 50 percent, where
        // the first call's 30 of 120 would have left 25.
        hall_->showEnergySmallView(60, 120);
        EXPECT_EQ("60/120", LabelQuery::textOf(panel->getChildByTag(201)));
        EXPECT_FLOAT_EQ(50.0f, static_cast<eng::ProgressTimer*>(panel->getChildByTag(200))->getPercentage());
        hall_->removeUI();
    }
}

// A closed building's lock text is drawn where the activity bar cannot cover it.
TEST_F(GameHallScreen, LockTextsOfClosedBuildingsLieOutsideTheActivityBar) {
    setLevel(1);
    hall_->showUI();
    hall_->addActivityIcon(HActivityIconVO::create(1, "activity_icon.png"));
    eng::Node* buildings = hall_->getChildByTag(HGameHallLayer::kBuildingsTag);
    ASSERT_NE(nullptr, buildings);
    int locks = 0;
    for (int id : {100, 101, 103, 104, 108}) {
        eng::Node* lock = buildings->getChildByTag(HGameHallLayer::kBuildingLockTag + id);
        // An open building has no lock text and is passed over. The count and the tower check
        // after the loop keep the test from succeeding without having compared anything.
        if (!lock) continue;
        ++locks;
        EXPECT_FALSE(lock->boundingBox().intersectsRect(HGameHallLayer::activityBarRect())) << id;
    }
    EXPECT_GE(locks, 1);
    EXPECT_NE(nullptr, buildings->getChildByTag(HGameHallLayer::kBuildingLockTag + 100)) << "the tower is closed";
}

// A closed building's lock text lies on or just above its own building, with the building rows or without
// them, for small pictures (missing ones' placeholders) and for large art.
TEST_F(GameHallScreen, LockTextsLieByTheirOwnBuildings) {
    const struct {
        const char* name;
        int side;
        bool rows;
    } cases[] = {{"small pictures", 70, true}, {"no building rows", 70, false}, {"large art", 220, true}};
    const int ids[] = {100, 101, 103, 104, 108};
    const char* const pictures5[] = {"GameHall_Build_AirPagoda.png", "GameHall_Build_Castle.png",
                                     "GameHall_Build_Port.png", "GameHall_Build_FusionRoom.png",
                                     "GameHall_Build_SmithStore.png"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* name : pictures5) writePicture(pictures() + "/" + name, c.side, c.side, 100);
        // The files were just rewritten under their old names, so the cached textures must go, or
        // the hall would be built with pictures of the previous size.
        eng::TextureCache::getInstance()->removeAllTextures();
        if (!c.rows) execSql("DELETE FROM city;");
        setLevel(1);
        hall_->showUI();
        eng::Node* buildings = hall_->getChildByTag(HGameHallLayer::kBuildingsTag);
        ASSERT_NE(nullptr, buildings);
        std::vector<eng::Rect> texts;
        for (int id : ids) {
            SCOPED_TRACE(id);
            eng::Node* lock = buildings->getChildByTag(HGameHallLayer::kBuildingLockTag + id);
            ASSERT_NE(nullptr, lock) << "closed at level 1";
            // World boxes are needed because the text and the menu item sit at different depths of
            // the tree, so their own boxes are relative to different parents.
            const eng::Rect text = NodeQuery::worldBoundingBox(lock);
            const eng::Rect building = NodeQuery::worldBoundingBox(buildingItem(id));
            // Across the building's width, touching it or less than 8 points above it.
            EXPECT_LT(text.getMinX(), building.getMaxX());
            EXPECT_GT(text.getMaxX(), building.getMinX());
            EXPECT_LE(text.getMinY(), building.getMaxY() + 8.0f);
            EXPECT_GE(text.getMaxY(), building.getMinY());
            // Overlap with other texts and buildings is checked for the 70-pixel pictures only;
            // the 220-pixel art just needs each text by its own building. texts holds the boxes
            // seen so far, so each pair is compared once.
            if (c.side < 100) {
                for (const eng::Rect& other : texts) EXPECT_FALSE(other.intersectsRect(text)) << "on another text";
                for (int otherId : ids) {
                    if (otherId == id) continue;
                    EXPECT_FALSE(NodeQuery::worldBoundingBox(buildingItem(otherId)).intersectsRect(text))
                        << "on building " << otherId;
                }
            }
            texts.push_back(text);
        }
        if (!c.rows) testsupport::ScreenPicture::save("no-building-rows");
        hall_->removeUI();
    }
}

// The level, gold and silver never lie on each other, whatever their lengths and the panel's width.
TEST_F(GameHallScreen, StatusNumbersNeverLieOnEachOther) {
    // Amounts of different lengths, up to the ten digits of the largest int. Property 33 at 99
    // adds a three-digit level, 100.
    const std::pair<int, int> cases[] = {{10, 100}, {1000, 10}, {1000000, 1000000}, {2147483647, 100}};
    for (const auto& [gold, silver] : cases) {
        SCOPED_TRACE(std::to_string(gold) + " " + std::to_string(silver));
        setProps({{33, 99}, {62, gold}, {84, silver}});
        hall_->showUI();
        hall_->showEnergySmallView(30, 120);
        // The first pass checks the layout that showUI made, the second the one after onUpdateUI
        // has refilled the labels.
        for (int refill = 0; refill < 2; ++refill) {
            if (refill) hall_->onUpdateUI();
            eng::Node* panel = hall_->getChildByTag(HGameHallLayer::kStatusTag);
            ASSERT_NE(nullptr, panel);
            std::vector<eng::Node*> numbers;
            for (int tag : {215, 210, 211}) {
                numbers.push_back(panel->getChildByTag(tag));
                ASSERT_NE(nullptr, numbers.back()) << tag;
            }
            // The text must still be the full number, so a layout cannot pass by shortening it.
            EXPECT_EQ(std::to_string(gold), LabelQuery::textOf(numbers[1]));
            // Compares level with gold, level with silver and gold with silver, each pair once.
            for (std::size_t i = 0; i < numbers.size(); ++i)
                for (std::size_t j = i + 1; j < numbers.size(); ++j)
                    EXPECT_FALSE(numbers[i]->boundingBox().intersectsRect(numbers[j]->boundingBox()))
                        << numbers[i]->getTag() << " and " << numbers[j]->getTag();
        }
        hall_->removeUI();
    }
}

// The hero's level alone does not open the port. It needs level 8, yet at level 10 it stays
// closed, lock text included, while property 97 is 0, and opens once that is 1.
TEST_F(GameHallScreen, BuildingsOpenByLevelAndBuildingLevel) {
    struct Case {
        int level;
        int portLevel;
        bool tower;
        bool castle;
        bool port;
    };
    for (const Case& c : {Case{1, 0, false, false, false}, Case{10, 0, false, true, false},
                          Case{10, 1, false, true, true}, Case{20, 1, true, true, true}}) {
        SCOPED_TRACE(c.level);
        setLevel(c.level);
        setProps({{97, c.portLevel}});
        hall_->showUI();
        EXPECT_EQ(c.tower, static_cast<eng::MenuItem*>(buildingItem(100))->isEnabled());
        EXPECT_EQ(c.castle, static_cast<eng::MenuItem*>(buildingItem(101))->isEnabled());
        EXPECT_EQ(c.port, static_cast<eng::MenuItem*>(buildingItem(103))->isEnabled());
        eng::Node* buildings = hall_->getChildByTag(HGameHallLayer::kBuildingsTag);
        // The lock text has to be there exactly when the building is closed, hence the negated
        // flag.
        EXPECT_EQ(!c.tower, LabelQuery::findByText(buildings, "Lv.20#EnBuild") != nullptr);
        EXPECT_EQ(!c.port, LabelQuery::findByText(buildings, "Lv.8#EnBuild") != nullptr);
        hall_->removeUI();
    }
    // Both buildings are tapped but only the castle is open here, so a list holding just 101 shows
    // that a closed building reports nothing.
    setLevel(10);
    setProps({{97, 0}});
    hall_->showUI();
    touch.tap(NodeQuery::worldPosition(buildingItem(101)));
    touch.tap(NodeQuery::worldPosition(buildingItem(103)));
    EXPECT_EQ(std::vector<int>{101}, delegate_.built);
}

// Button 122 shows the sum of counts reported for other ids, while 101 carries its own. A count of
// zero takes the badge node away instead of drawing a 0.
TEST_F(GameHallScreen, BadgesCountsAndTheMenuButtonSum) {
    setLevel(17);
    hall_->showUI();
    auto badge = [this](int id) {
        return NodeQuery::byTagPath(hall_, {id, id, hallparts::kBadgeTag});
    };
    // 105 is ignored up to level value 16.
    hall_->onUpdateMenuTask(105, 5, false);
    EXPECT_EQ(nullptr, badge(122));
    // The level is looked at when a count arrives, so raising it needs no new showUI. Then 5 for
    // 105 and 3 for 103 add up to 8.
    setLevel(18);
    hall_->onUpdateMenuTask(105, 5, false);
    hall_->onUpdateMenuTask(103, 3, false);
    EXPECT_EQ("8", LabelQuery::allTexts(badge(122)).at(0));
    // The sum is now 5 + 150 = 155, more than the badge spells out, so it reads "99+".
    hall_->onUpdateMenuTask(103, 150, false);
    EXPECT_EQ("99+", LabelQuery::allTexts(badge(122)).at(0));
    hall_->onUpdateMenuTask(101, 2, true);
    ASSERT_NE(nullptr, badge(101));
    EXPECT_FLOAT_EQ(0.0f, badge(101)->getPositionX());
    hall_->onUpdateMenuTask(101, 0, true);
    EXPECT_EQ(nullptr, badge(101));
    // The toolbar reports its buttons.
    touch.tap(NodeQuery::worldPosition(NodeQuery::byTagPath(hall_, {122, 122})));
    EXPECT_EQ(std::vector<int>{122}, delegate_.toolbar);
}

// A marker belongs to a span of levels, not just to a lower bound: the castle's is there at 6 and
// 12 but not at 4 or 20, the battle's at 12 but not at 6 or 20, the tower's at 20 but no longer at
// 21.
TEST_F(GameHallScreen, NewMarkersByLevel) {
    struct Case {
        int level;
        bool castle;
        bool battle;
        bool tower;
    };
    for (const Case& c : {Case{4, false, false, false}, Case{6, true, false, false}, Case{12, true, true, false},
                          Case{20, false, false, true}, Case{21, false, false, false}}) {
        SCOPED_TRACE(c.level);
        setLevel(c.level);
        hall_->showUI();
        EXPECT_EQ(c.castle, hall_->getChildByTag(400) != nullptr);
        EXPECT_EQ(c.battle, hall_->getChildByTag(401) != nullptr);
        EXPECT_EQ(c.tower, hall_->getChildByTag(402) != nullptr);
        hall_->removeUI();
    }
    // Entering the castle clears its marker for good.
    setLevel(12);
    hall_->showUI();
    // One tap on the castle marks both FusionRoom and Port as seen.
    touch.tap(NodeQuery::worldPosition(buildingItem(101)));
    EXPECT_EQ(nullptr, hall_->getChildByTag(400));
    EXPECT_TRUE(hallparts::featureSeen("FusionRoom"));
    EXPECT_TRUE(hallparts::featureSeen("Port"));
    // Places the markers again: the castle, now seen, stays without one, while the battle marker,
    // whose feature was not entered, is still there.
    hall_->showTeachNewIcon();
    EXPECT_EQ(nullptr, hall_->getChildByTag(400));
    EXPECT_NE(nullptr, hall_->getChildByTag(401));
}

// The bar has room for six. A seventh icon is turned away without disturbing the others, and can
// be added once another has left.
TEST_F(GameHallScreen, ActivityBarHoldsSixIcons) {
    hall_->showUI();
    for (int id = 1; id <= 7; ++id) hall_->addActivityIcon(HActivityIconVO::create(id, "activity_icon.png"));
    auto* bar = static_cast<HGameToolbarLayer*>(hall_->getChildByTag(HGameHallLayer::kActivityBarTag));
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(6, bar->getCellCount());
    EXPECT_EQ(nullptr, bar->getCell(7));
    hall_->removeActivityIcon(2);
    hall_->addActivityIcon(HActivityIconVO::create(7, "activity_icon.png"));
    EXPECT_NE(nullptr, bar->getCell(7));

    // This pointer is used through all the updates below, which have to change the item in place
    // and not replace it.
    auto* icon = static_cast<eng::MenuItem*>(bar->getCell(3));
    // 75.6 seconds lose their fraction and read as 1 minute 15. A running countdown disables the
    // icon.
    hall_->updateActivityIcon(HActivityIconVO::create(3, "activity_icon.png", 75.6f));
    EXPECT_FALSE(icon->isEnabled());
    EXPECT_EQ("01:15", LabelQuery::textOf(icon->getChildByTag(HGameHallLayer::kCountdownTag)));
    EXPECT_TRUE(icon->getChildByTag(HGameHallLayer::kCountdownTag)->isVisible());
    // Half a second left counts as over: the icon is enabled again. The countdown label is hidden
    // but stays a child, so it can still be fetched.
    hall_->updateActivityIcon(HActivityIconVO::create(3, "activity_icon.png", 0.5f));
    EXPECT_TRUE(icon->isEnabled());
    EXPECT_FALSE(icon->getChildByTag(HGameHallLayer::kCountdownTag)->isVisible());
    // The glint is only hidden while the icon is locked and comes back on unlocking, so its node
    // must survive. The lock text is removed instead, hence the null check further down.
    hall_->addActivityIconGlint(3);
    hall_->setActivityIconStatus(3, false, 30);
    EXPECT_FALSE(icon->isEnabled());
    EXPECT_FALSE(icon->getChildByTag(HGameHallLayer::kGlintTag)->isVisible());
    EXPECT_EQ("Lv.30\n open", LabelQuery::textOf(icon->getChildByTag(HGameHallLayer::kLevelLockTag)));
    // Lock texts of neighbouring icons stay within their cells, so they never run into each other.
    hall_->setActivityIconStatus(4, false, 17);
    for (int id : {3, 4}) {
        eng::Node* lock = bar->getCell(id)->getChildByTag(HGameHallLayer::kLevelLockTag);
        ASSERT_NE(nullptr, lock) << id;
        EXPECT_LE(lock->boundingBox().size.width, HGameHallLayer::kActivityCellWidth) << id;
    }
    hall_->setActivityIconStatus(4, true, 17);
    hall_->setActivityIconStatus(3, true, 30);
    EXPECT_EQ(nullptr, icon->getChildByTag(HGameHallLayer::kLevelLockTag));
    EXPECT_TRUE(icon->getChildByTag(HGameHallLayer::kGlintTag)->isVisible());
    touch.tap(NodeQuery::worldPosition(icon));
    EXPECT_EQ(std::vector<int>{3}, delegate_.activities);
}

// The menu is a child of the hall and its choices end up at the hall's delegate. Whether it stays
// open depends on what happens: choice 112 leaves it up, the settings entry and a banner list take
// it away.
TEST_F(GameHallScreen, MainMenuOpensFromTheHallAndReportsThroughIt) {
    testsupport::NotificationRecorder shown({"ShowHMainMenu_E"}, "GameHallScreenRecorder");
    setLevel(20);
    hall_->showUI();
    hall_->showEnergySmallView(12, 100);
    hall_->showMainMenuUI(0);
    EXPECT_EQ(1u, shown.count("ShowHMainMenu_E"));
    // Gives the menu time to come to rest, where its x is 0.
    run(0.3f);
    auto* menu = dynamic_cast<HGameHallMenuLayer*>(hall_->getChildByTag(HGameHallLayer::kMainMenuTag));
    ASSERT_NE(nullptr, menu);
    EXPECT_FLOAT_EQ(0.0f, menu->getPositionX());
    // The energy was given to the hall before the menu existed, so the menu has to be filled from
    // the values the hall kept.
    EXPECT_EQ("12/100", LabelQuery::textOf(menu->getChildByTag(HGameHallMenuLayer::kPanelTag)->getChildByTag(202)));
    menu->onOpenIndex(112);
    EXPECT_EQ(std::vector<int>{112}, delegate_.toolbar);
    EXPECT_EQ(menu, hall_->getChildByTag(HGameHallLayer::kMainMenuTag)) << "a grid choice keeps the menu";
    // The settings entry opens a window over the hall: the menu closes for it.
    {
        // The settings entry takes the menu out of the hall, which may drop the last reference to
        // it. The hold keeps it alive for the isShowUI check and ends with this block.
        eng::ScopedRetain hold(menu);
        menu->onOpenIndex(HGameHallLayer::kSettingsEntry);
        EXPECT_EQ((std::vector<int>{112, HGameHallLayer::kSettingsEntry}), delegate_.toolbar);
        EXPECT_EQ(nullptr, hall_->getChildByTag(HGameHallLayer::kMainMenuTag));
        EXPECT_FALSE(menu->isShowUI());
    }
    hall_->showMainMenuUI(0);
    run(0.3f);
    // Looked up anew, because the earlier pointer may dangle once the hold has ended.
    menu = dynamic_cast<HGameHallMenuLayer*>(hall_->getChildByTag(HGameHallLayer::kMainMenuTag));
    ASSERT_NE(nullptr, menu);
    // Cleared so that the list shows the reopened menu reporting a choice once, not once for each
    // opening.
    delegate_.toolbar.clear();
    menu->onOpenIndex(112);
    EXPECT_EQ(std::vector<int>{112}, delegate_.toolbar);
    // A banner list closes the menu.
    hall_->ShowBanner({{"file:///nowhere/x.png", 1001}}, 3.0f);
    EXPECT_EQ(nullptr, hall_->getChildByTag(HGameHallLayer::kMainMenuTag));
    auto* banner = dynamic_cast<HBannerLayer*>(hall_->getChildByTag(HGameHallLayer::kBannerTag));
    ASSERT_NE(nullptr, banner);
    EXPECT_FLOAT_EQ(3.0f, banner->getPageInterval());
}

// While hidden the hall passes on no time but remembers it. After 0.5 s shown and 1 s hidden, the
// first frame back delivers the missed second together with its own 1/60 s, about 1.517 s in all.
TEST_F(GameHallScreen, TicksCatchUpAfterHiding) {
    hall_->showUI();
    run(0.5f);
    const float shownTime = delegate_.ticked;
    EXPECT_NEAR(0.5f, shownTime, 0.05f);
    hall_->setVisible(false);
    run(1.0f);
    EXPECT_FLOAT_EQ(shownTime, delegate_.ticked);
    hall_->setVisible(true);
    run(1.0f / 60);
    EXPECT_NEAR(shownTime + 1.0f + 1.0f / 60, delegate_.ticked, 0.05f);
}

// One full scene, checked node by node before it is saved, so that the picture is known to hold
// what it is meant to show.
TEST_F(GameHallScreen, Picture) {
    setLevel(12);
    setProps({{34, 2}, {62, 5000}, {84, 300}, {97, 1}});
    testsupport::ScreenPicture::begin();
    hall_->showUI();
    hall_->showEnergySmallView(30, 120);
    hall_->onUpdateMenuTask(103, 120, false);
    for (int id = 1; id <= 3; ++id) hall_->addActivityIcon(HActivityIconVO::create(id, "activity_icon.png"));
    hall_->updateActivityIcon(HActivityIconVO::create(2, "activity_icon.png", 75.0f));
    hall_->ShowBanner({{"file:///nowhere/x.png", 1001}}, 3.0f);
    run(0.1f);

    // What the picture shows: the status panel of a level-12 ranger, the buildings open at that level with
    // their new markers, the task count on the menu button, three activity icons (the second counting
    // down) and the banner, all on screen.
    eng::Node* panel = hall_->getChildByTag(HGameHallLayer::kStatusTag);
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ("12", LabelQuery::textOf(panel->getChildByTag(215)));
    EXPECT_EQ("5000", LabelQuery::textOf(panel->getChildByTag(210)));
    EXPECT_EQ("300", LabelQuery::textOf(panel->getChildByTag(211)));
    EXPECT_EQ("30/120", LabelQuery::textOf(panel->getChildByTag(201)));
    EXPECT_TRUE(shows(panel->getChildByTag(214), "GameHall_Ranger.png"));
    // Job 2 with sex 0 is entry 2, the ranger's "_1" picture.
    EXPECT_TRUE(shows(panel->getChildByTag(216), "GameHall_RangerTou_1.png"));
    EXPECT_FALSE(static_cast<eng::MenuItem*>(buildingItem(100))->isEnabled());
    EXPECT_TRUE(static_cast<eng::MenuItem*>(buildingItem(101))->isEnabled());
    EXPECT_TRUE(static_cast<eng::MenuItem*>(buildingItem(103))->isEnabled());
    EXPECT_NE(nullptr, hall_->getChildByTag(400));
    EXPECT_NE(nullptr, hall_->getChildByTag(401));
    eng::Node* badge = NodeQuery::byTagPath(hall_, {122, 122, hallparts::kBadgeTag});
    ASSERT_NE(nullptr, badge);
    // Comparing the whole list also rules out a second text in the badge.
    EXPECT_EQ(std::vector<std::string>{"99+"}, LabelQuery::allTexts(badge));
    auto* bar = static_cast<HGameToolbarLayer*>(hall_->getChildByTag(HGameHallLayer::kActivityBarTag));
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(3, bar->getCellCount());
    auto* counting = static_cast<eng::MenuItem*>(bar->getCell(2));
    ASSERT_NE(nullptr, counting);
    EXPECT_FALSE(counting->isEnabled());
    EXPECT_EQ("01:15", LabelQuery::textOf(counting->getChildByTag(HGameHallLayer::kCountdownTag)));
    EXPECT_TRUE(static_cast<eng::MenuItem*>(bar->getCell(1))->isEnabled());
    eng::Node* banner = hall_->getChildByTag(HGameHallLayer::kBannerTag);
    ASSERT_NE(nullptr, banner);
    // Touching the window is enough for the loop below: a node that lies partly outside passes
    // too.
    const eng::Rect window(eng::Point(0.0f, 0.0f), eng::Director::getInstance()->getWinSize());
    for (eng::Node* shown : std::vector<eng::Node*>{panel, badge, bar, counting, banner}) {
        SCOPED_TRACE(NodeQuery::tagPath(shown));
        EXPECT_TRUE(NodeQuery::isEffectivelyVisible(shown));
        EXPECT_TRUE(window.intersectsRect(NodeQuery::worldBoundingBox(shown)));
    }
    // save has to report success exactly when a picture folder is set, so the test also passes
    // where none is configured.
    const bool saved = testsupport::ScreenPicture::save("hall");
    EXPECT_EQ(!testsupport::ScreenPicture::folder().empty(), saved);
}

// ---- The announcement check, against the fixture HTTP server ----

class GameHallAnnouncement : public GameHallScreen {
protected:
    // The address is set after the base SetUp, which clears it, and before any showUI, which
    // starts the request. Site 7 comes back as siteid=7 in the query.
    void SetUp() override {
        GameHallScreen::SetUp();
        if (HasFatalFailure()) return;
        server_.reset(new testsupport::FixtureHttpServer(served_.path()));
        CCAppConfig::shareAppConfig()->setPlatformUrl(eng::String::create(server_->url("/api")));
        CCAppConfig::shareAppConfig()->setSite(7);
    }
    void TearDown() override {
        // Answers still held back are let go first, so that no request stays stuck while the hall
        // is taken down. The server is destroyed only after the hall's UI is gone.
        server_->releaseDelays();
        GameHallScreen::TearDown();
        server_.reset();
    }
    eng::Node* badge() { return NodeQuery::byTagPath(hall_, {113, 113, hallparts::kBadgeTag}); }
    // Runs frames until no announcement request is left, for at most 300 rounds. Simulated frames
    // may pass faster than real time, so each round also sleeps 5 ms to let the server answer, at
    // least 1.5 s in all. False means that the requests did not finish in that time.
    bool settle() {
        for (int i = 0; i < 300; ++i) {
            if (hall_->announceRequests().running() == 0) return true;
            run(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    // Declared before server_ and so destroyed after it, because the server is given this folder's
    // path.
    testsupport::TempDir served_;
    std::unique_ptr<testsupport::FixtureHttpServer> server_;
};

// The badge appears when the announced id is above the stored one. Result and id are accepted as
// numbers or as strings; an answer with result 0, without an id or without valid JSON leaves the
// id at 0.
TEST_F(GameHallAnnouncement, AnswersGiveTheBadgeOrNot) {
    struct Case {
        const char* answer;
        int stored;
        int newest;
        bool badge;
    };
    const Case cases[] = {
        {R"({"result":1,"MaxAID":7})", 0, 7, true},
        {R"({"result":"2","MaxAID":"9"})", 3, 9, true},
        {R"({"result":1,"MaxAID":7})", 7, 7, false},
        {R"({"result":1})", 0, 0, false},
        {R"({"result":0,"MaxAID":7})", 0, 0, false},
        {"not json", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        server_->setBody("/api/ClientAPI.aspx", c.answer, "application/json");
        eng::UserDefault::getInstance()->setIntegerForKey("AnnouceID", c.stored);
        hall_->showUI();
        ASSERT_TRUE(settle());
        // The last three cases expect 0 although the ones before ended at 7 and 9, so an id must
        // not linger from one showing to the next.
        EXPECT_EQ(c.newest, hall_->getAnnouceNewID());
        EXPECT_EQ(c.badge, badge() != nullptr);
        hall_->saveAnnouceID();
        // Saving writes the new id only when there is one: the second case goes from 3 to 9, while
        // an id of 0 leaves the stored value alone.
        EXPECT_EQ(c.newest > 0 ? c.newest : c.stored, eng::UserDefault::getInstance()->getIntegerForKey("AnnouceID"));
        hall_->removeUI();
    }
    const auto requests = server_->requests();
    // The log spans all the cases, and its first request is enough to check path and query. The
    // assertion stops the test before an empty list is indexed.
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ("/api/ClientAPI.aspx", requests[0].path);
    EXPECT_EQ("ActType=3&siteid=7", requests[0].query);
}

TEST_F(GameHallAnnouncement, ASlowAnswerDoesNotHoldTheFrame) {
    server_->setBody("/api/ClientAPI.aspx", R"({"result":1,"MaxAID":4})", "application/json");
    // Five seconds are far more than the checks below need, so the request is still open when it
    // is counted. releaseDelays then ends the wait early.
    server_->setDelay("/api/ClientAPI.aspx", 5000);
    hall_->showUI();
    // The hall is built and the frames run while the answer is pending.
    EXPECT_NE(nullptr, hall_->getChildByTag(HGameHallLayer::kBuildingsTag));
    run(0.2f);
    EXPECT_EQ(1u, hall_->announceRequests().running());
    EXPECT_EQ(nullptr, badge());
    server_->releaseDelays();
    ASSERT_TRUE(settle());
    EXPECT_NE(nullptr, badge());
}

// An error status counts as no answer, so the id stays 0. The state query afterwards goes to the
// same server under another base path, which has its own body and not the 500.
TEST_F(GameHallAnnouncement, NoAnswerNoBadge) {
    server_->setStatus("/api/ClientAPI.aspx", 500);
    hall_->showUI();
    ASSERT_TRUE(settle());
    EXPECT_EQ(0, hall_->getAnnouceNewID());
    EXPECT_EQ(nullptr, badge());
    // state starts as true, so on its own it would prove nothing; answered tells that the callback
    // ran. Both are captured by reference, so the request has to finish before they go out of
    // scope.
    bool state = true;
    bool answered = false;
    server_->setBody("/state/ClientAPI.aspx", R"({"NoticeState":1})", "application/json");
    hall_->isOpenAnnouceWeb(server_->url("/state").c_str(), 7, [&](bool open) {
        state = open;
        answered = true;
    });
    ASSERT_TRUE(settle());
    EXPECT_TRUE(answered);
    EXPECT_TRUE(state);
}

}  // namespace
