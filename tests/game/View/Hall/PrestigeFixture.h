/*
 * Builds the setting in which the prestige screen is tested: database rows for reputation levels,
 * prizes, shop and texts, the pictures, and the screen with its mediator. SetUp runs the campaign
 * fixture first, registers the pictures and adds the screen after them. A test then writes the
 * hero's record with credit(), opens the screen with show() and works it through touches on node
 * centres. Derived fixtures extend the rows through moreSql(), whose text sql() appends after its
 * own.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Config/Core/CDataCenter.h"
#include "Game/Model/Hall/HPrestigeInfo.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Teach/HTipTeachLayer.h"
#include "game/Teach/TipSupport.h"
#include "Game/View/Hall/HPrestigeInfoView.h"
#include "Game/View/Hall/HPrestigeLayer.h"
#include "Game/View/Hall/HPrestigeMediator.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/platform/UserDefault.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/MenuItemToggle.h"
#include "facade/Facade.h"
#include "game/View/Hall/CampaignFixture.h"
#include "support/LabelQuery.h"
#include "support/NodeQuery.h"

namespace prestige {

using testsupport::LabelQuery;
using testsupport::NodeQuery;
using Names = std::vector<std::string>;

// Indexed by level - 1 for the rows of levels 1 to 4, so the order decides the type number of each
// job: Soldier is 1 and Pastor is 4.
inline const char* const kJobs[] = {"Soldier", "Ranger", "Master", "Pastor"};
// Indexed by level - 5, while the type is level + 6, so Human has key 11, Undead 12 and Elf 16.
// Tests use these numbers directly, so reordering the list would give their keys to other races.
inline const char* const kRaces[] = {"Human", "Undead", "Beast", "Gnome", "Troll", "Elf", "Orc"};

// Points needed for a level: 100 a level up to 10, then 2000 at 11 and 100 more a level.
inline int needOf(int level) { return level <= 10 ? level * 100 : 2000 + (level - 11) * 100; }

// The prestige screen over the campaign fixture: reputation levels 0 to 50 with prizes, the jobs and races
// named below, a shop record for the Human race (key 11) and the texts the tabs use; `moreSql()` adds rows.
class PrestigeFixture : public campaign::CampaignFixture {
protected:
    // Comes last in the script, so an override can delete or replace the rows of sql() as well as
    // add its own.
    virtual std::string moreSql() const { return std::string(); }
    std::string sql() const override {
        std::string rows = "DELETE FROM Reputation; DELETE FROM ReputationShop;";
        // One row serves two purposes: the points and prizes of a level and, for levels 1 to 11,
        // the type and name of a job or race. Levels 0 and 12 to 50 keep type 0 and an empty name.
        for (int level = 0; level <= 50; ++level) {
            // Prizes: the jobs silver, race 0 gold, the other races experience.
            std::string prizes = "{";
            // Eleven entries in a fixed order, four jobs and then seven races. At level 5 the jobs
            // get (1,0,105), race 0 gets (2,0,5) and the other six get (5,0,50).
            for (int j = 0; j < 4; ++j) prizes += "(1,0," + std::to_string(100 + level) + "),";
            prizes += "(2,0," + std::to_string(level) + ")";
            // The comma leads here but trails in the job loop, so the list closes without a stray
            // one.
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
        return rows + moreSql();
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
        // Marked before the screen is added, so these tips already count as seen when it opens.
        // TearDown sets them back to unseen.
        for (int tip : {13, 14, 15}) tipteach::setSeen(tip, true);
        layer_ = addScreenWithMediator<HPrestigeLayer, HPrestigeMediator>(100);
        pages_.reset(new testsupport::NotificationRecorder({"PRESTIGE_VIEW_SELECTPAGE", "PRESTIGE_CS_UPDATEPRIZE"},
                                                            "PrestigeRecorder"));
    }

    // The hero's reputation row of a key: points, level, last prize taken.
    void credit(int key, int points, int level, int lastPrize) {
        // Fields 3 to 5 stay unset. The row is filed under the same key that it holds in field 0.
        eng::Dictionary* rows = CDataCenter::GetInstance()->GetAndAllocate(1, Hero::getInstance()->getActorDBID());
        eng::Dictionary* row = eng::Dictionary::create();
        row->setObject(eng::Integer::create(key), 0);
        row->setObject(eng::Integer::create(points), 1);
        row->setObject(eng::Integer::create(level), 2);
        row->setObject(eng::Integer::create(lastPrize), 6);
        rows->setObject(row, key);
    }
    // A failed ASSERT leaves only this helper, so the calling test keeps running.
    void show() {
        // Type "0" opens the screen; the tests send the same notification with "1" to close it.
        mvc::Facade::getInstance()->sendNotification("PRESTIGE_CS_EVENT", nullptr, "0");
        ASSERT_TRUE(layer_->isShowUI());
    }
    // Goes through the touch path by position instead of calling the node, so a tap also tests
    // whether the node can be reached there.
    void tapCentre(eng::Node* node) {
        ASSERT_NE(nullptr, node);
        const eng::Rect box = NodeQuery::worldBoundingBox(node);
        touch.tap(eng::Point(box.getMidX(), box.getMidY()));
    }
    void tapTab(int tag) { tapCentre(layer_->getTabView()->toggleForTag(tag)); }
    // Row 0 of a section is its header, and the entries start at 1.
    HTableCell* row(int section, int r) { return layer_->getTable()->cellAtIndexPath(HIndexPath(section, r)); }
    // Names of the visible rows of each shown section.
    std::vector<Names> rows() {
        std::vector<Names> shown;
        for (int s = 0; s < layer_->NubSectionForTableView(nullptr); ++s) {
            Names names;
            // The bound is inclusive because the header takes row 0. A missing cell gives "?"
            // instead of being skipped, so list positions still match the rows.
            for (int r = 1; r <= layer_->NubSubSectionForTableView(nullptr, s); ++r) {
                auto* cell = dynamic_cast<HPTableViewCell*>(row(s, r));
                names.push_back(cell && cell->getInfo() ? cell->getInfo()->name : "?");
            }
            shown.push_back(names);
        }
        return shown;
    }
    // Null while the view of another tab is current.
    HPrestigeInfoView* info() { return dynamic_cast<HPrestigeInfoView*>(layer_->currentView()); }
    std::string textTagged(eng::Node* root, int tag) {
        return LabelQuery::textOf(NodeQuery::find(root, [tag](eng::Node* n) {
            // The type is checked too, because a node that is not a label may carry the same tag.
            return n->getTag() == tag && dynamic_cast<eng::LabelTTF*>(n);
        }));
    }
    int heardCount(const std::string& name) {
        int n = 0;
        for (const std::string& heardName : heardNames()) n += heardName == name;
        return n;
    }

    void TearDown() override {
        // The recorder goes first, while the base fixture is still set up.
        pages_.reset();
        for (int tip : {13, 14, 15}) tipteach::setSeen(tip, false);
        CampaignFixture::TearDown();
    }

    // Null until SetUp has added the screen.
    HPrestigeLayer* layer_ = nullptr;
    std::unique_ptr<testsupport::NotificationRecorder> pages_;
};

}  // namespace prestige
