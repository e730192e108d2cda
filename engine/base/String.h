#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/base/Ref.h"

namespace eng {

// printf-style formatting into a string of any length; empty for a null
// format.
std::string formatV(const char* format, va_list args);

// Immutable engine string.
class String : public Ref {
public:
    static String* create(const std::string& text);
    // printf-style; the result is never truncated.
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

    int intValue() const;  // as atoi
    float floatValue() const;
    double doubleValue() const;
    // Empty, "0" and "false" are false; anything else is true.
    bool boolValue() const;

    const char* getCString() const { return text_.c_str(); }
    const std::string& str() const { return text_; }
    std::size_t length() const { return text_.size(); }
    // Sign of strcmp: negative, zero or positive.
    int compare(const char* other) const;
    // True when other is a String with the same text.
    bool isEqual(const Ref* other) const;

protected:
    explicit String(std::string text) : text_(std::move(text)) {}

private:
    std::string text_;
};

}  // namespace eng
