/*
 * Checks ByteArray, a cursor that reads and writes low-byte-first integers, raw blocks and
 * fixed-width text fields in a byte buffer. The tests lay out bytes by hand or with
 * MessageBuilder, point a buffer at them, and then compare the returned value, the cursor and the
 * underlying memory. A refused item yields zero, null, an empty string or false and leaves the
 * cursor where it was, so position is checked alongside the result. Buffers opened with a false
 * flag work directly on the test's own storage, which must therefore outlive them and be passed to
 * init again after it is reassigned.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Net/ByteArray.h"
#include "engine/base/Log.h"
#include "support/MessageBuilder.h"

namespace {

using testsupport::MessageBuilder;

// The result is a std::string because it carries its own length, so zero bytes in the list survive
// where a C string would end at the first one.
std::string bytesOf(std::initializer_list<uint8_t> bytes) {
    return MessageBuilder().raw(bytes).bytes();
}

TEST(NetByteArrayRead, IntegersAtTheirEdges) {
    struct Case {
        const char* name;
        std::string bytes;
        int start;
        // One wide signed return type serves all five readers: long long holds both -1 and
        // 4294967295, so a signed and an unsigned reading of the same FF bytes stay distinct.
        std::function<long long(ByteArray&)> read;
        long long value;
        // Absolute cursor after the read, not the number of bytes consumed: an int read from
        // offset 1 ends at 5. For a refused read it equals start, which tells that zero apart from
        // a zero that was really in the data.
        int position;
    };
    auto byte = [](ByteArray& b) -> long long { return b.readByte(); };
    auto i16 = [](ByteArray& b) -> long long { return b.readShort(); };
    auto u16 = [](ByteArray& b) -> long long { return b.readUnsignedShort(); };
    auto i32 = [](ByteArray& b) -> long long { return b.readInt(); };
    auto u32 = [](ByteArray& b) -> long long { return b.readUnsignedInt(); };
    const Case cases[] = {
        {"byte high bit", bytesOf({0xFF}), 0, byte, 255, 1},
        {"short FF FF", bytesOf({0xFF, 0xFF}), 0, i16, -1, 2},
        {"unsigned short FF FF", bytesOf({0xFF, 0xFF}), 0, u16, 65535, 2},
        {"short low byte first", bytesOf({0x34, 0x12}), 0, i16, 0x1234, 2},
        {"short minimum", bytesOf({0x00, 0x80}), 0, i16, -32768, 2},
        {"int low byte first", bytesOf({0x78, 0x56, 0x34, 0x12}), 0, i32, 0x12345678, 4},
        {"int FF x4", bytesOf({0xFF, 0xFF, 0xFF, 0xFF}), 0, i32, -1, 4},
        {"unsigned int FF x4", bytesOf({0xFF, 0xFF, 0xFF, 0xFF}), 0, u32, 4294967295LL, 4},
        {"int minimum", bytesOf({0x00, 0x00, 0x00, 0x80}), 0, i32, INT_MIN, 4},
        {"int after offset", bytesOf({9, 1, 0, 0, 0}), 1, i32, 1, 5},
        {"byte at end", bytesOf({1, 2}), 2, byte, 0, 2},
        {"short with 1 left", bytesOf({1, 2, 3}), 2, i16, 0, 2},
        {"unsigned short with 1 left", bytesOf({1, 2, 3}), 2, u16, 0, 2},
        {"int with 3 left", bytesOf({1, 2, 3, 4}), 1, i32, 0, 1},
        {"unsigned int with 3 left", bytesOf({1, 2, 3}), 0, u32, 0, 0},
        {"byte of empty buffer", "", 0, byte, 0, 0},
        {"int of empty buffer", "", 0, i32, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A mutable copy is needed because the table is const and the buffer takes a writable
        // pointer. Declared before the buffer, it is also destroyed after it.
        std::string data = c.bytes;
        ByteArray buffer(data.data(), static_cast<int>(data.size()), false);
        ASSERT_TRUE(buffer.setPosition(c.start));
        EXPECT_EQ(c.read(buffer), c.value);
        EXPECT_EQ(buffer.getPosition(), c.position);
        EXPECT_EQ(buffer.leftLength(), static_cast<int>(data.size()) - c.position);
    }
}

// An int needs 4 bytes and only 3 exist, so the first read gives 0 and consumes nothing. The same
// bytes then come out as 0x11 and, low byte first, 0x3322.
TEST(NetByteArrayRead, ShortReadLeavesTheNextItemReadable) {
    std::string data = bytesOf({0x11, 0x22, 0x33});
    ByteArray buffer(data.data(), 3, false);
    EXPECT_EQ(buffer.readInt(), 0);
    EXPECT_EQ(buffer.readByte(), 0x11);
    EXPECT_EQ(buffer.readUnsignedShort(), 0x3322);
    EXPECT_EQ(buffer.readByte(), 0);
    EXPECT_EQ(buffer.leftLength(), 0);
}

TEST(NetByteArrayRead, BlocksOnlyWhenTheWidthFits) {
    struct Case {
        int width;
        bool fits;
    };
    // One byte is consumed first, so 4 of the 5 bytes remain: width 4 fits exactly and 5 is one
    // too many. Zero is refused although it would fit. With the cursor at 1, INT_MAX would
    // overflow a bounds check that adds width to position.
    const Case cases[] = {{4, true},   {1, true},        {5, false},      {0, false},
                          {-1, false}, {INT_MAX, false}, {INT_MIN, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // The capture spans both readData and readBuffer, so the count expected at the end of the
        // round is the total for the two calls.
        eng::LogCapture log;
        std::string data = bytesOf({0xAA, 1, 2, 3, 4});
        ByteArray buffer(data.data(), 5, false);
        buffer.readByte();

        char* block = buffer.readData(c.width);
        // The block is a pointer into the buffer's own memory, not a copy, so it is valid only as
        // long as that memory is.
        EXPECT_EQ(block, c.fits ? data.data() + 1 : nullptr);
        EXPECT_EQ(buffer.getPosition(), c.fits ? 1 + c.width : 1);

        // A successful readData has moved the cursor, so it is put back to give readBuffer the
        // same 4 remaining bytes.
        ASSERT_TRUE(buffer.setPosition(1));
        char copy[8];
        // The fill value makes stray writes visible: after a good read the byte just past the
        // width must still hold it, and after a refused read all 8 bytes must.
        std::memset(copy, 0x5A, sizeof copy);
        EXPECT_EQ(buffer.readBuffer(copy, c.width), c.fits);
        EXPECT_EQ(buffer.getPosition(), c.fits ? 1 + c.width : 1);
        if (c.fits) {
            EXPECT_EQ(std::string(copy, c.width), data.substr(1, c.width));
            EXPECT_EQ(copy[c.width], 0x5A);
        } else {
            EXPECT_EQ(std::string(copy, sizeof copy), std::string(sizeof copy, 0x5A));
        }
        EXPECT_EQ(data, bytesOf({0xAA, 1, 2, 3, 4}));
        // A negative width is a broken message and says so; a short one is silent.
        EXPECT_EQ(log.count(), c.width < 0 ? 2u : 0u);
    }
}

// Holds the bytes and the buffer side by side because readMultiByte also modifies the field in
// place; tests look at data_ afterwards to see what was changed.
class NetByteArrayText : public ::testing::Test {
protected:
    // Reads one field of `width` from `field` (plus two bytes after it) and
    // keeps the buffer for inspection.
    std::string readField(const std::string& field, int width) {
        // The two trailing bytes show whether a read strays beyond its field. Assigning data_ may
        // move its storage, so init has to come after this line.
        data_ = field + "\x7E\x7F";
        buffer_.init(data_.data(), static_cast<int>(data_.size()), false);
        // The target encoding comes first and the source encoding second: EUC-JP bytes in, UTF-8
        // text out.
        return buffer_.readMultiByte(width, "utf-8", "euc-jp");
    }

    std::string data_;
    ByteArray buffer_;
};

// The last byte of a field is given up to a terminating zero, so a 32-byte field yields at most 31
// bytes of text. Everything from the first zero onward is cleared in the buffer too: "abc", a zero
// and 28 J's become "abc" and 29 zeros.
TEST_F(NetByteArrayText, FieldsAreCutAtTheFirstZeroAndZeroFilled) {
    struct Case {
        const char* name;
        std::string field;
        std::string text;
    };
    std::string noZero(32, 'x');
    const Case cases[] = {
        {"zero then junk", MessageBuilder().text("abc", 4).raw(std::string(28, 'J')).bytes(), "abc"},
        {"no zero keeps 31 bytes", noZero, std::string(31, 'x')},
        {"empty", std::string(32, '\0'), ""},
        {"zero in the last byte only", std::string(31, 'y') + '\0', std::string(31, 'y')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Guards the table itself: the reads below use a fixed width of 32, so a row of another
        // length would shift the two trailing bytes.
        ASSERT_EQ(c.field.size(), 32u);
        EXPECT_EQ(readField(c.field, 32), c.text);
        EXPECT_EQ(buffer_.getPosition(), 32);
        EXPECT_EQ(data_.substr(0, c.text.size()), c.text);
        EXPECT_EQ(data_.substr(c.text.size(), 32 - c.text.size()), std::string(32 - c.text.size(), '\0'));
        EXPECT_EQ(data_.substr(32), "\x7E\x7F");
    }
}

TEST_F(NetByteArrayText, BadWidthsTouchNeitherBufferNorPosition) {
    // The packet is the 10 bytes between four guard bytes on each side; the cursor starts after 1.
    const std::string storage = "GGGG" + std::string(8, 'q') + "\x7E\x7FGGGG";
    // After the one-byte read 9 bytes remain, so 10 is the smallest positive width that must fail.
    // It would still lie inside storage, which is why the guards and the cursor are compared as
    // well as the text.
    const int widths[] = {0, -1, -2, -32, INT_MIN, 10, 11, 12, INT_MAX};
    for (int width : widths) {
        SCOPED_TRACE(width);
        eng::LogCapture log;
        // Restores the bytes on each round so that damage from one width cannot show up under
        // another.
        data_ = storage;
        buffer_.init(data_.data() + 4, 10, false);
        buffer_.readByte();
        EXPECT_EQ(buffer_.readMultiByte(width, "utf-8", "euc-jp"), "");
        EXPECT_EQ(buffer_.getPosition(), 1);
        EXPECT_EQ(data_, storage);
        EXPECT_EQ(log.count(), width < 0 ? 1u : 0u);
    }
    // The widest field that fits still reads, and changes only its own bytes.
    data_ = storage;
    buffer_.init(data_.data() + 4, 10, false);
    buffer_.readByte();
    // The 9 bytes are seven q's, 7E and 7F. The last one is overwritten by the terminator, leaving
    // the q's and 7E, which is '~'.
    EXPECT_EQ(buffer_.readMultiByte(9, "utf-8", "euc-jp"), "qqqqqqq~");
    EXPECT_EQ(buffer_.leftLength(), 0);
    EXPECT_EQ(data_, "GGGG" + std::string(8, 'q') + "\x7E" + '\0' + "GGGG");
}

TEST_F(NetByteArrayText, ServerTextArrivesAsUtf8) {
    // The five characters take 10 bytes in EUC-JP and 15 in UTF-8, so the returned text can be
    // longer than the bytes it came from, while the cursor moves by the field width.
    EXPECT_EQ(readField(MessageBuilder().eucText("勇者アレン", 32).bytes(), 32), "勇者アレン");
    EXPECT_EQ(buffer_.getPosition(), 32);
    // A field whose bytes are not EUC-JP comes back as it stood.
    eng::LogCapture log;
    // FF cannot start an EUC-JP character, so conversion fails. The raw bytes are returned, one
    // log entry is made, and the cursor still passes the whole field, keeping later items aligned.
    EXPECT_EQ(readField(MessageBuilder().text("ab\xFF\xFF", 9).bytes(), 9), "ab\xFF\xFF");
    EXPECT_EQ(buffer_.getPosition(), 9);
    EXPECT_EQ(log.count(), 1u);
}

TEST(NetByteArrayRead, WholeServerMessage) {
    // The layout carries no type tags, so the reads below must repeat the same order and widths.
    // The sizes are 4 for the two leading shorts, then 4, 2, 1, 256, 4 and 2, or 273 bytes in all.
    std::string message = MessageBuilder::message(7, 1)
                              .i32(-70000)
                              .u16(40000)
                              .i8(-3)
                              .eucText("ようこそ、Vuld へ", 256)
                              .u32(0xDEADBEEF)
                              .i16(-2)
                              .bytes();
    ByteArray buffer(message.data(), static_cast<int>(message.size()), false);
    EXPECT_EQ(buffer.readUnsignedShort(), 7);
    EXPECT_EQ(buffer.readUnsignedShort(), 1);
    EXPECT_EQ(buffer.readInt(), -70000);
    // 40000 is above the signed 16-bit range; readShort would give -25536 for the same two bytes.
    EXPECT_EQ(buffer.readUnsignedShort(), 40000);
    // readByte returns 0 to 255, so -3 arrives as 253 and the cast restores the sign.
    EXPECT_EQ(static_cast<signed char>(buffer.readByte()), -3);
    EXPECT_EQ(buffer.readMultiByte(256, "utf-8", "euc-jp"), "ようこそ、Vuld へ");
    EXPECT_EQ(buffer.readUnsignedInt(), 0xDEADBEEFu);
    EXPECT_EQ(buffer.readShort(), -2);
    EXPECT_EQ(buffer.leftLength(), 0);
    // Past the end everything reads as zero.
    EXPECT_EQ(buffer.readInt(), 0);
    EXPECT_EQ(buffer.readMultiByte(32, "utf-8", "euc-jp"), "");
}

// A write buffer of `room` bytes followed by guard bytes the writers must not touch.
class NetByteArrayWrite : public ::testing::Test {
protected:
    static constexpr char kGuard = '\xEE';

    // Fills the room as well as the 16 bytes behind it with the guard value, so untouched room can
    // be recognised too. The assertion leaves only this function when it fails, not the calling
    // test.
    void open(int room, int start = 0) {
        room_ = room;
        storage_.assign(static_cast<size_t>(room) + 16, kGuard);
        buffer_.init(storage_.data(), room, false);
        ASSERT_TRUE(buffer_.setPosition(start));
    }
    // Counts from the start of storage, so with a nonzero start it includes the skipped guard
    // bytes; the table test strips them.
    std::string written() const { return std::string(storage_.data(), buffer_.getPosition()); }
    bool guardsIntact() const {
        for (size_t i = static_cast<size_t>(room_); i < storage_.size(); ++i)
            if (storage_[i] != kGuard) return false;
        return true;
    }

    int room_ = 0;
    std::vector<char> storage_;
    ByteArray buffer_;
};

TEST_F(NetByteArrayWrite, ItemsAtTheirEdges) {
    struct Case {
        const char* name;
        int room;
        int start;
        std::function<bool(ByteArray&)> write;
        bool ok;
        std::string bytes;  // what lies from `start` to the new position
    };
    // Forty characters, so a width of 32 must cut it. writeString adds no terminator when the text
    // fills the field, whereas readMultiByte would keep only 31 bytes of such a field.
    const std::string forty = "0123456789abcdefghijABCDEFGHIJ!@#$%^&*()";
    // The rows for 256 and 257 both have 300 bytes of room, so the second is refused for its width
    // and not for space. writeWholeString accepts 3600, and both string writers cut long text and
    // zero-fill short text.
    const Case cases[] = {
        {"byte", 1, 0, [](ByteArray& b) { return b.writeByte(0xFF); }, true, bytesOf({0xFF})},
        {"byte with no room", 4, 4, [](ByteArray& b) { return b.writeByte(1); }, false, ""},
        {"short", 2, 0, [](ByteArray& b) { return b.writeShort(-2); }, true, bytesOf({0xFE, 0xFF})},
        {"short with 1 left", 3, 2, [](ByteArray& b) { return b.writeShort(1); }, false, ""},
        {"int", 4, 0, [](ByteArray& b) { return b.writeInt(0x12345678); }, true,
         bytesOf({0x78, 0x56, 0x34, 0x12})},
        {"int with 3 left", 8, 5, [](ByteArray& b) { return b.writeInt(-1); }, false, ""},
        {"block", 3, 0, [](ByteArray& b) { return b.writeBuffer("xyz", 3); }, true, "xyz"},
        {"block too big", 3, 1, [](ByteArray& b) { return b.writeBuffer("xyz", 3); }, false, ""},
        {"negative block", 8, 0, [](ByteArray& b) { return b.writeBuffer("xyz", -1); }, false, ""},
        {"string cut to width", 32, 0, [&](ByteArray& b) { return b.writeString(forty, 32); }, true,
         forty.substr(0, 32)},
        {"string zero filled", 5, 0, [](ByteArray& b) { return b.writeString("ab", 5); }, true,
         std::string("ab\0\0\0", 5)},
        {"string of 256", 300, 0, [](ByteArray& b) { return b.writeString("s", 256); }, true,
         "s" + std::string(255, '\0')},
        {"string of 257", 300, 0, [](ByteArray& b) { return b.writeString("s", 257); }, false, ""},
        {"string of 300", 400, 0, [](ByteArray& b) { return b.writeString("s", 300); }, false, ""},
        {"string of 0", 8, 0, [](ByteArray& b) { return b.writeString("s", 0); }, false, ""},
        {"string with 10 left", 64, 54, [](ByteArray& b) { return b.writeString("s", 32); }, false, ""},
        {"string filling the room", 64, 32, [](ByteArray& b) { return b.writeString("", 32); }, true,
         std::string(32, '\0')},
        {"whole string of 3600", 4096, 0,
         [](ByteArray& b) { return b.writeWholeString(std::string(5000, 'w'), 3600); }, true,
         std::string(3600, 'w')},
        {"whole string without room", 1024, 0, [](ByteArray& b) { return b.writeWholeString("w", 3600); },
         false, ""},
        {"whole string of -1", 16, 0, [](ByteArray& b) { return b.writeWholeString("w", -1); }, false, ""},
        {"text bytes go out unconverted", 8, 0, [](ByteArray& b) { return b.writeString("\xE6\x97\xA5", 4); },
         true, std::string("\xE6\x97\xA5\0", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::LogCapture log;
        open(c.room, c.start);
        EXPECT_EQ(c.write(buffer_), c.ok);
        EXPECT_EQ(buffer_.getPosition(), c.start + static_cast<int>(c.bytes.size()));
        EXPECT_EQ(written().substr(static_cast<size_t>(c.start)), c.bytes);
        EXPECT_TRUE(guardsIntact());
        // A refused write must leave no partial item, so everything from the start position to the
        // end of storage still has to be guard bytes.
        if (!c.ok) {
            EXPECT_EQ(std::string(storage_.begin() + c.start, storage_.end()),
                      std::string(storage_.size() - static_cast<size_t>(c.start), kGuard));
        }
    }
}

TEST_F(NetByteArrayWrite, RequestMatchesTheIndependentBuilder) {
    open(256);
    buffer_.writeShort(5);
    buffer_.writeShort(5);
    buffer_.writeInt(4296);
    buffer_.writeShort(-300);
    buffer_.writeByte(3);
    buffer_.writeByte(250);
    buffer_.writeString("Alice", 32);
    buffer_.writeBuffer("\x01\x02", 2);
    const std::string expected =
        MessageBuilder::message(5, 5).i32(4296).i16(-300).u8(3).u8(250).text("Alice", 32).raw({1, 2}).bytes();
    EXPECT_EQ(written(), expected);

    // A full buffer skips items but keeps going: the message goes out shorter.
    open(6);
    // The first int takes 4 of the 6 bytes, the second is refused with 2 left, and the short then
    // fits exactly. The cursor did not move on the refusal, so the short sits directly after the
    // first int.
    EXPECT_TRUE(buffer_.writeInt(1));
    EXPECT_FALSE(buffer_.writeInt(2));
    EXPECT_TRUE(buffer_.writeShort(3));
    EXPECT_EQ(written(), MessageBuilder().i32(1).i16(3).bytes());
    EXPECT_TRUE(guardsIntact());
}

TEST(NetByteArrayBuffer, CopyFlagDecidesWhoseBytesAreRead) {
    std::string source = bytesOf({1, 2, 3, 4});
    ByteArray copied(source.data(), 4, true);
    ByteArray shared(source.data(), 4, false);
    // Changed only after both buffers exist, so the copy still reads 1 while the shared buffer
    // sees 9.
    source[0] = 9;
    EXPECT_NE(copied.getBuffer(), source.data());
    EXPECT_EQ(shared.getBuffer(), source.data());
    EXPECT_EQ(copied.readByte(), 1);
    EXPECT_EQ(shared.readByte(), 9);

    // A kept copy can be rewound and read again.
    copied.readUnsignedShort();
    ASSERT_TRUE(copied.setPosition(0));
    EXPECT_EQ(copied.readUnsignedInt(), 0x04030201u);
}

TEST(NetByteArrayBuffer, InitRepointsAndRewinds) {
    std::string first = bytesOf({1, 2});
    std::string second = bytesOf({7, 8, 9});
    ByteArray buffer(first.data(), 2, false);
    // Moves the cursor off zero so that the rewind done by init can be observed.
    buffer.readByte();
    buffer.init(second.data(), 3, false);
    EXPECT_EQ(buffer.getPosition(), 0);
    EXPECT_EQ(buffer.leftLength(), 3);
    EXPECT_EQ(buffer.getBuffer(), second.data());
    EXPECT_EQ(buffer.readByte(), 7);

    // An owned block handed over through init is freed by the destructor.
    char* owned = new char[2]{5, 6};
    ByteArray owner;
    // Here true hands over the block itself, unlike the constructor's flag, which makes a copy.
    // The test therefore must not delete it.
    owner.init(owned, 2, true);
    EXPECT_EQ(owner.readUnsignedShort(), 0x0605);
}

TEST(NetByteArrayBuffer, BadConstructionAndPositionsAreRefused) {
    struct Case {
        const char* name;
        bool nullData;
        int length;
        bool copy;
    };
    const Case cases[] = {
        {"negative length", false, -4, false},
        {"negative length, copied", false, -4, true},
        {"null data", true, 4, false},
        {"null data, copied", true, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::LogCapture log;
        char bytes[4] = {1, 2, 3, 4};
        ByteArray buffer(c.nullData ? nullptr : bytes, c.length, c.copy);
        // Checked before any other call, so the single entry belongs to the constructor. After it
        // the buffer acts as an empty one, and reads and writes are refused.
        EXPECT_EQ(log.count(), 1u);
        EXPECT_EQ(buffer.leftLength(), 0);
        EXPECT_EQ(buffer.readByte(), 0);
        EXPECT_EQ(buffer.readData(1), nullptr);
        EXPECT_FALSE(buffer.writeByte(1));
        EXPECT_EQ(buffer.readMultiByte(4, "utf-8", "euc-jp"), "");
    }

    eng::LogCapture log;
    char bytes[4] = {1, 2, 3, 4};
    ByteArray buffer(bytes, 4, false);
    EXPECT_FALSE(buffer.setPosition(5));
    EXPECT_FALSE(buffer.setPosition(-1));
    EXPECT_EQ(buffer.getPosition(), 0);
    // The length itself is a valid position, meaning the end with nothing left; 5 is the first
    // value past it. Only the two refused moves are logged.
    EXPECT_TRUE(buffer.setPosition(4));
    EXPECT_EQ(buffer.leftLength(), 0);
    EXPECT_EQ(log.count(), 2u);
}

}  // namespace
