#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "Net/ByteArray.h"
#include "Net/StrCode.h"
#include "engine/base/Log.h"

namespace {

// iconv's own answer for a whole text: what StrCodeTraslate must give.
class Reference {
public:
    Reference() : cd_(iconv_open("UTF-8", "EUC-JP")) {}
    ~Reference() {
        if (ok()) iconv_close(cd_);
    }
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // False when iconv refuses the text.
    bool convert(const std::string& text, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::vector<char> buffer(text.size() * 4 + 16);
        char* in = const_cast<char*>(text.data());
        size_t inLeft = text.size();
        char* cursor = buffer.data();
        size_t outLeft = buffer.size();
        if (iconv(cd_, &in, &inLeft, &cursor, &outLeft) == static_cast<size_t>(-1)) return false;
        if (iconv(cd_, nullptr, nullptr, &cursor, &outLeft) == static_cast<size_t>(-1)) return false;
        out.assign(buffer.data(), static_cast<size_t>(cursor - buffer.data()));
        size_t zero = out.find('\0');
        if (zero != std::string::npos) out.resize(zero);
        return true;
    }

private:
    iconv_t cd_;
};

std::string hex(const std::string& bytes) {
    std::string out;
    char digits[4];
    for (unsigned char byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02X ", byte);
        out += digits;
    }
    return out;
}

class NetEucJpConversion : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(reference_.ok()); }

    // StrCodeTraslate and readMultiByte against iconv for one text; true when
    // they agree. Valid texts are collected in `valid_`.
    bool agrees(const std::string& text) {
        std::string expected;
        const bool valid = reference_.convert(text, expected);
        std::string got = text;
        const int result = StrCodeTraslate(got, "utf-8", "euc-jp");
        // Short texts take another way through the table.
        const std::string converted = StrCodeConverted(text.data(), text.size(), "UTF-8", "EUC-JP");
        if (result != (valid ? 0 : -1) || got != (valid ? expected : text) ||
            converted != (valid ? expected : text)) {
            ADD_FAILURE() << "input " << hex(text) << ": iconv " << (valid ? hex(expected) : "fails")
                          << ", StrCodeTraslate " << result << " " << hex(got) << ", StrCodeConverted "
                          << hex(converted);
            return false;
        }
        if (valid) valid_.push_back(text);
        return true;
    }

    // `prefix` followed by every pair of bytes.
    void agreesForEveryPair(const std::string& prefix) {
        eng::LogCapture log;
        int disagreements = 0;
        for (int first = 0; first < 256 && disagreements < 10; ++first) {
            for (int second = 0; second < 256; ++second)
                disagreements += agrees(prefix + static_cast<char>(first) + static_cast<char>(second)) ? 0 : 1;
            log.clear();
        }
        EXPECT_EQ(disagreements, 0);
    }

    Reference reference_;
    std::vector<std::string> valid_;
};

TEST_F(NetEucJpConversion, EveryTwoByteCodeConvertsAsIconvDoes) {
    agreesForEveryPair("");
    // JIS X 0208, half-width kana and the one-byte codes are there.
    EXPECT_GT(valid_.size(), 6900u);
}

TEST_F(NetEucJpConversion, EveryThreeByteCodeOfTheSupplementaryPlaneConvertsAsIconvDoes) {
    agreesForEveryPair("\x8F");
    EXPECT_GT(valid_.size(), 6000u);
}

// Each row of valid codes in one text, then cut at every length: a character
// next to others, and a character cut off by the end of the text.
TEST_F(NetEucJpConversion, RowsOfCodesAndTheirCutsConvertAsIconvDoes) {
    eng::LogCapture log;
    std::vector<std::string> rows;
    for (int lead : {0x8E, 0xA1, 0xA4, 0xB0, 0xF4}) {
        std::string row;
        for (int trail = 0xA1; trail <= 0xFE; ++trail) {
            const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
            std::string unused;
            if (reference_.convert(code, unused)) row += code + "a";
        }
        rows.push_back(row);
    }
    for (int second : {0xA2, 0xB0, 0xED}) {
        std::string row;
        for (int third = 0xA1; third <= 0xFE; ++third) {
            const std::string code{'\x8F', static_cast<char>(second), static_cast<char>(third)};
            std::string unused;
            if (reference_.convert(code, unused)) row += code;
        }
        rows.push_back(row);
    }
    for (const std::string& row : rows) {
        ASSERT_FALSE(row.empty());
        for (size_t length = 0; length <= row.size(); ++length)
            ASSERT_TRUE(agrees(row.substr(0, length)));
        log.clear();
    }
}

// Texts of valid characters with broken bytes dropped in, of many lengths
// (also past the converter's stack buffer).
TEST_F(NetEucJpConversion, MixedAndBrokenTextsConvertAsIconvDoes) {
    const std::string pieces[] = {"a", "Z~\\", "\xC6\xFC", "\xA5\xC6", "\x8E\xB1", "\x8F\xAB\xB1", "\xA1\xA1",
                                  "\x85", "\x9F"};
    const std::string broken[] = {"\xFF", "\x8E", "\x8F\xA1", "\xC6\x41", "\x8E\xE0", "\xA0", "\xAD\xA1",
                                  std::string(1, '\0')};
    std::mt19937 random(24);
    eng::LogCapture log;
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        const int count = static_cast<int>(random() % (i < 2900 ? 40 : 600));
        for (int k = 0; k < count; ++k)
            text += pieces[random() % (sizeof pieces / sizeof pieces[0])];
        if (i % 3 == 0) {
            const std::string& bad = broken[random() % (sizeof broken / sizeof broken[0])];
            text.insert(random() % (text.size() + 1), bad);
        }
        ASSERT_TRUE(agrees(text));
        log.clear();
    }
}

// A field read from a packet gives the same text as StrCodeTraslate, or the
// bytes as stored when they do not convert.
TEST_F(NetEucJpConversion, FieldsReadFromAPacketMatchTheConversion) {
    const std::string fields[] = {"\xCD\xA6\xBC\xD4\xA5\xA2\xA5\xEC\xA5\xF3", "Lv.3 \x8E\xB1\x8F\xAB\xB1", "ok\xC6",
                                  "\xC6\x41", std::string(200, '\xA4') + "\xA2", "\x8E\xB1\x8E"};
    eng::LogCapture log;
    for (const std::string& field : fields) {
        SCOPED_TRACE(hex(field));
        std::string packet = field + std::string(256 - field.size(), '\0');
        ByteArray buffer(&packet[0], static_cast<int>(packet.size()), false);
        std::string expected = field;
        if (StrCodeTraslate(expected, "utf-8", "euc-jp") != 0) expected = field;
        EXPECT_EQ(buffer.readMultiByte(256, "UTF-8", "EUC-JP"), expected);
        EXPECT_EQ(buffer.getPosition(), 256);
    }
}

}  // namespace
