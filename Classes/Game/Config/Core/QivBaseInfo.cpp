/*
 * Takes apart cell texts and rows for record readers. propertyListFromStringsFileFormat cuts a
 * bracketed list into pairs, and each pair into key and value, with HString's splitter, then
 * passes both through deleteBlankSpaceOfString. The small accessors read split pieces by position
 * and cells by column name, giving null, 0 or a default Result for what is absent.
 */
#include "Game/Config/Core/QivBaseInfo.h"

#include <cstring>

#include "Game/Config/Core/HString.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

// Returns the last run of non-space characters, so " ab cd " gives "cd". A text of spaces alone
// comes back unchanged, and tabs or line breaks count as part of a run.
eng::String* QivBaseInfo::deleteBlankSpaceOfString(const char* text) {
    if (!text) return nullptr;
    const std::size_t n = std::strlen(text);
    std::size_t start = 0;
    std::size_t length = 0;
    bool found = false;
    for (std::size_t i = 0; i < n;) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t runStart = i;
        while (i < n && text[i] != ' ')
            ++i;
        start = runStart;
        length = i - runStart;
        found = true;
    }
    if (!found) return eng::String::create(std::string(text, n));
    return eng::String::create(std::string(text + start, length));
}

eng::Dictionary* QivBaseInfo::propertyListFromStringsFileFormat(const char* text) {
    eng::Dictionary* properties = eng::Dictionary::create();
    if (!text) return properties;
    eng::Array* pieces = HString::componentsSeparatedByRangeStr(text, ";", 1);
    // Each pair ends with ";": the text after the last ";" is no pair, but when the list ends with
    // ";" (before its closing bracket) the splitter adds no piece after it, and every piece is one.
    const std::size_t length = std::strlen(text);
    // {a=1;b=2;} yields two pairs, while {a=1;b=2} yields only a=1. The length test keeps length -
    // 2 from wrapping.
    const bool endsWithSeparator = length >= 2 && text[length - 2] == ';';
    const std::size_t pairs = endsWithSeparator ? pieces->count() : pieces->count() > 0 ? pieces->count() - 1 : 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        auto* piece = static_cast<eng::String*>(pieces->objectAtIndex(i));
        eng::Array* parts = HString::componentsSeparatedByRangeStr(piece->str(), "=", 0);
        // A piece with nothing after its "=", such as "a=", splits into one part and is skipped.
        if (parts->count() < 2) continue;
        eng::String* key =
            deleteBlankSpaceOfString(static_cast<eng::String*>(parts->objectAtIndex(0))->getCString());
        eng::String* value =
            deleteBlankSpaceOfString(static_cast<eng::String*>(parts->objectAtIndex(1))->getCString());
        properties->setObject(value, key->str());
    }
    return properties;
}

Result QivBaseInfo::columnCell(const SqlRow& row, const std::string& column) {
    auto found = row.find(column);
    return found == row.end() ? Result() : found->second;
}

eng::String* QivBaseInfo::pieceAt(const eng::Array* pieces, std::size_t i) {
    return pieces && i < pieces->count() ? static_cast<eng::String*>(pieces->objectAtIndex(i)) : nullptr;
}

int QivBaseInfo::numberAt(const eng::Array* pieces, std::size_t i) {
    eng::String* piece = pieceAt(pieces, i);
    return piece ? piece->intValue() : 0;
}

// Wraps a list piece as a one-column row, so code that reads rows can read it too. The piece must
// be a non-null eng::String, as the cast is unchecked.
SqlRow QivBaseInfo::contentRow(const eng::Ref* piece) {
    SqlRow row;
    row["content"].strValue = static_cast<const eng::String*>(piece)->str();
    return row;
}
