/*
 * Builds raw channel-6 announcement records byte by byte and checks what each one makes the client
 * tell its chat and its ticker. One table of records serves two tests: the first plays them
 * through a log-in and compares the lines heard, the second feeds each one, cut at every length,
 * straight to the chat command. A closing chat line follows each played record, so the lines
 * between two closings belong to one record. A further test plays its own frames to follow the
 * announcement ids, which the table's expectations hide.
 */
#include <memory>
#include <regex>

#include "Net/ByteArray.h"
#include "game/Command/Social/ChatFixture.h"

namespace chattest {
namespace {

// Expected markup of one run of ticker text. Colour, face and size must match character for
// character, since the results are compared as whole strings. The open-pack case passes 26; the
// others keep the default of 22.
std::string font(const std::string& colour, const std::string& text, int size = 22) {
    return "<font color=\"" + colour + "\" face=\"Heiti SC\" size=\"" + std::to_string(size) + "\">" + text +
           "</font>";
}
// A white run, expected around the fixed words of a line.
std::string W(const std::string& text) {
    return font("#ffffff", text);
}
// A green run, expected around a player's name.
std::string G(const std::string& text) {
    return font("#aaffaa", text);
}
// Two runs, a white label and then the green name without brackets. The name must already be in
// its escaped form, as the case with markup in the name shows.
std::string player(const std::string& name) {
    return W("Player") + G(name);
}

// The colours expected for the lowest and the highest quality. The Drake card of quality 6 and the
// Blade of rank 7 are both expected in kQuality5, so values above the range take the last colour.
const char* const kQuality1 = "#29e41b";
const char* const kQuality5 = "#e70000";

// The record of an announcement inside a channel-6 message: the head, the body length, then the body
// from the kind byte, padded to `padTo` bytes; `declared` replaces the real body length when not 0.
std::string announcement(const MessageBuilder& body, std::size_t padTo = 44, int declared = 0) {
    std::string bytes = body.bytes();
    // Padding only lengthens: a body already longer than padTo stays whole. A padTo of 1 therefore
    // sends the body exactly as built, which the custom text without its zero needs, because
    // padding would supply one.
    if (bytes.size() < padTo) bytes.resize(padTo, '\0');
    MessageBuilder message = chatMessage();
    head(message, 6, 0, "");
    // Only the length field changes with `declared`; the bytes sent stay the same. That is how a
    // case claims 60 or 500 bytes while carrying fewer. A declared length of 0 cannot be asked
    // for, as 0 selects the real size.
    message.u16(static_cast<uint16_t>(declared ? declared : static_cast<int>(bytes.size()))).raw(bytes);
    return message.bytes();
}

// Starts a body with its kind byte; the caller chains the remaining fields in wire order.
MessageBuilder kind(uint8_t value) {
    return MessageBuilder().u8(value);
}
// The start shared by the kinds that name a player: the kind byte, then the name in a field of
// width 32. The kind's own values follow it.
MessageBuilder named(uint8_t value, const std::string& name) {
    return kind(value).eucText(name, 32);
}

// A count of zero or less gives an empty text.
std::string repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Adds the text, card and goods rows that the expected lines are made from, and a way to play many
// records in one log-in while keeping their results apart.
class GameAnnounceRecords : public ChatFixture {
protected:
    std::string extraSql() const override {
        // The two placeholder styles are both needed: {key} is filled in order, %1 by the player's
        // name. In row 96 the part before the bar is not expected in the result, so 5 wins gives
        // "[Mia] is on a roll" without "Streak". Changing a text here means changing the matching
        // lines in recordCases().
        return "INSERT INTO StringRes VALUES ('30493', '{key} raised {key} to +{key}!', '{0,0}');"
               "INSERT INTO StringRes VALUES ('30494', '{key} forged {key}', '{0,0}');"
               "INSERT INTO StringRes VALUES ('30495', '{key} fused {key}.', '{0,0}');"
               "INSERT INTO StringRes VALUES ('80129', '{key} changed {key}', '{0,0}');"
               "INSERT INTO StringRes VALUES ('96', 'Streak|%1 is on a roll', '{0,0}');"
               "INSERT INTO StringRes VALUES ('101', '%1 is unstoppable', '{0,0}');"
               "INSERT INTO StringRes VALUES ('30101', 'gold', '{0,0}');"
               "INSERT INTO StringRes VALUES ('40400', 'Arena news', '{0,0}');"
               "INSERT INTO Card (card_name, card_ID, card_quality) VALUES ('Drake', '1010', '6');"
               "INSERT INTO Goods (Goods_ID, Goods_name, Goods_rank, Goods_type) VALUES ('4010', 'Blade', "
               "'7', '1');"
               "INSERT INTO Equipment (Equipment_goodsID) VALUES ('4010');";
    }

    // Plays the messages, each followed by a closing line of its own, and returns the lines of each,
    // announcement ids shown as "id".
    std::vector<Lines> play(const std::vector<std::string>& messages) {
        std::vector<std::string> frames;
        for (std::size_t i = 0; i < messages.size(); ++i) {
            frames.push_back(messages[i]);
            // The index as the closing line's text makes each closing distinct, so the wait below
            // can name the last one.
            frames.push_back(commonLine(4, 99, "End", std::to_string(i)).bytes());
        }
        logIn(frames);
        // Waits for the closing line of the last message: with three messages that is the one
        // holding |2|. The subtraction needs at least one message, as the size is unsigned.
        const Lines lines = release("chat:4 99 End 4660,1286 |" + std::to_string(messages.size() - 1) + "|");
        // Matches negative ids only, those the client gives out itself. Ids sent by the server,
        // such as 77 and 78, stay visible and are compared.
        static const std::regex id("^announce:-[0-9]+ ");
        // Starts with one empty group, so lines heard before the first closing have a place to go.
        std::vector<Lines> each(1);
        for (const std::string& line : lines) {
            // A closing line is not stored; it only opens the next group. A record that tells the
            // screens nothing thus leaves an empty group, which is what the cases with {} expect.
            if (line.rfind("chat:4 99 End", 0) == 0) {
                each.emplace_back();
            } else {
                each.back().push_back(std::regex_replace(line, id, "announce:id "));
            }
        }
        // The last closing opened a group that no record fills. Two messages give 1 + 2 = 3
        // groups, and dropping one leaves a group per message.
        each.pop_back();
        return each;
    }
};

// One record and the lines it should give, in the order heard. The cut test ignores `lines`.
struct Case {
    const char* what;
    std::string message;
    Lines lines;
};

// A record of every kind, and the records that give no announcement, with what each tells the screens.
std::vector<Case> recordCases() {
    // One character of three UTF-8 bytes, to show where the ticker splits long text. Twenty of
    // them are 60 bytes, expected as runs of 17 and 3: 17 characters make 51 bytes, so a run ends
    // with the character that reaches 50 and no character is divided.
    const std::string ri = "\xE6\x97\xA5";
    // Exactly 50 bytes, so one more letter must start a second run.
    const std::string fifty = repeat("a", 50);
    // Chat lines keep markup as sent, while ticker lines expect it escaped. For kind 7 the first
    // number appears as i and w and the second as r, so 30 and 2 give "r2 i30 w30"; its whole body
    // is 1 + 4 + 4 + 256 + 4 = 269 bytes. For kind 5 the last byte chooses the wording: 1 dungeon,
    // 2 tower, 3 forging, and 9 leaves an empty ticker text and no chat line. "announce:null"
    // means the ticker was told of no announcement; {} means nothing was told at all.
    return {
        {"open pack",
         announcement(named(1, "Mia").i32(1).i32(1001)),
         {"chatAnnounce:[Mia] opened a pack and found [Sample creature card]!",
          "announce:id r1 i1 w1 |" + font("#aaffaa", "[Mia]", 26) + std::string(13, '\t') +
              font("#ffffff", " opened a pack and found ", 26) + std::string(13, '\t') +
              font(kQuality1, "[Sample creature card]", 26) + std::string(13, '\t') +
              font("#ffffff", "!", 26) + "|"}},
        {"strengthen",
         announcement(named(2, "Mia").i32(4001).u8(5)),
         {"chatAnnounce:Mia raised Sample sword to +5!", "announce:id r1 i1 w1 |" + G("[Mia]") +
                                                             W(" raised ") + font(kQuality1, "Sample sword") +
                                                             W(" to +") + W("5") + W("!") + "|"}},
        {"combine equipment, quality past the colours",
         announcement(named(3, "Mia").i32(4010)),
         {"chatAnnounce:Mia forged Guardian[Blade]",
          "announce:id r1 i1 w1 |" + G("[Mia]") + W(" forged ") + font(kQuality5, "Blade") + "|"}},
        {"combine card, quality 6",
         announcement(named(4, "Mia").i32(1010)),
         {"chatAnnounce:[Mia] fused [Drake].",
          "announce:id r1 i1 w1 |" + G("[Mia]") + W(" fused ") + font(kQuality5, "Drake") + W(".") + "|"}},
        {"transfigure card",
         announcement(named(13, "Mia").i32(1001)),
         {"chatAnnounce:[Mia] changed [Sample creature card]",
          "announce:id r1 i1 w1 |" + G("[Mia]") + W(" changed ") + font(kQuality1, "Sample creature card") +
              "|"}},
        {"melting prize",
         announcement(named(5, "Mia").i32(1001).i32(0).i32(0).i32(0).i32(0).raw(std::string(8, '\0')).u8(3)),
         {"chatAnnounce:Mia  forged a card:[Sample creature card]",
          "announce:id r1 i1 w1 |" + player("Mia") + W(" forged a card:") +
              font(kQuality1, "Sample creature card") + "|"}},
        {"dungeon prize of gold",
         announcement(named(5, "Mia").i32(0).i32(0).i32(300).i32(1).i32(0).raw(std::string(8, '\0')).u8(1)),
         {"chatAnnounce:Mia  cleared [Sample dungeon] and won [Gold[300]]!",
          "announce:id r1 i1 w1 |" + player("Mia") + W(" cleared Sample dungeon") + W(" and won ") +
              W("[300Gold]") + W("!") + "|"}},
        {"dungeon without a prize",
         announcement(named(5, "Mia").i32(0).i32(0).i32(0).i32(1).i32(0).raw(std::string(8, '\0')).u8(1)),
         {"chatAnnounce:Mia  cleared [Sample dungeon] and won []!", "announce:id r1 i1 w1 |" + player("Mia") +
                                                                        W(" cleared Sample dungeon") +
                                                                        W(" and won ") + W("!") + "|"}},
        {"tower prize of goods",
         announcement(named(5, "Mia").i32(0).i32(4001).i32(0).i32(0).i32(0).raw(std::string(8, '\0')).u8(2)),
         {"chatAnnounce:Mia  won in the tower:[Sample sword]", "announce:id r1 i1 w1 |" + player("Mia") +
                                                                   W(" won in the tower:") +
                                                                   font(kQuality1, "Sample sword") + "|"}},
        {"prize of an unknown source",
         announcement(named(5, "Mia").i32(1001).i32(0).i32(0).i32(1).i32(0).raw(std::string(8, '\0')).u8(9)),
         {"announce:id r1 i1 w1 ||"}},
        {"VIP, a name holding markup",
         announcement(named(6, "<b>Eve</b>").u8(3)),
         {"chatAnnounce:<b>Eve</b>  reached [VIP3]",
          "announce:id r1 i1 w1 |" + player("&lt;b&gt;Eve&lt;/b&gt;") + W(" reached ") + W("[VIP3]") + "|"}},
        {"server text of 51 bytes",
         announcement(kind(7).i32(30).i32(2).text(fifty + "b", 256).i32(77)),
         {"chatAnnounce:" + fifty + "b", "announce:77 r2 i30 w30 |" + W(fifty) + W("b") + "|"}},
        {"server text of three-byte characters",
         announcement(kind(7).i32(5).i32(1).text(repeat(ri, 20), 256).i32(78)),
         {"chatAnnounce:" + repeat(ri, 20),
          "announce:78 r1 i5 w5 |" + W(repeat(ri, 17)) + W(repeat(ri, 3)) + "|"}},
        {"5 wins",
         announcement(named(8, "Mia").i32(5)),
         {"chatAnnounce:[Mia] is on a roll", "announce:id r1 i1 w1 |" + G("Mia") + W(" is on a roll") + "|"}},
        {"20 wins",
         announcement(named(8, "Mia").i32(20)),
         {"chatAnnounce:[Mia] is unstoppable",
          "announce:id r1 i1 w1 |" + G("Mia") + W(" is unstoppable") + "|"}},
        {"log-in prize",
         announcement(named(9, "Mia").i32(1001)),
         {"chatAnnounce:Mia  earned a log-in prize:[Sample creature card]",
          "announce:id r1 i1 w1 |" + player("Mia") + W(" earned a log-in prize:") +
              font(kQuality1, "Sample creature card") + "|"}},
        {"custom text holding markup",
         announcement(kind(10).raw("<font color=\"#ff0000\">Free</font> & more").u8(0), 1),
         {"chatAnnounce:<font color=\"#ff0000\">Free</font> & more",
          "announce:id r1 i1 w1 |" + W("&lt;font color=&quot;#ff0000&quot;&gt;Free&lt;/font&gt; &amp; more") +
              "|"}},
        {"custom text without its zero ends with the message",
         announcement(kind(10).raw("Sale" + ri), 1),
         {"chatAnnounce:Sale" + ri, "announce:id r1 i1 w1 |" + W("Sale" + ri) + "|"}},
        {"weekly prize of gold",
         announcement(named(11, "Mia").i32(0).raw(std::string(8, '\0')).i32(500)),
         {"chatAnnounce:Mia  earned a weekly activity prize:[500 gold]",
          "announce:id r1 i1 w1 |" + player("Mia") + W(" earned a weekly activity prize:") + W("[500Gold]") +
              "|"}},
        {"wheel prize",
         announcement(named(12, "Mia").i32(1010)),
         {"chatAnnounce:Mia  won on the wheel:[Drake]", "announce:id r1 i1 w1 |" + player("Mia") +
                                                            W(" won on the wheel:") +
                                                            font(kQuality5, "Drake") + "|"}},
        {"arena",
         announcement(named(14, "Mia"), 1),
         {"chatAnnounce:Arena news", "announce:id r1 i1 w1 |" + W("Arena news") + "|"}},
        // What gives no announcement.
        {"missing goods", announcement(named(3, "Mia").i32(9999)), {"announce:null"}},
        {"missing card", announcement(named(9, "Mia").i32(9999)), {"announce:null"}},
        {"short record", announcement(named(2, "Mia"), 20, 60), {"announce:null"}},
        {"server text past the message",
         announcement(kind(7).i32(5).i32(1).text("cut", 60), 44, 269),
         {"announce:null"}},
        {"length past the record, fields inside",
         announcement(named(6, "Mia").u8(2), 44, 500),
         {"chatAnnounce:Mia  reached [VIP2]",
          "announce:id r1 i1 w1 |" + player("Mia") + W(" reached ") + W("[VIP2]") + "|"}},
        {"body length of 43", announcement(named(6, "Mia").u8(2), 43), {}},
        {"kind 0", announcement(kind(0)), {}},
        {"kind 15", announcement(named(15, "Mia")), {}},
        {"no kind byte",
         [] {
             MessageBuilder message = chatMessage();
             // Declares a body of 50 bytes and then ends, so not even the kind byte can be read.
             head(message, 6, 0, "").u16(50);
             return message.bytes();
         }(),
         {}},
    };
}

TEST_F(GameAnnounceRecords, EveryKindReachesTheChatAndTheTicker) {
    const std::vector<Case> cases = recordCases();
    std::vector<std::string> messages;
    for (const Case& c : cases)
        messages.push_back(c.message);
    const std::vector<Lines> lines = play(messages);
    // Must stop the test on a mismatch, because the loop below uses the same index for both lists.
    ASSERT_EQ(cases.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], cases[i].lines) << cases[i].what;
}

TEST_F(GameAnnounceRecords, AnnouncementsTakeTheNextIdsAndServerTextsKeepTheirs) {
    // Sends its frames itself instead of using play(), which would replace the negative ids this
    // test has to compare.
    Lines lines = [&] {
        std::vector<std::string> frames = {announcement(named(6, "A").u8(1)),
                                           announcement(kind(7).i32(1).i32(1).text("x", 256).i32(5)),
                                           announcement(named(6, "B").u8(1))};
        frames.push_back(commonLine(4, 99, "End", "end").bytes());
        logIn(frames);
        return release("chat:4 99 End 4660,1286 |end|");
    }();
    std::vector<int> ids;
    // "announce:" is nine characters, so the number starts at offset 9, and std::stoi stops at the
    // space after it. Chat lines start with "chatAnnounce:" and do not match.
    for (const std::string& line : lines)
        if (line.rfind("announce:", 0) == 0) ids.push_back(std::stoi(line.substr(9)));
    ASSERT_EQ(3u, ids.size());
    EXPECT_LT(ids[0], 0);
    EXPECT_EQ(5, ids[1]);
    // The client's ids count down, and the server's id between them uses none up: if the first is
    // -3, the third announcement must be -4.
    EXPECT_EQ(ids[0] - 1, ids[2]);
}

// Every record cut at every length, each in a buffer of exactly that size, is read within it.
TEST_F(GameAnnounceRecords, EveryCutOfEveryRecordIsReadWithinIt) {
    // A copy, so that ordinary chat lines can join the announcements for this test alone.
    std::vector<Case> records = recordCases();
    MessageBuilder privateLine = chatMessage();
    // The text's length counts its closing zero: "psst" and the zero make 5, as "+5" and the zero
    // make 3 in the system line.
    head(privateLine, 1, 11, "Mia").text("Kai", 32).i32(0).u16(0).u16(0).u16(5).raw("psst").u8(0);
    MessageBuilder systemLine = chatMessage();
    head(systemLine, 0, 0, "").u8(13).u16(3).raw("+5").u8(0);
    records.push_back({"common line", commonLine(4, 11, "Mia", "hello \xE6\x97\xA5").bytes(), {}});
    records.push_back({"private line", privateLine.bytes(), {}});
    records.push_back({"system line", systemLine.bytes(), {}});
    for (const Case& c : records) {
        SCOPED_TRACE(c.what);
        // Without the main id: the command's body starts at the channel byte.
        const std::string record = c.message.substr(2);
        // Runs from an empty body up to and including the whole record, so the last pass is always
        // an uncut one.
        for (std::size_t cut = 0; cut <= record.size(); ++cut) {
            // A heap block of exactly the cut's size puts the first byte past the cut outside the
            // allocation, where a memory checker can report a read. A cut of 0 still allocates one
            // byte, but the length handed on is 0. Being declared before `body`, the block also
            // outlives it.
            std::unique_ptr<char[]> bytes(new char[cut > 0 ? cut : 1]);
            std::copy(record.begin(), record.begin() + static_cast<long>(cut), bytes.get());
            ByteArray body(bytes.get(), static_cast<int>(cut), false);
            chatCommand_.recvChat(&body);
        }
        // The command is called directly here, with no game loop turning between calls, so objects
        // left to the autorelease pool are released after each record instead of piling up over
        // all the cuts.
        eng::AutoreleasePool::getInstance()->drain();
    }
    // Whole records still give their lines.
    EXPECT_FALSE(take().empty());
}

}  // namespace
}  // namespace chattest
