/*
 * Holds the quality colour and job icon tables and helpers for texts, geometry and battle lines.
 * The UTF-8 helpers build on each other: utf8CharLength judges one character, and utf8Step turns
 * its 0 into a step of 1, so that a walk over malformed text still moves on. utf8Fit,
 * getLabelCharCount and the banned word search walk with that step, while isUTF8 stops at the
 * first 0. The helpers keep no state of their own; the banned word search reads the current data
 * centre and the battle line test asks a proxy of the facade.
 */
#include "Game/CommonUI/Helpers/HCommonFun.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Battle/HBattleProxy.h"
#include "Net/StrCode.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"
#include "facade/Facade.h"

const char* const strQualityColor[6] = {"#ffffff", "#29e41b", "#29a1ff", "#da05e2", "#ff9900", "#e70000"};
// Entries 0 to 5 are the colours of strQualityColor as decimal bytes (#29e41b is 41, 228, 27), so
// change both tables together to keep them matching.
const eng::Color3B g_strEquipQualityColor[7] = {
    eng::Color3B(255, 255, 255), eng::Color3B(41, 228, 27), eng::Color3B(41, 161, 255), eng::Color3B(218, 5, 226),
    eng::Color3B(255, 153, 0),   eng::Color3B(231, 0, 0),   eng::Color3B(227, 193, 142),
};
// Both icon tables list the jobs in the same order, so one index serves either.
const char* const g_strMonsterIconS[4] = {"GameHall_Warrior.png", "GameHall_Ranger.png", "GameHall_Mage.png",
                                          "GameHall_Priest.png"};
const char* const g_strMonsterIcon[4] = {"deck_manager_warrior.png", "deck_manager_ranger.png",
                                         "deck_manager_mage.png", "deck_manager_priest.png"};

// Plain range tests do not depend on the locale and accept negative char values, such as bytes of
// UTF-8 text, for which std::isalpha is undefined.
bool isLettler(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

namespace {

const char* const kFormalError = "CCArrayFromString:Formal Error!";

// Replaces every empty string of `pieces`, in order, by the first element of `source`, which is taken out
// of it; an empty piece stays when `source` has nothing left.
void fillEmptyPieces(eng::Array* pieces, eng::Array* source) {
    for (std::size_t i = 0; i < pieces->count(); ++i) {
        auto* piece = dynamic_cast<eng::String*>(pieces->objectAtIndex(i));
        if (!piece || piece->length() > 0 || source->count() == 0) continue;
        eng::Ref* replacement = source->objectAtIndex(0);
        // Held here because leaving `source` may drop the last other reference.
        replacement->retain();
        source->removeObjectAtIndex(0);
        pieces->insertObject(replacement, i);
        pieces->removeObjectAtIndex(i + 1);
        replacement->release();
    }
}

}  // namespace

eng::Array* HCommonFun::hSplit(const std::string& text, const std::string& separator) {
    eng::Array* pieces = eng::Array::create();
    if (separator.empty()) {
        pieces->addObject(eng::String::create(text));
        return pieces;
    }
    std::size_t start = 0;
    for (;;) {
        std::size_t found = text.find(separator, start);
        if (found == std::string::npos) break;
        pieces->addObject(eng::String::create(text.substr(start, found - start)));
        start = found + separator.size();
    }
    // For "a,b," start is now 4, the size of the text; substr accepts that position and gives the
    // empty last piece.
    pieces->addObject(eng::String::create(text.substr(start)));
    return pieces;
}

eng::Array* HCommonFun::CCArrayFromString(const char* text) {
    eng::Array* result = eng::Array::create();
    if (!text) return result;
    eng::Array* nested = eng::Array::create();
    std::string whole(text);
    int previousDepth = 0;

    while (whole.find('}') != std::string::npos) {
        std::size_t start = whole.find('{');
        if (start == std::string::npos) {
            eng::log("%s", kFormalError);
            return result;
        }
        // The innermost group: move to every '{' between the group start and the first '}' after it.
        std::size_t close = whole.find('}', start + 1);
        // A '}' ahead of the first '{' is no partner for it, so "}{" ends here.
        if (close == std::string::npos) {
            eng::log("%s", kFormalError);
            return result;
        }
        int depth = 0;
        for (;;) {
            std::size_t inner = whole.find('{', start + 1);
            if (inner == std::string::npos || inner > close) break;
            start = inner;
            ++depth;
        }

        eng::Array* pieces = hSplit(whole.substr(start + 1, close - start - 1), ",");
        if (depth == 0) {
            fillEmptyPieces(pieces, result);
            for (std::size_t i = 0; i < pieces->count(); ++i)
                result->addObject(pieces->objectAtIndex(i));
        } else if (depth < previousDepth) {
            // Stored groups are taken from the front, so they fill the empty pieces in the order
            // in which they were read.
            fillEmptyPieces(pieces, nested);
            result->addObject(pieces);
        } else {
            nested->addObject(pieces);
        }

        // Each pass removes at least two braces, so the loop ends. The commas around the group
        // stay, which is what turns its place into an empty piece.
        whole.erase(start, close - start + 1);
        previousDepth = depth;
    }
    if (whole.find('{') != std::string::npos) eng::log("%s", kFormalError);
    return result;
}

eng::String* HCommonFun::trimStr(eng::String* text, char c) {
    if (!text) return nullptr;
    std::string copy = text->str();
    trimStr(copy, c);
    return eng::String::create(copy);
}

void HCommonFun::trimStr(std::string& text, char c) {
    // Compacts in place: `kept` never passes the character being read, so nothing unread is
    // overwritten. "a,b,,c" without ',' ends with kept 3 and "abc".
    std::size_t kept = 0;
    for (char ch : text) {
        if (ch != c) text[kept++] = ch;
    }
    text.resize(kept);
}

eng::Array* HCommonFun::stringSplitToArray(eng::String* text, eng::String* separator) {
    if (!text || !separator) return nullptr;
    eng::Array* pieces = eng::Array::create();
    const std::string& whole = text->str();
    const std::string& sep = separator->str();
    if (sep.empty()) {
        pieces->addObject(eng::String::create(whole));
        return pieces;
    }
    std::size_t start = 0;
    for (;;) {
        std::size_t found = whole.find(sep, start);
        if (found == std::string::npos) break;
        pieces->addObject(eng::String::create(whole.substr(start, found - start)));
        start = found + sep.size();
        // Unlike hSplit, stops when a separator ends the text: "a,b," gives a and b, and "a,,"
        // gives a and one empty piece.
        if (start >= whole.size()) return pieces;
    }
    pieces->addObject(eng::String::create(whole.substr(start)));
    return pieces;
}

// The lead byte sets the length and, for four leads, a narrower range for the second byte. The
// bytes E3 81 82 give 3; with only two of them left the result is 0. The leads 80 to C1 and F5 to
// FF start no character.
std::size_t HCommonFun::utf8CharLength(const char* bytes, std::size_t left) {
    if (!bytes || left == 0) return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    const unsigned char lead = b[0];
    if (lead < 0x80) return 1;
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;        // overlong
        else if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;        // overlong
        else if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        return 0;
    }
    // Must come before the reads below, which go up to b[length - 1].
    if (left < length) return 0;
    if (b[1] < low || b[1] > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (b[i] < 0x80 || b[i] > 0xBF) return 0;
    }
    return length;
}

std::size_t HCommonFun::utf8Step(const char* bytes, std::size_t left) {
    if (left == 0) return 0;
    std::size_t length = utf8CharLength(bytes, left);
    return length ? length : 1;
}

std::size_t HCommonFun::utf8Fit(const char* bytes, std::size_t length, std::size_t limit) {
    std::size_t size = 0;
    while (size < length) {
        const std::size_t step = utf8Step(bytes + size, length - size);
        // Stops before a character that would be split: for 'a' followed by a three-byte character
        // and a limit of 3, the result is 1.
        if (size + step > limit) break;
        size += step;
    }
    return size;
}

bool HCommonFun::isUTF8(const char* bytes, std::size_t length) {
    if (!bytes) return length == 0;
    for (std::size_t i = 0; i < length;) {
        std::size_t n = utf8CharLength(bytes + i, length - i);
        // A 0 has to end the walk here, since i would not advance.
        if (n == 0) return false;
        i += n;
    }
    return true;
}

int HCommonFun::getLabelCharCount(const std::string& text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        // Read before i moves on, because the width depends on the first byte alone. 'a' and a
        // three-byte character count 1 + 2 = 3.
        const auto lead = static_cast<unsigned char>(text[i]);
        i += utf8Step(text.data() + i, text.size() - i);
        count += lead < 0x80 ? 1 : 2;
    }
    return count;
}

int HCommonFun::getLabelCharCount(const char* text) {
    return text ? getLabelCharCount(std::string(text)) : 0;
}

eng::Rect HCommonFun::CCRectFromString(eng::String* text) {
    return text ? CCRectFromString(text->str()) : eng::Rect();
}

eng::Rect HCommonFun::CCRectFromString(const std::string& text) {
    float values[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    const char* p = text.c_str();
    for (float& value : values) {
        while (*p == ' ') ++p;
        if (!*p) break;
        const char* start = p;
        while (*p && *p != ' ') ++p;
        // Plain decimal numbers only (no hex, inf or nan); the next piece starts after the next blank.
        const std::string piece(start, p);
        // The bad piece is already passed, so the later numbers keep their places: "1 x 3 4" gives
        // 1, 0, 3, 4. A comma is refused too, so "1,2,3,4" is one bad piece.
        if (piece.find_first_not_of("+-.0123456789eE") != std::string::npos) continue;
        char* end = nullptr;
        const double read = std::strtod(piece.c_str(), &end);
        // The whole piece must be read, so "1.5.2" leaves 0, and so does "1e999", which overflows
        // to infinity.
        if (end == piece.c_str() + piece.size() && std::isfinite(read)) value = static_cast<float>(read);
    }
    return eng::Rect(values[0], values[1], values[2], values[3]);
}

bool HCommonFun::containtIllegalkeywordsOf(eng::String* text) {
    return text && containtIllegalkeywordsOf(text->str());
}

bool HCommonFun::containtIllegalkeywordsOf(const std::string& text) {
    ConfigDataCenter* data = ConfigDataCenter::current();
    if (text.empty() || !data) return false;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = utf8Step(text.data() + i, text.size() - i);
        std::string character = text.substr(i, n);
        i += n;
        TraslateToUTF8(character);
        // The character only selects candidate words; each of them is then searched for in the
        // whole text, not just from this position on.
        eng::Array* words = data->getKeywordsBeginWith(character.c_str());
        if (!words) continue;
        for (std::size_t w = 0; w < words->count(); ++w) {
            auto* word = dynamic_cast<eng::String*>(words->objectAtIndex(w));
            // The length test matters: find gives 0 for an empty word, which would make every text
            // count as banned.
            if (word && word->length() > 0 && text.find(word->str()) != std::string::npos) return true;
        }
    }
    return false;
}

bool HCommonFun::isFileExist(const char* name) {
    // Null and empty names are answered here and do not reach the engine's lookup.
    return name && *name && eng::FileUtils::getInstance()->isFileExist(name);
}

float HCommonFun::getHRotation(const eng::Point& from, const eng::Point& to) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // Handled apart because dy / dx would divide by zero. Otherwise the angle lies between -90 and
    // 90: a dx and dy of 1 give -45.
    if (dx == 0.0f) return dy > 0.0f ? -270.0f : dy < 0.0f ? -90.0f : 0.0f;
    return -std::atan(dy / dx) * 180.0f / static_cast<float>(M_PI);
}

bool HCommonFun::IsBattleLineBlockFromX(int startX, int line, int endX) {
    auto* proxy = dynamic_cast<HBattleProxy*>(mvc::Facade::getInstance()->retrieveProxy(HBattleProxy::NAME));
    if (!proxy) return false;
    // Equal ends need their own test, as the loop below steps away from startX before it compares
    // with endX.
    if (startX == endX) return proxy->findCreatureByLocationX(startX, line) != nullptr;
    const int step = endX > startX ? 1 : -1;
    // Steps first, then tests, so startX itself is left out: 2 to 5 looks at 3, 4 and 5, and 5 to
    // 2 looks at 4, 3 and 2.
    for (int x = startX;;) {
        x += step;
        if (proxy->findCreatureByLocationX(x, line)) return true;
        if (x == endX) return false;
    }
}
