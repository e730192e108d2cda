#pragma once

#include <map>
#include <string>
#include <vector>

// One cell of a result row. The integer is filled for cells of integer storage, the float for cells of
// real storage; the text holds the cell as text (empty for null and blob cells).
class Result {
public:
    // The text read as atoi does: leading blanks, an optional sign, the leading digits; 0 when there are
    // none. Values past the int range are clamped.
    int strIntValue() const;
    // The text read as strtod does, narrowed to a float (out-of-range values become infinite).
    float strFloatValue() const;

    int intValue = 0;
    float floatValue = 0.0f;
    std::string strValue;
};

// One result row: column name to cell, names in text order.
using SqlRow = std::map<std::string, Result>;
// The rows of a query in the order the database delivers them.
using SqlRows = std::vector<SqlRow>;
