#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Update/Result.h"
#include "engine/base/Ref.h"

namespace eng {
class Array;
class Dictionary;
class String;
}  // namespace eng

// Base of every static-data record. A record class keeps a static column table (its column names in
// column order, built on the first call of its reader), stores one cell per column index through its
// SetValueWithIndex, and builds itself from a row with a static reader:
//
//     AreaInfo* AreaInfo::initWithDictionary(const SqlRow& row) {
//         static const std::vector<std::string> columns = {"Area_ID", "Area_name", ...};
//         return readRecord(new AreaInfo(), row, columns);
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

    // The row's cell of the column; an empty cell when the row has no such column.
    static Result columnCell(const SqlRow& row, const std::string& column);

    // Calls fill(i, &cell) with the cell of every index i of the column table from `first` up to, not
    // including, `last` (or the end of the table), in order; a column missing from the row is handed
    // over as an empty cell.
    template <class Fill>
    static void fillColumns(const SqlRow& row, const std::vector<std::string>& columns, Fill fill,
                            std::size_t first = 0, std::size_t last = SIZE_MAX) {
        for (std::size_t i = first; i < columns.size() && i < last; ++i) {
            Result cell = columnCell(row, columns[i]);
            fill(static_cast<int>(i), &cell);
        }
    }

    // Calls record->SetValueWithIndex(i, cell) for every index of the column table in order (or those
    // from `first` up to `last`, as fillColumns); a column missing from the row is handed over as an
    // empty cell.
    template <class Record>
    static void fillFromRow(Record* record, const SqlRow& row, const std::vector<std::string>& columns,
                            std::size_t first = 0, std::size_t last = SIZE_MAX) {
        fillColumns(
            row, columns, [record](int index, Result* cell) { record->SetValueWithIndex(index, cell); },
            first, last);
    }

    // Fills a record just made with new from the row, as fillFromRow does, and hands it back autoreleased.
    template <class Record>
    static Record* readRecord(Record* record, const SqlRow& row, const std::vector<std::string>& columns) {
        fillFromRow(record, row, columns);
        record->autorelease();
        return record;
    }

    // Piece i of a split cell (an array of strings); null when there is no such piece.
    static eng::String* pieceAt(const eng::Array* pieces, std::size_t i);
    // Piece i of a split cell as a whole number; 0 when there is no such piece.
    static int numberAt(const eng::Array* pieces, std::size_t i);
    // A row whose one cell, "content", holds the text of a piece of a split cell (a string): the row
    // that the readers of nested groups take.
    static SqlRow contentRow(const eng::Ref* piece);

protected:
    QivBaseInfo() = default;
};
