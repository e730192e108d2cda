/*
 * Times reading one record by id through ConfigDataCenter against the same query on a raw prepared
 * statement. Both use one table of 10000 rows, the getter through an HSqlLite handle and the floor
 * through a separate read-only connection. database() builds the table on first use and keeps it
 * until the process exits. Both loops walk the ids in the same order, so they look up the same
 * keys.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/HSqlLite.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/base/String.h"

namespace {

constexpr int kRows = 10000;
const char* const kName = "Images/Data/VULDSqlite.db";
// The order matters: a column's position here is the index that SetValueWithIndex switches on, and
// the table is created in the same order.
const char* const kColumns[] = {"Bench_ID",  "Bench_name", "Bench_level", "Bench_price",
                                "Bench_pic", "Bench_des",  "Bench_list",  "Bench_type"};

// A record of eight columns, read as the table groups read theirs.
class BenchInfo : public QivBaseInfo {
public:
    static BenchInfo* initWithDictionary(const SqlRow& row) {
        // Static, so the name list is built for the first record only and not for each one timed.
        static const std::vector<std::string> columns(std::begin(kColumns), std::end(kColumns));
        BenchInfo* info = new BenchInfo();
        fillFromRow(info, row, columns);
        // The caller owns no reference: the record lives until the pool is drained unless it is
        // retained.
        info->autorelease();
        return info;
    }
    // Indexes 1, 5 and 6 are kept as text and the others as integers, so numbers[1], numbers[5]
    // and numbers[6] stay 0. For id 61, numbers[2] becomes 1 (61 % 60) and numbers[3] becomes 610.
    // An index outside 0 to 7 is ignored.
    void SetValueWithIndex(int index, Result* cell) {
        switch (index) {
            case 1:
                eng::safeAssign(name, eng::String::create(cell->strValue));
                break;
            case 5:
                eng::safeAssign(des, eng::String::create(cell->strValue));
                break;
            case 6:
                list = cell->strValue;
                break;
            default:
                if (index >= 0 && index < 8) numbers[index] = cell->strIntValue();
                break;
        }
    }
    ~BenchInfo() override {
        eng::safeRelease(name);
        eng::safeRelease(des);
    }

    int numbers[8] = {};
    eng::String* name = nullptr;
    eng::String* des = nullptr;
    std::string list;
};

// A database of kRows rows in a temporary writable folder, opened through the handle the getters use.
class BenchDatabase {
public:
    BenchDatabase() {
        char pattern[] = "/tmp/vuld-bench-XXXXXX";
        if (!::mkdtemp(pattern)) return;
        dir_ = pattern;
        std::string path = dir_ + "/" + kName;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());

        sqlite3* db = nullptr;
        if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
            std::string sql = "BEGIN; CREATE TABLE Bench (";
            for (std::size_t i = 0; i < 8; ++i)
                sql += std::string(i ? ", " : "") + kColumns[i] + " TEXT";
            // The index lets a lookup by id search instead of scanning 10000 rows, which would
            // swamp the cost being compared.
            sql += "); CREATE INDEX Bench_by_ID ON Bench (Bench_ID);";
            // Id 61 gives '61', 'Card 61', '1', '610', 'card_61', the fixed description,
            // '{1,61,3}' and '2'. The values hold no quotes, so they can be joined into the SQL
            // directly.
            for (int id = 1; id <= kRows; ++id) {
                std::string n = std::to_string(id);
                sql += "INSERT INTO Bench VALUES ('" + n + "', 'Card " + n + "', '" +
                       std::to_string(id % 60) + "', '" + std::to_string(id * 10) + "', 'card_" + n +
                       "', 'A card of the bench table', '{1," + n + ",3}', '2');";
            }
            // One transaction around all the inserts spares SQLite a commit to disk for each row.
            sql += "COMMIT;";
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        }
        // The writing connection is closed before the two reading ones open; a failed open also
        // leaves a handle to close.
        sqlite3_close(db);

        eng::FileUtils* files = eng::FileUtils::getInstance();
        std::string writable = files->getWritablePath();
        // The writable path is changed only while openDataBase resolves the relative kName, then
        // put back at once.
        files->setWritablePath(dir_ + "/");
        handle_.openDataBase(kName);
        files->setWritablePath(writable);
        ConfigDataCenter::setSqlLite(&handle_);

        if (sqlite3_open_v2(path.c_str(), &raw_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(raw_);
            // Null marks the failure for ok() and makes the destructor's sqlite3_close do nothing.
            raw_ = nullptr;
        }
    }
    ~BenchDatabase() {
        // The data centre lets go of the handle before it closes, and both connections close
        // before the folder is removed.
        ConfigDataCenter::setSqlLite(nullptr);
        handle_.closeDataBase();
        sqlite3_close(raw_);
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }

    bool ok() const { return handle_.isOpen() && raw_; }
    // Hands the handle to the data centre again: another benchmark's start and end may have reset it.
    void use() { ConfigDataCenter::setSqlLite(&handle_); }
    sqlite3* raw() const { return raw_; }

private:
    std::string dir_;
    HSqlLite handle_;
    sqlite3* raw_ = nullptr;
};

BenchDatabase& database() {
    // The first call comes from a benchmark's ok() check, ahead of its loop, so filling the table
    // is not timed.
    static BenchDatabase db;
    return db;
}

// The data centre's getter by id: statement, bound key, rows, a new record, its release.
void BM_DataCentreGetterById(benchmark::State& state) {
    if (!database().ok()) {
        state.SkipWithError("no bench database");
        return;
    }
    database().use();
    int id = 0;
    for (auto _ : state) {
        // Runs 1, 2, up to 10000 and then 1 again, so each id has a row.
        id = id % kRows + 1;
        BenchInfo* info = ConfigDataCenter::selectRecord<BenchInfo>("select * from %s where Bench_ID = '%d'",
                                                                    "Bench", {id});
        // A null record is a failed read, not a fast one.
        if (!info) {
            state.SkipWithError("the getter returned no record");
            break;
        }
        benchmark::DoNotOptimize(info);
        // Draining inside the timed loop counts the record's release and stops records piling up.
        eng::AutoreleasePool::getInstance()->drain();
    }
}
BENCHMARK(BM_DataCentreGetterById);

// Floor: the same query as one raw prepared statement, stepped with every column's text read.
void BM_DataCentreRawPreparedStep(benchmark::State& state) {
    if (!database().ok()) {
        state.SkipWithError("no bench database");
        return;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database().raw(), "select * from Bench where Bench_ID = ?", -1, &statement, nullptr) !=
            SQLITE_OK ||
        !statement) {
        state.SkipWithError("the bench query did not prepare");
        return;
    }
    int id = 0;
    std::size_t rows = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        id = id % kRows + 1;
        std::string key = std::to_string(id);
        // The key is bound as text to match the TEXT column. SQLITE_TRANSIENT makes SQLite copy
        // it, since the binding outlasts this iteration's string.
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        // An error ends this loop just as the last row does; the row count checked after the timed
        // loop tells them apart.
        while (sqlite3_step(statement) == SQLITE_ROW) {
            ++rows;
            int columns = sqlite3_column_count(statement);
            for (int i = 0; i < columns; ++i) {
                benchmark::DoNotOptimize(sqlite3_column_text(statement, i));
                bytes += static_cast<std::size_t>(sqlite3_column_bytes(statement, i));
            }
        }
        // A statement that has been stepped must be reset before a new key can be bound.
        sqlite3_reset(statement);
    }
    // Each id matches exactly one row, so fewer rows than iterations means a lookup failed.
    if (rows < static_cast<std::size_t>(state.iterations())) state.SkipWithError("a query found no row");
    benchmark::DoNotOptimize(bytes);
    sqlite3_finalize(statement);
}
BENCHMARK(BM_DataCentreRawPreparedStep);

}  // namespace
