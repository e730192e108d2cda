#pragma once

#include <string>

#include "Update/HSqlLite.h"
#include "support/TempDir.h"

struct sqlite3;

namespace testsupport {

// A static-data database for one test: a temporary SQLite file built from the shipped SQL under
// data/schema/ (run in name order) plus the test's own SQL, cells stored as text like the shipped one.
// It is opened through an HSqlLite, which the data centre's getters use for the life of the fixture;
// the previous handle is restored on destruction.
class TestDatabase {
public:
    // `sql` runs after the shipped SQL (the test's tables and rows). Failures are reported as test
    // failures; ok() tells whether the database is open.
    explicit TestDatabase(const std::string& sql = std::string());
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    bool ok() const { return handle_.isOpen(); }
    // Runs more SQL on the same file (through a connection of the fixture's own). False, with a test
    // failure, on error.
    bool exec(const std::string& sql);
    HSqlLite* handle() { return &handle_; }
    // The database file.
    const std::string& path() const { return path_; }

    // Builds a database file at `path` from the shipped SQL followed by `sql`. False, with the reason in
    // `error`, on failure.
    static bool buildFile(const std::string& path, const std::string& sql, std::string* error = nullptr);
    // Runs `sql` alone on the database file at `path` (made when missing). False, with the reason in
    // `error`, on failure.
    static bool runSql(const std::string& path, const std::string& sql, std::string* error = nullptr);
    // The shipped SQL, in the order it runs.
    static std::string shippedSql();

private:
    TempDir dir_;
    std::string path_;
    sqlite3* db_ = nullptr;
    HSqlLite handle_;
    HSqlLite* previous_ = nullptr;
};

}  // namespace testsupport
