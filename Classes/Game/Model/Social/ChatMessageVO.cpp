/*
 * Decodes a raw chat record into its fields without reading past the bytes received. The channel
 * byte selects one of three header layouts, and the length must cover that header before any fixed
 * offset is read. Names and the message text then pass through fieldText, which ends them at a
 * zero or at the available bytes and makes them UTF-8.
 */
#include "Game/Model/Social/ChatMessageVO.h"

#include <algorithm>
#include <cstring>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Net/StrCode.h"
#include "engine/base/Log.h"

namespace {

int u16At(const char* record, int at) {
    // Low byte first: 0x34 0x12 gives 0x1234. The unsigned casts keep bytes above 0x7F from being
    // sign-extended.
    return static_cast<unsigned char>(record[at]) | (static_cast<unsigned char>(record[at + 1]) << 8);
}

int i32At(const char* record, int at) {
    // Built from the highest byte down in an unsigned value, so shifting into the top bit is well
    // defined; four 0xFF bytes come out as -1.
    unsigned int value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(record[at + i]);
    return static_cast<int>(value);
}

// The bytes up to the first zero among `size`. Without a zero the text ends with the bytes, and a UTF-8
// text whose last character they cut loses that character.
std::string fieldText(const char* bytes, std::size_t size) {
    const void* zero = std::memchr(bytes, '\0', size);
    std::string text(bytes, zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - bytes) : size);
    if (!zero && !HCommonFun::isUTF8(text.data(), text.size())) {
        // A UTF-8 character has at most four bytes, so a cut leaves at most three stray ones. If
        // no shorter length is valid, the text stays whole for the conversion below.
        for (std::size_t drop = 1; drop <= 3 && drop < text.size(); ++drop) {
            if (HCommonFun::isUTF8(text.data(), text.size() - drop)) {
                text.resize(text.size() - drop);
                break;
            }
        }
    }
    TraslateToUTF8(text);
    return text;
}

}  // namespace

std::string ChatMessageVO::boundedText(const char* record, int length, int at, int declared) {
    if (!record || at < 0 || at >= length || declared <= 0) return std::string();
    // With 50 bytes received, a text at 43 that declares 20 bytes is read as 7.
    const int size = std::min(declared, length - at);
    return fieldText(record + at, static_cast<std::size_t>(size));
}

std::string ChatMessageVO::nameField(const char* record, int length, int at, int width) {
    if (!record || at < 0 || at >= length || width <= 0) return std::string();
    return fieldText(record + at, static_cast<std::size_t>(std::min(width, length - at)));
}

ChatMessageVO* ChatMessageVO::fromRecord(const char* record, int length) {
    if (!record || length < 1) {
        eng::log("ChatMessageVO: empty chat message dropped");
        return nullptr;
    }
    const int channel = static_cast<unsigned char>(record[0]);
    // Channels other than 0 and 1 share the common layout.
    const int header = channel == 0 ? kSystemHeader : channel == 1 ? kPrivateHeader : kCommonHeader;
    // This check covers the fixed reads below, because the length field takes the last two bytes
    // of the header in all three layouts.
    if (length < header) {
        eng::log("ChatMessageVO: chat message of channel %d has %d bytes, its header %d; dropped", channel,
                 length, header);
        return nullptr;
    }
    auto* vo = eng::autoreleased(new ChatMessageVO());
    vo->channel_ = channel;
    vo->senderId_ = i32At(record, 1);
    vo->prop53_ = u16At(record, 37);
    vo->prop54_ = u16At(record, 39);
    if (channel != 0) vo->senderName_ = nameField(record, length, kNameAt, kNameBytes);
    int lengthAt = 41;
    if (channel == 0) {
        vo->systemKind_ = static_cast<unsigned char>(record[41]);
        lengthAt = 42;
    } else if (channel == 1) {
        vo->receiverName_ = nameField(record, length, 41, kNameBytes);
        lengthAt = 81;
    }
    const int declared = u16At(record, lengthAt);
    // Only logs the mismatch; boundedText does the cutting.
    if (declared > length - header)
        eng::log("ChatMessageVO: chat text of %d bytes declared, %d there; cut at the message's end",
                 declared, length - header);
    vo->text_ = boundedText(record, length, header, declared);
    return vo;
}
