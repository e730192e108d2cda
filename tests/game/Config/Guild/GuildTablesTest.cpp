/*
 * Empties the guild tables of a test database, fills them with rows through SQL and reads them
 * back through the data centre's getters. A single-record lookup gives null when no row matches,
 * while the list getters for skills and donations give an empty array. Weekly activities take
 * another path: the lookup by week stores its result in static members of GuildActiviteInfo, and
 * activities() copies that shared state into plain structs for comparison. The lookup therefore
 * has to run before activities().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Guild/GuildActiviteInfo.h"
#include "Game/Config/Guild/GuildInfo.h"
#include "Game/Config/Guild/GuilddonationInfo.h"
#include "Game/Config/Guild/GuildskillInfo.h"
#include "Game/Model/Social/GuildActiviteVO.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "game/Config/DataCentreFixture.h"
#include "support/TestDatabase.h"

namespace {

// The tests start from these empty tables, so their first lookups can expect no rows and later
// counts include only rows they insert.
const char* const kEmptyTables =
    "DELETE FROM Guild; DELETE FROM Guildskill; DELETE FROM Guilddonation; DELETE FROM GuildActivite;";

using gameconfig::text;

class GameConfigGuildTablesTest : public ::testing::Test {
protected:
    gameconfig::DataCentre centre_{kEmptyTables, false};
    // Members are initialised in declaration order and this reference is taken from centre_, so it
    // must stay declared after it.
    testsupport::TestDatabase& db_ = centre_.db();
};

TEST_F(GameConfigGuildTablesTest, GuildLevelsKeepEveryColumnButTheRowIndex) {
    ASSERT_TRUE(db_.ok());
    EXPECT_EQ(centre_->getGuildInfoByLevel(1), nullptr);
    // Both rows have level 2, so this also settles duplicates: the expected gold of 300, not 301,
    // shows that the first row inserted wins. The leading 99 and 98 are the row index, which no
    // field receives.
    db_.exec(
        "INSERT INTO Guild VALUES ('99', '2', '300', '4000', '500', '25', 'Second level', '2', '3');"
        "INSERT INTO Guild VALUES ('98', '2', '301', '', '', '', '', '', '');");
    GuildInfo* guild = centre_->getGuildInfoByLevel(2);
    ASSERT_NE(guild, nullptr);
    // Listed in column order with the description left out, because it is a text and is checked
    // separately. A new column needs an entry here, one in expected and a higher loop bound.
    const int fields[] = {
        guild->m_level,   guild->m_gold, guild->m_upgradeNeedWealth, guild->m_LVUPNeedContribution,
        guild->m_menbers, guild->m_vice, guild->m_official};
    const int expected[] = {2, 300, 4000, 500, 25, 2, 3};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(fields[i], expected[i]) << "field " << i;
    EXPECT_EQ(text(guild->getDescribe()), "Second level");
    EXPECT_EQ(centre_->getGuildInfoByLevel(3), nullptr);

    // A record created without a row has zero numbers and a null text, not an empty one.
    GuildInfo* empty = GuildInfo::create();
    EXPECT_EQ(empty->m_level, 0);
    EXPECT_EQ(empty->getDescribe(), nullptr);
}

TEST_F(GameConfigGuildTablesTest, SciencesByLevelGiveAnEmptyArrayWhenThereIsNone) {
    ASSERT_TRUE(db_.ok());
    eng::Array* none = centre_->getGuildSkillInfoBySkillLevel(1);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->count(), 0u);
    EXPECT_EQ(centre_->getGuildSkillInfoByID(1, 1), nullptr);

    // The columns run name, guild level, skill ID, skill level, description, contribution,
    // picture, parameter. The two level columns differ in some rows so that a mix-up between them
    // shows.
    db_.exec(
        "INSERT INTO Guildskill VALUES ('Attack', '2', '7', '1', 'More attack', '100', 'atk', '5');"
        "INSERT INTO Guildskill VALUES ('Attack', '3', '7', '2', 'Much more attack', '300', 'atk', '10');"
        "INSERT INTO Guildskill VALUES ('Guard', '1', '3', '1', 'More guard', '80', 'grd', '4');");
    // The match is on the skill's own level: Attack at level 1 has guild level 2 and is still
    // included. Matching on guild level would find Guard alone. Results keep insertion order, so
    // ID 7 comes before ID 3.
    eng::Array* first = centre_->getGuildSkillInfoBySkillLevel(1);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->count(), 2u);
    EXPECT_EQ(static_cast<GuildskillInfo*>(first->objectAtIndex(0))->m_skillID, 7);
    EXPECT_EQ(static_cast<GuildskillInfo*>(first->objectAtIndex(1))->m_skillID, 3);

    // The arguments are skill ID first, then skill level; both must match the same row.
    GuildskillInfo* skill = centre_->getGuildSkillInfoByID(7, 2);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(text(skill->getName()), "Attack");
    EXPECT_EQ(skill->m_GuildLevel, 3);
    EXPECT_EQ(skill->m_skillID, 7);
    EXPECT_EQ(skill->m_level, 2);
    EXPECT_EQ(text(skill->getDescribe()), "Much more attack");
    EXPECT_EQ(skill->m_needContribution, 300);
    EXPECT_EQ(text(skill->getPic()), "atk");
    EXPECT_EQ(skill->m_param, 10);
    // Skill 3 exists at level 1 only, and for skill 7 the value 3 is a guild level, so neither
    // pair selects a row.
    EXPECT_EQ(centre_->getGuildSkillInfoByID(3, 2), nullptr);
    EXPECT_EQ(centre_->getGuildSkillInfoByID(7, 3), nullptr);
}

TEST_F(GameConfigGuildTablesTest, DonationsComeInRowOrderOrAsAnEmptyArray) {
    ASSERT_TRUE(db_.ok());
    eng::Array* none = centre_->getAllGuildDonationInfo();
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->count(), 0u);

    // ID 2 is inserted before ID 1, so a result sorted by ID would fail the checks below.
    db_.exec(
        "INSERT INTO Guilddonation VALUES ('2', '0', '50', '30', '40', 'Gold', 'gold_icon', '3', '0');"
        "INSERT INTO Guilddonation VALUES ('1', '1000', '0', '10', '10', 'Silver', 'silver_icon', '0', "
        "'5');");
    eng::Array* donations = centre_->getAllGuildDonationInfo();
    ASSERT_NE(donations, nullptr);
    ASSERT_EQ(donations->count(), 2u);
    auto* gold = static_cast<GuilddonationInfo*>(donations->objectAtIndex(0));
    EXPECT_EQ(gold->m_ID, 2);
    EXPECT_EQ(gold->m_sliver, 0);
    EXPECT_EQ(gold->m_gold, 50);
    EXPECT_EQ(gold->m_exp, 30);
    EXPECT_EQ(gold->m_wealth, 40);
    EXPECT_EQ(text(gold->getName()), "Gold");
    EXPECT_EQ(text(gold->getIcon()), "gold_icon");
    EXPECT_EQ(gold->m_level, 3);
    EXPECT_EQ(gold->m_sliverLevel, 0);
    EXPECT_EQ(static_cast<GuilddonationInfo*>(donations->objectAtIndex(1))->m_sliverLevel, 5);
}

// The member order matters: the expected lists and activities() both fill this by position, five
// texts first and then the four numbers in the order they have in a cell.
struct Activity {
    std::string title, icon, describe, time, detail;
    int id, type, showType, openLV;
};

std::vector<Activity> activities() {
    std::vector<Activity> result;
    // A null list and an empty one both come out as an empty vector, so callers check the pointer
    // themselves before relying on the size.
    if (!GuildActiviteInfo::m_activities) return result;
    for (eng::Ref* object : *GuildActiviteInfo::m_activities) {
        auto* vo = static_cast<GuildActiviteVO*>(object);
        // Every value object must carry the week of the lookup that built it. EXPECT is used
        // because ASSERT macros need a function returning void.
        EXPECT_EQ(vo->getWeak(), GuildActiviteInfo::m_week);
        result.push_back({text(vo->getTitle()), text(vo->getIcon()), text(vo->getDescribe()),
                          text(vo->getTime()), text(vo->getDetailDesc()), vo->getID(), vo->getType(),
                          vo->getShowType(), vo->getOpenLV()});
    }
    return result;
}

// An entry needs at least nine elements: eight drop it without affecting its neighbour, and a
// tenth is ignored. In the entry ending "x,,-3,7y" the numbers read 0, 0, -3 and 7, since x and
// the empty element have no digits, the sign is kept and reading stops at y.
TEST_F(GameConfigGuildTablesTest, WeeklyActivitiesReadEveryEntryOfNineElements) {
    ASSERT_TRUE(db_.ok());
    struct Case {
        const char* name;
        const char* cell;
        // An empty list here means an activity array that exists with no elements; the loop below
        // rejects a null one.
        std::vector<Activity> expected;
    };
    // Texts stay as the splits leave them: the first element of an entry keeps its brace, later ones
    // their comma; numbers read up to their first non-digit.
    const Case cases[] = {
        {"one entry without braces",
         "Boss,boss.png,Fight,20:00,Details,1,2,3,10",
         {{"Boss", "boss.png,", "Fight,", "20:00,", "Details,", 1, 2, 3, 10}}},
        {"two entries",
         "{Boss,b,d,t,dd,1,2,3,10},{Feast,f,e,u,ee,4,5,6,20}",
         {{"{Boss", "b,", "d,", "t,", "dd,", 1, 2, 3, 10}, {"{Feast", "f,", "e,", "u,", "ee,", 4, 5, 6, 20}}},
        {"three entries, the middle one keeps its separator",
         "{A,a,a,a,a,1,1,1,1},{B,b,b,b,b,2,2,2,2},{C,c,c,c,c,3,3,3,3}",
         {{"{A", "a,", "a,", "a,", "a,", 1, 1, 1, 1},
          {"{B", "b,", "b,", "b,", "b,", 2, 2, 2, 2},
          {"{C", "c,", "c,", "c,", "c,", 3, 3, 3, 3}}},
        {"an entry of eight elements is left out",
         "{Short,s,s,s,s,9,9,9},{Kept,k,k,k,k,5,6,7,8}",
         {{"{Kept", "k,", "k,", "k,", "k,", 5, 6, 7, 8}}},
        {"an entry of ten elements is kept",
         "{Long,l,l,l,l,1,2,3,4,99}",
         {{"{Long", "l,", "l,", "l,", "l,", 1, 2, 3, 4}}},
        {"numbers that are not numbers read 0",
         "{N,n,n,n,n,x,,-3,7y}",
         {{"{N", "n,", "n,", "n,", "n,", 0, 0, -3, 7}}},
        {"an empty cell", "", {}},
        {"a cell of braces", "{}", {}},
    };
    int week = 0;
    for (const Case& c : cases) {
        // Each case gets a week of its own, starting at 1, because rows of earlier cases stay in
        // the table.
        ++week;
        SCOPED_TRACE(c.name);
        // The cell goes into the statement unescaped, so a case must not contain a single quote.
        db_.exec("INSERT INTO GuildActivite VALUES (" + std::to_string(week) + ", '" + c.cell + "');");
        ASSERT_NE(centre_->getGuildActivteInfoByWeek(week), nullptr);
        EXPECT_EQ(GuildActiviteInfo::m_week, week);
        ASSERT_NE(GuildActiviteInfo::m_activities, nullptr);
        std::vector<Activity> got = activities();
        // Equal sizes are required before the loop indexes both vectors with the same i.
        ASSERT_EQ(got.size(), c.expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            const Activity& a = got[i];
            const Activity& e = c.expected[i];
            EXPECT_EQ(a.title, e.title);
            EXPECT_EQ(a.icon, e.icon);
            EXPECT_EQ(a.describe, e.describe);
            EXPECT_EQ(a.time, e.time);
            EXPECT_EQ(a.detail, e.detail);
            EXPECT_EQ(a.id, e.id);
            EXPECT_EQ(a.type, e.type);
            EXPECT_EQ(a.showType, e.showType);
            EXPECT_EQ(a.openLV, e.openLV);
        }
    }
}

TEST_F(GameConfigGuildTablesTest, EachWeekReadReplacesTheClassWideValues) {
    ASSERT_TRUE(db_.ok());
    db_.exec(
        "INSERT INTO GuildActivite VALUES (1, '{W1,i,d,t,dd,1,1,1,1},{W1b,i,d,t,dd,2,1,1,1}');"
        "INSERT INTO GuildActivite VALUES (2, '{W2,i,d,t,dd,3,1,1,1}');");
    ASSERT_NE(centre_->getGuildActivteInfoByWeek(1), nullptr);
    // Kept to compare addresses after the next lookup; its contents are read only before that.
    eng::Array* first = GuildActiviteInfo::m_activities;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->count(), 2u);

    ASSERT_NE(centre_->getGuildActivteInfoByWeek(2), nullptr);
    EXPECT_EQ(GuildActiviteInfo::m_week, 2);
    ASSERT_NE(GuildActiviteInfo::m_activities, nullptr);
    EXPECT_NE(GuildActiviteInfo::m_activities, first);
    // One entry with ID 3 shows that week 2 replaced the two entries of week 1 instead of being
    // appended to them.
    std::vector<Activity> got = activities();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].title, "{W2");
    EXPECT_EQ(got[0].id, 3);

    // A week without a row finds nothing and leaves the values as they were.
    eng::Array* kept = GuildActiviteInfo::m_activities;
    EXPECT_EQ(centre_->getGuildActivteInfoByWeek(3), nullptr);
    EXPECT_EQ(GuildActiviteInfo::m_week, 2);
    EXPECT_EQ(GuildActiviteInfo::m_activities, kept);
}

TEST_F(GameConfigGuildTablesTest, ActivityValueObjectsStartEmptyAndRetainTheirTexts) {
    GuildActiviteVO* vo = GuildActiviteVO::create();
    EXPECT_EQ(vo->getTitle(), nullptr);
    EXPECT_EQ(vo->getIcon(), nullptr);
    EXPECT_EQ(vo->getDescribe(), nullptr);
    EXPECT_EQ(vo->getTime(), nullptr);
    EXPECT_EQ(vo->getDetailDesc(), nullptr);
    EXPECT_EQ(vo->getWeak(), 0);
    EXPECT_FALSE(vo->getEnterBtnVisible());
    EXPECT_FALSE(vo->getEnterBtnEnable());
    EXPECT_FALSE(vo->getBtnLight());
    EXPECT_FALSE(vo->getISOpen());
    EXPECT_EQ(vo->getEnterBtnStringID(), 0);

    eng::String* title = eng::String::create("Title");
    vo->setTitle(title);
    // One count comes from create() and one from the setter, which retains the text.
    EXPECT_EQ(title->retainCount(), 2u);
    vo->setTitle(eng::String::create("Other"));
    // Setting another title released the setter's count on the old one, leaving the count from
    // create().
    EXPECT_EQ(title->retainCount(), 1u);
    vo->setEnterBtnVisible(true);
    vo->setEnterBtnStringID(40);
    vo->setISOpen(true);
    EXPECT_TRUE(vo->getEnterBtnVisible());
    EXPECT_EQ(vo->getEnterBtnStringID(), 40);
    EXPECT_TRUE(vo->getISOpen());
    // Comes last because draining releases pooled objects, and the checks above still read the
    // title and its count.
    eng::AutoreleasePool::getInstance()->drain();
}

TEST_F(GameConfigGuildTablesTest, ShippedSampleRowsReadThroughTheGetters) {
    // The fixture has emptied its own tables, so the rows expected below come with this second
    // database. It has to stay alive until the last getter has run, although the calls still go
    // through centre_.
    testsupport::TestDatabase shipped;
    ASSERT_TRUE(shipped.ok());
    EXPECT_NE(centre_->getGuildInfoByLevel(1), nullptr);
    // The count is taken straight from the result because this getter returns an array even when
    // no row matches.
    EXPECT_EQ(centre_->getGuildSkillInfoBySkillLevel(1)->count(), 1u);
    EXPECT_EQ(centre_->getAllGuildDonationInfo()->count(), 1u);
    ASSERT_NE(centre_->getGuildActivteInfoByWeek(1), nullptr);
    EXPECT_EQ(GuildActiviteInfo::m_week, 1);
    ASSERT_NE(GuildActiviteInfo::m_activities, nullptr);
    EXPECT_EQ(GuildActiviteInfo::m_activities->count(), 1u);
}

}  // namespace
