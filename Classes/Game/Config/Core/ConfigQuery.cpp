/*
 * Turns a printf-style format into an SQL statement with ? marks and the list of values to bind to
 * them. The constructor runs build, which scans the format once from left to right; at each value
 * placeholder take consumes the next argument, so parameters stand in the same order as their
 * marks. Values stay out of the statement text, and only the table name is spliced in, once
 * isIdentifier accepts it. The first failure ends the scan.
 */
#include "Game/Config/Core/ConfigQuery.h"

#include <cstring>

#include "engine/base/Log.h"

namespace {

// SQL cannot bind a table name as a parameter, so the name becomes part of the statement and must
// pass this check; null and empty names fail it.
bool isIdentifier(const char* text) {
    if (!text || !*text) return false;
    for (const char* c = text; *c; ++c) {
        bool ok =
            (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') || *c == '_';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

ConfigQuery::ConfigQuery(const char* format, const char* table, std::initializer_list<SqlParam> args) {
    valid_ = build(format, table, args);
    // A build that fails midway has already stored part of the statement and perhaps some
    // parameters; clearing both keeps a partial query from being run.
    if (!valid_) {
        statement_.clear();
        params_.clear();
    }
}

bool ConfigQuery::build(const char* format, const char* table, std::initializer_list<SqlParam> args) {
    if (!format) return false;
    const SqlParam* next = args.begin();
    bool tableDone = false;

    auto take = [&](SqlParam::Kind kind, bool asText) -> bool {
        if (next == args.end()) {
            eng::log("sql format %s: too few values", format);
            return false;
        }
        if (next->kind != kind) {
            eng::log("sql format %s: value %d is of the wrong kind", format,
                     static_cast<int>(next - args.begin()) + 1);
            return false;
        }
        if (kind == SqlParam::Kind::Integer && asText) {
            params_.emplace_back(std::to_string(next->integer));
        } else {
            params_.push_back(*next);
        }
        ++next;
        statement_ += '?';
        return true;
    };

    const std::size_t n = std::strlen(format);
    for (std::size_t i = 0; i < n;) {
        char c = format[i];
        if (c == '\'') {
            // A quoted placeholder standing alone: '%d' or '%s'.
            if (i + 3 < n && format[i + 1] == '%' && format[i + 3] == '\'' &&
                (format[i + 2] == 'd' || format[i + 2] == 's')) {
                bool number = format[i + 2] == 'd';
                if (!take(number ? SqlParam::Kind::Integer : SqlParam::Kind::Text, true)) return false;
                // Skips the quotes along with the placeholder: Area_ID = '%d' with 7 becomes
                // Area_ID = ? and the text 7. A ? left inside quotes would be a literal, not a
                // parameter.
                i += 4;
                continue;
            }
            // Any other quoted text is copied as it stands; it may hold no placeholder.
            std::size_t close = i + 1;
            // A doubled quote as in 'it''s' is read as two quoted texts side by side, which copies
            // out unchanged.
            statement_ += '\'';
            while (close < n && format[close] != '\'') {
                if (format[close] == '%') {
                    if (close + 1 < n && format[close + 1] == '%') {
                        statement_ += '%';
                        close += 2;
                        continue;
                    }
                    eng::log("sql format %s: placeholder inside a quoted text", format);
                    return false;
                }
                statement_ += format[close++];
            }
            if (close >= n) {
                eng::log("sql format %s: unterminated quote", format);
                return false;
            }
            statement_ += '\'';
            i = close + 1;
            continue;
        }
        if (c != '%') {
            statement_ += c;
            ++i;
            continue;
        }
        char conversion = i + 1 < n ? format[i + 1] : '\0';
        if (conversion == '%') {
            statement_ += '%';
        } else if (conversion == 's' && !tableDone) {
            if (!isIdentifier(table)) {
                eng::log("sql format %s: bad table name", format);
                return false;
            }
            statement_ += table;
            tableDone = true;
        } else if (conversion == 'd') {
            if (!take(SqlParam::Kind::Integer, false)) return false;
        } else {
            // A second bare %s also lands here, as does a lone % at the end, whose conversion
            // reads as '\0'.
            eng::log("sql format %s: unsupported conversion", format);
            return false;
        }
        i += 2;
    }
    if (next != args.end()) {
        eng::log("sql format %s: too many values", format);
        return false;
    }
    return true;
}
