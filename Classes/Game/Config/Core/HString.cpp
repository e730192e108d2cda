#include "Game/Config/Core/HString.h"

#include "engine/base/Array.h"

namespace {

void append(eng::Array* pieces, const std::string& text, std::size_t start, std::size_t length) {
    pieces->addObject(eng::String::create(text.substr(start, length)));
}

}  // namespace

HString* HString::create(const std::string& text) {
    HString* string = new HString(text);
    string->autorelease();
    return string;
}

eng::Array* HString::componentsSeparatedByRangeStr(const char* separator, int skip) const {
    return componentsSeparatedByRangeStr(str(), separator ? separator : "", skip);
}

eng::Array* HString::QivComplexComponentsSeparated() const {
    return QivComplexComponentsSeparated(str());
}

eng::Array* HString::componentsSeparatedByRangeStr(const std::string& text, const std::string& separator,
                                                   int skip) {
    eng::Array* pieces = eng::Array::create();
    const std::size_t n = text.size();
    const std::size_t m = separator.size();
    const std::size_t k = skip > 0 ? static_cast<std::size_t>(skip) : 0;

    std::size_t rest = 0;  // where the unsearched tail starts
    std::size_t b = k;     // start of the next piece
    // An empty separator would match everywhere: the text is then one piece.
    while (m > 0 && b < n) {
        std::size_t q = text.find(separator, rest + m);
        if (q == std::string::npos) break;
        rest = q;
        if (b == 0) {
            append(pieces, text, 0, q >= k ? q - k : 0);
        } else {
            std::size_t end = q + m >= k ? q + m - k : 0;
            append(pieces, text, b, end > b ? end - b : 0);
        }
        b = q + m;
    }
    if (b + k < n) append(pieces, text, b, n - b - k);
    return pieces;
}

eng::Array* HString::QivComplexComponentsSeparated(const std::string& text) {
    eng::Array* pieces = eng::Array::create();
    const std::size_t n = text.size();

    // Plain elements up to the first one followed by a brace group.
    std::size_t rest = 0;
    std::size_t b = 1;
    for (;;) {
        std::size_t comma = text.find(',', rest + 1);
        if (comma == std::string::npos) {
            b = 1;
            break;
        }
        append(pieces, text, b, comma > b ? comma - b : 0);
        rest = comma;
        b = comma + 1;
        if (b >= n) {
            b = 1;
            break;
        }
        if (text[b] == '{') break;
    }

    // Brace groups, each kept with its braces.
    while (b < n) {
        std::size_t close = text.find("},", rest + 2);
        if (close == std::string::npos) break;
        append(pieces, text, b, close + 1 > b ? close + 1 - b : 0);
        rest = close;
        b = close + 2;
    }

    // The last group, without the closing brace of the whole text.
    if (b + 2 < n) append(pieces, text, b, n - 1 - b);
    return pieces;
}
