/*
 * Converts a cell's text to numbers, parsing wide first and then narrowing within limits; "12ab"
 * gives 12.
 */
#include "Update/Result.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

int Result::strIntValue() const {
    long long value = std::strtoll(strValue.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

float Result::strFloatValue() const {
    double value = std::strtod(strValue.c_str(), nullptr);
    // Checked before the cast, because narrowing an out-of-range double is undefined.
    if (value > FLT_MAX) return HUGE_VALF;
    if (value < -FLT_MAX) return -HUGE_VALF;
    return static_cast<float>(value);
}
