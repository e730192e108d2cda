/*
 * Keeps a server record as raw bytes and converts fields on access, assembling integers byte by
 * byte so the result does not depend on the host's byte order or alignment. Every accessor first
 * checks the field against the current buffer size: reads outside it give zero or empty text,
 * writes do nothing.
 */
#include "Game/Model/Objects/ThingRecord.h"

#include <algorithm>
#include <cstring>

#include "Net/ByteArray.h"
#include "Net/StrCode.h"

// Only grows: existing bytes stay and the added tail is zero.
void ThingRecord::ensureSize(int size) {
    if (size > 0 && m_bytes.size() < static_cast<std::size_t>(size)) m_bytes.resize(static_cast<std::size_t>(size), 0);
}

bool ThingRecord::readFrom(ByteArray* context, int size) {
    // Checked before resizing, so a short message leaves the old record untouched.
    if (!context || size <= 0 || context->leftLength() < size) return false;
    ensureSize(size);
    return context->readBuffer(m_bytes.data(), size);
}

bool ThingRecord::holds(int offset, int width) const {
    // The sum is made in size_t, where two large ints cannot overflow. An empty record holds no
    // field.
    return offset >= 0 && width > 0 && static_cast<std::size_t>(offset) + static_cast<std::size_t>(width) <= m_bytes.size();
}

int ThingRecord::getInt(int offset) const {
    if (!holds(offset, 4)) return 0;
    const unsigned char* p = m_bytes.data() + offset;
    // Lowest byte first: 2C 01 00 00 gives 0x12C, which is 300.
    const unsigned int bits = static_cast<unsigned int>(p[0]) | static_cast<unsigned int>(p[1]) << 8 |
                              static_cast<unsigned int>(p[2]) << 16 | static_cast<unsigned int>(p[3]) << 24;
    return static_cast<int>(bits);
}

void ThingRecord::setInt(int offset, int value) {
    if (!holds(offset, 4)) return;
    const unsigned int bits = static_cast<unsigned int>(value);
    unsigned char* p = m_bytes.data() + offset;
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(bits >> (8 * i));
}

unsigned short ThingRecord::getU16(int offset) const {
    if (!holds(offset, 2)) return 0;
    const unsigned char* p = m_bytes.data() + offset;
    return static_cast<unsigned short>(p[0] | p[1] << 8);
}

std::string ThingRecord::getText(int offset, int width) const {
    if (!holds(offset, width)) return std::string();
    return fixedFieldText(reinterpret_cast<const char*>(m_bytes.data() + offset), width);
}

void ThingRecord::setText(int offset, int width, const std::string& text) {
    if (!holds(offset, width)) return;
    unsigned char* field = m_bytes.data() + offset;
    std::memset(field, 0, static_cast<std::size_t>(width));
    // With width 8 and three 3-byte characters, count starts at 7; byte 7 is a continuation byte,
    // so it steps back to 6 and two whole characters are copied.
    std::size_t count = std::min(text.size(), static_cast<std::size_t>(width - 1));
    // UTF-8 text is cut before a character, never inside one.
    if (count < text.size() && isUTF8(text.data(), static_cast<int>(text.size())))
        while (count > 0 && (static_cast<unsigned char>(text[count]) & 0xC0) == 0x80) --count;
    std::memcpy(field, text.data(), count);
}

std::string fixedFieldText(const char* field, int width) {
    if (!field || width <= 0) return std::string();
    // strnlen stops at width, so a completely filled field without a zero byte is not overrun.
    std::string text(field, strnlen(field, static_cast<std::size_t>(width)));
    TraslateToUTF8(text);
    return text;
}

std::string readFixedText(ByteArray* context, int width) {
    if (!context || width <= 0) return std::string();
    const char* field = context->readData(width);
    return field ? fixedFieldText(field, width) : std::string();
}
