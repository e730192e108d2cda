#include "Net/StrCode.h"

#include <errno.h>
#include <iconv.h>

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

bool isTrail(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

}  // namespace

int StrCodeTraslate(std::string& s, const char* to, const char* from) {
    if (to == nullptr || from == nullptr) {
        eng::log("StrCodeTraslate: missing code set name");
        return -1;
    }
    iconv_t cd = t_converter.get(to, from);
    if (cd == kNoConverter) {
        eng::log("StrCodeTraslate: no converter from %s to %s", from, to);
        return -1;
    }
    std::string out(s.size() * 2 + 16, '\0');
    size_t used = 0;
    char* in = s.data();
    size_t inLeft = s.size();
    bool ok = convertAll(cd, &in, &inLeft, out, used) && convertAll(cd, nullptr, nullptr, out, used);
    if (!ok) {
        eng::log("StrCodeTraslate: %zu bytes do not convert from %s to %s", s.size(), from, to);
        return -1;
    }
    out.resize(used);
    size_t zero = out.find('\0');
    if (zero != std::string::npos) out.resize(zero);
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
