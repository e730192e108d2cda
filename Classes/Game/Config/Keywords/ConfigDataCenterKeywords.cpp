#include <string>
#include <vector>

#include "Game/Config/Core/ConfigDataCenter.h"
#include "engine/base/String.h"

namespace {

constexpr int kKeywordColumns = 21;

// Every keywords row with a word that begins with the bound pattern.
const std::string& keywordStatement() {
    static const std::string statement = [] {
        std::string text = "select * from keywords where ";
        for (int i = 1; i <= kKeywordColumns; ++i) {
            if (i > 1) text += " or ";
            text += "keywords_param" + std::to_string(i) + " like ?";
        }
        return text;
    }();
    return statement;
}

}  // namespace

eng::Array* ConfigDataCenter::getKeywordsBeginWith(const char* text) {
    HSqlLite* handle = getSqlLite();
    if (!text || !handle) return nullptr;
    const std::string piece(text);
    // The text is bound, never part of the statement; "%" and "_" inside it keep their LIKE meaning.
    const std::vector<SqlParam> patterns(kKeywordColumns, SqlParam(piece + "%"));
    SqlRows rows;
    if (!handle->operateBoundSql(keywordStatement(), patterns, &rows) || rows.empty()) return nullptr;

    eng::Array* words = eng::Array::create();
    for (const SqlRow& row : rows) {
        // Columns in the row's (name) order; the test here is case-sensitive, unlike LIKE.
        for (const auto& column : row) {
            if (column.second.strValue.find(piece) != std::string::npos) {
                words->addObject(eng::String::create(column.second.strValue));
            }
        }
    }
    return words;
}
