/*
 * Formats text printf-style and reads numbers, truth values and comparisons out of an immutable
 * string. createWithFormat passes its arguments through formatV and the result to create, which
 * returns an autoreleased object. The number readers rest on the C conversion functions, so text
 * without a leading number gives zero.
 */
#include "engine/base/String.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace eng {

std::string formatV(const char* format, va_list args) {
    std::string text;
    if (!format) return text;
    va_list copy;
    va_copy(copy, args);
    // This pass just measures. It uses up its argument list, hence the copy: args must be fresh
    // for the second pass.
    int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (needed > 0) {
        // One more byte for the terminator, cut off again below.
        text.resize(static_cast<std::size_t>(needed) + 1);
        std::vsnprintf(&text[0], text.size(), format, args);
        text.resize(static_cast<std::size_t>(needed));
    }
    return text;
}

String* String::create(const std::string& text) {
    return autoreleased(new String(text));
}

String* String::createWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatV(format, args);
    va_end(args);
    return create(text);
}

int String::intValue() const {
    // atoi, with values past the int range clamped rather than undefined.
    long long value = std::strtoll(text_.c_str(), nullptr, 10);
    // "3000000000" gives 2147483647.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

float String::floatValue() const {
    return std::strtof(text_.c_str(), nullptr);
}

double String::doubleValue() const {
    return std::strtod(text_.c_str(), nullptr);
}

bool String::boolValue() const {
    return !(text_.empty() || text_ == "0" || text_ == "false");
}

int String::compare(const char* other) const {
    int result = std::strcmp(text_.c_str(), other ? other : "");
    return (result > 0) - (result < 0);
}

bool String::isEqual(const Ref* other) const {
    if (other == this) return true;
    const String* string = dynamic_cast<const String*>(other);
    return string && string->text_ == text_;
}

}  // namespace eng
