#pragma once

#include <string>

namespace eng {
class Array;
}

// Static helpers shared by the screens.
class HCommonFun {
public:
    // Splits at every separator: consecutive separators give empty pieces and a trailing separator an
    // empty last piece (a,b, gives a, b and ""). An autoreleased array of strings; an empty separator
    // gives the whole text as one piece.
    static eng::Array* hSplit(const std::string& text, const std::string& separator);

    // Parses brace groups, innermost first, into nested arrays of strings: {1,2,3} gives 1, 2, 3 and
    // {1,2}{3,4} four strings. Groups two levels inside the outer braces come back as arrays:
    // {{{1,2},{3,4}}} gives one array holding the arrays (1, 2) and (3, 4). An empty piece of an outer
    // group takes the place of an inner group already read; it stays empty when there is none. Braces that
    // do not pair up are logged and what was built so far is returned. A null text gives an empty array;
    // never null.
    static eng::Array* CCArrayFromString(const char* text);

private:
    HCommonFun() = delete;
};
