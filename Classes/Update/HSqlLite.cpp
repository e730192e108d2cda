/*
 * Runs SQL on a SQLite database that is shipped read-only in effect: its file is first copied into
 * the writable directory, and that working copy is opened. The copy can be made ahead on a worker
 * thread by prepareDataBase, whose result openDataBase collects, or by openDataBase itself. A
 * process-wide set of paths, shared by all handles, marks working copies that are to be replaced
 * although they exist. Statements with bound values are prepared once per connection and kept
 * until it is closed or the handle goes away.
 */
#include "Update/HSqlLite.h"

#include <sqlite3.h>

#include <atomic>
#include <cfloat>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <cstdio>
#include <set>
#include <thread>
#include <vector>

#include "Update/FileHelpers.h"
#include "engine/platform/FileUtils.h"
#include "engine/base/Log.h"

namespace {

// Converting a double outside the range of float is undefined in C++, so such values become
// infinity first: 1e300 gives positive infinity.
float narrowToFloat(double value) {
    if (value > FLT_MAX) return HUGE_VALF;
    if (value < -FLT_MAX) return -HUGE_VALF;
    return static_cast<float>(value);
}

std::string columnText(sqlite3_stmt* statement, int column) {
    // Text first, then the byte count: fetching the text may convert the value, and the count then
    // belongs to the converted form. Using the count also keeps zero bytes inside the text.
    const unsigned char* text = sqlite3_column_text(statement, column);
    int bytes = sqlite3_column_bytes(statement, column);
    if (!text || bytes <= 0) return std::string();
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes));
}

// The gate of holdCopiesForTests.
std::mutex& holdMutex() {
    static std::mutex mutex;
    return mutex;
}
std::condition_variable& holdChanged() {
    static std::condition_variable changed;
    return changed;
}
// Read and written only under holdMutex().
bool& holding() {
    static bool held = false;
    return held;
}

// Full paths of working copies to be made afresh (main thread only).
std::set<std::string>& renewals() {
    static std::set<std::string> paths;
    return paths;
}

std::string workingPath(const char* name) {
    return eng::FileUtils::getInstance()->getWritablePath() + name;
}

// Writes the new copy beside the old one and renames it over it, so the old one stays until the new one is
// whole. False (logged) when it could not be made.
bool replaceCopy(const std::string& path, const std::vector<uint8_t>& data) {
    // In the same folder, so the rename stays within one file system and can replace the old copy
    // in a single step.
    const std::string fresh = path + ".new";
    std::remove(fresh.c_str());  // a leftover of a run cut short
    if (eng::FileUtils::createFileAtomically(fresh, data.data(), data.size()) ==
        eng::FileUtils::CreateResult::Failed)
        return false;
    if (std::rename(fresh.c_str(), path.c_str()) != 0) {
        // Logged before the clean-up, because remove() may overwrite errno.
        eng::log("database copy: cannot put %s in place: %s", path.c_str(), std::strerror(errno));
        std::remove(fresh.c_str());
        return false;
    }
    return true;
}

// The folder holding the file at path, with its slash; "" for a bare name.
std::string folderOf(const std::string& path) {
    std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

// One copy made ahead, shared by the main thread and its worker. The name lets openDataBase tell
// whether the copy is for the database it is about to open. The worker must be joined before this
// object goes away: destroying a joinable std::thread ends the program.
struct HSqlLite::Copy {
    std::string name;
    bool renewing = false;
    std::thread worker;
    // Set last by the worker; ok is read only after it.
    std::atomic<bool> done{false};
    bool ok = false;
};

HSqlLite::HSqlLite() = default;

HSqlLite::~HSqlLite() {
    // Blocks until the worker is through, since it writes its result into the Copy this handle
    // owns.
    if (copy_) finishCopy();
    // The connection stays open; only the prepared statements this handle made are dropped.
    dropStatements();
}

void HSqlLite::holdCopiesForTests(bool hold) {
    {
        std::lock_guard<std::mutex> lock(holdMutex());
        holding() = hold;
    }
    holdChanged().notify_all();
}

// Only marks the path. The replacing is done by prepareDataBase or openDataBase, and openDataBase
// takes the mark away whether or not the new copy succeeds. Marks live in memory and do not
// outlast the process.
void HSqlLite::renewWorkingCopy(const char* name) {
    if (name && *name) renewals().insert(workingPath(name));
}

bool HSqlLite::isRenewing(const char* name) {
    return name && *name && renewals().count(workingPath(name)) > 0;
}

void HSqlLite::prepareDataBase(const char* name) {
    // One copy at a time for each handle, and none while it has a connection open, since the copy
    // could replace the file in use.
    if (!name || !*name || copy_ || db_) return;
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string path = files->getWritablePath() + name;
    const bool renewing = renewals().count(path) > 0;
    if (!renewing && files->isFileExist(path)) return;
    // Resolved here (the search paths are the main thread's); a package without it is reported by
    // openDataBase as before.
    const std::string source = files->fullPathForFilename(name);
    if (source.empty()) return;
    copy_ = std::make_unique<Copy>();
    copy_->name = name;
    copy_->renewing = renewing;
    // The worker gets a plain pointer to the Copy, which stays put until finishCopy() has joined,
    // and its own copies of the strings, since it outlives this call. The renewal mark is passed
    // as a value because renewals() belongs to the main thread.
    Copy* copy = copy_.get();
    auto work = [copy, source, path, renewing] {
        {
            std::unique_lock<std::mutex> lock(holdMutex());
            holdChanged().wait(lock, [] { return !holding(); });
        }
        std::string directory = folderOf(path);
        bool ok = false;
        if (!createFullDirector(directory)) {
            eng::log("make database path error %s", directory.c_str());
        } else {
            std::vector<uint8_t> data = eng::FileUtils::readAbsoluteFile(source);
            if (data.empty()) {
                eng::log("read data file from zip failed");
            } else if (renewing) {
                ok = replaceCopy(path, data);
            } else {
                // Any result but Failed counts as a usable working copy.
                ok = eng::FileUtils::createFileAtomically(path, data.data(), data.size()) !=
                     eng::FileUtils::CreateResult::Failed;
            }
        }
        copy->ok = ok;
        copy->done.store(true, std::memory_order_release);
    };
    try {
        copy_->worker = std::thread(work);
    } catch (const std::system_error& error) {
        // No thread: openDataBase makes the copy itself.
        eng::log("database copy: no worker thread (%s); the copy is made when the database is opened",
                 error.what());
        copy_.reset();
    }
}

// Never blocks, so it can be polled every frame. False can mean that no copy was started as well
// as that one has ended, successfully or not.
bool HSqlLite::isPreparing() const {
    return copy_ && !copy_->done.load(std::memory_order_acquire);
}

// Needs a copy_. Joining waits for the worker and makes its ok visible here; the value is taken
// before reset() destroys the Copy.
bool HSqlLite::finishCopy() {
    if (copy_->worker.joinable()) copy_->worker.join();
    const bool ok = copy_->ok;
    copy_.reset();
    return ok;
}

bool HSqlLite::openDataBase(const char* name) {
    if (!name || !*name) {
        eng::log("open data base failed: no file name");
        return false;
    }
    // Also drops the kept statements, which belong to the old connection.
    if (db_) closeDataBase();

    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::string path = files->getWritablePath() + name;
    eng::log("sqllite path = %s", path.c_str());

    // A copy started by prepareDataBase: its result (a failure was logged by it), waited for when it is
    // still under way.
    bool copied = false;
    bool copyFailed = false;
    // A copy started for another name is left alone and goes on.
    if (copy_ && copy_->name == name) {
        copied = true;
        copyFailed = !finishCopy();
    }
    const bool renewing = renewals().erase(path) > 0;
    // Looked up after finishCopy(), so a file the worker has just put in place is seen.
    const bool present = files->isFileExist(path);
    // A failed copy ends the call unless it was a renewal and the earlier working copy is still
    // there, which is then opened instead.
    if (copyFailed && !(renewing && present)) return false;

    // Without a worker's copy there are three cases: a present, unmarked file is opened as it is,
    // a missing one is copied, and a marked one is replaced.
    if (!copied && (!present || renewing)) {
        std::string directory = folderOf(path);
        if (!createFullDirector(directory)) {
            eng::log("make database path error %s", directory.c_str());
            copyFailed = true;
        } else {
            std::vector<uint8_t> data = files->getFileData(name);
            if (data.empty()) {
                eng::log("read data file from zip failed");
                copyFailed = true;
            } else {
                // Written under a temporary name and renamed, so a cut-short copy never becomes the working
                // copy and the one it replaces stays until then.
                copyFailed = !files->writeFileAtomically(path, data);
            }
        }
        if (copyFailed && !present) return false;
    }
    if (copyFailed) eng::log("database copy failed: the working copy %s is kept and opened", path.c_str());

    sqlite3* db = nullptr;
    // No create flag: a missing file is an error here instead of becoming a new, empty database.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, and it has to be closed;
        // closing null does nothing.
        sqlite3_close(db);
        eng::log("open data base %s failed", name);
        return false;
    }
    db_ = db;
    return true;
}

int HSqlLite::closeDataBase() {
    if (!db_) return 0;
    // Must come first: sqlite3_close refuses to close a connection that still has prepared
    // statements.
    dropStatements();
    int status = sqlite3_close(db_);
    db_ = nullptr;
    return status;
}

bool HSqlLite::operateSql(const char* statement, SqlRows* out) {
    if (!statement || !db_) return false;
    sqlite3_stmt* prepared = nullptr;
    // Only the first statement in the text is compiled. Text with nothing to run, such as a lone
    // comment, prepares without error but yields null, hence the second test.
    if (sqlite3_prepare_v2(db_, statement, -1, &prepared, nullptr) != SQLITE_OK || !prepared) {
        sqlite3_finalize(prepared);
        return false;
    }
    bool done = readRows(prepared, out);
    sqlite3_finalize(prepared);
    return done;
}

bool HSqlLite::operateBoundSql(const std::string& statement, const std::vector<SqlParam>& params,
                               SqlRows* out) {
    if (!db_) return false;
    sqlite3_stmt* prepared = preparedStatement(statement);
    if (!prepared) return false;

    // The counts must match exactly, because SQLite would treat a parameter left unbound as NULL
    // and run the statement anyway.
    bool bound = static_cast<std::size_t>(sqlite3_bind_parameter_count(prepared)) == params.size();
    if (!bound) {
        eng::log("sql statement takes %d values, %zu given: %s", sqlite3_bind_parameter_count(prepared),
                 params.size(), statement.c_str());
    }
    for (std::size_t i = 0; bound && i < params.size(); ++i) {
        const SqlParam& param = params[i];
        // SQLite numbers parameters from 1, the vector from 0.
        int index = static_cast<int>(i) + 1;
        int rc = param.kind == SqlParam::Kind::Integer
                     ? sqlite3_bind_int64(prepared, index, param.integer)
                     : sqlite3_bind_text64(prepared, index, param.text.data(), param.text.size(),
                                           SQLITE_TRANSIENT, SQLITE_UTF8);
        bound = rc == SQLITE_OK;
    }
    bool done = bound && readRows(prepared, out);
    // The statement stays in statements_ for the next call. It must be reset before values can be
    // bound again, and clearing the bindings keeps this call's values out of the next. Done after
    // failures too.
    sqlite3_reset(prepared);
    sqlite3_clear_bindings(prepared);
    return done;
}

// The key is the exact SQL text, so the map grows with each different text until dropStatements();
// values passed as parameters keep one entry in use. A statement that fails to compile is not
// kept.
sqlite3_stmt* HSqlLite::preparedStatement(const std::string& statement) {
    auto found = statements_.find(statement);
    if (found != statements_.end()) return found->second;
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(db_, statement.c_str(), static_cast<int>(statement.size()) + 1, &prepared,
                           nullptr) != SQLITE_OK ||
        !prepared) {
        sqlite3_finalize(prepared);
        return nullptr;
    }
    statements_.emplace(statement, prepared);
    return prepared;
}

void HSqlLite::dropStatements() {
    for (auto& entry : statements_)
        sqlite3_finalize(entry.second);
    statements_.clear();
}

bool HSqlLite::readRows(sqlite3_stmt* statement, SqlRows* out) {
    // Without out there is a single step, so a statement that yields a row gives false.
    if (!out) return sqlite3_step(statement) == SQLITE_DONE;

    // Rows are appended to what out already holds. If a later step fails, the rows read so far
    // stay in it and the result is false.
    int rc = sqlite3_step(statement);
    while (rc == SQLITE_ROW) {
        out->emplace_back();
        SqlRow& row = out->back();
        int columns = sqlite3_column_count(statement);
        for (int i = 0; i < columns; ++i) {
            const char* name = sqlite3_column_name(statement, i);
            if (!name) continue;
            Result cell;
            switch (sqlite3_column_type(statement, i)) {
                case SQLITE_INTEGER:
                    // intValue holds the low 32 bits only, while strValue has all the digits:
                    // 4294967297 gives 1 and "4294967297". The number is read before columnText
                    // converts the value.
                    cell.intValue = sqlite3_column_int(statement, i);
                    cell.strValue = columnText(statement, i);
                    break;
                case SQLITE_FLOAT:
                    cell.floatValue = narrowToFloat(sqlite3_column_double(statement, i));
                    cell.strValue = columnText(statement, i);
                    break;
                case SQLITE_TEXT:
                    cell.strValue = columnText(statement, i);
                    break;
                // NULL and blob columns get a default cell, so the column is still listed in the
                // row.
                default:
                    break;
            }
            row[name] = std::move(cell);
        }
        rc = sqlite3_step(statement);
    }
    return rc == SQLITE_DONE;
}
