#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Update/Result.h"

struct sqlite3;
struct sqlite3_stmt;

// A value bound to one '?' of a statement: a whole number or a text.
struct SqlParam {
    enum class Kind { Integer, Text };

    SqlParam(int value) : kind(Kind::Integer), integer(value) {}
    SqlParam(long long value) : kind(Kind::Integer), integer(value) {}
    // A null text binds as the empty text.
    SqlParam(const char* value) : kind(Kind::Text), text(value ? value : "") {}
    SqlParam(std::string value) : kind(Kind::Text), text(std::move(value)) {}

    Kind kind;
    long long integer = 0;
    std::string text;
};

// Handle of the static-data database: the working copy under the writable folder, opened once and read with
// select statements.
class HSqlLite {
public:
    // The packaged static-data database the program opens.
    static constexpr const char* kStaticDataBase = "Images/Data/VULDSqlite.db";

    HSqlLite();
    HSqlLite(const HSqlLite&) = delete;
    HSqlLite& operator=(const HSqlLite&) = delete;

    // Starts making the working copy of the packaged file `name` on a worker thread when it is missing and
    // the package has it, so that no frame waits on the disk for it; nothing when the working copy is there
    // or a copy is under way. The copy is written under a temporary name, synced, and named only where no
    // file has the name by then (a working copy put there meanwhile stays). openDataBase(name) takes its
    // result: a copy that failed (logged by the worker) is reported there.
    void prepareDataBase(const char* name);
    // Marks the working copy of `name` under the current writable folder as out of date: the next
    // prepareDataBase or openDataBase makes a new one from the package, and the old one stays in place
    // until the new one has replaced it (a copy that fails keeps it, and the open uses it, with a log line).
    static void renewWorkingCopy(const char* name);
    // True while the working copy of `name` under the current writable folder is marked so.
    static bool isRenewing(const char* name);
    // True while a copy started by prepareDataBase is being written.
    bool isPreparing() const;
    // While held, started copies wait before they begin (tests).
    static void holdCopiesForTests(bool hold);

    // Makes sure the working copy of the packaged file `name` (a path inside the package, also its path
    // under the writable folder) exists, copying the package when it is missing, and opens it. False, with
    // one log line, when the copy cannot be made or the file cannot be opened; the handle stays closed.
    virtual bool openDataBase(const char* name);
    // Closes the connection if open and clears it; 0 when it was not open, else SQLite's status of the close.
    virtual int closeDataBase();
    // Prepares and runs one statement exactly as given; with `out`, appends every result row to it.
    // True when the statement ran to its end. This path is for whole statements the program builds itself
    // from fixed texts (the card filters); every value from elsewhere goes in through operateBoundSql.
    virtual bool operateSql(const char* statement, SqlRows* out);
    // Leaves the connection as it is; waits for a copy under way.
    virtual ~HSqlLite();

    // Runs a statement whose '?' placeholders take `params` in order (as bound values, never as statement
    // text); with `out`, appends every result row. The prepared statement is kept per statement text and
    // run afresh on every call. False when the handle is closed, the statement does not prepare, the
    // number of values does not match or the statement fails.
    bool operateBoundSql(const std::string& statement, const std::vector<SqlParam>& params, SqlRows* out);

    bool isOpen() const { return db_ != nullptr; }

private:
    struct Copy;
    // Waits for the copy prepareDataBase started and drops it; false when it failed.
    bool finishCopy();

    static bool readRows(sqlite3_stmt* statement, SqlRows* out);
    sqlite3_stmt* preparedStatement(const std::string& statement);
    void dropStatements();

    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
    std::unique_ptr<Copy> copy_;
};
