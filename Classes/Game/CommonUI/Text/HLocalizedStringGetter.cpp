#include "Game/CommonUI/Text/HLocalizedStringGetter.h"

#include <cstdarg>
#include <cstring>

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"

namespace {

const char* const kFileName = "LocalizedString.plist";

eng::Dictionary* g_texts = nullptr;

// The argument kind a conversion takes ('i', 'l', 'L', 'f', 's'), '%' for "%%", or 0 when the conversion
// is one a checked format does not allow. `p` points after the '%' and is moved past the conversion.
// A width or precision of more than kMaxFieldDigits digits is not allowed.
constexpr int kMaxFieldDigits = 3;

// Moves `p` past a run of digits; false when the run is longer than kMaxFieldDigits.
bool skipFieldDigits(const char*& p) {
    int digits = 0;
    for (; *p >= '0' && *p <= '9'; ++p) ++digits;
    return digits <= kMaxFieldDigits;
}

char conversionKind(const char*& p) {
    if (*p == '%') {
        ++p;
        return '%';
    }
    while (*p && std::strchr("-+ #0'", *p)) ++p;
    if (!skipFieldDigits(p) || *p == '$' || *p == '*') return 0;
    if (*p == '.') {
        ++p;
        if (*p == '*' || !skipFieldDigits(p)) return 0;
    }
    // Only the length modifiers the C library knows for these: "hh", "h", "l" and "ll". Anything more
    // ("hhh", "lll", "hl") is no conversion to it, and it would print the rest against the wrong arguments.
    int longs = 0;
    bool shortLength = false;
    if (*p == 'h') {
        shortLength = true;
        p += p[1] == 'h' ? 2 : 1;
    } else if (*p == 'l') {
        longs = p[1] == 'l' ? 2 : 1;
        p += longs;
    }
    if (*p == '\0' || !std::strchr("diouxXcfFeEgGaAs", *p)) return 0;
    const char conversion = *p++;
    if (std::strchr("diouxX", conversion)) return longs == 0 ? 'i' : longs == 1 ? 'l' : 'L';
    if (conversion == 'c') return longs == 0 && !shortLength ? 'i' : 0;
    if (std::strchr("fFeEgGaA", conversion)) return shortLength || longs > 1 ? 0 : 'f';
    if (conversion == 's') return longs == 0 && !shortLength ? 's' : 0;
    return 0;
}

const char* defaultConversion(char kind) {
    switch (kind) {
    case 'i': return " %d";
    case 'l': return " %ld";
    case 'L': return " %lld";
    case 'f': return " %g";
    default: return " %s";
    }
}

}  // namespace

const char* HLocalizedStringGetter::getStringByKey(const char* key) {
    if (!g_texts) {
        g_texts = eng::FileUtils::getInstance()->createDictionaryWithContentsOfFile(kFileName);
        g_texts->retain();
    }
    if (!key) return "";
    auto* text = dynamic_cast<eng::String*>(g_texts->objectForKey(key));
    return text ? text->getCString() : "";
}

void HLocalizedStringGetter::reset() {
    if (!g_texts) return;
    // Texts handed out before the reset stay readable until the end of the frame.
    g_texts->autorelease();
    g_texts = nullptr;
}

bool HLocalizedStringGetter::formatFits(const char* format, const char* kinds) {
    if (!format || !kinds) return false;
    for (const char* p = format; *p;) {
        if (*p++ != '%') continue;
        const char kind = conversionKind(p);
        if (kind == '%') continue;
        if (kind == 0 || *kinds != kind) return false;
        ++kinds;
    }
    return *kinds == '\0';
}

std::string HLocalizedStringGetter::formatChecked(const char* format, const char* kinds, ...) {
    if (!format) format = "";
    if (!kinds) kinds = "";
    std::string pattern;
    if (formatFits(format, kinds)) {
        pattern = format;
    } else {
        eng::log("Localized text \"%s\" does not fit its %zu argument(s); shown as it stands", format,
                 std::strlen(kinds));
        for (const char* p = format; *p; ++p) {
            pattern += *p;
            if (*p == '%') pattern += '%';
        }
        for (const char* k = kinds; *k; ++k) pattern += defaultConversion(*k);
    }
    va_list args;
    va_start(args, kinds);
    std::string out = eng::formatV(pattern.c_str(), args);
    va_end(args);
    return out;
}
