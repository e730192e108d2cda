/*
 * Checks chat from the SEND_CHAT notification to the bytes at the server, and from server frames
 * to the lines ChatRecorder writes down. The expected requests are built by hand here, apart from
 * the client's code, so a change in the record layout shows up as a byte difference. Frames given
 * to logIn() are held back until a marker arrives, which release() sends before it collects the
 * lines. The later tests cover the four-second send limit, the whisper prefix, and what log-out or
 * another character must reset.
 */
#include "game/Command/Social/ChatFixture.h"

#include "engine/base/Array.h"
#include "engine/base/Clock.h"

namespace chattest {
namespace {

// A line as the client must send it: main id 3, then the record.
std::string commonRequest(uint8_t channel, const std::string& text) {
    // The length field counts the terminator, so "hello" is sent with length 6. The record takes
    // 45 bytes before the text: 2 for the main id, 1 channel, 4 sender id, 32 name, 4 for the two
    // properties and 2 length.
    MessageBuilder message = chatMessage();
    message.u8(channel).i32(kHeroId).text(heroName(), 32).u16(kProp53).u16(kProp54);
    return message.u16(static_cast<uint16_t>(text.size() + 1)).raw(text).u8(0).bytes();
}

std::string privateRequest(const std::string& target, const std::string& text) {
    // The target name sits between the sender's properties and the length. The eight bytes after
    // it go out as zero, since the sender gives the target by name alone.
    MessageBuilder message = chatMessage();
    message.u8(1).i32(kHeroId).text(heroName(), 32).u16(kProp53).u16(kProp54).text(target, 32);
    return message.i32(0).u16(0).u16(0).u16(static_cast<uint16_t>(text.size() + 1)).raw(text).u8(0).bytes();
}

std::string repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Shows the messages in hex, since their zero bytes and raw UTF-8 would make a failed comparison
// hard to read.
std::vector<std::string> hexes(const std::vector<std::string>& messages) {
    std::vector<std::string> shown;
    for (const std::string& message : messages)
        shown.push_back(testsupport::hex(message));
    return shown;
}

class GameChatCommand : public ChatFixture {};

TEST_F(GameChatCommand, EachChannelGoesOutByteForByte) {
    logIn();
    const std::string japanese = "\xE6\x97\xA5\xE6\x9C\xAC";  // two characters of three bytes
    const std::string hundred = repeat("a", 100);
    const std::string long3 = repeat("\xE6\x97\xA5", 100);  // 300 bytes
    // An 86th character would take bytes 256 to 258, so a plain cut at 256 bytes would leave a
    // broken character at the end.
    const std::string cut3 = repeat("\xE6\x97\xA5", 85);    // 255: the whole characters within 256
    struct Case {
        const char* what;
        int channel;
        std::string text;
        const char* target;
        std::string expected;
    };
    // Channel 1 alone uses the private record and needs a target; the other channels share the
    // common one. Empty text is still sent, with length 1 for the terminator.
    const Case cases[] = {
        {"current", 4, "hello", nullptr, commonRequest(4, "hello")},
        {"guild in UTF-8", 5, "guild " + japanese, nullptr, commonRequest(5, "guild " + japanese)},
        {"speaker", 3, "<font color=\"#ff0000\">big</font>", nullptr,
         commonRequest(3, "<font color=\"#ff0000\">big</font>")},
        {"channel 2", 2, "two", nullptr, commonRequest(2, "two")},
        {"channel 7", 7, "seven", nullptr, commonRequest(7, "seven")},
        {"whisper", 1, "psst", "Mia", privateRequest("Mia", "psst")},
        {"100 bytes", 4, hundred, nullptr, commonRequest(4, hundred)},
        {"whisper past 256 bytes is cut at a whole character", 1, long3, "Mia", privateRequest("Mia", cut3)},
        {"common past 256 bytes likewise", 4, long3, nullptr, commonRequest(4, cut3)},
        {"empty text", 4, "", nullptr, commonRequest(4, "")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SendChatVO line;
        line.text = c.text;
        line.channel = c.channel;
        line.target = c.target;
        say(line);
        EXPECT_EQ(hexes(sent(1)), hexes({c.expected}));
    }
    // 45 bytes before the text, 100 of text and the terminator. This guards the expected records
    // themselves against a slip in the helper.
    EXPECT_EQ(146u, commonRequest(4, hundred).size());
    EXPECT_TRUE(nothingSent());
}

TEST_F(GameChatCommand, EachChannelArrivesAsItsLineReadWithinTheMessage) {
    const std::string ri = "\xE6\x97\xA5";
    const std::string hon = "\xE6\x9C\xAC";
    MessageBuilder privateLine = chatMessage();
    head(privateLine, 1, 11, "Mia").text(heroName(), 32).i32(0).u16(0).u16(0).u16(5).raw("psst").u8(0);
    MessageBuilder systemLine = chatMessage();
    head(systemLine, 0, 0, "").u8(2).u16(16).raw("Server restarts").u8(0);
    MessageBuilder honour = chatMessage();
    // The length 9 covers the nine characters without the terminator, while the system line above
    // counts its terminator (15 + 1 = 16). The text must come out whole in both cases. Kind 13
    // appears as a toast and an honour update instead of a chat line.
    head(honour, 0, 0, "").u8(13).u16(9).raw("+5 honour").u8(0);
    // A length past the message: the text ends with the message.
    MessageBuilder pastEnd = chatMessage();
    head(pastEnd, 4, 12, "Ona").u16(200).raw("hello");
    // The message ends inside a character: only the whole ones are kept.
    MessageBuilder cutInside = chatMessage();
    // Length 7 is announced but four bytes follow: one whole character of three bytes and the
    // first byte of the next, which must be left out.
    head(cutInside, 5, 13, "Pia").u16(7).raw(ri + hon.substr(0, 1));
    // A private line whose length field passes the end, with its terminator inside.
    MessageBuilder privatePast = chatMessage();
    head(privatePast, 1, 14, "Qin").text(heroName(), 32).i32(0).u16(0).u16(0).u16(900).raw("hi").u8(0);
    // Too short for their headers: dropped.
    MessageBuilder shortCommon = chatMessage();
    // The name field has 20 of its 32 bytes here. The private line below stops in the same way
    // inside the receiver's name, and the system line has one byte where its two-byte length
    // should be.
    shortCommon.u8(4).i32(15).text("Rex", 20);
    MessageBuilder shortPrivate = chatMessage();
    head(shortPrivate, 1, 16, "Sam").text(heroName(), 20);
    MessageBuilder shortSystem = chatMessage();
    head(shortSystem, 0, 0, "").u8(2).u8(1);
    const MessageBuilder messages[] = {
        commonLine(4, 11, "Mia", "hello"),
        commonLine(5, 11, "Mia", "guild " + ri),
        commonLine(3, 11, "Mia", "<font color=\"#ff0000\">big</font>"),
        commonLine(2, 11, "Mia", "two"),
        commonLine(7, 11, "Mia", "seven"),
        commonLine(4, 12, "\xE3\x83\x9F\xE3\x82\xA2", "from EUC-JP"),
        privateLine,
        systemLine,
        honour,
        pastEnd,
        cutInside,
        privatePast,
        shortCommon,
        shortPrivate,
        shortSystem,
        commonLine(4, 99, "End", "end"),
    };
    std::vector<std::string> frames;
    for (const MessageBuilder& message : messages)
        frames.push_back(message.bytes());
    logIn(frames);
    const std::string last = "chat:4 99 End 4660,1286 |end|";
    // The properties 0x1234 and 0x0506 read 4660 and 1286 in decimal. The closing "end" line comes
    // straight after the honest of the three short messages' predecessors, so its arrival proves
    // that those three were dropped and not merely late.
    EXPECT_EQ(release(last), (Lines{
                                 "chat:4 11 Mia 4660,1286 |hello|",
                                 "chat:5 11 Mia 4660,1286 |guild " + ri + "|",
                                 "chat:3 11 Mia 4660,1286 |<font color=\"#ff0000\">big</font>|",
                                 "chat:2 11 Mia 4660,1286 |two|",
                                 "chat:7 11 Mia 4660,1286 |seven|",
                                 "chat:4 12 \xE3\x83\x9F\xE3\x82\xA2 4660,1286 |from EUC-JP|",
                                 "chat:1 11 Mia 4660,1286 >Kai |psst|",
                                 "chat:0 0  4660,1286 k2 |Server restarts|",
                                 "toast:+5 honour",
                                 "honour",
                                 "chat:4 12 Ona 4660,1286 |hello|",
                                 "chat:5 13 Pia 4660,1286 |" + ri + "|",
                                 "chat:1 14 Qin 4660,1286 >Kai |hi|",
                                 last,
                             }));
}

TEST_F(GameChatCommand, LinesGoOutAtMostEveryFourSeconds) {
    logIn();
    SendChatVO line;
    line.channel = 4;
    // As the chat screen sends: only what the limit lets through.
    auto tryToSay = [&](const std::string& text) {
        // allowSend() also starts the wait when it says yes, so it must be asked once per line and
        // directly before sending.
        if (!chat()->allowSend()) return false;
        line.text = text;
        say(line);
        return true;
    };
    EXPECT_TRUE(tryToSay("first"));
    EXPECT_EQ(sent(1), (std::vector<std::string>{commonRequest(4, "first")}));
    eng::Clock::advance(3.0);
    EXPECT_FALSE(tryToSay("too soon"));
    EXPECT_TRUE(nothingSent());
    eng::Clock::advance(0.9);
    EXPECT_FALSE(tryToSay("still too soon"));
    // 3.0, 0.9 and 0.1 make four seconds since "first". The last refused try is just 0.1 seconds
    // old, so this line passes only if refusals leave the limit alone.
    eng::Clock::advance(0.1);
    EXPECT_TRUE(tryToSay("after four seconds"));
    EXPECT_EQ(sent(1), (std::vector<std::string>{commonRequest(4, "after four seconds")}));
    // A refused try does not move the limit on.
    eng::Clock::advance(4.0);
    EXPECT_TRUE(tryToSay("again"));
    EXPECT_EQ(sent(1), (std::vector<std::string>{commonRequest(4, "again")}));
}

TEST_F(GameChatCommand, WhisperGoesToTheNameAfterThePrefix) {
    logIn();
    const std::string tell = "Tell:you";  // a localized prefix holding ":"
    std::string target;
    std::string message;
    // Both the prefix and the message hold a ":", so the name cannot be found by looking for the
    // first colon. The whole prefix has to match, and the name is what stands in the brackets
    // after it.
    ASSERT_EQ(0,
              HChatProxy::splitWhisper(tell + "[Mia]:see you at 8:30", tell, heroName(), &target, &message));
    SendChatVO line;
    line.text = message;
    line.channel = 1;
    // Points into the local string, so say() must run before the next splitWhisper() writes to
    // target.
    line.target = target.c_str();
    say(line);
    EXPECT_EQ(hexes(sent(1)), hexes({privateRequest("Mia", "see you at 8:30")}));
    EXPECT_EQ(HChatProxy::kWarnWhisperSelf,
              HChatProxy::splitWhisper(tell + "[Kai]:hi", tell, heroName(), &target, &message));
    EXPECT_TRUE(nothingSent());
}

TEST_F(GameChatCommand, LogOutForgetsTheLinesAndTheSendLimit) {
    logIn();
    chat()->addChat(eng::String::create("line of Kai"));
    // The first call uses up the limit and the second proves it is closed. The clock is not moved
    // afterwards, so the yes after log-out can come only from a reset.
    ASSERT_TRUE(chat()->allowSend());
    ASSERT_FALSE(chat()->allowSend());
    proxy_->onLogOut();
    EXPECT_EQ(0u, chat()->getchatList()->count());
    EXPECT_TRUE(chat()->allowSend()) << "the send limit of the character that left";
}

TEST_F(GameChatCommand, AnotherCharacterStartsWithAChatOfItsOwn) {
    // One above the first hero's UID, and too large for a signed 32-bit number, so it has to be
    // compared as unsigned.
    const uint32_t otherUid = 0x80000021u;
    logIn({MessageBuilder::message(5, 1).u32(otherUid).u16(1).u16(0).raw(heroRecord(8, "Lia")).bytes()});
    HChatProxy* before = chat();
    before->addChat(eng::String::create("line of Kai"));
    ASSERT_TRUE(before->allowSend());
    // Lets the server send the second hero, which it holds back until now so that the first
    // character's chat can be filled before the switch.
    testsupport::sent::sendMarker(proxy_);
    ASSERT_TRUE(testsupport::FrameStepper().waitFor([this] {
        app_->pump();
        return Hero::getInstance()->getUID() == otherUid;
    }));
    ASSERT_NE(nullptr, chat());
    // The old pointer serves only for its address here. The list and the limit are read through
    // chat(), which looks up the current proxy.
    EXPECT_NE(before, chat());
    EXPECT_EQ(0u, chat()->getchatList()->count());
    EXPECT_TRUE(chat()->allowSend());
}

}  // namespace
}  // namespace chattest
