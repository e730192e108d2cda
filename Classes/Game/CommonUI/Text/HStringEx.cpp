/*
 * Parses a small markup of font tags into an array of runs, each with a face, size, colour and
 * decoded text. getHtmlStringDic walks the string from one font tag to the next, reads the
 * attributes through attribute, markupFontSize and convertHexStringToColor, and turns text outside
 * the tags into default runs. Entities are decoded after the markup has been split, so escaped
 * angle brackets are not taken for tags. The resulting array is both returned and retained by the
 * HStringEx.
 */
#include "Game/CommonUI/Text/HStringEx.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "engine/base/Array.h"

namespace {

const char* const kFontOpen = "<font";
const char* const kFontClose = "</font>";
const char* const kBreak = "<br>";

HStringInfo* defaultRun(const std::string& content) {
    HStringInfo* run = HStringInfo::create();
    run->setHFace(eng::String::create("Arial"));
    run->setSize(12);
    run->setHContent(eng::String::create(content));
    return run;
}

// The value of `name` in a tag: between the two double quotes that follow its first occurrence.
bool attribute(const std::string& tag, const char* name, std::string& value) {
    std::size_t at = tag.find(name);
    if (at == std::string::npos) return false;
    std::size_t open = tag.find('"', at + std::strlen(name));
    if (open == std::string::npos) return false;
    std::size_t close = tag.find('"', open + 1);
    if (close == std::string::npos) return false;
    // An empty pair of quotes succeeds with an empty value; on failure the caller's value is left
    // as it was.
    value = tag.substr(open + 1, close - open - 1);
    return true;
}

bool onlyBlanks(const std::string& text) {
    for (char c : text) {
        // The cast matters for UTF-8 text: isspace is undefined for the negative values a signed
        // char can hold.
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// Text between two runs: its "<br>"s as runs of their own, the rest as default runs.
void addBetween(eng::Array* runs, const std::string& text) {
    std::size_t start = 0;
    for (;;) {
        std::size_t br = text.find(kBreak, start);
        std::string piece = text.substr(start, br == std::string::npos ? std::string::npos : br - start);
        // Blank pieces are dropped but breaks are kept: "a<br> <br>b" gives "a", "<br>", "<br>",
        // "b".
        if (!onlyBlanks(piece)) runs->addObject(defaultRun(HStringEx::decodeEntities(piece)));
        if (br == std::string::npos) return;
        runs->addObject(defaultRun(kBreak));
        start = br + std::strlen(kBreak);
    }
}

}  // namespace

HStringInfo* HStringInfo::create() {
    return eng::autoreleased(new HStringInfo());
}

HStringInfo::~HStringInfo() {
    if (face_) face_->release();
    if (content_) content_->release();
}

void HStringInfo::setHFace(eng::String* face) {
    eng::safeAssign(face_, face);
}

void HStringInfo::setHContent(eng::String* content) {
    eng::safeAssign(content_, content);
}

const std::string& HStringInfo::contentText() const {
    // The function returns a reference, so the text for a run without content has to outlive the
    // call.
    static const std::string empty;
    return content_ ? content_->str() : empty;
}

HStringEx* HStringEx::create(const std::string& text) {
    return eng::autoreleased(new HStringEx(text));
}

HStringEx::~HStringEx() {
    if (runs_) runs_->release();
}

void HStringEx::setHParseDic(eng::Array* runs) {
    eng::safeAssign(runs_, runs);
}

std::string HStringEx::decodeEntities(const std::string& text) {
    struct Entity {
        const char* name;
        char value;
    };
    static const Entity entities[] = {{"&quot;", '"'}, {"&amp;", '&'}, {"&apos;", '\''},
                                      {"&lt;", '<'},   {"&gt;", '>'},  {"&nbsp;", ' '}};
    std::string out;
    out.reserve(text.size());
    // One pass over the input, with the output not scanned again: "&amp;lt;" becomes "&lt;" and
    // not "<". An "&" that starts no listed entity is copied as it is.
    for (std::size_t i = 0; i < text.size();) {
        bool decoded = false;
        if (text[i] == '&') {
            for (const Entity& e : entities) {
                const std::size_t n = std::strlen(e.name);
                if (text.compare(i, n, e.name) == 0) {
                    out += e.value;
                    i += n;
                    decoded = true;
                    break;
                }
            }
        }
        if (!decoded) out += text[i++];
    }
    return out;
}

const char* HStringEx::getHtmlString() const {
    // The characters belong to a temporary eng::String, so a caller that wants to keep them must
    // copy them.
    return eng::String::create(decodeEntities(str()))->getCString();
}

eng::Array* HStringEx::getHtmlStringDic(bool keepOutside) {
    eng::Array* runs = eng::Array::create();
    const std::string& text = str();
    std::size_t pos = 0;
    bool anyRun = false;
    // For a<font>b</font>c<font>d</font>e the runs are b, c and d, and keepOutside adds a and e.
    // Text between two runs is kept either way, and only there are "<br>"s split off and blank
    // pieces dropped.
    for (;;) {
        const std::size_t open = text.find(kFontOpen, pos);
        const std::size_t tagEnd = open == std::string::npos ? std::string::npos : text.find('>', open);
        // Reached when no font tag is left or the last one has no ">"; pos still marks the start
        // of the unread text.
        if (tagEnd == std::string::npos) break;

        const std::string before = text.substr(pos, open - pos);
        if (anyRun) addBetween(runs, before);
        else if (keepOutside && !before.empty()) runs->addObject(defaultRun(decodeEntities(before)));

        HStringInfo* run = HStringInfo::create();
        const std::string tag = text.substr(open, tagEnd - open + 1);
        std::string value;
        // An attribute that is absent leaves the run with the value it was created with.
        if (attribute(tag, "color", value)) run->setColor(convertHexStringToColor(value.c_str()));
        if (attribute(tag, "face", value)) run->setHFace(eng::String::create(value));
        if (attribute(tag, "size", value)) run->setSize(markupFontSize(value));

        // The first closing tag ends the run, so tags do not nest: a second opening tag before it
        // becomes part of the content. Without a closing tag the run takes the rest of the text,
        // and pos at the end stops the loop.
        const std::size_t close = text.find(kFontClose, tagEnd + 1);
        const std::size_t contentEnd = close == std::string::npos ? text.size() : close;
        run->setHContent(eng::String::create(decodeEntities(text.substr(tagEnd + 1, contentEnd - tagEnd - 1))));
        runs->addObject(run);
        anyRun = true;
        pos = close == std::string::npos ? text.size() : close + std::strlen(kFontClose);
    }
    // What follows the last run, or the whole text when there is none (an unfinished "<font" included).
    const std::string rest = text.substr(pos);
    if (keepOutside && !rest.empty()) runs->addObject(defaultRun(decodeEntities(rest)));
    setHParseDic(runs);
    return runs;
}

int HStringEx::markupFontSize(const std::string& value) {
    // Read as atoi reads (blanks, a sign, digits), saturating instead of overflowing, then clamped.
    std::size_t i = 0;
    while (i < value.size() && std::isspace(static_cast<unsigned char>(value[i]))) ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) negative = value[i++] == '-';
    // Text without digits stays 0 until the clamp. The cap one above the maximum is applied after
    // each digit, so a long row of digits cannot overflow and still clamps to the maximum.
    long long n = 0;
    for (; i < value.size() && std::isdigit(static_cast<unsigned char>(value[i])); ++i)
        n = std::min<long long>(n * 10 + (value[i] - '0'), kMaxMarkupFontSize + 1);
    if (negative) n = -n;
    return static_cast<int>(std::clamp<long long>(n, kMinMarkupFontSize, kMaxMarkupFontSize));
}

eng::Array* HStringEx::getStringInfoDic(const char* text, bool keepOutside) {
    // A null text is parsed as an empty one and gives an empty array, not null.
    return create(text ? text : "")->getHtmlStringDic(keepOutside);
}

const char* HStringEx::getLastPathComponent(const char* path) {
    if (!path) path = "";
    const char* slash = std::strrchr(path, '/');
    // "a/b.png" gives "b.png", a path without a slash comes back whole, and one ending in a slash
    // gives "".
    return eng::String::create(slash ? slash + 1 : path)->getCString();
}

eng::Color3B convertHexStringToColor(const char* text) {
    std::string hex = text ? text : "";
    std::size_t at = hex.find("0x");
    if (at != std::string::npos) hex.erase(at, 2);
    at = hex.find('#');
    if (at != std::string::npos) hex.erase(at, 1);
    std::size_t digits = 0;
    while (digits < hex.size() && std::isxdigit(static_cast<unsigned char>(hex[digits]))) ++digits;
    // Reading stops at the first character that is not a hex digit; with none left the colour is
    // black.
    hex.resize(digits);
    if (digits == 3) {  // #rgb
        // Each digit is doubled: "#f80" becomes ff8800, which is (255, 136, 0).
        hex = std::string{hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
    } else if (digits > 6) {
        // "0xFF123456" keeps 123456, which is (18, 52, 86). Four or five digits are read as a
        // plain number, so "1234" gives (0, 18, 52).
        hex = hex.substr(digits - 6);  // the low 24 bits
    }
    const unsigned long value = hex.empty() ? 0 : std::strtoul(hex.c_str(), nullptr, 16);
    return eng::Color3B(static_cast<uint8_t>((value >> 16) & 0xFF), static_cast<uint8_t>((value >> 8) & 0xFF),
                        static_cast<uint8_t>(value & 0xFF));
}
