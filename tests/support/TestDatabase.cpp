/*
 * Builds a SQLite file for tests from the schema scripts plus a test's own SQL, and makes an
 * HSqlLite on it the data centre's current handle. The static helpers and the constructor share
 * one route: open or create the file, run the SQL, and hand the reason for a failure back through
 * a string. A fixture holds two connections to its file, db_ for building and exec(), and handle_
 * for the code under test. Since each fixture puts back the handle it found, nested fixtures must
 * end in reverse order of creation.
 */
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "Game/Config/Core/ConfigDataCenter.h"
#include "engine/platform/FileUtils.h"

namespace testsupport {

namespace {

namespace fs = std::filesystem;

// Relative to the fixture's folder and to the writable folder alike, so pointing the latter at the
// former makes the handle find the file just built.
const char* const kDatabaseName = "Images/Data/VULDSqlite.db";

bool execOn(sqlite3* db, const std::string& sql, std::string* error) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        if (error) *error = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        return false;
    }
    return true;
}

// SQLite creates a missing file but not its folder, so the folder comes first; if that fails, the
// open fails too and gives the reason.
sqlite3* openFile(const std::string& path, std::string* error) {
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        if (error) *error = db ? sqlite3_errmsg(db) : "cannot open " + path;
        // A failed open can still return a handle, which has to be closed; closing null does
        // nothing.
        sqlite3_close(db);
        return nullptr;
    }
    // Files of a test: no disk sync and the rollback journal in memory.
    execOn(db, "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY;", nullptr);
    return db;
}

// The shipped SQL and then `sql` in one transaction; nothing of it stays on failure.
bool buildOn(sqlite3* db, const std::string& sql, std::string* error) {
    if (!execOn(db, "BEGIN", error)) return false;
    if (execOn(db, TestDatabase::shippedSql(), error) && execOn(db, sql, error) &&
        execOn(db, "COMMIT", error)) {
        return true;
    }
    // Passes no error string, so the reason from the step that failed is kept.
    execOn(db, "ROLLBACK", nullptr);
    return false;
}

}  // namespace

std::string TestDatabase::shippedSql() {
    std::vector<fs::path> files;
    std::error_code error;
    for (auto it = fs::directory_iterator(fs::path(VULD_SOURCE_DIR) / "data" / "schema", error);
         !error && it != fs::end(it); it.increment(error)) {
        if (it->path().extension() == ".sql") files.push_back(it->path());
    }
    // Directory order is unspecified. Names compare as text, so "10.sql" runs before "2.sql".
    std::sort(files.begin(), files.end());
    std::string sql;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        sql += text.str();
        // Keeps a closing "--" comment in one script from swallowing the first statement of the
        // next.
        sql += "\n";
    }
    return sql;
}

bool TestDatabase::buildFile(const std::string& path, const std::string& sql, std::string* error) {
    sqlite3* db = openFile(path, error);
    if (!db) return false;
    bool ok = buildOn(db, sql, error);
    sqlite3_close(db);
    return ok;
}

bool TestDatabase::runSql(const std::string& path, const std::string& sql, std::string* error) {
    sqlite3* db = openFile(path, error);
    if (!db) return false;
    bool ok = execOn(db, sql, error);
    sqlite3_close(db);
    return ok;
}

TestDatabase::TestDatabase(const std::string& sql) : path_(dir_.file(kDatabaseName)) {
    std::string error;
    db_ = openFile(path_, &error);
    if (!db_) {
        ADD_FAILURE() << "TestDatabase: " << error;
    } else if (!buildOn(db_, sql, &error)) {
        ADD_FAILURE() << "TestDatabase: " << error;
    } else {
        // The handle opens the working copy under the writable folder: point it at this folder for the
        // open only.
        eng::FileUtils* files = eng::FileUtils::getInstance();
        // Put back below whether or not the open succeeds, since the FileUtils instance is shared.
        std::string writable = files->getWritablePath();
        files->setWritablePath(dir_.path() + "/");
        if (!handle_.openDataBase(kDatabaseName)) ADD_FAILURE() << "TestDatabase: cannot open " << path_;
        files->setWritablePath(writable);
    }
    // Done even after a failure above, so that the destructor has a handle to restore in either
    // case.
    previous_ = ConfigDataCenter::getSqlLite();
    ConfigDataCenter::setSqlLite(&handle_);
}

// The data centre lets go of handle_ before it closes, and both connections are closed before dir_
// is destroyed.
TestDatabase::~TestDatabase() {
    ConfigDataCenter::setSqlLite(previous_);
    handle_.closeDataBase();
    sqlite3_close(db_);
}

bool TestDatabase::exec(const std::string& sql) {
    std::string error;
    if (!db_ || !execOn(db_, sql, &error)) {
        ADD_FAILURE() << "TestDatabase: " << (db_ ? error : "no database");
        return false;
    }
    return true;
}

}  // namespace testsupport
