/*
 * Checks how task rows become goals, prizes, groups and descriptions, and how a task template is
 * put together from them. Goals take two steps: a row becomes a TaskTargetInfo, and CreateTarget
 * picks the target class from its kind number. The factory test feeds rows straight into these
 * steps, while the template tests insert SQL through db_ and read the result through centre_.
 * Small functions such as keyed and hall build the check for a target, so one case list can cover
 * many classes. Objects come back autoreleased, which matters as soon as a test drains the pool.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Tasks/Group.h"
#include "Game/Config/Tasks/Prize.h"
#include "Game/Config/Tasks/TaskTargetInfo.h"
#include "Game/Config/Tasks/TaskTemplet.h"
#include "Game/Model/Character/AddFriendTarget.h"
#include "Game/Model/Character/BuyJingLiTarget.h"
#include "Game/Model/Character/CardHeChengNumTarget.h"
#include "Game/Model/Character/DelGoodsTarget.h"
#include "Game/Model/Character/EquipQiangHuaTarget.h"
#include "Game/Model/Character/HallBattleTarget.h"
#include "Game/Model/Character/JianZhuTarget.h"
#include "Game/Model/Character/JionClanTarget.h"
#include "Game/Model/Character/KaiBaoTarget.h"
#include "Game/Model/Character/LevelTarget.h"
#include "Game/Model/Character/LoadResTarget.h"
#include "Game/Model/Character/MatouTarget.h"
#include "Game/Model/Character/MaxNumTriggerTarget.h"
#include "Game/Model/Character/NormalTxtTarget.h"
#include "Game/Model/Character/PerDayTarget.h"
#include "Game/Model/Character/PvPScoreTarget.h"
#include "Game/Model/Character/RandomTriggerTarget.h"
#include "Game/Model/Character/ShouShuiTarget.h"
#include "Game/Model/Character/SingleTriggerTarget.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "game/Config/DataCentreFixture.h"
#include "support/TestDatabase.h"

namespace {

using gameconfig::text;

const char* const kEmptyTables =
    "DELETE FROM TaskTemplet; DELETE FROM TaskTarget; DELETE FROM TaskPrize; DELETE FROM TaskGroup; "
    "DELETE FROM TaskDes;";

// A goal row as the TaskTarget table gives it. Key lists are read as the data centre reads them: the
// piece after the last ";" is never a pair, so the cells end with ";;}".
SqlRow goalRow(int kind, const std::string& params, const std::string& des = "goal text") {
    // Builds the row in memory, so no database is involved and a test can erase a column from it.
    // The values are text, as in the table, and the template id is a fixed "1".
    SqlRow row;
    row["TaskTarget_TaskTempletID"].strValue = "1";
    row["TaskTarget_classType"].strValue = std::to_string(kind);
    row["TaskTarget_des"].strValue = des;
    row["TaskTarget_paramDics"].strValue = params;
    return row;
}

// Mind the argument order: the text comes before the parameters here, but after them in goalRow.
// Both are strings, so the compiler does not notice a swap.
std::string goalInsert(int templet, int kind, const std::string& des, const std::string& params) {
    return "INSERT INTO TaskTarget VALUES ('" + std::to_string(templet) + "', '" + std::to_string(kind) +
           "', '" + des + "', '" + params + "');";
}

// Copies the pairs into an ordered map, so that comparisons do not depend on the key order of the
// dictionary. The pointer must not be null.
std::map<std::string, std::string> entries(const eng::Dictionary* dictionary) {
    std::map<std::string, std::string> out;
    for (const std::string& key : dictionary->allKeys())
        out[key] = text(dictionary->valueForKey(key));
    return out;
}

class GameConfigTaskTablesTest : public ::testing::Test {
protected:
    // Must stay declared before db_, which is bound to the database this object returns.
    gameconfig::DataCentre centre_{kEmptyTables, false};
    testsupport::TestDatabase& db_ = centre_.db();
};

// The target of a case, as its class; a failed cast fails the case.
template <class Target>
Target* as(AbstractTaskTarget* target) {
    // The check below is an EXPECT because ASSERT needs a function that returns void. The test
    // therefore runs on after a failed cast, and callers that use the result have to test it for
    // null.
    auto* typed = dynamic_cast<Target*>(target);
    EXPECT_NE(typed, nullptr) << "target of another class";
    return typed;
}

using Check = std::function<void(AbstractTaskTarget*)>;

// The target is of the class.
template <class Target>
Check plain() {
    return [](AbstractTaskTarget* target) { as<Target>(target); };
}

// A counting target with its counter key.
template <class Target>
Check keyed(int key, int num) {
    // Captures by value, because the check runs long after key and num of this call are gone. A
    // capture by reference would leave it with dangling references.
    return [=](AbstractTaskTarget* target) {
        if (auto* t = as<Target>(target)) {
            EXPECT_EQ(t->getKey(), key);
            EXPECT_EQ(t->getNum(), num);
        }
    };
}

template <class Target>
Check count(int num) {
    return [=](AbstractTaskTarget* target) {
        if (auto* t = as<Target>(target)) {
            EXPECT_EQ(t->getNum(), num);
        }
    };
}

// Shared by kinds 5 and 8, which make the same class: kind 5 expects zone 1 with fuben and mode 0,
// kind 8 zone 2 with both read from the row.
Check hall(int key, int zone, int num, int fuben, int mode) {
    return [=](AbstractTaskTarget* target) {
        if (auto* t = as<HallBattleTarget>(target)) {
            EXPECT_EQ(t->getKey(), key);
            EXPECT_EQ(t->getZoneKind(), zone);
            EXPECT_EQ(t->getNum(), num);
            EXPECT_EQ(t->getFubenID(), fuben);
            EXPECT_EQ(t->getMode(), mode);
        }
    };
}

TEST_F(GameConfigTaskTablesTest, EachKindMakesItsTargetFromTheRow) {
    struct Case {
        int kind;
        std::string params;
        Check check;
    };
    // Needs exactly the four slots of the target: the getters count from 1 and the vector from 0,
    // so a shorter list would be read past its end.
    auto goods = [](std::vector<std::pair<int, int>> pairs) {
        return [=](AbstractTaskTarget* target) {
            if (auto* t = as<DelGoodsTarget>(target)) {
                for (int k = 1; k <= 4; ++k) {
                    SCOPED_TRACE("pair " + std::to_string(k));
                    EXPECT_EQ(t->getGoodsID(k), pairs[k - 1].first);
                    EXPECT_EQ(t->getGoodsNum(k), pairs[k - 1].second);
                }
            }
        };
    };

    // Several kinds may share a class and differ in the counter key: 7, 19 and 20 give keys 17, 31
    // and 32. Defaults depend on the kind: a missing num is 0 for kind 3 but 1 for kind 9, where
    // an explicit 0 stays 0, and kind 23 raises anything below 1, such as -5, to 1. Numbers
    // without a class of their own, such as 0, 25, 99 and -1, give a NormalTxtTarget, so an
    // unknown kind is no error.
    const std::vector<Case> cases = {
        {1, "{level=7;;}",
         [](AbstractTaskTarget* target) {
             if (auto* t = as<LevelTarget>(target)) {
                 EXPECT_EQ(t->getLevel(), 7);
             }
         }},
        {1, "{}",
         [](AbstractTaskTarget* target) {
             if (auto* t = as<LevelTarget>(target)) {
                 EXPECT_EQ(t->getLevel(), 0);
             }
         }},
        {2, "{triggerid=101002;;}",
         [](AbstractTaskTarget* target) {
             if (auto* t = as<SingleTriggerTarget>(target)) {
                 EXPECT_EQ(t->getTriggerID(), 101002);
             }
         }},
        {3, "{triggerid=102001; num=3;;}",
         [](AbstractTaskTarget* target) {
             // The cell has a space before num, so this also checks that blanks around a key are
             // dropped.
             if (auto* t = as<MaxNumTriggerTarget>(target)) {
                 EXPECT_EQ(t->getTriggerID(), 102001);
                 EXPECT_EQ(t->getNum(), 3);
             }
         }},
        {3, "{}",
         [](AbstractTaskTarget* target) {
             if (auto* t = as<MaxNumTriggerTarget>(target)) {
                 EXPECT_EQ(t->getTriggerID(), 0);
                 EXPECT_EQ(t->getNum(), 0);
             }
         }},
        {4, "{num=9;;}", plain<RandomTriggerTarget>()},
        {5, "{num=4;;}", hall(16, 1, 4, 0, 0)},
        {6, "{}", plain<EquipQiangHuaTarget>()},
        {7, "{num=2;;}", keyed<CardHeChengNumTarget>(17, 2)},
        {8, "{num=5;fubenid=3;mode=2;;}", hall(18, 2, 5, 3, 2)},
        {9, "{num=4;;}", count<KaiBaoTarget>(4)},
        {9, "{num=0;;}", count<KaiBaoTarget>(0)},
        {9, "{}", count<KaiBaoTarget>(1)},
        {10, "{num=6;;}", keyed<ShouShuiTarget>(20, 6)},
        {11, "{type=4;level=12;;}",
         [](AbstractTaskTarget* target) {
             if (auto* t = as<JianZhuTarget>(target)) {
                 EXPECT_EQ(t->getType(), 4);
                 EXPECT_EQ(t->getLevel(), 12);
             }
         }},
        {12, "{num=8;;}", count<MatouTarget>(8)},
        {13, "{}", plain<NormalTxtTarget>()},
        {14, "{mode=2;score=1500;;}",
         [](AbstractTaskTarget* target) {
             if (auto* t = as<PvPScoreTarget>(target)) {
                 EXPECT_EQ(t->getMode(), 2);
                 EXPECT_EQ(t->getScore(), 1500);
             }
         }},
        {15, "{}", plain<PerDayTarget>()},
        {16, "{}", plain<AddFriendTarget>()},
        {17, "{}", plain<NormalTxtTarget>()},
        {18, "{}", plain<EquipQiangHuaTarget>()},
        {19, "{num=3;;}", keyed<CardHeChengNumTarget>(31, 3)},
        {20, "{num=1;;}", keyed<CardHeChengNumTarget>(32, 1)},
        {21, "{}", plain<JionClanTarget>()},
        {22, "{}", plain<BuyJingLiTarget>()},
        {23, "{num=3;;}", keyed<ShouShuiTarget>(34, 3)},
        {23, "{num=-5;;}", keyed<ShouShuiTarget>(34, 1)},
        {23, "{num=0;;}", keyed<ShouShuiTarget>(34, 1)},
        {23, "{}", keyed<ShouShuiTarget>(34, 1)},
        {24, "{goodid2=501;goodid2num=3;;}", goods({{0, 0}, {501, 3}, {0, 0}, {0, 0}})},
        {24,
         "{goodid1=11;goodid1num=1;goodid2=22;goodid2num=2;goodid3=33;goodid3num=3;goodid4=44;goodid4num=4;;"
         "}",
         goods({{11, 1}, {22, 2}, {33, 3}, {44, 4}})},
        // A count without its goods id is not read.
        {24, "{goodid3num=7;goodid4=9;;}", goods({{0, 0}, {0, 0}, {0, 0}, {9, 0}})},
        {100, "{}", plain<LoadResTarget>()},
        {0, "{}", plain<NormalTxtTarget>()},
        {25, "{}", plain<NormalTxtTarget>()},
        {99, "{num=3;;}", plain<NormalTxtTarget>()},
        {-1, "{}", plain<NormalTxtTarget>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " " + c.params);
        // CreateTarget takes the record and not the row, so the cell has to pass through the same
        // parsing that rows from the table get.
        TaskTargetInfo* info = TaskTargetInfo::initWithDictionary(goalRow(c.kind, c.params, "Do it"));
        ASSERT_NE(info, nullptr);
        AbstractTaskTarget* target = centre_->CreateTarget(info);
        ASSERT_NE(target, nullptr);
        c.check(target);
        // Every kind but the stage list carries the goal text.
        EXPECT_EQ(text(target->getDes()), c.kind == 4 ? "<null>" : "Do it");
        // Handed out autoreleased, once.
        EXPECT_EQ(target->retainCount(), 1u);
        // The pool holds the one reference, so a caller that wants the target after the next drain
        // has to retain it, and one that does not must not release it.
        EXPECT_TRUE(eng::AutoreleasePool::getInstance()->contains(target));
    }
    EXPECT_EQ(centre_->CreateTarget(nullptr), nullptr);
}

TEST_F(GameConfigTaskTablesTest, GoalRecordNeedsItsThreeColumns) {
    TaskTargetInfo* info = TaskTargetInfo::initWithDictionary(goalRow(3, "{triggerid=7;num=2;;}", "Win"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->m_iClassType, 3);
    EXPECT_EQ(text(info->getDes()), "Win");
    EXPECT_EQ(entries(info->getParamDict()),
              (std::map<std::string, std::string>{{"triggerid", "7"}, {"num", "2"}}));
    // One column is taken away at a time, from a fresh row. A missing column gives no record,
    // whereas a present cell holding "{}" is accepted. The template id is not in the list, as the
    // record does not depend on it here.
    for (const char* column : {"TaskTarget_classType", "TaskTarget_des", "TaskTarget_paramDics"}) {
        SCOPED_TRACE(column);
        SqlRow row = goalRow(1, "{}");
        row.erase(column);
        EXPECT_EQ(TaskTargetInfo::initWithDictionary(row), nullptr);
    }
}

TEST_F(GameConfigTaskTablesTest, TempletHasItsGoalsInRowOrderAndItsPrize) {
    ASSERT_TRUE(db_.ok());
    // The goals of template 5 have kinds 24, 4 and 1, so neither rising kind order nor luck gives
    // the expected sequence, and the row of template 6 between them must be left out. The cell
    // "{70=1; 71 = 3 ;;}" has blanks around key and value that must not reach the dictionary. The
    // second prize row, all 99, must be ignored.
    db_.exec("INSERT INTO TaskTemplet VALUES ('5', 'Into the woods', '3', '40', '12');" +
             goalInsert(5, 24, "Hand in", "{goodid1=70;goodid1num=2;;}") +
             goalInsert(6, 1, "Other task", "{}") + goalInsert(5, 4, "Stages", "{}") +
             goalInsert(5, 1, "Level up", "{level=9;;}") +
             "INSERT INTO TaskPrize VALUES ('5', '1', '200', '300', '4', '5', '1007', '2', '6', "
             "'{70=1; 71 = 3 ;;}');"
             "INSERT INTO TaskPrize VALUES ('5', '99', '99', '99', '99', '99', '99', '99', '99', '{}');");

    TaskTemplet* templet = centre_->GetTemplet(5);
    ASSERT_NE(templet, nullptr);
    EXPECT_EQ(templet->GetTaskID(), 5);
    EXPECT_EQ(text(templet->getName()), "Into the woods");
    EXPECT_EQ(templet->GetStar(), 3);
    EXPECT_EQ(templet->GetDesID(), 40);
    EXPECT_EQ(templet->GetGold(), 12);

    // The template keeps its goals and prize after the frame ends.
    templet->retain();
    // Releases what the pool still holds. The retain above keeps the template alive, but goals and
    // prize survive only if the template holds references of its own; without them the checks
    // below would read freed objects.
    eng::AutoreleasePool::getInstance()->drain();

    eng::Array* goals = templet->GetTargets();
    ASSERT_EQ(goals->count(), 3u);
    auto* handIn = dynamic_cast<DelGoodsTarget*>(goals->objectAtIndex(0));
    ASSERT_NE(handIn, nullptr);
    EXPECT_EQ(handIn->getGoodsID(1), 70);
    EXPECT_EQ(handIn->getGoodsNum(1), 2);
    EXPECT_EQ(text(handIn->getDes()), "Hand in");
    EXPECT_NE(dynamic_cast<RandomTriggerTarget*>(goals->objectAtIndex(1)), nullptr);
    auto* level = dynamic_cast<LevelTarget*>(goals->objectAtIndex(2));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getLevel(), 9);

    // The first prize row.
    Prize* prize = templet->GetPrize();
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->GetGold(), 1);
    EXPECT_EQ(prize->GetSilver(), 200);
    EXPECT_EQ(prize->GetExp(), 300);
    EXPECT_EQ(prize->GetShuiJing(), 4);
    EXPECT_EQ(prize->GetGongXian(), 5);
    EXPECT_EQ(prize->GetCardID(), 1007);
    EXPECT_EQ(prize->GetCardNum(), 2);
    EXPECT_EQ(prize->getHuoYue(), 6);
    EXPECT_EQ(entries(prize->GetFixGoods()), (std::map<std::string, std::string>{{"70", "1"}, {"71", "3"}}));
    // Balances the retain. goals, handIn, level and prize were borrowed from the template, so they
    // must not be used from here on.
    templet->release();

    // Built afresh on every call.
    TaskTemplet* again = centre_->GetTemplet(5);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->GetTargets()->objectAtIndex(0), nullptr);
}

TEST_F(GameConfigTaskTablesTest, TempletIsNullWithoutItsRowGoalsOrPrize) {
    ASSERT_TRUE(db_.ok());
    // A template needs three things, and each id lacks a different one: 1 has a prize but no
    // goals, 2 a goal but no prize, 3 both but no template row, and 4 has nothing at all.
    db_.exec(
        "INSERT INTO TaskTemplet VALUES ('1', 'No goals', '1', '1', '0');"
        "INSERT INTO TaskPrize VALUES ('1', '1', '1', '1', '1', '1', '0', '0', '0', '{}');"
        "INSERT INTO TaskTemplet VALUES ('2', 'No prize', '1', '1', '0');" +
        goalInsert(2, 13, "Read", "{}") + goalInsert(3, 13, "No template", "{}") +
        "INSERT INTO TaskPrize VALUES ('3', '1', '1', '1', '1', '1', '0', '0', '0', '{}');");
    EXPECT_EQ(centre_->GetTemplet(1), nullptr);
    EXPECT_EQ(centre_->GetTemplet(2), nullptr);
    EXPECT_EQ(centre_->GetTemplet(3), nullptr);
    EXPECT_EQ(centre_->GetTemplet(4), nullptr);
}

TEST_F(GameConfigTaskTablesTest, GoalRowsWithoutARecordAreSkipped) {
    ASSERT_TRUE(db_.ok());
    // A goal table without its parameter column: no row gives a record, so none reaches the factory.
    db_.exec(
        "DROP TABLE TaskTarget;"
        "CREATE TABLE TaskTarget (TaskTarget_TaskTempletID TEXT, TaskTarget_classType TEXT, "
        "TaskTarget_des TEXT);"
        "INSERT INTO TaskTarget VALUES ('8', '1', 'Level up');"
        "INSERT INTO TaskTarget VALUES ('8', '4', 'Stages');"
        "INSERT INTO TaskTemplet VALUES ('8', 'Broken goals', '1', '1', '0');"
        "INSERT INTO TaskPrize VALUES ('8', '0', '10', '0', '0', '0', '0', '0', '0', '{}');");
    // Goal rows exist here but none is usable, and that is not the same as having no goal rows:
    // the template is still built, with an empty goal list, where template 1 of the test above
    // gives null.
    TaskTemplet* templet = centre_->GetTemplet(8);
    ASSERT_NE(templet, nullptr);
    EXPECT_EQ(templet->GetTargets()->count(), 0u);
    ASSERT_NE(templet->GetPrize(), nullptr);
    EXPECT_EQ(templet->GetPrize()->GetSilver(), 10);
}

TEST_F(GameConfigTaskTablesTest, GroupsAreFoundById) {
    ASSERT_TRUE(db_.ok());
    // Two rows share id 12. The type 3 expected below shows that the first one is taken.
    db_.exec("INSERT INTO TaskGroup VALUES ('12', '3'); INSERT INTO TaskGroup VALUES ('12', '9');");
    IGroup* group = centre_->GetGroup(12);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetGroupID(), 12);
    // GetGroup returns the interface, and the type is read through the concrete class, so a cast
    // is needed and has to be checked.
    auto* record = dynamic_cast<Group*>(group);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetType(), 3);
    EXPECT_EQ(centre_->GetGroup(13), nullptr);

    // The id still matches, but without the type column no record can be made, so the answer is
    // null and not a group with type 0.
    db_.exec(
        "DROP TABLE TaskGroup; CREATE TABLE TaskGroup (TaskGroup_ID TEXT);"
        "INSERT INTO TaskGroup VALUES ('12');");
    EXPECT_EQ(centre_->GetGroup(12), nullptr);
}

TEST_F(GameConfigTaskTablesTest, DescriptionsByIdQuotedOrNot) {
    ASSERT_TRUE(db_.ok());
    // The doubled quote is SQL for a single one, so description 41 reads "It's late". Id 40 has
    // two rows, and both getters must return the first.
    db_.exec(
        "INSERT INTO TaskDes VALUES ('40', 'Walk into the woods');"
        "INSERT INTO TaskDes VALUES ('41', 'It''s late');"
        "INSERT INTO TaskDes VALUES ('40', 'Second row');");
    for (int id : {40, 41}) {
        SCOPED_TRACE(id);
        eng::String* quoted = centre_->GetDes(id);
        eng::String* unquoted = centre_->getTaskDes(id);
        ASSERT_NE(quoted, nullptr);
        ASSERT_NE(unquoted, nullptr);
        EXPECT_EQ(quoted->str(), unquoted->str());
    }
    EXPECT_EQ(text(centre_->GetDes(40)), "Walk into the woods");
    EXPECT_EQ(text(centre_->getTaskDes(41)), "It's late");
    EXPECT_EQ(centre_->GetDes(42), nullptr);
    EXPECT_EQ(centre_->getTaskDes(42), nullptr);
    // Through the interface as well.
    HIConfigDataCenter* interface = centre_.centre();
    EXPECT_EQ(text(interface->getTaskDes(40)), "Walk into the woods");
}

TEST(GameConfigShippedTaskTest, SampleTaskIsComplete) {
    // Uses no fixture and does not run kEmptyTables, so the sample rows are still there. The
    // numbers below depend on that data and change with it.
    gameconfig::DataCentre shipped{"", false};
    ASSERT_TRUE(shipped.db().ok());
    TaskTemplet* templet = shipped->GetTemplet(1);
    ASSERT_NE(templet, nullptr);
    ASSERT_EQ(templet->GetTargets()->count(), 1u);
    auto* level = dynamic_cast<LevelTarget*>(templet->GetTargets()->objectAtIndex(0));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getLevel(), 2);
    ASSERT_NE(templet->GetPrize(), nullptr);
    ASSERT_NE(shipped->GetGroup(1), nullptr);
    // The id comes from the template itself, so this checks that the sample task points to a
    // description that exists.
    EXPECT_NE(shipped->GetDes(templet->GetDesID()), nullptr);
}

}  // namespace
