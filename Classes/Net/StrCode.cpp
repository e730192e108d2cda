#include "Net/StrCode.h"

#include <errno.h>
#include <iconv.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "engine/base/Log.h"

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// Opening a converter costs far more than converting a short field, so each
// thread keeps the last one it used.
class CachedConverter {
public:
    CachedConverter() = default;
    ~CachedConverter() { close(); }
    CachedConverter(const CachedConverter&) = delete;
    CachedConverter& operator=(const CachedConverter&) = delete;

    // A converter in its initial state, or kNoConverter.
    iconv_t get(const char* to, const char* from) {
        if (cd_ != kNoConverter && to_ == to && from_ == from) {
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            return cd_;
        }
        iconv_t cd = iconv_open(to, from);
        if (cd == kNoConverter) return kNoConverter;
        close();
        cd_ = cd;
        to_ = to;
        from_ = from;
        return cd_;
    }

private:
    void close() {
        if (cd_ != kNoConverter) iconv_close(cd_);
        cd_ = kNoConverter;
    }

    iconv_t cd_ = kNoConverter;
    std::string to_;
    std::string from_;
};

thread_local CachedConverter t_converter;

// Runs one iconv call to its end, doubling `out` while it is too small. Null
// `in` flushes the converter's shift state.
bool convertAll(iconv_t cd, char** in, size_t* inLeft, std::string& out, size_t& used) {
    for (;;) {
        char* cursor = &out[0] + used;
        size_t outLeft = out.size() - used;
        size_t result = iconv(cd, in, inLeft, &cursor, &outLeft);
        used = static_cast<size_t>(cursor - &out[0]);
        if (result != static_cast<size_t>(-1)) return true;
        if (errno != E2BIG) return false;
        out.resize(out.size() * 2);
    }
}

// c is the lower-case ASCII letter `lower` in either case.
bool isLetter(char c, char lower) {
    return (c | 0x20) == lower;
}

// "utf-8" or "utf8", in any case.
bool isUtf8Name(const char* n) {
    if (!isLetter(n[0], 'u') || !isLetter(n[1], 't') || !isLetter(n[2], 'f')) return false;
    if (n[3] == '-') return n[4] == '8' && n[5] == '\0';
    return n[3] == '8' && n[4] == '\0';
}

// "euc-jp" or "eucjp", in any case.
bool isEucJpName(const char* n) {
    if (!isLetter(n[0], 'e') || !isLetter(n[1], 'u') || !isLetter(n[2], 'c')) return false;
    if (n[3] == '-') ++n;
    return isLetter(n[3], 'j') && isLetter(n[4], 'p') && n[5] == '\0';
}

// EUC-JP to UTF-8 without calling iconv per text. The UTF-8 form of every
// character is asked of iconv once, when the table is first used. EUC-JP has
// no shift state, so a character converts the same wherever it stands.
class EucJpTable {
public:
    static const EucJpTable& instance() {
        static const EucJpTable table;
        return table;
    }

    // Room convert() needs for `length` bytes in.
    static size_t room(size_t length) { return 2 * length + sizeof(Code); }
    // Writes the UTF-8 text of `length` bytes, cut at its first zero byte, as
    // iconv gives it, to `out` (room(length) bytes); false when a byte sequence
    // is not in the table (iconv then decides, whether the text is valid or not).
    bool convert(const unsigned char* in, size_t length, char* out, size_t& size) const;

private:
    // A character's UTF-8 bytes, never a zero; length 0 when the table does
    // not hold the character.
    struct Code {
        unsigned char bytes[3];
        unsigned char length;
    };
    static constexpr unsigned kFirst = 0xA1;
    static constexpr unsigned kCount = 94;  // 0xA1..0xFE

    EucJpTable();
    static void fill(iconv_t cd, const unsigned char* in, size_t length, Code& code);
    // The entry of the character at `in` (its byte count in `used`), or null.
    const Code* find(const unsigned char* in, const unsigned char* end, size_t& used) const;

    bool ready_ = false;
    // iconv maps every byte below 0x80, zero included, to itself; then they
    // are copied without the table.
    bool asciiSame_ = false;
    // Bytes that are characters on their own, but zero.
    Code single_[256] = {};
    // Lead 0x8E (row 0) or 0xA1..0xFE (rows 1..94), trail 0xA1..0xFE.
    Code two_[kCount + 1][kCount] = {};
    // 0x8F, then 0xA1..0xFE twice.
    Code three_[kCount][kCount] = {};
};

EucJpTable::EucJpTable() {
    iconv_t cd = iconv_open("UTF-8", "EUC-JP");
    if (cd == kNoConverter) {
        eng::log("StrCodeTraslate: no EUC-JP converter, every text goes to iconv");
        return;
    }
    for (unsigned byte = 0; byte <= 0xFF; ++byte) {
        const unsigned char in = static_cast<unsigned char>(byte);
        fill(cd, &in, 1, single_[byte]);
    }
    for (unsigned row = 0; row <= kCount; ++row) {
        for (unsigned cell = 0; cell < kCount; ++cell) {
            const unsigned char in[2] = {static_cast<unsigned char>(row == 0 ? 0x8E : kFirst + row - 1),
                                         static_cast<unsigned char>(kFirst + cell)};
            fill(cd, in, 2, two_[row][cell]);
        }
    }
    for (unsigned row = 0; row < kCount; ++row) {
        for (unsigned cell = 0; cell < kCount; ++cell) {
            const unsigned char in[3] = {0x8F, static_cast<unsigned char>(kFirst + row),
                                         static_cast<unsigned char>(kFirst + cell)};
            fill(cd, in, 3, three_[row][cell]);
        }
    }
    // A zero byte between two letters must come out as it went in.
    const char zeroIn[3] = {'a', '\0', 'b'};
    char zeroOut[8];
    char* in = const_cast<char*>(zeroIn);
    size_t inLeft = sizeof zeroIn;
    char* cursor = zeroOut;
    size_t outLeft = sizeof zeroOut;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    asciiSame_ = iconv(cd, &in, &inLeft, &cursor, &outLeft) != static_cast<size_t>(-1) &&
                 cursor - zeroOut == 3 && std::memcmp(zeroIn, zeroOut, 3) == 0;
    for (unsigned byte = 1; byte < 0x80; ++byte) {
        const Code& code = single_[byte];
        if (code.length != 1 || code.bytes[0] != byte) asciiSame_ = false;
    }
    iconv_close(cd);
    ready_ = true;
}

void EucJpTable::fill(iconv_t cd, const unsigned char* in, size_t length, Code& code) {
    code = Code{};
    char out[8];
    char* cursor = out;
    size_t outLeft = sizeof out;
    char* source = reinterpret_cast<char*>(const_cast<unsigned char*>(in));
    size_t inLeft = length;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &source, &inLeft, &cursor, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) return;
    if (iconv(cd, nullptr, nullptr, &cursor, &outLeft) == static_cast<size_t>(-1)) return;
    const size_t used = static_cast<size_t>(cursor - out);
    // Longer answers (none are known) and zero bytes stay with iconv.
    if (used == 0 || used > sizeof code.bytes || std::memchr(out, '\0', used) != nullptr) return;
    std::memcpy(code.bytes, out, used);
    code.length = static_cast<unsigned char>(used);
}

inline const EucJpTable::Code* EucJpTable::find(const unsigned char* in, const unsigned char* end,
                                                size_t& used) const {
    const unsigned lead = in[0];
    const Code* code;
    if (lead >= kFirst || lead == 0x8E) {
        if (end - in < 2 || lead == 0xFF) return nullptr;
        const unsigned cell = in[1] - kFirst;
        if (cell >= kCount) return nullptr;
        code = &two_[lead == 0x8E ? 0 : lead - kFirst + 1][cell];
        used = 2;
    } else if (lead == 0x8F) {
        if (end - in < 3) return nullptr;
        const unsigned row = in[1] - kFirst;
        const unsigned cell = in[2] - kFirst;
        if (row >= kCount || cell >= kCount) return nullptr;
        code = &three_[row][cell];
        used = 3;
    } else {
        code = &single_[lead];
        used = 1;
    }
    return code->length != 0 ? code : nullptr;
}

inline bool EucJpTable::convert(const unsigned char* in, size_t length, char* out, size_t& size) const {
    if (!ready_) return false;
    char* cursor = out;
    // iconv's answer ends at its first zero byte, and only a zero byte in
    // gives one (the table holds none).
    char* zero = nullptr;
    const unsigned char* end = in + length;
    size_t used = 0;
    for (const unsigned char* p = in; p < end; p += used) {
        if (*p < 0x80 && asciiSame_) {
            if (*p == 0 && zero == nullptr) zero = cursor;
            *cursor++ = static_cast<char>(*p);
            used = 1;
            continue;
        }
        const Code* code = find(p, end, used);
        if (code == nullptr) return false;
        // A whole Code is stored; the bytes past its length are overwritten next.
        std::memcpy(cursor, code, sizeof(Code));
        cursor += code->length;
    }
    size = static_cast<size_t>((zero != nullptr ? zero : cursor) - out);
    return true;
}

bool isTrail(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

// The conversion by iconv itself, with the checks of bad arguments; kept out
// of line so the table's path stays small. On failure `ok` is false and the
// bytes come back as they stand.
__attribute__((noinline)) std::string convertByIconv(const char* text, size_t length, const char* to,
                                                     const char* from, bool& ok) {
    ok = false;
    std::string converted;
    if (text == nullptr && length > 0) {
        eng::log("StrCodeTraslate: no text for %zu bytes", length);
        return converted;
    }
    // A null *inbuf would ask iconv to reset instead.
    if (text == nullptr) text = "";
    if (to == nullptr || from == nullptr) {
        eng::log("StrCodeTraslate: missing code set name");
    } else if (iconv_t cd = t_converter.get(to, from); cd == kNoConverter) {
        eng::log("StrCodeTraslate: no converter from %s to %s", from, to);
    } else {
        converted.assign(length * 2 + 16, '\0');
        size_t used = 0;
        // iconv does not write through its input pointer.
        char* in = const_cast<char*>(text);
        size_t inLeft = length;
        ok = convertAll(cd, &in, &inLeft, converted, used) && convertAll(cd, nullptr, nullptr, converted, used);
        if (ok) {
            converted.resize(used);
            size_t zero = converted.find('\0');
            if (zero != std::string::npos) converted.resize(zero);
        } else {
            eng::log("StrCodeTraslate: %zu bytes do not convert from %s to %s", length, from, to);
        }
    }
    if (!ok) converted.assign(text, length);
    return converted;
}

// Both names are those of the table's conversion.
bool isTablePair(const char* to, const char* from) {
    return to != nullptr && from != nullptr && isUtf8Name(to) && isEucJpName(from);
}

// The converted text, or (with `ok` false) the bytes as they stand.
__attribute__((noinline)) std::string convertText(const char* text, size_t length, const char* to,
                                                  const char* from, bool& ok) {
    if (isTablePair(to, from) && (text != nullptr || length == 0)) {
        const unsigned char* in = reinterpret_cast<const unsigned char*>(text);
        std::string large(EucJpTable::room(length), '\0');
        size_t size = 0;
        if (EucJpTable::instance().convert(in, length, &large[0], size)) {
            ok = true;
            large.resize(size);
            return large;
        }
    }
    return convertByIconv(text, length, to, from, ok);
}

}  // namespace

bool StrCodeConvertShort(const char* text, size_t length, const char* to, const char* from, char* out,
                         size_t room, size_t& size) {
    return EucJpTable::room(length) <= room && isTablePair(to, from) && text != nullptr &&
           EucJpTable::instance().convert(reinterpret_cast<const unsigned char*>(text), length, out, size);
}

std::string StrCodeConverted(const char* text, size_t length, const char* to, const char* from) {
    // Short texts are converted on the stack and copied once.
    char local[256];
    size_t size = 0;
    if (StrCodeConvertShort(text, length, to, from, local, sizeof local, size)) return std::string(local, size);
    bool ok = false;
    return convertText(text, length, to, from, ok);
}

int StrCodeTraslate(std::string& s, const char* to, const char* from) {
    bool ok = false;
    std::string out = convertText(s.data(), s.size(), to, from, ok);
    if (!ok) return -1;
    s.swap(out);
    return 0;
}

int isUTF8(const char* bytes, int count) {
    if (count < 0 || (bytes == nullptr && count > 0)) {
        eng::log("isUTF8: bad input (%d bytes)", count);
        return 0;
    }
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes);
    int i = 0;
    while (i < count) {
        unsigned char lead = p[i];
        if (lead < 0x80) {
            i += 1;
        } else if (lead <= 0xBF || lead >= 0xF0) {
            return 0;
        } else if (lead <= 0xDF) {
            if (i + 1 >= count) return 1;
            if ((lead != 0xC2 && lead != 0xC3) || !isTrail(p[i + 1])) return 0;
            i += 2;
        } else {
            // Cut off by the end: the bytes that are there must still be trail bytes.
            if (i + 1 < count && !isTrail(p[i + 1])) return 0;
            if (i + 2 >= count) return 1;
            if (!isTrail(p[i + 2])) return 0;
            i += 3;
        }
    }
    return 1;
}

int TraslateToUTF8(std::string& s) {
    if (isUTF8(s.data(), static_cast<int>(s.size()))) return 1;
    return StrCodeTraslate(s, "utf-8", "euc-jp");
}

std::string TraslateUTF8_GBK(const char* text) {
    if (text == nullptr) return std::string();
    std::string s(text);
    TraslateToUTF8(s);
    return s;
}

std::string TraslateGBK_UTF8(const char* text) {
    return text == nullptr ? std::string() : std::string(text);
}

int TraslateToGBK(const std::string& s) {
    return isUTF8(s.data(), static_cast<int>(s.size()));
}
