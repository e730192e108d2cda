#include <gtest/gtest.h>

#include <string>

#include "Net/StrCode.h"
#include "engine/base/Log.h"
#include "support/MessageBuilder.h"

namespace {

// EUC-JP bytes as a server sends them, next to the same text in UTF-8.
struct Sample {
    const char* name;
    std::string euc;
    std::string utf8;
};

const Sample kSamples[] = {
    {"ascii", "Vuld 2", "Vuld 2"},
    {"kanji", "\xC6\xFC\xCB\xDC\xB8\xEC", "日本語"},
    {"katakana", "\xA5\xC6\xA5\xB9\xA5\xC8", "テスト"},
    {"half-width katakana", "\x8E\xB1\x8E\xB2", "ｱｲ"},
    {"supplementary kanji set", "\x8F\xAB\xB1", "é"},
    {"mixed", "Lv.3 \xCD\xA6\xBC\xD4\xA5\xA2\xA5\xEC\xA5\xF3!", "Lv.3 勇者アレン!"},
    {"empty", "", ""},
};

TEST(NetTextConversion, EucJpToUtf8) {
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(s.name);
        std::string text = s.euc;
        EXPECT_EQ(StrCodeTraslate(text, "utf-8", "euc-jp"), 0);
        EXPECT_EQ(text, s.utf8);
        // Upper-case code set names work as well, and so does the way back.
        std::string back = s.utf8;
        EXPECT_EQ(StrCodeTraslate(back, "EUC-JP", "UTF-8"), 0);
        EXPECT_EQ(back, s.euc);
        // The test builder makes the same bytes on its own.
        EXPECT_EQ(testsupport::MessageBuilder::toEucJp(s.utf8), s.euc);
    }
}

TEST(NetTextConversion, TextsOfAnyLengthConvert) {
    struct Case {
        const char* name;
        std::string source;
        const char* to;
        const char* from;
        std::string expected;
    };
    auto repeat = [](const std::string& unit, int times) {
        std::string out;
        for (int i = 0; i < times; ++i)
            out += unit;
        return out;
    };
    const Case cases[] = {
        // 512 two-byte characters and one letter: 1025 bytes.
        {"1025 bytes of EUC-JP", repeat("\xC6\xFC", 512) + "a", "utf-8", "euc-jp", repeat("日", 512) + "a"},
        {"6000 bytes of half-width katakana", repeat("\x8E\xB1", 3000), "utf-8", "euc-jp", repeat("ｱ", 3000)},
        // One byte in, three out: the output outgrows any guess of twice the input.
        {"tripling", std::string(3000, '\x80'), "utf-8", "cp1252", repeat("€", 3000)},
        // A stateful target ends back in its initial shift state.
        {"shift state flushed", "日本", "iso-2022-jp", "utf-8", "\x1B$BF|K\\\x1B(B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = c.source;
        EXPECT_EQ(StrCodeTraslate(text, c.to, c.from), 0);
        EXPECT_EQ(text.size(), c.expected.size());
        EXPECT_EQ(text, c.expected);
    }
}

TEST(NetTextConversion, FailuresLeaveTheTextAsItWas) {
    struct Case {
        const char* name;
        std::string source;
        const char* to;
        const char* from;
    };
    const Case cases[] = {
        {"unknown target", "abc", "no-such-code-set", "euc-jp"},
        {"unknown source", "abc", "utf-8", "no-such-code-set"},
        {"missing name", "abc", nullptr, "euc-jp"},
        {"byte outside EUC-JP", "ok\xFF\xFE", "utf-8", "euc-jp"},
        {"cut-off character", "ok\xC6", "utf-8", "euc-jp"},
        {"bad trail byte", "\xC6\x41", "utf-8", "euc-jp"},
        {"long bad text", std::string(2000, 'a') + "\xFF", "utf-8", "euc-jp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::LogCapture log;
        std::string text = c.source;
        EXPECT_EQ(StrCodeTraslate(text, c.to, c.from), -1);
        EXPECT_EQ(text, c.source);
        EXPECT_EQ(log.count(), 1u);
    }
}

TEST(NetTextConversion, FailureLeavesNoStateForTheNextText) {
    eng::LogCapture log;
    // Fails after the converter has shifted into its two-byte set.
    std::string broken = "日本\xFF";
    EXPECT_EQ(StrCodeTraslate(broken, "iso-2022-jp", "utf-8"), -1);
    std::string next = "a";
    EXPECT_EQ(StrCodeTraslate(next, "iso-2022-jp", "utf-8"), 0);
    EXPECT_EQ(next, "a");
    // Converters of other code sets in between do not disturb each other.
    std::string euc = "\xC6\xFC";
    EXPECT_EQ(StrCodeTraslate(euc, "utf-8", "euc-jp"), 0);
    std::string jis = "本";
    EXPECT_EQ(StrCodeTraslate(jis, "iso-2022-jp", "utf-8"), 0);
    EXPECT_EQ(euc, "日");
    EXPECT_EQ(jis, "\x1B$BK\\\x1B(B");
}

TEST(NetTextConversion, Utf8Test) {
    struct Case {
        const char* name;
        std::string bytes;
        int expected;
    };
    const Case cases[] = {
        {"empty", "", 1},
        {"ascii", "Hello, world 123 ~", 1},
        {"C3 A9", "\xC3\xA9", 1},
        {"C2 80 and C3 BF", "a\xC2\x80z\xC3\xBF", 1},
        {"three-byte minimum", "\xE0\x80\x80", 1},
        {"three-byte maximum", "\xEF\xBF\xBF", 1},
        {"kana in UTF-8", "テスト", 1},
        {"C4 80 is not accepted", "\xC4\x80", 0},
        {"overlong C0 80", "\xC0\x80", 0},
        {"Cyrillic is not accepted", "Д", 0},
        {"lead with a non-trail", "\xC3\x41", 0},
        {"three-byte with a bad second", "\xE3\x41\x81", 0},
        {"three-byte with a bad third", "\xE3\x81\xC0", 0},
        {"lone trail 80", "a\x80", 0},
        {"lone trail BF", "\xBF", 0},
        {"four-byte sequence", "\xF0\x9F\x98\x80", 0},
        {"F8 lead", "\xF8\x88\x80\x80\x80", 0},
        {"FF", "\xFF", 0},
        {"EUC-JP kanji", "\xC6\xFC\xCB\xDC\xB8\xEC", 0},
        {"EUC-JP katakana", "\xA5\xC6\xA5\xB9", 0},
        {"two-byte lead in the last byte", "abc\xC3", 1},
        {"three-byte lead in the last byte", "abc\xE3", 1},
        {"three-byte lead with one byte after it", "abc\xE3\x81", 1},
        {"three-byte lead cut off after a non-trail", "abc\xE3\x41", 0},
        {"three-byte lead cut off after a lead", "abc\xE3\xE3", 0},
        {"cut-off after a bad sequence", "\xC4\x80\xE3", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isUTF8(c.bytes.data(), static_cast<int>(c.bytes.size())), c.expected);
        EXPECT_EQ(TraslateToGBK(c.bytes), c.expected);
    }
    // Every lead E0..EF with trails at both ends of 80..BF passes.
    for (int lead = 0xE0; lead <= 0xEF; ++lead) {
        for (int trail : {0x80, 0xBF}) {
            const char bytes[] = {static_cast<char>(lead), static_cast<char>(trail),
                                  static_cast<char>(trail)};
            EXPECT_EQ(isUTF8(bytes, 3), 1) << std::hex << lead << " " << trail;
        }
    }
    // Every four-byte lead fails, whatever follows.
    for (int lead = 0xF0; lead <= 0xFF; ++lead) {
        const char bytes[] = {static_cast<char>(lead), '\x90', '\x80', '\x80'};
        EXPECT_EQ(isUTF8(bytes, 4), 0) << std::hex << lead;
    }
    // Only `count` bytes are looked at.
    EXPECT_EQ(isUTF8("ab\xFF", 2), 1);
}

TEST(NetTextConversion, ClientTextHelpers) {
    struct Case {
        const char* name;
        std::string text;
        int result;
        std::string after;
    };
    const Case cases[] = {
        {"UTF-8 stays", "勇者アレン", 1, "勇者アレン"},
        {"ascii stays", "plain", 1, "plain"},
        {"EUC-JP is converted", "\xCD\xA6\xBC\xD4", 0, "勇者"},
        {"not EUC-JP either", "Д", -1, "Д"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::LogCapture log;
        std::string text = c.text;
        EXPECT_EQ(TraslateToUTF8(text), c.result);
        EXPECT_EQ(text, c.after);
        EXPECT_EQ(TraslateUTF8_GBK(c.text.c_str()), c.after);
    }
    // Request text goes out byte for byte, whatever its code set.
    EXPECT_EQ(TraslateGBK_UTF8("\xCD\xA6\xBC\xD4"), "\xCD\xA6\xBC\xD4");
    EXPECT_EQ(TraslateGBK_UTF8("勇者"), "勇者");
    EXPECT_EQ(TraslateGBK_UTF8(nullptr), "");
    EXPECT_EQ(TraslateUTF8_GBK(nullptr), "");

    const std::string euc = "\xCD\xA6";
    EXPECT_EQ(TraslateToGBK(euc), 0);
    EXPECT_EQ(euc, "\xCD\xA6");
}

}  // namespace
