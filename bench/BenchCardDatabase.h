/*
 * Writes an SQLite file from battle.sql and the caller's SQL text, then serves it to
 * ConfigDataCenter through its own HSqlLite handle. Construction reports no error itself, so
 * callers test ok() before reading. The writable path and the data centre's handle are
 * process-wide, so the object has to outlive the reads that depend on them.
 */
#pragma once

#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Update/HSqlLite.h"
#include "engine/platform/FileUtils.h"

namespace benchsupport {

// A database of the shipped battle tables and the given rows in a temporary writable folder, opened as
// the data centre's; the folder, the writable path and the data centre's handle are put back at the end.
class BenchCardDatabase {
public:
    explicit BenchCardDatabase(const std::string& rows) {
        char pattern[] = "/tmp/vuld-bench-XXXXXX";
        // mkdtemp writes the real folder name into pattern, hence the array. On failure dir_ stays
        // empty and centre_ null, so ok() is false.
        if (!::mkdtemp(pattern)) return;
        dir_ = pattern;
        const std::string path = dir_ + "/" + kName;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ifstream schema(std::string(VULD_BENCH_SCHEMA_DIR) + "/battle.sql");
        std::stringstream sql;
        sql << "BEGIN;" << schema.rdbuf() << rows << "COMMIT;";
        sqlite3* db = nullptr;
        if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) sqlite3_exec(db, sql.str().c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
        eng::FileUtils* files = eng::FileUtils::getInstance();
        writable_ = files->getWritablePath();
        // kName is relative, so the writable path must point at the new folder before
        // openDataBase.
        files->setWritablePath(dir_ + "/");
        handle_.openDataBase(kName);
        ConfigDataCenter::setSqlLite(&handle_);
        centre_ = new ConfigDataCenter();
        centre_->Create();
    }
    ~BenchCardDatabase() {
        if (centre_) centre_->release();
        ConfigDataCenter::setSqlLite(nullptr);
        handle_.closeDataBase();
        // With dir_ empty the constructor stopped before saving writable_, so there is no old path
        // to restore.
        if (!dir_.empty()) eng::FileUtils::getInstance()->setWritablePath(writable_);
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    BenchCardDatabase(const BenchCardDatabase&) = delete;
    BenchCardDatabase& operator=(const BenchCardDatabase&) = delete;

    bool ok() const { return handle_.isOpen() && centre_; }
    const std::string& dir() const { return dir_; }

private:
    static constexpr const char* kName = "Images/Data/VULDSqlite.db";
    std::string dir_;
    std::string writable_;
    HSqlLite handle_;
    ConfigDataCenter* centre_ = nullptr;
};

}  // namespace benchsupport
