/*
 * Reads and writes message fields at a cursor that moves forward by the size of each item. Every
 * access goes through fits(), which compares the item with the bytes left and fails when there is
 * no buffer, so a refused item leaves the cursor alone. The object either views the caller's
 * memory, in which case writes and the zeroing in readMultiByte change that memory, or owns a
 * block that the destructor frees.
 */
#include "Net/ByteArray.h"

#include <cstring>

#include "Net/StrCode.h"
#include "engine/base/Log.h"

namespace {

constexpr int kMaxStringField = 256;

}  // namespace

ByteArray::ByteArray() = default;

// Reached from the inline constructor for copies and for bad arguments; the members still hold
// their defaults here, so returning early leaves an empty buffer.
void ByteArray::construct(char* data, int length, bool copy) {
    if (length < 0 || (data == nullptr && length > 0)) {
        eng::log("ByteArray: bad buffer (%d bytes at %p), using an empty one", length,
                 static_cast<void*>(data));
        return;
    }
    if (!copy) {
        buffer_ = data;
        length_ = length;
        return;
    }
    // A copy of zero bytes allocates nothing and leaves buffer_ null, so fits() refuses even an
    // item of width 0.
    if (length > 0) {
        buffer_ = new char[length];
        std::memcpy(buffer_, data, static_cast<size_t>(length));
        owns_ = true;
    }
    length_ = length;
}


void ByteArray::init(char* data, int length, bool owns) {
    if (length < 0 || (data == nullptr && length > 0)) {
        eng::log("ByteArray::init: bad buffer (%d bytes at %p), using an empty one", length,
                 static_cast<void*>(data));
        data = nullptr;
        length = 0;
        // A refused block is not taken over, so the destructor will not delete it.
        owns = false;
    }
    buffer_ = data;
    length_ = length;
    position_ = 0;
    owns_ = owns;
}

bool ByteArray::setPosition(int position) {
    if (position < 0 || position > length_) {
        eng::log("ByteArray::setPosition: %d is outside 0..%d", position, length_);
        return false;
    }
    position_ = position;
    return true;
}

bool ByteArray::writeLittleEndian(unsigned int bits, int bytes) {
    if (!fits(bytes)) return false;
    char* p = buffer_ + position_;
    // Low byte first: 0x1234 in 2 bytes is stored as 34 12.
    for (int i = 0; i < bytes; ++i)
        p[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    position_ += bytes;
    return true;
}

char* ByteArray::readData(int n) {
    if (n < 0) eng::log("ByteArray::readData: negative width %d", n);
    if (n <= 0 || !fits(n)) return nullptr;
    // Points into the buffer itself, with no terminator added, so it is usable only as long as
    // that memory lives.
    char* data = buffer_ + position_;
    position_ += n;
    return data;
}

bool ByteArray::readBuffer(void* destination, int n) {
    if (n < 0) eng::log("ByteArray::readBuffer: negative width %d", n);
    if (n <= 0 || !fits(n)) return false;
    if (destination == nullptr) {
        eng::log("ByteArray::readBuffer: no destination for %d bytes", n);
        return false;
    }
    std::memcpy(destination, buffer_ + position_, static_cast<size_t>(n));
    position_ += n;
    return true;
}

std::string ByteArray::readMultiByte(int n, const char* to, const char* from) {
    if (n < 0) eng::log("ByteArray::readMultiByte: negative width %d", n);
    if (n <= 0 || !fits(n)) return std::string();
    char* field = buffer_ + position_;
    // The cursor passes the whole field before the conversion, so a failed conversion still leaves
    // it at the next item.
    position_ += n;
    // The text ends at its first zero, at the latest before the field's last byte.
    const void* zero = std::memchr(field, '\0', static_cast<size_t>(n) - 1);
    // At most n - 1, which leaves at least one byte to be zeroed: with n = 4, "abcd" gives size 3
    // and loses its "d", while "ab" followed by two zeros gives size 2.
    const size_t size = zero != nullptr ? static_cast<size_t>(static_cast<const char*>(zero) - field) : n - 1;
    char converted[256];
    size_t convertedSize = 0;
    const bool done = StrCodeConvertShort(field, size, to, from, converted, sizeof converted, convertedSize);
    // Between writing the converted bytes and copying them: the copy does not
    // wait for the stores. Server fields come zero-padded, so the rest is
    // written only when it is not zero yet.
    char* rest = field + size;
    const size_t restSize = static_cast<size_t>(n) - size;
    // A zero last byte together with every byte equal to its neighbour means the rest is all zero.
    // For "abc" in 8 bytes, restSize is 5 and four neighbouring pairs are compared; if all match,
    // nothing is written.
    if (rest[restSize - 1] != '\0' || (restSize > 1 && std::memcmp(rest, rest + 1, restSize - 1) != 0))
        std::memset(rest, 0, restSize);
    if (done) return std::string(converted, convertedSize);
    if (size == 0) return std::string();
    // Taken when the short conversion into the 256-byte array did not succeed for a text that is
    // not empty.
    return StrCodeConverted(field, size, to, from);
}

bool ByteArray::writeByte(unsigned char value) {
    if (!fits(1)) return false;
    buffer_[position_++] = static_cast<char>(value);
    return true;
}

bool ByteArray::writeShort(short value) {
    return writeLittleEndian(static_cast<unsigned short>(value), 2);
}

bool ByteArray::writeInt(int value) {
    return writeLittleEndian(static_cast<unsigned int>(value), 4);
}

bool ByteArray::writeBuffer(const void* bytes, int n) {
    if (n < 0 || (bytes == nullptr && n > 0)) {
        eng::log("ByteArray::writeBuffer: bad block (%d bytes at %p)", n, bytes);
        return false;
    }
    if (!fits(n)) return false;
    if (n > 0) std::memcpy(buffer_ + position_, bytes, static_cast<size_t>(n));
    position_ += n;
    return true;
}

bool ByteArray::writeString(const std::string& s, int n) {
    if (n < 1 || n > kMaxStringField) {
        eng::log("ByteArray::writeString: width %d is outside 1..%d", n, kMaxStringField);
        return false;
    }
    return writeField(s, n);
}

bool ByteArray::writeWholeString(const std::string& s, int n) {
    if (n < 1) {
        eng::log("ByteArray::writeWholeString: width %d is not positive", n);
        return false;
    }
    return writeField(s, n);
}

// Text that fills the field gets no closing zero: "abcd" with n = 4 is stored whole, but
// readMultiByte would take only "abc" from it.
bool ByteArray::writeField(const std::string& s, int n) {
    if (!fits(n)) return false;
    size_t width = static_cast<size_t>(n);
    size_t size = s.size() < width ? s.size() : width;
    char* field = buffer_ + position_;
    std::memcpy(field, s.data(), size);
    std::memset(field + size, 0, width - size);
    position_ += n;
    return true;
}
