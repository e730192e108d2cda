/*
 * Keeps the process-wide database handle and the current data center, and runs the queries that
 * the table getters build on. query binds its arguments through ConfigQuery, while queryStatement
 * passes finished text. With no handle set, both return no rows.
 */
#include "Game/Config/Core/ConfigDataCenter.h"

#include "Game/Config/Battle/ParticleConfig.h"

namespace {

HSqlLite* g_sqlLite = nullptr;
ConfigDataCenter* g_current = nullptr;
// Rises whenever Create runs or a handle is set, even the same one, so a changed number means data
// read earlier may be stale.
unsigned int g_generation = 0;

}  // namespace

bool ConfigDataCenter::Create() {
    setParticleConfig(ParticleConfig::create());
    g_current = this;
    ++g_generation;
    return true;
}

ConfigDataCenter::~ConfigDataCenter() {
    // If another center has since run Create, g_current points to that one and must survive this
    // destructor.
    if (g_current == this) g_current = nullptr;
    eng::safeRelease(m_pParticleConfig);
}

ConfigDataCenter* ConfigDataCenter::current() {
    return g_current;
}

void ConfigDataCenter::release() {
    // The object must come from plain new and must not be touched after this call.
    delete this;
}

HSqlLite* ConfigDataCenter::getSqlLite() {
    return g_sqlLite;
}

unsigned int ConfigDataCenter::dataGeneration() { return g_generation; }

void ConfigDataCenter::setSqlLite(HSqlLite* handle) {
    // Only the pointer is stored; the destructor leaves the handle alone, so whoever set it still
    // has to close it.
    g_sqlLite = handle;
    ++g_generation;
}

SqlRows ConfigDataCenter::query(const char* format, const char* table, std::initializer_list<SqlParam> args) {
    SqlRows rows;
    HSqlLite* handle = getSqlLite();
    if (!handle) return rows;
    ConfigQuery statement(format, table, args);
    if (!statement.isValid()) return rows;
    // The result flag is not consulted: a failed statement simply yields no rows.
    if (!handle->operateBoundSql(statement.statement(), statement.params(), &rows)) rows.clear();
    return rows;
}

SqlRows ConfigDataCenter::queryStatement(const char* statement) {
    SqlRows rows;
    HSqlLite* handle = getSqlLite();
    if (!statement || !handle) return rows;
    handle->operateSql(statement, &rows);
    return rows;
}
