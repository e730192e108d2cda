/*
 * Runs the static select and query functions of ConfigDataCenter against a small database made for
 * each test. A format such as kById goes in with a table name and its values, and each row that
 * comes back is turned into a TestCardInfo through its column list and SetValueWithIndex. The
 * selects reach the database through a handle shared by the whole class, so no centre object is
 * needed except in the last test. Records and arrays belong to the autorelease pool, which the
 * fixture drains after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Core/HString.h"
#include "Game/Config/Core/QivBaseInfo.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "support/TestDatabase.h"

namespace {

// A record as the table groups write them: whole numbers, an engine-string text, a plain text and a list.
class TestCardInfo : public QivBaseInfo {
public:
    // Builds a record that the pool owns: new gives it one reference and autorelease hands that
    // over, so a caller that keeps the record past the next drain must retain it.
    static TestCardInfo* initWithDictionary(const SqlRow& row) {
        // The position of a name in this list is the index that SetValueWithIndex switches on, so
        // TestCard_note is case 3. Reordering the list without the switch would put values in the
        // wrong fields.
        static const std::vector<std::string> columns = {"TestCard_ID", "TestCard_name", "TestCard_level",
                                                         "TestCard_note", "TestCard_list"};
        TestCardInfo* info = new TestCardInfo();
        fillFromRow(info, row, columns);
        info->autorelease();
        return info;
    }

    void SetValueWithIndex(int index, Result* cell) {
        switch (index) {
            case 0:
                id = cell->strIntValue();
                break;
            case 1:
                // The destructor releases name and list, so these two fields have to hold
                // references of their own, unlike the plain note below.
                eng::safeAssign(name, eng::String::create(cell->strValue));
                break;
            case 2:
                level = cell->strIntValue();
                break;
            case 3:
                note = cell->strValue;
                break;
            case 4:
                // An array results even when the text holds no items: '{4,5}' gives two pieces and
                // an empty cell gives an array of count 0, not null.
                eng::safeAssign(list, HString::componentsSeparatedByRangeStr(cell->strValue, ",", 1));
                break;
            default:
                break;
        }
    }

    ~TestCardInfo() override {
        eng::safeRelease(name);
        eng::safeRelease(list);
    }

    int id = 0;
    eng::String* name = nullptr;
    int level = 0;
    std::string note;
    eng::Array* list = nullptr;
};

// The columns are TEXT throughout, so numbers are stored as written and '07' stays distinct from
// '7'.
const char* const kSchema =
    "CREATE TABLE TestCard (TestCard_ID TEXT, TestCard_name TEXT, TestCard_level TEXT, TestCard_note TEXT,"
    " TestCard_list TEXT);";

// The quotes around %d matter: they make the number compare as text, so 1 looks for the text '1'.
const char* const kById = "select * from %s where TestCard_ID = '%d'";
const char* const kByName = "select * from %s where TestCard_name = '%s' ";

class GameConfigDataCenterTest : public ::testing::Test {
protected:
    // Pointers returned by the selects are valid only until this drain, which runs before db_ is
    // destroyed.
    void TearDown() override { eng::AutoreleasePool::getInstance()->drain(); }

    testsupport::TestDatabase db_{kSchema};
};

TEST_F(GameConfigDataCenterTest, SingleRecordGetterTakesTheFirstRow) {
    ASSERT_TRUE(db_.ok());
    // No matching row gives null, not a record with default values.
    EXPECT_EQ(ConfigDataCenter::selectRecord<TestCardInfo>(kById, "TestCard", {1}), nullptr);

    db_.exec("INSERT INTO TestCard VALUES ('1', 'Fox', '3', 'swift', '{4,5}');");
    TestCardInfo* one = ConfigDataCenter::selectRecord<TestCardInfo>(kById, "TestCard", {1});
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->id, 1);
    EXPECT_EQ(one->name->str(), "Fox");
    EXPECT_EQ(one->level, 3);
    EXPECT_EQ(one->note, "swift");
    ASSERT_NE(one->list, nullptr);
    EXPECT_EQ(one->list->count(), 2u);

    // This row has the same id as Fox, so the query now matches two rows and the getter has to
    // choose.
    db_.exec("INSERT INTO TestCard VALUES ('1', 'Second fox', '9', '', '{}');");
    TestCardInfo* first = ConfigDataCenter::selectRecord<TestCardInfo>(kById, "TestCard", {1});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name->str(), "Fox");
    // Every call builds a new autoreleased record.
    EXPECT_NE(first, one);
    // The one reference is the pool's, which the next check confirms.
    EXPECT_EQ(first->retainCount(), 1u);
    EXPECT_TRUE(eng::AutoreleasePool::getInstance()->contains(first));
}

TEST_F(GameConfigDataCenterTest, ArrayGetterGivesNullForNoRowAndRowsInOrder) {
    ASSERT_TRUE(db_.ok());
    // An empty result is null here too, so callers must test the pointer before they ask for a
    // count.
    EXPECT_EQ(ConfigDataCenter::selectRecords<TestCardInfo>("select * from %s", "TestCard"), nullptr);

    db_.exec("INSERT INTO TestCard VALUES ('20', 'b', '1', '', '');");
    eng::Array* one = ConfigDataCenter::selectRecords<TestCardInfo>("select * from %s", "TestCard");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->count(), 1u);

    // Id 20 went in first, and as text '20' also sorts before '3'. Only the numeric sort below
    // gives 3 and then 20.
    db_.exec("INSERT INTO TestCard VALUES ('3', 'a', '2', '', '');");
    eng::Array* two = ConfigDataCenter::selectRecords<TestCardInfo>(
        "select * from %s order by cast(TestCard_ID as int)", "TestCard");
    ASSERT_NE(two, nullptr);
    ASSERT_EQ(two->count(), 2u);
    EXPECT_EQ(static_cast<TestCardInfo*>(two->objectAtIndex(0))->id, 3);
    EXPECT_EQ(static_cast<TestCardInfo*>(two->objectAtIndex(1))->id, 20);
    EXPECT_TRUE(eng::AutoreleasePool::getInstance()->contains(two));
}

TEST_F(GameConfigDataCenterTest, TextKeysWithQuotesFindTheirRowOrNothing) {
    ASSERT_TRUE(db_.ok());
    // The doubled quote is SQL's own escape, needed because exec takes raw SQL. The lookup below
    // passes the name with a single quote.
    db_.exec(
        "INSERT INTO TestCard VALUES ('1', 'O''Brien', '1', '', '');"
        "INSERT INTO TestCard VALUES ('2', 'plain', '1', '', '');");
    TestCardInfo* quoted = ConfigDataCenter::selectRecord<TestCardInfo>(kByName, "TestCard", {"O'Brien"});
    ASSERT_NE(quoted, nullptr);
    EXPECT_EQ(quoted->id, 1);

    // As whole texts these match no name. Pasted into the statement they would change it: the
    // first would match both rows and the second would find row 2.
    for (const char* hostile :
         {"' or '1'='1", "x' or TestCard_ID = '2", "plain' --", "'; DROP TABLE TestCard; --"}) {
        SCOPED_TRACE(hostile);
        EXPECT_EQ(ConfigDataCenter::selectRecord<TestCardInfo>(kByName, "TestCard", {hostile}), nullptr);
    }
    // The table is still whole.
    eng::Array* all = ConfigDataCenter::selectRecords<TestCardInfo>("select * from %s", "TestCard");
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->count(), 2u);
}

TEST_F(GameConfigDataCenterTest, StatementsKeepTextAndNumericComparisons) {
    ASSERT_TRUE(db_.ok());
    db_.exec("INSERT INTO TestCard VALUES ('07', 'padded', '1', '', '');");
    // '%d' compares as text: 7 is not "07".
    EXPECT_EQ(ConfigDataCenter::selectRecord<TestCardInfo>(kById, "TestCard", {7}), nullptr);
    // A cast compares as a number.
    TestCardInfo* cast = ConfigDataCenter::selectRecord<TestCardInfo>(
        "select * from %s where cast(TestCard_ID as int) = %d", "TestCard", {7});
    // The cast turns '07' into 7, and the unquoted %d supplies the number 7 to compare it with.
    ASSERT_NE(cast, nullptr);
    EXPECT_EQ(cast->name->str(), "padded");
}

TEST_F(GameConfigDataCenterTest, MissingColumnsReadAsEmptyCells) {
    ASSERT_TRUE(db_.ok());
    db_.exec(
        "CREATE TABLE ShortCard (TestCard_ID TEXT, TestCard_name TEXT);"
        "INSERT INTO ShortCard VALUES ('5', 'short');");
    // ShortCard has the id column that kById filters on, but lacks level, note and list. Those
    // fields read as 0, an empty text and an empty array.
    TestCardInfo* info = ConfigDataCenter::selectRecord<TestCardInfo>(kById, "ShortCard", {5});
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->id, 5);
    EXPECT_EQ(info->level, 0);
    EXPECT_EQ(info->note, "");
    ASSERT_NE(info->list, nullptr);
    EXPECT_EQ(info->list->count(), 0u);
}

TEST_F(GameConfigDataCenterTest, FailuresYieldNoRowsWithoutAMessage) {
    ASSERT_TRUE(db_.ok());
    db_.exec("INSERT INTO TestCard VALUES ('1', 'Fox', '3', '', '');");
    eng::LogCapture capture;
    // NoSuchTable is a well-formed name, so it is the database that rejects it. The next statement
    // stops after "where" and fails as bad SQL.
    EXPECT_EQ(ConfigDataCenter::selectRecord<TestCardInfo>(kById, "NoSuchTable", {1}), nullptr);
    EXPECT_EQ(ConfigDataCenter::selectRecords<TestCardInfo>("select * from %s where", "TestCard"), nullptr);
    EXPECT_EQ(capture.count(), 0u);

    // No handle, then a closed one.
    ConfigDataCenter::setSqlLite(nullptr);
    EXPECT_EQ(ConfigDataCenter::selectRecord<TestCardInfo>(kById, "TestCard", {1}), nullptr);
    ConfigDataCenter::setSqlLite(db_.handle());
    // A successful read here shows that the row and the handle work again, so the null after
    // closing can only come from the closed database.
    ASSERT_NE(ConfigDataCenter::selectRecord<TestCardInfo>(kById, "TestCard", {1}), nullptr);
    db_.handle()->closeDataBase();
    EXPECT_EQ(ConfigDataCenter::selectRecord<TestCardInfo>(kById, "TestCard", {1}), nullptr);
    // query returns its rows by value, so failure shows as an empty container and not as null.
    EXPECT_TRUE(ConfigDataCenter::query("select * from %s", "TestCard").empty());
}

TEST(GameConfigDataCenterLifeTest, CreateSucceedsAndReleaseDestroys) {
    ConfigDataCenter* centre = new ConfigDataCenter();
    EXPECT_TRUE(centre->Create());
    HIConfigDataCenter* asInterface = centre;
    // Dropping the only reference through the interface pointer destroys the centre, so neither
    // pointer may be used afterwards.
    asInterface->release();
}

}  // namespace
