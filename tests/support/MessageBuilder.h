#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace testsupport {

// Builds the bytes of a server message, little-endian, independently of the
// client's packet buffer so that tests can check it. Every adder returns *this:
//   std::string frame = MessageBuilder::message(7, 1).u16(3).eucText("...", 256).frame();
class MessageBuilder {
public:
    MessageBuilder() = default;
    // A message that starts with its 16-bit main id and sub id.
    static MessageBuilder message(uint16_t mainId, uint16_t subId);

    MessageBuilder& u8(uint8_t value);
    MessageBuilder& u16(uint16_t value);
    MessageBuilder& u32(uint32_t value);
    MessageBuilder& i8(int8_t value);
    MessageBuilder& i16(int16_t value);
    MessageBuilder& i32(int32_t value);
    MessageBuilder& raw(const void* bytes, size_t count);
    MessageBuilder& raw(const std::string& bytes);
    MessageBuilder& raw(std::initializer_list<uint8_t> bytes);
    // A field of exactly `width` bytes: the first min(width, size) bytes of the text, then zeros.
    MessageBuilder& text(const std::string& bytes, size_t width);
    // The same, with the UTF-8 text converted to EUC-JP first (the server's text).
    MessageBuilder& eucText(const std::string& utf8, size_t width);

    // The message so far, without a length prefix.
    const std::string& bytes() const { return bytes_; }
    size_t size() const { return bytes_.size(); }
    // The message with its 16-bit length prefix, as it travels on the wire.
    std::string frame() const;

    // UTF-8 text as EUC-JP bytes; a text that does not convert fails the current test.
    static std::string toEucJp(const std::string& utf8);

private:
    std::string bytes_;
};

}  // namespace testsupport
