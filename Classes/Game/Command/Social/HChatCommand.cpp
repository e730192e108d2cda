/*
 * Moves chat between the game's notifications and the socket. A received message goes to recvChat,
 * whose first byte picks one of three readers that turn the record into a notification; a typed
 * line goes to sendChat, which picks the private or the common layout. Outgoing messages are
 * written field by field into a zeroed local buffer, and just the written part reaches the socket
 * proxy. The order of the writes is the wire format, so no write may be moved or dropped on its
 * own.
 */
#include "Game/Command/Social/HChatCommand.h"

#include <algorithm>
#include <vector>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Social/ChatMessageVO.h"
#include "Game/Model/Social/HAnnounceInfo.h"
#include "Game/Model/Social/HChatProxy.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Log.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

constexpr short kChatMain = 3;
// Room for the longest message: with 32-byte names a private line takes 83 bytes of fields, 2 of
// length, 256 of text and the closing zero, 342 in all. Redo this sum before raising
// kMaxTextBytes.
constexpr int kMessageBytes = 1024;
constexpr int kNameBytes = ChatMessageVO::kNameBytes;
constexpr int kLastAnnounceKind = 14;
// A body length the server gives queued announcements must pass.
constexpr int kBackAnnounceMinimum = 43;

mvc::Facade* facade() {
    return mvc::Facade::getInstance();
}

std::string textOf(const eng::String* text) {
    return text ? text->str() : std::string();
}

// The text as it goes out: at most `limit` bytes, cut at a whole character.
std::string outgoing(const std::string& text, int limit = HChatCommand::kMaxTextBytes) {
    // A text of 100 three-byte characters is 300 bytes; the cut keeps 85 of them, 255 bytes, since
    // the next one would cross the limit of 256.
    return text.substr(0, HCommonFun::utf8Fit(text.data(), text.size(), static_cast<std::size_t>(limit)));
}

// The hero's part of every line: actor id, name[32], properties 53 and 54.
void writeSender(ByteArray& message) {
    Hero* hero = Hero::getInstance();
    message.writeInt(hero->getActorDBID());
    message.writeString(outgoing(textOf(hero->getName()), kNameBytes), kNameBytes);
    message.writeShort(static_cast<short>(hero->getPropNum(53)));
    message.writeShort(static_cast<short>(hero->getPropNum(54)));
}

void hand(const ByteArray& message) {
    auto* socket = dynamic_cast<HSocketProxy*>(facade()->retrieveProxy(HSocketProxy::NAME));
    // The position is the number of bytes written so far, so the unused rest of the buffer stays
    // behind. Without a socket proxy the message is dropped silently.
    if (socket) socket->SendData(message.getBuffer(), message.getPosition());
}

int u16At(const char* record, int at) {
    // Low byte first: the bytes 0x2C 0x01 give 300. The casts keep a byte above 127 from turning
    // negative and spoiling the sum.
    return static_cast<unsigned char>(record[at]) | (static_cast<unsigned char>(record[at + 1]) << 8);
}

}  // namespace

void HChatCommand::execute(mvc::Notification* notification) {
    if (!notification) return;
    const std::string& name = notification->getName();
    if (name == "RECV_CHAT") {
        // The body is an untyped pointer and the cast checks nothing, so whoever posts the
        // notification must send exactly this type.
        recvChat(static_cast<ByteArray*>(notification->getBody()));
    } else if (name == "SEND_CHAT") {
        if (auto* line = static_cast<SendChatVO*>(notification->getBody())) sendChat(*line);
    }
}

HChatProxy* HChatCommand::getChatProxy() {
    return HChatProxy::current();
}

// ---- Receiving ---------------------------------------------------------------------

void HChatCommand::recvChat(ByteArray* buffer) {
    if (!buffer) return;
    const char* record = buffer->getBuffer() + buffer->getPosition();
    const int length = buffer->leftLength();
    if (!buffer->getBuffer() || length < 1) {
        eng::log("HChatCommand: empty chat message dropped");
        return;
    }
    switch (static_cast<unsigned char>(record[0])) {
        case 0:
            recvSystem(record, length);
            break;
        case 6:
            recvAnnounce(record, length);
            break;
        default:
            recvCommon(record, length);
            break;
    }
}

void HChatCommand::recvCommon(const char* record, int length) {
    ChatMessageVO* line = ChatMessageVO::fromRecord(record, length);
    if (!line) return;
    // Holds a reference until the function returns, so a receiver that lets go of the line cannot
    // destroy it in the middle of the delivery.
    eng::ScopedRetain keep(line);
    sendNotification("ADD_CHAT", line);
}

void HChatCommand::recvSystem(const char* record, int length) {
    ChatMessageVO* line = ChatMessageVO::fromRecord(record, length);
    if (!line) return;
    eng::ScopedRetain keep(line);
    if (line->getSystemKind() == ChatMessageVO::kHonourKind) {
        sendNotification("FLOAT_MESSAGE", eng::String::create(line->getText()));
        sendNotification("Update_Honor_Count");
        return;
    }
    sendNotification("ADD_CHAT", line);
}

void HChatCommand::recvAnnounce(const char* record, int length) {
    constexpr int at = ChatMessageVO::kAnnounceAt;
    if (length <= at) {
        eng::log("HChatCommand: announcement message of %d bytes has no kind; dropped", length);
        return;
    }
    const int kind = static_cast<unsigned char>(record[at]);
    if (kind == 0 || kind > kLastAnnounceKind) return;
    // The body starts at the kind byte, so the bytes before it do not count towards what is held.
    const int held = length - at;
    int bodyLength = held;
    // Kinds 10 and 14 take all the held bytes and their length field is not looked at. For the
    // others a declared 43 is refused and 44 goes on; 120 declared with 100 held is read as 100,
    // which keeps the reader inside the message.
    if (kind != 10 && kind != 14) {
        const int declared = u16At(record, 41);
        if (declared <= kBackAnnounceMinimum) return;
        if (declared > held)
            eng::log("HChatCommand: announcement of kind %d declares %d bytes, %d came; read within them",
                     kind, declared, held);
        bodyLength = std::min(declared, held);
    }
    HAnnounceInfo* info = HAnnounceInfo::createInfoFromStruct(record + at, bodyLength);
    eng::ScopedRetain keep(info);
    sendNotification("SHOW_ANNOUNCEMENT", info);
}

// ---- Sending -----------------------------------------------------------------------

void HChatCommand::sendChat(const SendChatVO& line) {
    if (line.channel == 1)
        sendPrivateChat(line);
    else
        sendCommonChat(line);
}

void HChatCommand::sendCommonChat(const SendChatVO& line) {
    const std::string text = outgoing(line.text);
    std::vector<char> bytes(kMessageBytes, '\0');
    // Writes straight into the vector's memory, so the vector must be declared first and must not
    // be resized while the message is in use.
    ByteArray message(bytes.data(), kMessageBytes, false);
    message.writeShort(kChatMain);
    message.writeByte(static_cast<unsigned char>(line.channel));
    writeSender(message);
    // The length counts the closing zero: "hello" goes out as 6, five bytes and a 0. The cut above
    // keeps it at 257 or less, well within a short.
    message.writeShort(static_cast<short>(text.size() + 1));
    message.writeBuffer(text.data(), static_cast<int>(text.size()));
    message.writeByte(0);
    hand(message);
}

void HChatCommand::sendPrivateChat(const SendChatVO& line) {
    const std::string text = outgoing(line.text);
    std::vector<char> bytes(kMessageBytes, '\0');
    ByteArray message(bytes.data(), kMessageBytes, false);
    message.writeShort(kChatMain);
    message.writeByte(1);
    writeSender(message);
    // A null receiver goes out as an empty name; constructing a string from a null pointer would
    // be undefined.
    message.writeString(outgoing(line.target ? line.target : "", kNameBytes), kNameBytes);
    message.writeInt(line.value);
    message.writeShort(line.first);
    message.writeShort(line.second);
    message.writeShort(static_cast<short>(text.size() + 1));
    message.writeBuffer(text.data(), static_cast<int>(text.size()));
    message.writeByte(0);
    hand(message);
}
