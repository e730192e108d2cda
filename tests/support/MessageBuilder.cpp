/*
 * Builds a message by appending to one byte string. The wider integer adders split their value
 * down to u8, low half first, so the byte order does not depend on the host. Text fields are
 * padded to a fixed width, and frame() puts the length in front without changing the stored bytes.
 */
#include "support/MessageBuilder.h"

#include <errno.h>
#include <iconv.h>

#include <gtest/gtest.h>

namespace testsupport {

MessageBuilder MessageBuilder::message(uint16_t mainId, uint16_t subId) {
    MessageBuilder builder;
    builder.u16(mainId).u16(subId);
    return builder;
}

MessageBuilder& MessageBuilder::u8(uint8_t value) {
    bytes_.push_back(static_cast<char>(value));
    return *this;
}

MessageBuilder& MessageBuilder::u16(uint16_t value) {
    u8(static_cast<uint8_t>(value & 0xFF));
    return u8(static_cast<uint8_t>(value >> 8));
}

MessageBuilder& MessageBuilder::u32(uint32_t value) {
    u16(static_cast<uint16_t>(value & 0xFFFF));
    return u16(static_cast<uint16_t>(value >> 16));
}

MessageBuilder& MessageBuilder::i8(int8_t value) {
    return u8(static_cast<uint8_t>(value));
}
MessageBuilder& MessageBuilder::i16(int16_t value) {
    // The cast keeps the two's complement bits: -2 becomes 0xFFFE and is stored as FE FF.
    return u16(static_cast<uint16_t>(value));
}
MessageBuilder& MessageBuilder::i32(int32_t value) {
    return u32(static_cast<uint32_t>(value));
}

MessageBuilder& MessageBuilder::raw(const void* bytes, size_t count) {
    if (count > 0) bytes_.append(static_cast<const char*>(bytes), count);
    return *this;
}

MessageBuilder& MessageBuilder::raw(const std::string& bytes) {
    return raw(bytes.data(), bytes.size());
}

MessageBuilder& MessageBuilder::raw(std::initializer_list<uint8_t> bytes) {
    for (uint8_t byte : bytes)
        u8(byte);
    return *this;
}

// With width 4, "ab" gives 61 62 00 00, while "abcdef" gives just "abcd", with no terminating
// zero.
MessageBuilder& MessageBuilder::text(const std::string& bytes, size_t width) {
    size_t size = bytes.size() < width ? bytes.size() : width;
    bytes_.append(bytes, 0, size);
    bytes_.append(width - size, '\0');
    return *this;
}

// The width counts EUC-JP bytes, not characters, so a cut can fall inside a character. Text that
// fails to convert leaves a field of zeros.
MessageBuilder& MessageBuilder::eucText(const std::string& utf8, size_t width) {
    return text(toEucJp(utf8), width);
}

// The prefix does not count its own two bytes: message(7, 1).u16(3) holds 6 bytes, so the frame
// starts with 06 00 and is 8 bytes long.
std::string MessageBuilder::frame() const {
    EXPECT_LE(bytes_.size(), 0xFFFFu) << "message too long for a frame";
    std::string out;
    out.push_back(static_cast<char>(bytes_.size() & 0xFF));
    out.push_back(static_cast<char>((bytes_.size() >> 8) & 0xFF));
    return out + bytes_;
}

std::string MessageBuilder::toEucJp(const std::string& utf8) {
    iconv_t cd = iconv_open("EUC-JP", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        ADD_FAILURE() << "no UTF-8 to EUC-JP converter";
        return std::string();
    }
    // An EUC-JP character takes at most 1.5 times the bytes of its UTF-8 form.
    std::string in = utf8;
    std::string out(in.size() * 2 + 8, '\0');
    char* inCursor = in.data();
    size_t inLeft = in.size();
    char* outCursor = out.data();
    size_t outLeft = out.size();
    size_t result = iconv(cd, &inCursor, &inLeft, &outCursor, &outLeft);
    // Saved before iconv_close, which may overwrite errno.
    int error = errno;
    iconv_close(cd);
    if (result == static_cast<size_t>(-1)) {
        ADD_FAILURE() << "text does not convert to EUC-JP (errno " << error << "): " << utf8;
        return std::string();
    }
    // outLeft is the unused space, so this drops the unwritten tail of the buffer.
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace testsupport
