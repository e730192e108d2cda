#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/View/Social/HChatModel.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "support/PlatformRecorder.h"

namespace {

// Every UTF-8 character measures 10 points (a continuation byte adds nothing), so widths are exact.
float tenPerCharacter(const std::string& text) {
    float width = 0.0f;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) width += 10.0f;
    return width;
}

struct Piece {
    int type;
    int status;
    std::string content;
};

class GameChatLineLayout : public ::testing::Test {
protected:
    void SetUp() override {
        platform_->answers.measure = [](const std::string& t, const std::string&, int) {
            return tenPerCharacter(t);
        };
    }
    void TearDown() override { eng::AutoreleasePool::getInstance()->drain(); }

    std::vector<Piece> layout(const std::string& text, const std::string& prefix, float* height = nullptr) {
        eng::Size size;
        eng::Array* pieces = stringSeparateByWidth(text.c_str(), 920.0f, "Arial", prefix.c_str(), &size);
        if (height) *height = size.height;
        std::vector<Piece> out;
        for (eng::Ref* object : *pieces) {
            auto* piece = static_cast<HContentModel*>(object);
            out.push_back({piece->getType(), piece->getStatus(), piece->getContent()->str()});
        }
        return out;
    }
    // Every text measured for the layout.
    std::vector<std::string> measured() const {
        std::vector<std::string> texts;
        for (const auto& call : platform_->callsOf("measureTextLength"))
            texts.push_back(call.args[0]);
        return texts;
    }

    testsupport::ScopedPlatformRecorder platform_;
};

constexpr int T = kChatContentText;
constexpr int F = kChatContentFace;
constexpr int S = kChatStatusSameRow;
constexpr int N = kChatStatusNewRow;

TEST_F(GameChatLineLayout, EmoticonCodesAndTextPieces) {
    struct Case {
        const char* text;
        std::vector<Piece> pieces;
    };
    const Case cases[] = {
        {"[EM07]", {{F, S, "[EM07]"}}},
        {"a[EM07]b", {{T, S, "a"}, {F, S, "[EM07]"}, {T, S, "b"}}},
        {"[EM00][EM14]", {{F, S, "[EM00]"}, {F, S, "[EM14]"}}},
        // Not a code: the text up to and with "[EM" is a piece, scanning goes on after it.
        {"x[EM15]", {{T, S, "x[EM"}, {T, S, "15]"}}},
        {"[EM7]y", {{T, S, "[EM"}, {T, S, "7]y"}}},
        {"[EM0", {{T, S, "[EM"}, {T, S, "0"}}},
        // A newline shows as a blank.
        {"one\ntwo", {{T, S, "one two"}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        float height = 0.0f;
        const std::vector<Piece> pieces = layout(c.text, "[C]:", &height);
        ASSERT_EQ(c.pieces.size(), pieces.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(c.pieces[i].type, pieces[i].type) << i;
            EXPECT_EQ(c.pieces[i].status, pieces[i].status) << i;
            EXPECT_EQ(c.pieces[i].content, pieces[i].content) << i;
        }
        EXPECT_FLOAT_EQ(30.0f, height);
    }
    // No text at all: no pieces, one row.
    eng::Size size;
    EXPECT_EQ(0u, stringSeparateByWidth(nullptr, 920.0f, "Arial", "[C]:", &size)->count());
}

TEST_F(GameChatLineLayout, RowsBreakAtTheWidthLimit) {
    // The prefix "[Cur]Kai:" is 90 wide; each character 10.
    const std::string prefix = "[Cur]Kai:";
    const std::string a82(82, 'a'), a83(83, 'a'), a200(200, 'a');
    struct Case {
        std::string text;
        float height;
        std::vector<Piece> pieces;
    };
    const std::vector<Case> cases = {
        // Below the limit: one row as it stands.
        {a82, 30.0f, {{T, S, a82}}},
        // Exactly at the limit: wrapped, and the piece still fits its row.
        {a83, 30.0f, {{T, S, a83}}},
        // Three rows: 83 characters reach the limit after the prefix, 92 the next row, the rest a third.
        {a200,
         90.0f,
         {{T, S, std::string(83, 'a')}, {T, N, std::string(92, 'a')}, {T, N, std::string(25, 'a')}}},
        // An emoticon that passes the limit starts a row; the text after it continues that row.
        {a82 + "[EM01]b", 60.0f, {{T, S, a82}, {F, N, "[EM01]"}, {T, S, "b"}}},
        // A text piece after a full row goes whole onto a new row when it needs no cut beyond the first part.
        {std::string(80, 'a') + "[EM02]" + std::string(30, 'c'),
         60.0f,
         {{T, S, std::string(80, 'a')}, {F, S, "[EM02]"}, {T, S, "c"}, {T, N, std::string(29, 'c')}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        float height = 0.0f;
        const std::vector<Piece> pieces = layout(c.text, prefix, &height);
        EXPECT_FLOAT_EQ(c.height, height);
        ASSERT_EQ(c.pieces.size(), pieces.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(c.pieces[i].type, pieces[i].type) << i;
            EXPECT_EQ(c.pieces[i].status, pieces[i].status) << i;
            EXPECT_EQ(c.pieces[i].content, pieces[i].content) << i;
        }
    }
}

TEST_F(GameChatLineLayout, CutsFallBetweenWholeCharactersAndStopAtTheTextsEnd) {
    const std::string kana = "\xE3\x81\x82";  // 3 bytes
    const std::string e = "\xC3\xA9";         // 2 bytes
    std::string text;
    for (int i = 0; i < 70; ++i)
        text += kana + e;
    // The last character lost its last byte on the way.
    text += "\xE3\x81";
    float height = 0.0f;
    const std::vector<Piece> pieces = layout(text, "[C]:", &height);
    ASSERT_GE(pieces.size(), 2u);
    std::string joined;
    for (const Piece& piece : pieces) {
        joined += piece.content;
        // A piece starts on a character's first byte.
        EXPECT_NE(0x80, static_cast<unsigned char>(piece.content.front()) & 0xC0) << piece.content;
    }
    EXPECT_EQ(text, joined);
    EXPECT_FLOAT_EQ(30.0f * static_cast<float>(pieces.size()), height);
    // Nothing measured reaches past the text, and every measured text starts on a whole character.
    for (const std::string& m : measured()) {
        EXPECT_LE(m.size(), text.size());
        EXPECT_NE(0x80, static_cast<unsigned char>(m.front()) & 0xC0) << m;
    }

    struct Count {
        std::string text;
        int characters;
    };
    const Count counts[] = {
        {"", 0},
        {"abc", 3},
        {kana + kana + e, 3},
        {std::string("a\0b", 3), 1},
        // A character cut by the end counts once and the count stops there.
        {"a\xE3\x81", 2},
        {"\xF0\x9F\x98\x80z", 2},
    };
    for (const Count& c : counts)
        EXPECT_EQ(c.characters, CharNumofString(c.text)) << c.text;
    EXPECT_EQ(0, CharNumofString(static_cast<const char*>(nullptr)));

    // Cutting to a byte count keeps whole characters.
    EXPECT_EQ(kana, chatlayout::cutToBytes(kana + kana, 5));
    EXPECT_EQ("ab", chatlayout::cutToBytes("ab\xF0\x9F\x98\x80", 5));
    EXPECT_EQ("ab\xF0\x9F\x98\x80", chatlayout::cutToBytes("ab\xF0\x9F\x98\x80", 6));
}

}  // namespace
