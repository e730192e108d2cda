/*
 * Drives the friend command between a scripted server and the facade, and compares the bytes the
 * client sends, the lines the screens are told and the friends the proxy holds by group. Most
 * tests hand logIn() a script of turns; play() then releases the next turn with a marker request
 * and returns its lines. The server answers in script order, so turns have to be played in the
 * order they were queued. Cases of one test share a log-in and a proxy, so a case starts from the
 * friends the one before it left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Social/HChangeFriendVo.h"
#include "Game/Model/Social/HFriendVo.h"
#include "Game/Model/Social/HFriendsProxy.h"
#include "Game/Model/Social/NoticeBoxVO.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "game/Command/Social/FriendFixture.h"
#include "support/SentRequests.h"

namespace friendtest {
namespace {

using GameFriendCommand = FriendFixture;
using Bodies = std::function<eng::Ref*()>;

// Builds the body of the two bind requests that need more than one text; the command looks the
// values up by key, so their order here has no effect.
eng::Dictionary* values(const std::vector<std::pair<std::string, std::string>>& entries) {
    eng::Dictionary* dictionary = eng::Dictionary::create();
    for (const auto& [key, value] : entries) dictionary->setObject(eng::String::create(value), key);
    return dictionary;
}

// Builds the body of type "12". Position carries the meaning: the name comes first and the
// decision second, 1 to accept and 0 to reject, the same order in which request 48 sends them.
ArrayVO* answer(const std::string& name, int accept) {
    ArrayVO* vo = ArrayVO::create();
    vo->Add(eng::String::create(name));
    vo->Add(accept);
    return vo;
}

eng::String* text(const std::string& value) { return eng::String::create(value); }

// Messages hold binary fields and zero padding, so they are compared as hex to make a mismatch
// readable in the test output.
std::vector<std::string> hexes(const std::vector<std::string>& messages) {
    std::vector<std::string> shown;
    for (const std::string& message : messages) shown.push_back(testsupport::hex(message));
    return shown;
}

// Builds reply 33 with result 200. The assist value counts only when valid is set: with assist 0
// and valid 0 Bo keeps as1, with valid 1 he drops to as0. The fixed 9 stands where a friend list
// has its first unread value, and the expected lines show that it is not taken over: Mia reads
// u4,2, with the 4 from reply 6 and the 2 from second.
MessageBuilder status(int id, const std::string& name, uint16_t online, uint8_t assist, uint8_t valid, int combat,
                      uint8_t level, uint8_t second, uint16_t vip, uint8_t sex) {
    return reply(33).u16(200).i32(0).i32(id).eucText(name, 32).i32(0).u16(online).u8(assist).u8(valid).u8(9)
        .i32(combat).u8(level).u8(second).u16(vip).u8(sex);
}

// Appends one record of reply 37. Unlike a friend list, level and second take four bytes here, and
// there is no combat, vip or last log-in. The fixed bytes 1 and 0 are an assist value that is not
// valid, which is why the expected lines read as0.
MessageBuilder& noticeEntry(MessageBuilder& message, int id, const std::string& name, int group, uint16_t online,
                            uint8_t first, int level, int second, uint8_t sex) {
    return message.i32(id).eucText(name, 32).i32(group).u16(online).u8(1).u8(0).u8(first).i32(level).i32(second).u8(sex);
}

// Appends one record of reply 41, 40 bytes long. The reason picks a text by offset from 30002:
// reason 2 gives text 30004, while reason 7 has no text and leaves the gap in "suggested:  ()".
MessageBuilder& suggestion(MessageBuilder& message, int id, const std::string& name, uint8_t level, uint8_t vip,
                           uint8_t reason, uint8_t sex) {
    return message.i32(id).eucText(name, 32).u8(level).u8(vip).u8(reason).u8(sex);
}

// ---- Requests ---------------------------------------------------------------

struct RequestCase {
    const char* what;
    // The notification type selects the operation, so it has to agree with the kind of body the
    // case builds; some cases break that on purpose and expect silence.
    const char* type;
    // A function and not an object, so that the body is created right before its own case is sent;
    // it may return null.
    Bodies body;
    std::vector<MessageBuilder> sent;  // none: nothing goes out
    Lines lines;
};

// Sends the cases through one log-in and checks for each the lines the screens get and the
// messages the server receives. Cases that expect a toast send nothing, because the command
// settles them from the friends and the hero's name it already holds.
TEST_F(GameFriendCommand, EveryRequestGoesOutByteForByte) {
    logIn();
    // No friend list is scripted in this test, so the proxy is filled by hand. The bind requests
    // repeat these four texts wherever the body gives no new one.
    HFriendsProxy* proxy = friends();
    proxy->setTel(text("0801"));
    proxy->setMail(text("kai@mail"));
    proxy->setIDCard(text("C-11"));
    proxy->setIDName(text("Kai Oda"));
    proxy->addFriend(friendOf(12, "Bo", 1));
    // Being held is not enough to count as a friend: Cy is in group 2 and can still be added,
    // whereas adding Bo of group 1 gives a toast.
    proxy->addFriend(friendOf(13, "Cy", 2));
    proxy->addFriend(friendOf(14, "Dee", 3));
    // 31 bytes and a two-byte character: the character does not fit the 32-byte field.
    const std::string longName = std::string(31, 'x') + "\xc3\xa9";
    // Brackets are dropped before the name is checked, so "[Bo]" is found among the friends and
    // "[Kai]" is recognised as the hero. A bind request carries the whole set of account fields:
    // binding phone 0902 with code 123456 also sends the held kai@mail, C-11 and Kai Oda, and
    // binding a mail address leaves the code field empty. An unknown type, a missing body or a
    // body of the wrong kind sends nothing.
    const std::vector<RequestCase> cases = {
        {"add", "2", [] { return text("Ann"); }, {request(38).text("Ann", 32).i32(1)}, {}},
        {"add, brackets dropped", "2", [] { return text("[[An]n]"); }, {request(38).text("Ann", 32).i32(1)}, {}},
        {"add one of a group that is not yet a friend", "2", [] { return text("Cy"); },
         {request(38).text("Cy", 32).i32(1)}, {}},
        {"add a name cut at a whole character", "2", [&] { return text(longName); },
         {request(38).text(std::string(31, 'x'), 32).i32(1)}, {}},
        {"add a friend", "2", [] { return text("Bo"); }, {}, {"toast:" + resText(30512)}},
        {"add a friend in brackets", "2", [] { return text("[Bo]"); }, {}, {"toast:" + resText(30512)}},
        {"add oneself", "2", [] { return text("[Kai]"); }, {}, {"toast:" + resText(30513)}},
        {"status", "4", [] { return text("12"); }, {request(32).i32(12)}, {}},
        {"change group", "5", [] { return HChangeFriendVo::create(12, 5); }, {request(34).i32(12).i32(5)}, {}},
        {"a notice", "6", [] { return NoticeBoxVO::create(NoticeBoxVO::kFriendRequest, "Eve"); }, {}, {}},
        {"players to add", "7", [] { return nullptr; }, {request(42)}, {}},
        {"bind a mail address", "8", [] { return text("new@mail"); },
         {request(28).text("0801", 20).text("new@mail", 50).text("C-11", 20).text("", 6).text("Kai Oda", 16)}, {}},
        {"bind a phone", "9", [] { return values({{"phone", "0902"}, {"code", "123456"}}); },
         {request(28).text("0902", 20).text("kai@mail", 50).text("C-11", 20).text("123456", 6).text("Kai Oda", 16)},
         {}},
        {"bind an identity card", "10", [] { return values({{"cardNumber", "C-77"}, {"name", "Kai Ito"}}); },
         {request(28).text("0801", 20).text("kai@mail", 50).text("C-77", 20).text("", 6).text("Kai Ito", 16)}, {}},
        {"verification code", "11", [] { return text("0902"); }, {request(43).text("0902", 20)}, {}},
        {"accept a request", "12", [] { return answer("Zed", 1); }, {request(48).text("Zed", 32).i32(1)}, {}},
        {"reject a request", "12", [] { return answer("Zed", 0); }, {request(48).text("Zed", 32).i32(0)}, {}},
        {"open the screen", "0", [] { return nullptr; }, {}, {}},
        {"close the screen", "1", [] { return nullptr; }, {}, {}},
        {"an unknown type", "13", [] { return text("1"); }, {}, {}},
        {"add with a body of another kind", "2", [] { return HChangeFriendVo::create(12, 1); }, {}, {}},
        {"change group without a body", "5", [] { return nullptr; }, {}, {}},
        {"bind a phone with a text", "9", [] { return text("0902"); }, {}, {}},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.what);
        send("FRIEND_CS_EVENT", c.body(), c.type);
        EXPECT_EQ(take(), c.lines);
        // A silent case is checked at once, so that a stray request is reported under its own name
        // and not under that of a later case.
        if (c.sent.empty()) {
            EXPECT_TRUE(nothingSent());
            continue;
        }
        std::vector<std::string> expected;
        for (const MessageBuilder& message : c.sent) expected.push_back(message.bytes());
        EXPECT_EQ(hexes(sent(expected.size())), hexes(expected));
    }
    // The loop asks for just the number of messages it expects, so this check is there for a
    // surplus one after the last case.
    EXPECT_TRUE(nothingSent());
    // No request changed the friends held.
    EXPECT_EQ(filed(), "1:[12] 2:[13] 3:[14]");
}

// The client drops the friend when the request goes out and does not wait for the answer. The
// script has three turns: the list, the delete answer, and an empty turn which shows that nothing
// follows.
TEST_F(GameFriendCommand, ADeleteRemovesTheFriendAtOnceAndItsReplyRemovesNothingMore) {
    logIn([](FixtureGameServer& server) {
        MessageBuilder list = friendList(200, "", "", "", 2);
        list << ListEntry{11, "Ann", 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, ""} << ListEntry{12, "Bo", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, ""};
        turn(server, {list});
        // This turn is released by the delete request itself. The test therefore waits for it with
        // until(), since play() would send a marker that the server does not expect at this point,
        // and the end line "10" stays in the result.
        const MessageBuilder deleted = request(23).i32(11);
        turn(server, {reply(8).u16(200).i32(0).i32(11)}, &deleted);
        turn(server, {});
    });
    play();
    ASSERT_EQ(filed(), "1:[11 12]");
    send("FRIEND_CS_EVENT", text("11"), "3");
    // These lines are read before the server's answer is waited for, so the report and the removal
    // come from the client's own request.
    EXPECT_EQ(take(), Lines{"11:11"});
    EXPECT_EQ(filed(), "1:[12]");
    EXPECT_EQ(sent(1), std::vector<std::string>{request(23).i32(11).bytes()});
    // The server's answer repeats the report.
    EXPECT_EQ(until("10"), (Lines{"11:11", "10"}));
    EXPECT_EQ(filed(), "1:[12]");
    // Releases the third turn, which holds nothing but its end; an empty result means the delete
    // left no further line behind.
    EXPECT_EQ(play(), Lines{});
}

// One add leads to two exchanges: reply 6 files the friend, and the command then asks for its
// status on its own with request 32.
TEST_F(GameFriendCommand, AnAddedFriendIsAskedForItsStatus) {
    logIn([](FixtureGameServer& server) {
        // Sent without turn(), because a turn's closing reply would give the line "10" here and
        // until("10") would stop before the status arrived.
        server.expectFrame(request(38).text("Mia", 32).i32(1).bytes())
            .sendFrames({reply(6).u16(200).i32(0).i32(21).i32(1).u8(4).u8(1).eucText("Mia", 32).bytes()});
        // The script goes on only after the client has asked for the status of friend 21, the id
        // it learned from reply 6.
        const MessageBuilder asked = request(32).i32(21);
        turn(server, {status(21, "Mia", 1, 1, 1, 300, 8, 2, 1, 1)}, &asked);
    });
    send("FRIEND_CS_EVENT", text("[Mia]"), "2");
    // The first line shows the friend as reply 6 leaves it, offline and with level 0; the "5:"
    // line shows it filled in by the status. The two toasts place the name differently: text 30508
    // stands before it, text 30509 after it.
    EXPECT_EQ(until("10"), (Lines{"1:21 Mia g1 on0 as0 lv0 vip0 sex1 cb0 u4,0", "toast:" + resText(30508) + "[Mia]",
                                  "toast:[Mia]" + resText(30509), "5:21 Mia g1 on1 as1 lv8 vip1 sex1 cb300 u4,2",
                                  "10"}));
    EXPECT_EQ(filed(), "1:[21]");
}

// ---- Replies ----------------------------------------------------------------

struct TurnCase {
    const char* what;
    // Sent together in one turn, before the reply that ends it.
    std::vector<MessageBuilder> replies;
    // What play() returns for the turn, without its end line.
    Lines lines;
    // The friends held after the case, which are also the starting point of the next one.
    const char* filed;
};

// Plays one long history of replies, so moving or removing a case changes what the later ones
// expect. It checks the lines, the filing and, where a reply carries them, the account fields.
TEST_F(GameFriendCommand, RepliesFileTheFriendsAndTellTheScreens) {
    // Bo's assist 1 comes without the valid mark and is shown as as0, while Ann's has the mark and
    // is shown as as1. A last log-in is printed for Ann alone, since the others have an empty one.
    MessageBuilder first = friendList(200, "0801", "kai@mail", "C-1", 3);
    first << ListEntry{11, "Ann", 1, 1, 1, 1, 3, 900, 4, 5, 2, 1, "2014-03-05 10:00:00"}
          << ListEntry{12, "Bo", 3, 0, 1, 0, 0, 50, 9, 0, 0, 0, ""}
          << ListEntry{13, "さくら", 1, 1, 0, 1, 0, 0, 0, 0, 0, 1, ""};
    // Result 201 leaves the friends as they are and gives no line, yet the phone, mail and card
    // number in the head are still taken over, as the checks below the loop's main comparison
    // show.
    MessageBuilder refused = friendList(201, "0802", "kai@other", "C-2", 1);
    refused << ListEntry{15, "Eve", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, ""};
    MessageBuilder second = friendList(200, "0803", "kai@third", "C-3", 2);
    second << ListEntry{12, "Bo", 1, 1, 1, 1, 0, 60, 10, 0, 1, 0, ""}
           << ListEntry{14, "Dee", 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, ""};
    MessageBuilder notice = reply(37).u16(200).i32(0).i32(2);
    noticeEntry(notice, 14, "Dee", 1, 1, 2, 20, 21, 1);
    noticeEntry(notice, 15, "Eve", 1, 0, 0, 3, 0, 0);
    MessageBuilder refusedNotice = reply(37).u16(201).i32(0).i32(1);
    noticeEntry(refusedNotice, 16, "Fay", 1, 0, 0, 0, 0, 0);
    MessageBuilder players = reply(41).u16(200).i32(0).u8(2);
    suggestion(players, 31, "Fay", 5, 1, 2, 0);
    suggestion(players, 32, "Gus", 6, 0, 7, 1);
    // The expected toasts come from the same lookup the game uses, so the test does not depend on
    // the wording.
    const std::string bound = HLocalizedStringGetter::getStringByKey("inviteIDisTrue");
    const std::string notBound = HLocalizedStringGetter::getStringByKey("inviteIDisFalse");

    // A list replaces what was held: after 1:[11 13] 3:[12] the second one leaves 12 and 14. A
    // notice merges instead: it moves Dee from group 5 to 1, adds Eve and leaves Bo in 7. The
    // offline toast belongs to the change from online to offline, so the second offline status
    // gives none. Replies about a friend who is not held change nothing. A refused group change or
    // add gives a toast and leaves the filing alone.
    const std::vector<TurnCase> cases = {
        {"friend list", {first},
         {"2:11 Ann g1 on1 as1 lv4 vip2 sex1 cb900 u3,5 @2014-03-05 10:00:00", "2:12 Bo g3 on0 as0 lv9 vip0 sex0 cb50 u0,0",
          "2:13 さくら g1 on1 as0 lv0 vip0 sex1 cb0 u0,0", "3"},
         "1:[11 13] 3:[12]"},
        {"refused friend list", {refused}, {}, "1:[11 13] 3:[12]"},
        {"a second list replaces the first", {second},
         {"2:12 Bo g1 on1 as1 lv10 vip1 sex0 cb60 u0,0", "2:14 Dee g5 on0 as0 lv0 vip0 sex0 cb0 u0,0", "3"},
         "1:[12] 5:[14]"},
        {"gone offline", {status(12, "Bo", 0, 0, 0, 70, 11, 2, 3, 1)},
         {"toast:[Bo]" + resText(30510), "5:12 Bo g1 on0 as1 lv11 vip3 sex1 cb70 u0,2"}, "1:[12] 5:[14]"},
        {"still offline, assist taken", {status(12, "Bo", 0, 0, 1, 70, 11, 2, 3, 1)},
         {"5:12 Bo g1 on0 as0 lv11 vip3 sex1 cb70 u0,2"}, "1:[12] 5:[14]"},
        {"status of a stranger", {status(99, "Zed", 1, 1, 1, 1, 1, 1, 1, 1)}, {}, "1:[12] 5:[14]"},
        {"group changed", {reply(35).u16(200).i32(0).i32(12).i32(7)},
         {"6:12 Bo g7 on0 as0 lv11 vip3 sex1 cb70 u0,2"}, "5:[14] 7:[12]"},
        {"group change refused", {reply(35).u16(3).i32(0).i32(12).i32(1)}, {"toast:" + resText(30511)},
         "5:[14] 7:[12]"},
        {"group of a stranger", {reply(35).u16(200).i32(0).i32(98).i32(1)}, {}, "5:[14] 7:[12]"},
        {"friend list notice", {notice},
         {"2:14 Dee g1 on1 as0 lv20 vip0 sex1 cb0 u2,21", "2:15 Eve g1 on0 as0 lv3 vip0 sex0 cb0 u0,0", "4"},
         "1:[14 15] 7:[12]"},
        {"refused notice", {refusedNotice}, {}, "1:[14 15] 7:[12]"},
        {"deleted", {reply(8).u16(200).i32(0).i32(15)}, {"11:15"}, "1:[14] 7:[12]"},
        {"add refused", {reply(6).u16(5).i32(0).i32(40).i32(1).u8(0).u8(0).eucText("Hal", 32)},
         {"toast:" + resText(30515)}, "1:[14] 7:[12]"},
        {"account data", {reply(29).u16(200).i32(0).eucText("0904", 20).eucText("kai@new", 50).eucText("C-4", 20)
                              .eucText("織田", 16)},
         {"9"}, "1:[14] 7:[12]"},
        {"account data refused", {reply(29).u16(1).i32(0).eucText("番号が違います", 90)}, {"toast:番号が違います"},
         "1:[14] 7:[12]"},
        {"players to add", {players},
         {"7:[Fay|suggested: " + resText(30004) + " (" + resText(30004) + ")|Fay t6 id31 lv5 vip1 sex0]"
          "[Gus|suggested:  ()|Gus t6 id32 lv6 vip0 sex1]"},
         "1:[14] 7:[12]"},
        {"verification code refused", {reply(44).u16(1).i32(0)}, {}, "1:[14] 7:[12]"},
        {"invite id bound", {reply(46).u16(1)}, {"toast:" + bound, "activity:BIND_FIENDID"}, "1:[14] 7:[12]"},
        {"invite id refused", {reply(46).u16(2)}, {"toast:" + notBound}, "1:[14] 7:[12]"},
        {"friend requests", {reply(47).u16(0).i32(0).i32(2).eucText("Hal", 17).eucText("いろは", 17)},
         {"notice:4 Hal", "notice:4 いろは"}, "1:[14] 7:[12]"},
        {"echo and an unknown operation", {reply(39), reply(99).u16(200).i32(0)}, {}, "1:[14] 7:[12]"},
    };
    // The whole script is queued before the first case is played, one turn for each case and in
    // the same order as the loop below.
    logIn([&](FixtureGameServer& server) {
        for (const TurnCase& c : cases) turn(server, c.replies);
    });
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Held across play() so that the old object cannot be freed during a new list. Otherwise a
        // new friend might get the same address and the pointer comparison below would pass by
        // chance. The first case finds no Bo yet, hence the null checks.
        HFriendVo* bo = friends()->findFriendVoOfID(12);
        if (bo) bo->retain();
        const std::string what = c.what;
        EXPECT_EQ(play(), c.lines);
        EXPECT_EQ(filed(), c.filed);
        // A friend held before is the same object after a new list.
        if (bo && what == "a second list replaces the first") {
            EXPECT_EQ(bo, friends()->findFriendVoOfID(12));
        }
        if (bo) bo->release();
        if (what == "friend list" || what == "refused friend list") {
            const bool refusedList = what != "friend list";
            EXPECT_EQ(friends()->getTel()->str(), refusedList ? "0802" : "0801");
            EXPECT_EQ(friends()->getMail()->str(), refusedList ? "kai@other" : "kai@mail");
            EXPECT_EQ(friends()->getIDCard()->str(), refusedList ? "C-2" : "C-1");
        }
        if (what == "account data") {
            EXPECT_EQ(friends()->getTel()->str(), "0904");
            EXPECT_EQ(friends()->getMail()->str(), "kai@new");
            EXPECT_EQ(friends()->getIDCard()->str(), "C-4");
            EXPECT_EQ(friends()->getIDName()->str(), "織田");
        }
    }
    // Guards the two invite cases: with empty or equal texts their toasts would match without
    // telling bound from refused.
    EXPECT_FALSE(bound.empty());
    EXPECT_NE(bound, notBound);
    // None of these replies makes the client send a request. The markers do not count, because
    // play() adds them to the messages already seen.
    EXPECT_TRUE(nothingSent());
}

// A record is read only if all its bytes are there, whatever the count claims, and the records
// that did arrive are still used.
TEST_F(GameFriendCommand, CountsReadNoMoreEntriesThanArrived) {
    const ListEntry ann{11, "Ann", 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, ""};
    const ListEntry bo{12, "Bo", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, ""};
    MessageBuilder threeOfTwo = friendList(200, "", "", "", 3);
    threeOfTwo << ann << bo;
    // A list record takes 74 bytes, so these 40 are the start of a third one. If it were read in
    // part, a friend made of 0x07 bytes would appear.
    threeOfTwo.raw(std::string(40, '\x07'));
    // Multiplied by the record size this count overflows 32 bits, so a length check by plain int
    // multiplication would go wrong.
    MessageBuilder huge = friendList(200, "", "", "", 0x7fffffff);
    huge << bo;
    // A negative count reads no record, although a complete one follows. The list still counts as
    // received: it gives "3" and empties the friends.
    MessageBuilder negative = friendList(200, "", "", "", -2);
    negative << ann;
    MessageBuilder notice = reply(37).u16(200).i32(0).i32(4);
    // 30 of the 54 bytes of a second notice record.
    noticeEntry(notice, 13, "Cy", 2, 1, 0, 0, 0, 0).raw(std::string(30, '\x05'));
    MessageBuilder players = reply(41).u16(200).i32(0).u8(9);
    suggestion(players, 31, "Fay", 5, 1, 0, 0).raw(std::string(20, '\x01'));
    // Two whole names of 17 bytes and two bytes of a third, under a count of 100000.
    MessageBuilder requests = reply(47).u16(0).i32(0).i32(100000).eucText("Hal", 17).eucText("Ida", 17).raw("Jo");
    const std::vector<TurnCase> cases = {
        {"friend list of 3 holding 2", {threeOfTwo},
         {"2:11 Ann g1 on1 as0 lv0 vip0 sex0 cb0 u0,0", "2:12 Bo g1 on0 as0 lv0 vip0 sex0 cb0 u0,0", "3"}, "1:[11 12]"},
        {"friend list of 2^31-1 holding 1", {huge}, {"2:12 Bo g1 on0 as0 lv0 vip0 sex0 cb0 u0,0", "3"}, "1:[12]"},
        {"friend list of -2", {negative}, {"3"}, ""},
        {"notice of 4 holding 1", {notice}, {"2:13 Cy g2 on1 as0 lv0 vip0 sex0 cb0 u0,0", "4"}, "2:[13]"},
        {"players to add, 9 holding 1", {players},
         {"7:[Fay|suggested: " + resText(30002) + " (" + resText(30002) + ")|Fay t6 id31 lv5 vip1 sex0]"}, "2:[13]"},
        {"100000 requests holding 2", {requests}, {"notice:4 Hal", "notice:4 Ida"}, "2:[13]"},
    };
    logIn([&](FixtureGameServer& server) {
        for (const TurnCase& c : cases) turn(server, c.replies);
    });
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(play(), c.lines);
        EXPECT_EQ(filed(), c.filed);
    }
}

// A reply that ends before its fixed fields do is dropped as a whole and logged; the fields that
// arrived intact are not applied either.
TEST_F(GameFriendCommand, ACutReplyChangesNothingAndSaysSo) {
    MessageBuilder list = friendList(200, "0801", "", "", 1);
    list << ListEntry{12, "Bo", 1, 1, 1, 1, 0, 60, 10, 0, 1, 0, ""};
    // Loses just its last byte, the sex. The earlier fields are complete and say offline and no
    // assist, so applying the reply in part would show up in the checks at the end.
    const std::string cutStatus = status(12, "Bo", 0, 0, 1, 1, 1, 1, 1, 1).bytes();
    MessageBuilder shortStatus;
    shortStatus.raw(cutStatus.substr(0, cutStatus.size() - 1));
    const std::vector<TurnCase> cases = {
        {"status", {shortStatus}, {}, "1:[12]"},
        {"friend list head", {reply(2).u16(200).i32(0).i32(0).text("0999", 20)}, {}, "1:[12]"},
        {"friend added", {reply(6).u16(200).i32(0).i32(40).i32(1)}, {}, "1:[12]"},
        {"friend deleted", {reply(8).u16(200).i32(0)}, {}, "1:[12]"},
        {"group changed", {reply(35).u16(200).i32(0).i32(12)}, {}, "1:[12]"},
        {"account data", {reply(29).u16(200).i32(0).eucText("0999", 20)}, {}, "1:[12]"},
        {"friend requests", {reply(47).u16(0)}, {}, "1:[12]"},
        {"invite id", {reply(46)}, {}, "1:[12]"},
    };
    logIn([&](FixtureGameServer& server) {
        turn(server, {list});
        for (const TurnCase& c : cases) turn(server, c.replies);
    });
    // The intact list gives two lines, one for Bo and the closing "3". Without Bo on file the
    // cases below would prove nothing, so the test stops here if they are missing.
    ASSERT_EQ(play().size(), 2u);
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so that a message logged for an earlier reply cannot
        // satisfy the check.
        eng::LogCapture log;
        EXPECT_EQ(play(), c.lines);
        EXPECT_EQ(filed(), c.filed);
        EXPECT_TRUE(log.contains("cut short")) << ::testing::PrintToString(log.lines());
    }
    // Bo still has the values of the intact list, online and with assist, and not the zeros of the
    // cut status.
    HFriendVo* bo = friends()->findFriendVoOfID(12);
    ASSERT_NE(nullptr, bo);
    EXPECT_TRUE(bo->isOnline());
    EXPECT_TRUE(bo->canAssit());
    // Both the cut list head and the cut account data carried 0999 as a complete phone field.
    EXPECT_EQ(friends()->getTel()->str(), "0801");
}

}  // namespace
}  // namespace friendtest
