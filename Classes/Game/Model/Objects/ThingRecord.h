#pragma once

#include <cstddef>
#include <string>
#include <vector>

class ByteArray;

// A thing's raw server record: a fixed-size zeroed byte buffer whose 32-bit
// little-endian fields are read and written in place at their offsets.
class ThingRecord {
public:
    bool empty() const { return m_bytes.empty(); }
    int size() const { return static_cast<int>(m_bytes.size()); }
    unsigned char* data() { return m_bytes.data(); }
    // Makes the buffer size bytes long (zeroed) unless it is already at least that long.
    void ensureSize(int size);
    // Copies size bytes from the packet buffer to the start of the record
    // (allocating it first); false, copying nothing, when the message is shorter.
    bool readFrom(ByteArray* context, int size);

    // 0 when the field lies outside the record.
    int getInt(int offset) const;
    void setInt(int offset, int value);
    unsigned short getU16(int offset) const;
    // The text of a fixed-width field (no zero byte needed), converted to UTF-8.
    std::string getText(int offset, int width) const;
    // Zeroes the field, then copies at most width - 1 bytes of text (UTF-8 cut
    // at a character boundary), so the field keeps its zero byte.
    void setText(int offset, int width, const std::string& text);

private:
    bool holds(int offset, int width) const;

    std::vector<unsigned char> m_bytes;
};

// The UTF-8 text of a fixed-width EUC-JP field of width bytes: read up to its
// first zero byte or its end, whichever comes first.
std::string fixedFieldText(const char* field, int width);

// Reads a fixed-width text field from the packet buffer and converts it; empty,
// reading nothing, when the message is shorter than width.
std::string readFixedText(ByteArray* context, int width);

// One numbered property of a record: its id, byte offset and whether it may be
// read and written through getPropNum / setPropNum.
struct RecordField {
    enum : unsigned char { kRead = 1, kWrite = 2, kReadWrite = 3 };
    int id;
    int offset;
    unsigned char access;
};

// The offset of property id with the given access in the table; -1 when absent.
template <std::size_t N>
int findRecordField(const RecordField (&fields)[N], int id, unsigned char access) {
    for (const RecordField& field : fields)
        if (field.id == id && (field.access & access) != 0) return field.offset;
    return -1;
}
