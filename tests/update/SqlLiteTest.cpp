/*
 * Checks the SQLite wrapper from the first copy of a packaged database to the reading of its
 * cells. The wrapper opens a working copy in the writable directory, made from the package when
 * there is none, either by the open itself or earlier on a worker thread. Tests put different
 * origin texts in the two databases, so a query tells which one was opened. Others limit file
 * sizes, hold copies back or block folders to bring about failures and races, then check that no
 * half-made file stays. The rest covers rows, bound values, kept statements and text conversions.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cfloat>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Update/HSqlLite.h"
#include "Update/Result.h"
#include "engine/platform/FileUtils.h"
#include "engine/base/Log.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"
#include "support/TestDatabase.h"

namespace {

// Relative name under which both the package and the working copy are found, each below its own
// directory.
const char* const kName = "Images/Data/VULDSqlite.db";

class UpdateSqlLiteTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils* files = eng::FileUtils::getInstance();
        savedSearchPaths_ = files->getSearchPaths();
        // The package directory becomes the only search path, so a missing package cannot be
        // replaced by a file from elsewhere. FileUtils is shared, hence the paths saved here and
        // restored in TearDown.
        files->setSearchPaths({package_.path()});
    }
    void TearDown() override {
        handle_.closeDataBase();
        eng::FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
    }

    // The packaged database with one row in T naming where it came from.
    void makePackage(const std::string& origin) {
        std::string error;
        ASSERT_TRUE(testsupport::TestDatabase::buildFile(package_.file(kName), table(origin), &error))
            << error;
    }
    void makeWorkingCopy(const std::string& origin) {
        std::string error;
        ASSERT_TRUE(testsupport::TestDatabase::buildFile(workingPath(), table(origin), &error)) << error;
    }
    // A package well past the 8192-byte write limit the copy tests set.
    void makeBigPackage() {
        // 200 rows of 100 characters make at least 20000 bytes, so a copy limited to 8192 must
        // stop partway. T is built too, which lets origin() work on this package.
        std::string rows = "CREATE TABLE Big (Big_text TEXT);";
        for (int i = 0; i < 200; ++i)
            rows += "INSERT INTO Big VALUES ('" + std::string(100, 'x') + "');";
        std::string error;
        ASSERT_TRUE(testsupport::TestDatabase::buildFile(package_.file(kName), table("package") + rows, &error))
            << error;
        ASSERT_GT(package_.read(kName).size(), 16384u);
    }
    // origin goes into the SQL text as it is, so it must not contain a single quote.
    static std::string table(const std::string& origin) {
        return "CREATE TABLE T (T_ID TEXT, T_origin TEXT); INSERT INTO T VALUES ('1', '" + origin + "');";
    }
    // More SQL on the open working copy, through a connection of the test's own.
    void addToWorkingCopy(const std::string& sql) {
        std::string error;
        ASSERT_TRUE(testsupport::TestDatabase::runSql(workingPath(), sql, &error)) << error;
    }
    std::string workingPath() const { return writable_.path() + kName; }
    std::string workingBytes() const { return writable_.dir().read(kName); }
    // The origin cell of T's row, or "" when there is none.
    std::string origin() {
        // The result of the query is ignored: a closed handle or a failed statement leaves rows
        // empty and gives "" as well.
        SqlRows rows;
        handle_.operateSql("select * from T", &rows);
        return rows.empty() ? std::string() : rows.front()["T_origin"].strValue;
    }

    testsupport::ScopedWritableDir writable_;
    testsupport::TempDir package_;
    HSqlLite handle_;

private:
    std::vector<std::string> savedSearchPaths_;
};

TEST_F(UpdateSqlLiteTest, CopiesThePackageWhenThereIsNoWorkingCopy) {
    makePackage("package");
    eng::LogCapture capture;
    ASSERT_TRUE(handle_.openDataBase(kName));
    EXPECT_TRUE(capture.contains("sqllite path = " + workingPath()));
    EXPECT_TRUE(handle_.isOpen());
    EXPECT_EQ(workingBytes(), package_.read(kName));
    EXPECT_EQ(origin(), "package");
    // Nothing but the working copy is left in its folder.
    EXPECT_EQ(writable_.dir().list("Images/Data"), std::vector<std::string>{"VULDSqlite.db"});
}

TEST_F(UpdateSqlLiteTest, OpensAPresentWorkingCopyWithoutCopying) {
    makePackage("package");
    makeWorkingCopy("update");
    std::string before = workingBytes();
    ASSERT_TRUE(handle_.openDataBase(kName));
    EXPECT_EQ(origin(), "update");
    EXPECT_EQ(workingBytes(), before);
}

TEST_F(UpdateSqlLiteTest, AMissingOrEmptyPackageLeavesTheHandleClosed) {
    // The pass without a package has to run first, since the second one leaves an empty file in
    // its place.
    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty package" : "no package");
        if (empty) {
            ASSERT_TRUE(package_.write(kName, ""));
        }
        eng::LogCapture capture;
        EXPECT_FALSE(handle_.openDataBase(kName));
        EXPECT_TRUE(capture.contains("read data file from zip failed"));
        EXPECT_FALSE(handle_.isOpen());
        // No empty working copy may be left: the next open could take it for a present one.
        EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(workingPath()));
        SqlRows rows;
        EXPECT_FALSE(handle_.operateSql("select 1", &rows));
        EXPECT_TRUE(rows.empty());
    }
}

TEST_F(UpdateSqlLiteTest, ReadsAReadOnlyPackage) {
    makePackage("package");
    std::string bytes = package_.read(kName);
    // Without write bits on the file and its folder, the open cannot count on changing the package
    // or placing a file beside it.
    ASSERT_EQ(::chmod(package_.file(kName).c_str(), 0444), 0);
    ASSERT_EQ(::chmod(package_.file("Images/Data").c_str(), 0555), 0);
    ASSERT_TRUE(handle_.openDataBase(kName));
    EXPECT_EQ(origin(), "package");
    EXPECT_EQ(package_.read(kName), bytes);
}

TEST_F(UpdateSqlLiteTest, ReportsAWorkingFolderThatCannotBeMade) {
    makePackage("package");
    // "Images" is a file, so the folder chain cannot be made.
    ASSERT_TRUE(writable_.dir().write("Images", "not a folder"));
    eng::LogCapture capture;
    EXPECT_FALSE(handle_.openDataBase(kName));
    EXPECT_TRUE(capture.contains("make database path error " + writable_.path() + "Images/Data/"));
    EXPECT_FALSE(handle_.isOpen());
}

TEST_F(UpdateSqlLiteTest, ACopyCutShortLeavesNoWorkingCopy) {
    // A fatal failure inside a helper only leaves the helper; this wrapper stops the test as well.
    ASSERT_NO_FATAL_FAILURE(makeBigPackage());
    {
        // The limit starts after the package is built and ends with this block, so only the first
        // copy is cut short.
        testsupport::FileSizeLimit limit(8192);
        eng::LogCapture capture;
        EXPECT_FALSE(handle_.openDataBase(kName));
        EXPECT_FALSE(handle_.isOpen());
    }
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(workingPath()));
    // The folder holds neither a partial database nor a temporary file.
    EXPECT_TRUE(writable_.dir().list("Images/Data").empty());

    // The next start copies the package whole.
    ASSERT_TRUE(handle_.openDataBase(kName));
    EXPECT_EQ(workingBytes(), package_.read(kName));
    EXPECT_EQ(origin(), "package");
}

// Holds the copies prepareDataBase starts until released (at the latest at the end of the scope).
class HeldCopies {
public:
    // The switch is static and so covers the copies of every handle, not just one.
    HeldCopies() { HSqlLite::holdCopiesForTests(true); }
    // Releasing here covers a test that returns early from a failed assertion; after an explicit
    // release() it just sets the switch to false again.
    ~HeldCopies() { release(); }
    HeldCopies(const HeldCopies&) = delete;
    HeldCopies& operator=(const HeldCopies&) = delete;
    void release() { HSqlLite::holdCopiesForTests(false); }
};

// Waits (a few seconds at most) for the handle's copy to end.
bool copyEnds(const HSqlLite& handle) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (handle.isPreparing()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST_F(UpdateSqlLiteTest, APreparedCopyIsMadeOnAWorkerAndOpened) {
    makePackage("package");
    // Taken before prepareDataBase, because a small copy could otherwise end before isPreparing()
    // is asked.
    HeldCopies held;
    handle_.prepareDataBase(kName);
    EXPECT_TRUE(handle_.isPreparing());
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(workingPath()));
    // A second call while it runs starts nothing more.
    handle_.prepareDataBase(kName);
    // Must come before copyEnds(), which would otherwise wait until its deadline and return false.
    held.release();
    ASSERT_TRUE(copyEnds(handle_));
    EXPECT_EQ(workingBytes(), package_.read(kName));
    EXPECT_EQ(writable_.dir().list("Images/Data"), std::vector<std::string>{"VULDSqlite.db"});
    ASSERT_TRUE(handle_.openDataBase(kName));
    EXPECT_EQ(origin(), "package");
}

TEST_F(UpdateSqlLiteTest, AWorkingCopyThatArrivesDuringThePreparedCopyStays) {
    makePackage("package");
    HeldCopies held;
    handle_.prepareDataBase(kName);
    // An update unpacks its own database meanwhile.
    makeWorkingCopy("update");
    // The worker has to leave this file alone, although its copy was started when there was none,
    // and has to drop its own.
    const std::string update = workingBytes();
    held.release();
    ASSERT_TRUE(copyEnds(handle_));
    EXPECT_EQ(workingBytes(), update);
    EXPECT_EQ(writable_.dir().list("Images/Data"), std::vector<std::string>{"VULDSqlite.db"});
    ASSERT_TRUE(handle_.openDataBase(kName));
    EXPECT_EQ(origin(), "update");
}

TEST_F(UpdateSqlLiteTest, NothingIsPreparedForAPresentCopyOrAMissingPackage) {
    handle_.prepareDataBase(kName);
    EXPECT_FALSE(handle_.isPreparing()) << "no package";
    makePackage("package");
    makeWorkingCopy("update");
    handle_.prepareDataBase(kName);
    EXPECT_FALSE(handle_.isPreparing()) << "a working copy";
    ASSERT_TRUE(handle_.openDataBase(kName));
    EXPECT_EQ(origin(), "update");
}

// A prepared copy that fails is reported by the open that follows, which leaves the handle closed and no
// working copy or temporary file behind; the open after that copies the package whole.
TEST_F(UpdateSqlLiteTest, APreparedCopyThatFailsIsReportedByTheOpen) {
    ASSERT_NO_FATAL_FAILURE(makeBigPackage());
    {
        // Covers the worker's whole run, since copyEnds() returns inside the block.
        testsupport::FileSizeLimit limit(8192);
        eng::LogCapture capture;
        handle_.prepareDataBase(kName);
        ASSERT_TRUE(copyEnds(handle_));
        EXPECT_TRUE(capture.contains("cannot write " + workingPath()));
        EXPECT_FALSE(handle_.openDataBase(kName));
        EXPECT_FALSE(handle_.isOpen());
    }
    EXPECT_TRUE(writable_.dir().list("Images/Data").empty());
    ASSERT_TRUE(handle_.openDataBase(kName));
    EXPECT_EQ(workingBytes(), package_.read(kName));
    EXPECT_EQ(origin(), "package");
}

TEST_F(UpdateSqlLiteTest, APreparedCopyWithNoFolderForItIsReportedByTheOpen) {
    makePackage("package");
    ASSERT_TRUE(writable_.dir().write("Images", "not a folder"));
    eng::LogCapture capture;
    handle_.prepareDataBase(kName);
    ASSERT_TRUE(copyEnds(handle_));
    EXPECT_TRUE(capture.contains("make database path error " + writable_.path() + "Images/Data/"));
    EXPECT_FALSE(handle_.openDataBase(kName));
    EXPECT_FALSE(handle_.isOpen());
}

// A working copy marked out of date is replaced from the package, on the worker or by the open; a new copy
// that fails keeps the old one, which the open then uses.
TEST_F(UpdateSqlLiteTest, AnOutOfDateWorkingCopyStaysUntilItsReplacementIsInPlace) {
    // A small package would fit the 8192-byte limit, and the copies meant to fail would succeed.
    ASSERT_NO_FATAL_FAILURE(makeBigPackage());
    struct Case {
        const char* what;
        bool prepared;
        bool copyFails;
    };
    const Case cases[] = {
        {"prepared, copied", true, false},
        {"prepared, copy fails", true, true},
        {"by the open, copied", false, false},
        {"by the open, copy fails", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass needs a closed handle and an old copy of its own, because the pass before may
        // have replaced it by the package.
        handle_.closeDataBase();
        std::remove(workingPath().c_str());
        makeWorkingCopy("old");
        // The mark belongs to the name, not to a handle: both calls are static.
        HSqlLite::renewWorkingCopy(kName);
        EXPECT_TRUE(HSqlLite::isRenewing(kName));
        eng::LogCapture capture;
        {
            // A pointer lets the limit be optional and still last until the block ends, over both
            // the prepared copy and the open.
            std::unique_ptr<testsupport::FileSizeLimit> limit;
            if (c.copyFails) limit = std::make_unique<testsupport::FileSizeLimit>(8192);
            if (c.prepared) {
                handle_.prepareDataBase(kName);
                ASSERT_TRUE(copyEnds(handle_));
            }
            // The open succeeds in all four cases; with a failed copy it falls back to the old
            // file.
            ASSERT_TRUE(handle_.openDataBase(kName));
        }
        EXPECT_EQ(origin(), c.copyFails ? "old" : "package");
        EXPECT_EQ(capture.contains("database copy failed: the working copy " + workingPath() + " is kept and opened"),
                  c.copyFails);
        // The mark is gone even after a failed copy, so a later open does not try again by itself.
        EXPECT_FALSE(HSqlLite::isRenewing(kName));
        EXPECT_EQ(writable_.dir().list("Images/Data"), std::vector<std::string>{"VULDSqlite.db"});
    }
    // Unmarked, a present copy is opened as it is.
    handle_.closeDataBase();
    std::remove(workingPath().c_str());
    makeWorkingCopy("later");
    ASSERT_TRUE(handle_.openDataBase(kName));
    EXPECT_EQ(origin(), "later");
}

// With nothing to keep, a failed copy still fails the open.
TEST_F(UpdateSqlLiteTest, AMarkedCopyWithNoOldOneFailsAsAMissingOne) {
    ASSERT_NO_FATAL_FAILURE(makeBigPackage());
    HSqlLite::renewWorkingCopy(kName);
    testsupport::FileSizeLimit limit(8192);
    eng::LogCapture capture;
    EXPECT_FALSE(handle_.openDataBase(kName));
    EXPECT_FALSE(handle_.isOpen());
    EXPECT_TRUE(writable_.dir().list("Images/Data").empty());
}

TEST_F(UpdateSqlLiteTest, AHandleGoneBeforeItsCopyEndedLeavesTheCopyWhole) {
    makePackage("package");
    {
        // The handle's lifetime ends with this block. The bytes are compared right after, without
        // copyEnds(), so the copy must have ended by the time the handle is gone.
        HSqlLite handle;
        handle.prepareDataBase(kName);
    }
    EXPECT_EQ(workingBytes(), package_.read(kName));
}

TEST_F(UpdateSqlLiteTest, ACorruptWorkingCopyYieldsNoRows) {
    ASSERT_TRUE(writable_.dir().write(kName, std::string(4096, 'z')));
    eng::LogCapture capture(false);
    // The result is not checked: SQLite may open a file without reading its header, and the damage
    // then shows only when a statement runs.
    handle_.openDataBase(kName);
    SqlRows rows;
    EXPECT_FALSE(handle_.operateSql("select * from T", &rows));
    EXPECT_TRUE(rows.empty());
    EXPECT_FALSE(handle_.operateBoundSql("select * from T where T_ID = ?", {"1"}, &rows));
    EXPECT_TRUE(rows.empty());
}

TEST_F(UpdateSqlLiteTest, ReadsEveryCellKindAndColumnName) {
    makePackage("package");
    ASSERT_TRUE(handle_.openDataBase(kName));
    // The columns have no declared type, so SQLite keeps each value in the kind it was given, and
    // one row holds an integer, a real, a text, a NULL and a blob.
    addToWorkingCopy(
        "CREATE TABLE Cells (c_i, c_r, c_t, c_n, c_b);"
        "INSERT INTO Cells VALUES (42, 2.5, ' 17 apples', NULL, x'0102');"
        "INSERT INTO Cells VALUES (-1, -0.25, '', NULL, NULL);");
    SqlRows rows;
    ASSERT_TRUE(handle_.operateSql("select * from Cells", &rows));
    ASSERT_EQ(rows.size(), 2u);
    SqlRow& row = rows[0];
    EXPECT_EQ(row["c_i"].intValue, 42);
    EXPECT_EQ(row["c_i"].strValue, "42");
    EXPECT_FLOAT_EQ(row["c_r"].floatValue, 2.5f);
    EXPECT_EQ(row["c_r"].strIntValue(), 2);
    EXPECT_EQ(row["c_t"].strValue, " 17 apples");
    // intValue stays 0 for a text cell; strIntValue() parses the text instead, skipping the blank
    // and stopping at the letters: " 17 apples" gives 17.
    EXPECT_EQ(row["c_t"].intValue, 0);
    EXPECT_EQ(row["c_t"].strIntValue(), 17);
    // NULL and blob cells both read as empty text, so strValue cannot tell them from ''.
    EXPECT_EQ(row["c_n"].strValue, "");
    EXPECT_EQ(row["c_b"].strValue, "");
    EXPECT_EQ(rows[1]["c_i"].intValue, -1);

    // A later column of the same name replaces an earlier one.
    rows.clear();
    ASSERT_TRUE(handle_.operateSql("select c_i as x, c_t as x from Cells", &rows));
    EXPECT_EQ(rows[0].size(), 1u);
    EXPECT_EQ(rows[0]["x"].strValue, " 17 apples");

    // Rows are appended to what out already holds.
    ASSERT_TRUE(handle_.operateSql("select c_i from Cells", &rows));
    EXPECT_EQ(rows.size(), 4u);
}

TEST_F(UpdateSqlLiteTest, ReportsWhetherAStatementRan) {
    SqlRows rows;
    EXPECT_FALSE(handle_.operateSql("select 1", &rows));  // closed
    EXPECT_EQ(handle_.closeDataBase(), 0);

    makePackage("package");
    ASSERT_TRUE(handle_.openDataBase(kName));
    // A null text, a syntax error, an unknown table and an empty statement all return false and
    // add no row.
    EXPECT_FALSE(handle_.operateSql(nullptr, &rows));
    EXPECT_FALSE(handle_.operateSql("select * from", &rows));
    EXPECT_FALSE(handle_.operateSql("select * from Missing", &rows));
    EXPECT_FALSE(handle_.operateSql("", &rows));
    EXPECT_TRUE(rows.empty());
    // No match still counts as a run, so only the return value tells an empty result from a
    // failure.
    EXPECT_TRUE(handle_.operateSql("select * from T where T_ID = 'none'", &rows));
    EXPECT_TRUE(rows.empty());
    // Without out the statement is stepped once: done only when it yields no row.
    EXPECT_TRUE(handle_.operateSql("select * from T where T_ID = 'none'", nullptr));
    EXPECT_FALSE(handle_.operateSql("select * from T", nullptr));

    EXPECT_EQ(handle_.closeDataBase(), 0);
    EXPECT_FALSE(handle_.isOpen());
    EXPECT_FALSE(handle_.operateSql("select * from T", &rows));
}

TEST_F(UpdateSqlLiteTest, BoundValuesNeverChangeTheStatement) {
    makePackage("package");
    ASSERT_TRUE(handle_.openDataBase(kName));
    // '' inside an SQL literal stands for one quote: the stored name is O'Brien.
    addToWorkingCopy(
        "CREATE TABLE N (N_ID TEXT, N_name TEXT);"
        "INSERT INTO N VALUES ('1', 'O''Brien');"
        "INSERT INTO N VALUES ('2', 'plain');");
    const std::string byName = "select * from N where N_name = ?";
    SqlRows rows;
    ASSERT_TRUE(handle_.operateBoundSql(byName, {"O'Brien"}, &rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["N_ID"].strValue, "1");

    for (const char* hostile : {"' or '1'='1", "plain' --", "x'; DROP TABLE N; --"}) {
        SCOPED_TRACE(hostile);
        rows.clear();
        // Bound as one value, each text is just a name that no row has: the statement runs and
        // finds nothing. Pasted into the SQL, the first would match every row.
        EXPECT_TRUE(handle_.operateBoundSql(byName, {hostile}, &rows));
        EXPECT_TRUE(rows.empty());
    }
    rows.clear();
    ASSERT_TRUE(handle_.operateSql("select * from N", &rows));
    EXPECT_EQ(rows.size(), 2u);

    // Integers and texts compare as SQLite compares them.
    rows.clear();
    // The cast turns the stored text '2' into the number 2, which equals the integer bound here;
    // row '1' stays out.
    ASSERT_TRUE(handle_.operateBoundSql("select * from N where cast(N_ID as int) = ?", {2}, &rows));
    EXPECT_EQ(rows.size(), 1u);
}

TEST_F(UpdateSqlLiteTest, KeptStatementsRunAfreshEveryCall) {
    makePackage("package");
    ASSERT_TRUE(handle_.openDataBase(kName));
    const std::string byId = "select * from T where T_ID = ?";
    SqlRows rows;
    ASSERT_TRUE(handle_.operateBoundSql(byId, {"2"}, &rows));
    EXPECT_TRUE(rows.empty());

    // A row added by another connection is seen by the same statement text.
    addToWorkingCopy("INSERT INTO T VALUES ('2', 'later');");
    ASSERT_TRUE(handle_.operateBoundSql(byId, {"2"}, &rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["T_origin"].strValue, "later");

    // Wrong numbers of values are refused, and the statement still works afterwards.
    {
        eng::LogCapture capture;
        EXPECT_FALSE(handle_.operateBoundSql(byId, {}, &rows));
        EXPECT_FALSE(handle_.operateBoundSql(byId, {"1", "2"}, &rows));
        // One placeholder against 0 and 2 values: each refusal writes one log entry.
        EXPECT_EQ(capture.count(), 2u);
    }
    rows.clear();
    ASSERT_TRUE(handle_.operateBoundSql(byId, {"1"}, &rows));
    EXPECT_EQ(rows.size(), 1u);

    // Closing drops the kept statements; a reopened handle prepares them again.
    EXPECT_EQ(handle_.closeDataBase(), 0);
    EXPECT_FALSE(handle_.operateBoundSql(byId, {"1"}, &rows));
    ASSERT_TRUE(handle_.openDataBase(kName));
    rows.clear();
    ASSERT_TRUE(handle_.operateBoundSql(byId, {"1"}, &rows));
    EXPECT_EQ(rows.size(), 1u);
    EXPECT_FALSE(handle_.operateBoundSql("select * from", {}, &rows));
}

TEST(UpdateSqlLiteResultTest, ConvertsTextAsAtoiAndStrtod) {
    // Parsing skips leading blanks, takes a sign and stops at the first non-digit. Values past the
    // range of int are clamped: 99999999999 gives INT_MAX, where plain cutting to 32 bits would
    // give 1215752191.
    const std::pair<const char*, int> ints[] = {
        {"42", 42},
        {"  -7x", -7},
        {"+3", 3},
        {"abc", 0},
        {"", 0},
        {"12.9", 12},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const auto& c : ints) {
        Result cell;
        cell.strValue = c.first;
        EXPECT_EQ(cell.strIntValue(), c.second) << c.first;
    }
    // Exponents are read as well: -0.25e1 is -0.25 x 10 = -2.5. Text without a leading number
    // gives 0.
    const std::pair<const char*, float> floats[] = {
        {"1.5", 1.5f}, {" -0.25e1", -2.5f}, {"3abc", 3.0f}, {"", 0.0f}, {"x", 0.0f},
    };
    for (const auto& c : floats) {
        Result cell;
        cell.strValue = c.first;
        EXPECT_FLOAT_EQ(cell.strFloatValue(), c.second) << c.first;
    }
    Result huge;
    // 1e300 fits a double but is far above the largest float, about 3.4e38, so it becomes infinity
    // and keeps its sign.
    huge.strValue = "1e300";
    EXPECT_TRUE(std::isinf(huge.strFloatValue()));
    huge.strValue = "-1e300";
    EXPECT_TRUE(std::isinf(huge.strFloatValue()) && huge.strFloatValue() < 0);
}

}  // namespace
