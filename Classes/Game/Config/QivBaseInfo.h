#pragma once

#include <string>
#include <vector>

#include "Update/Result.h"
#include "engine/Ref.h"

namespace eng {
class Dictionary;
class String;
}  // namespace eng

// Base of every static-data record. A record class keeps a static column table (its column names in
// column order, built on the first call of its reader), stores one cell per column index through its
// SetValueWithIndex, and builds itself from a row with a static reader:
//
//     AreaInfo* AreaInfo::initWithDictionary(const SqlRow& row) {
//         static const std::vector<std::string> columns = {"Area_ID", "Area_name", ...};
//         AreaInfo* info = new AreaInfo();
//         fillFromRow(info, row, columns);
//         info->autorelease();
//         return info;
//     }
class QivBaseInfo : public eng::Ref {
public:
    // Shared shape of the records; no record class overrides these.
    const char* sql() const { return nullptr; }
    const char* superSQL() const { return nullptr; }
    const char* sqlWithNeedID(int id) const {
        (void)id;
        return nullptr;
    }
    QivBaseInfo* initWithDictionary(const SqlRow& row) {
        (void)row;
        return nullptr;
    }

    // A new autoreleased string holding the last run of characters other than the blank (code 32); a
    // text with no such character comes back whole. Null for null.
    static eng::String* deleteBlankSpaceOfString(const char* text);
    // Reads {key=value;key=value;...} into an autoreleased dictionary of strings keyed by text, blanks
    // around keys and values dropped. The piece after the last ";" is never read as a pair, and a piece
    // without "=" is skipped. Never null.
    static eng::Dictionary* propertyListFromStringsFileFormat(const char* text);

    // Calls record->SetValueWithIndex(i, cell) for every index of the column table in order; a column
    // missing from the row is handed over as an empty cell.
    template <class Record>
    static void fillFromRow(Record* record, const SqlRow& row, const std::vector<std::string>& columns) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            auto found = row.find(columns[i]);
            Result cell = found == row.end() ? Result() : found->second;
            record->SetValueWithIndex(static_cast<int>(i), &cell);
        }
    }

protected:
    QivBaseInfo() = default;
};
