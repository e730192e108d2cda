/*
 * Sends data-centre changes, message (5, 16), and reads them back from the CDataCenter singleton.
 * A change carries a type, an actor, a mode and a row key, then all value descriptors, then the
 * bytes of all values in the same order. Mode 0 stores fixed values by id, and mode 1 writes or
 * deletes a row. Reading depends on each declared length, so several tests declare lengths that do
 * not match the bytes, which change() allows.
 */
#include <gtest/gtest.h>

#include "Game/Config/Core/CDataCenter.h"
#include "Game/Model/Objects/Hero.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "game/Command/Objects/ArrivalFixture.h"

namespace arrival {
namespace {

struct Value {
    uint8_t kind;  // 0 number, 1 text
    // Sent as it stands and not derived from bytes, so a test can announce more or less than it
    // supplies.
    int32_t length;
    int32_t id;
    std::string bytes;
};

MessageBuilder change(int type, int actor, uint8_t mode, int rowKey, const std::vector<Value>& values) {
    MessageBuilder m = MessageBuilder::message(5, 16).i32(type).i32(actor).u8(mode).i32(rowKey);
    m.u8(static_cast<uint8_t>(values.size()));
    // Two passes, because the body holds every descriptor (nine bytes: kind, length, id) before
    // the first value byte.
    for (const Value& v : values) m.u8(v.kind).i32(v.length).i32(v.id);
    for (const Value& v : values) m.raw(v.bytes);
    return m;
}

std::string le(int value, int bytes) {
    std::string out;
    // Lowest byte first: le(70000, 4) gives 70 11 01 00 in hex. The cast to unsigned makes the
    // shift well defined for negatives, so le(-3, 2) gives FD FF.
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xff);
    return out;
}

using GameFixedData = ArrivalTest;

CDataCenter* data() { return CDataCenter::GetInstance(); }

TEST_F(GameFixedData, NumbersOfEveryWidthAndTexts) {
    recv(change(3, 7, 0, 0,
                {{0, 1, 2, le(200, 1)}, {0, 2, 8, le(-3, 2)}, {0, 4, 9, le(70000, 4)},
                 {1, 8, 7, MessageBuilder::toEucJp("ねこ") + std::string(4, '\0')}}));
    EXPECT_EQ((Lines{"DataChange|"}), take());
    // The argument order differs between look-ups: this one takes actor, type, id, while
    // GetActorDataDic takes type, then actor. The 200 also shows that a one-byte number is read
    // unsigned, whereas the two-byte -3 keeps its sign.
    EXPECT_EQ(200, data()->GetFixeLengthData(7, 3, 2));
    EXPECT_EQ(-3, data()->GetFixeLengthData(7, 3, 8));
    EXPECT_EQ(70000, data()->GetFixeLengthData(7, 3, 9));
    auto* text = dynamic_cast<eng::String*>(data()->GetActorDataDic(3, 7)->objectForKey(7));
    ASSERT_NE(nullptr, text);
    EXPECT_EQ("ねこ", text->str());
    EXPECT_EQ(0, data()->GetFixeLengthData(7, 3, 7));  // a text is not a number
    // A later message replaces a value.
    recv(change(3, 7, 0, 0, {{0, 1, 2, le(5, 1)}}));
    EXPECT_EQ(5, data()->GetFixeLengthData(7, 3, 2));
}

TEST_F(GameFixedData, OddLengthsAreSkippedByExactlyTheirLength) {
    // Length 3 and 0 and 8: skipped; the values after them keep their own keys.
    recv(change(5, 7, 0, 0,
                {{0, 3, 1, "abc"}, {0, 4, 3, le(12, 4)}, {0, 0, 4, ""}, {0, 8, 5, std::string(8, 'x')},
                 {0, 2, 6, le(9, 2)}}));
    EXPECT_EQ(0, data()->GetFixeLengthData(7, 5, 1));
    EXPECT_EQ(12, data()->GetFixeLengthData(7, 5, 3));
    EXPECT_EQ(0, data()->GetFixeLengthData(7, 5, 5));
    EXPECT_EQ(9, data()->GetFixeLengthData(7, 5, 6));
    // Only keys 3 and 6 were stored; a skipped value leaves no entry, not even a zero.
    EXPECT_EQ(2u, data()->GetActorDataDic(5, 7)->count());
}

TEST_F(GameFixedData, LengthsThatCannotBeReadStopTheValues) {
    struct Case {
        const char* what;
        Value bad;
    } cases[] = {
        {"negative text", {1, -1, 1, ""}},
        {"text past the body", {1, 1000, 1, "ab"}},
        {"negative number", {0, -4, 1, ""}},
        {"number past the body", {0, 0x7fffffff, 1, "abcd"}},
        // Two bytes of its own and the next value's one byte left: one short.
        {"text one byte past the body", {1, 4, 1, "ab"}},
        {"number one byte past the body", {0, 4, 1, "ab"}},
    };
    for (const Case& c : cases) {
        // The singleton keeps values between cases. Without this the 4 under key 2 could be left
        // over from the previous round.
        data()->clear();
        recv(change(3, 7, 0, 0, {{0, 1, 2, le(4, 1)}, c.bad, {0, 1, 3, le(6, 1)}}));
        EXPECT_EQ((Lines{"DataChange|"}), take()) << c.what;
        // The value before the bad one is kept, and the count of 1 below shows that key 3 after it
        // was not read from a wrong position.
        EXPECT_EQ(4, data()->GetFixeLengthData(7, 3, 2)) << c.what;
        EXPECT_EQ(1u, data()->GetActorDataDic(3, 7)->count()) << c.what;
    }
}

TEST_F(GameFixedData, RowsAreFoundByTheirKeyColumnAndDeleted) {
    recv(context(1, 42, 1).raw(thingtest::ThingTest::heroRecord({{4, 7}}).bytes()));
    // The row key 3 is repeated as the value of column 0; column 1 holds 250 and column 2 holds 4.
    recv(change(1, 7, 1, 3, {{0, 4, 0, le(3, 4)}, {0, 4, 1, le(250, 4)}, {0, 2, 2, le(4, 2)}}));
    recv(change(1, 7, 1, 11, {{0, 4, 0, le(11, 4)}, {0, 4, 1, le(90, 4)}}));
    recv(change(2, 7, 1, 5, {{0, 4, 0, le(5, 4)}, {0, 4, 1, le(1, 4)}}));
    // A fixed value next to the rows is not a row.
    recv(change(1, 7, 0, 0, {{0, 4, 99, le(3, 4)}}));
    take();
    // This look-up takes no actor, so the hero record above, with property 4 set to 7, has to
    // match the actor of the changes.
    EXPECT_EQ(250, data()->GetHeroCreditInfo(3, 1));
    EXPECT_EQ(4, data()->GetHeroCreditInfo(3, 2));
    // A column the row does not have reads as 0, and so does a whole row that is absent, as with
    // 12 below.
    EXPECT_EQ(0, data()->GetHeroCreditInfo(3, 6));
    EXPECT_EQ(90, data()->GetHeroCreditInfo(11, 1));
    EXPECT_EQ(0, data()->GetHeroCreditInfo(12, 1));
    EXPECT_EQ(1, data()->GetAchieveInfo(5, 1));

    // Mode 1 without values deletes the row and still announces.
    recv(change(1, 7, 1, 3, {}));
    EXPECT_EQ((Lines{"DataChange|"}), take());
    EXPECT_EQ(0, data()->GetHeroCreditInfo(3, 1));
    EXPECT_EQ(90, data()->GetHeroCreditInfo(11, 1));
    // Another mode: the values are read and dropped.
    recv(change(1, 7, 2, 11, {{0, 4, 1, le(1, 4)}}));
    // Had mode 2 been applied, column 1 of row 11 would now be 1.
    EXPECT_EQ(90, data()->GetHeroCreditInfo(11, 1));
}

TEST_F(GameFixedData, LookUpsAllocateNothingAndShortBodiesStop) {
    EXPECT_EQ(0, data()->GetFixeLengthData(9, 3, 2));
    EXPECT_EQ(0, data()->GetActorData(4, 9, 0, 1, 1));
    // Still null after the look-ups above: asking for an unknown actor must not create an empty
    // dictionary for it.
    EXPECT_EQ(nullptr, data()->GetActorDataDic(3, 9));
    EXPECT_EQ(nullptr, data()->GetActorDataDic(4, 9));
    // Eleven descriptors announced, one there.
    MessageBuilder m = MessageBuilder::message(5, 16).i32(3).i32(9).u8(0).i32(0).u8(11).u8(0).i32(1).i32(2).u8(4);
    recv(m);
    EXPECT_EQ(4, data()->GetFixeLengthData(9, 3, 2));
    // Cut inside the header.
    recv(MessageBuilder::message(5, 16).i32(3).i32(9));
    // One note per message, so even the body that ends after type and actor is announced.
    EXPECT_EQ((Lines{"DataChange|", "DataChange|"}), take());
}

}  // namespace
}  // namespace arrival
