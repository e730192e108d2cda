#pragma once

#include <string>

// A cursor over a byte buffer that reads and writes little-endian integers, raw
// blocks and fixed-width text fields. It never reads or writes past `length`:
// an item that does not fit is skipped (readers return 0, null or an empty
// text) and the position stays where it was.
//
// Not reference counted. Copying is deleted: an owning buffer copied shallowly
// would be freed twice. Build a second object with the copy flag instead.
class ByteArray {
public:
    // No buffer, length 0, position 0.
    ByteArray();
    // With copy false the object reads and writes `data` itself; with copy true
    // it owns a fresh copy of the `length` bytes. A negative length, or null data
    // with a positive length, gives an empty buffer.
    ByteArray(char* data, int length, bool copy) {
        // A view of sound bytes, the case of every incoming message, is made here without a call.
        if (!copy && length >= 0 && (data != nullptr || length == 0)) {
            buffer_ = data;
            length_ = length;
        } else {
            construct(data, length, copy);
        }
    }
    virtual ~ByteArray() {
        if (owns_) delete[] buffer_;
    }

    ByteArray(const ByteArray&) = delete;
    ByteArray& operator=(const ByteArray&) = delete;

    // Re-points the object at `data` and resets the position, without copying.
    // A buffer owned before is not freed: take it with getBuffer() first.
    void init(char* data, int length, bool owns);

    int leftLength() const { return length_ - position_; }
    // The start of the buffer, not the current position.
    char* getBuffer() const { return buffer_; }
    int getLength() const { return length_; }
    int getPosition() const { return position_; }
    // False, and nothing changes, unless 0 <= position <= length.
    bool setPosition(int position);

    // Readers: 0 (or null, or nothing copied) when fewer bytes remain than the item needs.
    unsigned char readByte() { return static_cast<unsigned char>(readLittleEndian<1>()); }
    short readShort() { return static_cast<short>(readLittleEndian<2>()); }
    unsigned short readUnsignedShort() { return static_cast<unsigned short>(readLittleEndian<2>()); }
    int readInt() { return static_cast<int>(readLittleEndian<4>()); }
    unsigned int readUnsignedInt() { return readLittleEndian<4>(); }
    // A pointer to the next n bytes inside the buffer; null when n <= 0 or n > leftLength().
    char* readData(int n);
    // Copies the next n bytes to `destination`; false, copying nothing, when they are not there.
    bool readBuffer(void* destination, int n);
    // Reads a zero-padded text field of n bytes and converts it from code set
    // `from` to `to` (the text as stored when that fails). The field's last byte
    // and every byte after the text are set to zero in the buffer. When n <= 0 or
    // n > leftLength() the result is empty and neither buffer nor position change.
    std::string readMultiByte(int n, const char* to, const char* from);

    // Writers: false, writing nothing, when the item does not fit before `length`.
    bool writeByte(unsigned char value);
    bool writeShort(short value);
    bool writeInt(int value);
    bool writeBuffer(const void* bytes, int n);
    // A field of exactly n bytes (1..256): the first min(n, s.size()) bytes of s, then zeros.
    bool writeString(const std::string& s, int n);
    // The same for any positive n.
    bool writeWholeString(const std::string& s, int n);

private:
    void construct(char* data, int length, bool copy);
    bool fits(int n) const { return buffer_ != nullptr && n <= length_ - position_; }
    bool writeField(const std::string& s, int n);
    // An unsigned integer of 1, 2 or 4 bytes, low byte first.
    template <int kBytes>
    unsigned int readLittleEndian() {
        if (!fits(kBytes)) return 0;
        const unsigned char* p = reinterpret_cast<const unsigned char*>(buffer_ + position_);
        position_ += kBytes;
        if (kBytes == 1) return p[0];
        if (kBytes == 2) return static_cast<unsigned int>(p[0] | (p[1] << 8));
        return static_cast<unsigned int>(p[0]) | (static_cast<unsigned int>(p[1]) << 8) |
               (static_cast<unsigned int>(p[2]) << 16) | (static_cast<unsigned int>(p[3]) << 24);
    }
    bool writeLittleEndian(unsigned int bits, int bytes);

    char* buffer_ = nullptr;
    int length_ = 0;
    int position_ = 0;
    bool owns_ = false;
};
