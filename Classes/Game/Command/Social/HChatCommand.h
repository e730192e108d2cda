#pragma once

#include <string>

#include "facade/SimpleCommand.h"

class ByteArray;
class HChatProxy;

// The body of "SEND_CHAT": a line as typed (UTF-8), its channel, and for channel 1 the receiver.
struct SendChatVO {
    std::string text;
    int channel = 0;
    const char* target = nullptr;
    int value = 0;
    short first = 0;
    short second = 0;
};

// Chat, main id 3 both ways. "SEND_CHAT" (body SendChatVO) sends a line; "RECV_CHAT" (body the ByteArray
// from the channel byte on, with the message's real length) sorts a message by its channel byte:
// - 0, system: kind 13 toasts the text ("FLOAT_MESSAGE") and sends "Update_Honor_Count"; any other kind
//   is a line ("ADD_CHAT");
// - 6, announcement: kinds 1 to 14 become "SHOW_ANNOUNCEMENT" (body HAnnounceInfo, null when it could
//   not be built);
// - any other: "ADD_CHAT".
// "ADD_CHAT" carries a ChatMessageVO, valid while the notification is delivered. Records too short for
// their fields are dropped with a log line.
class HChatCommand : public mvc::SimpleCommand {
public:
    void execute(mvc::Notification* notification) override;

    void recvChat(ByteArray* buffer);
    void sendChat(const SendChatVO& line);
    // 3, channel, hero's actor id, name[32], properties 53 and 54, length + 1, text, 0.
    void sendCommonChat(const SendChatVO& line);
    // 3, 1, hero's actor id, name[32], properties 53 and 54, receiver[32], the body's three values,
    // length + 1, text, 0.
    void sendPrivateChat(const SendChatVO& line);
    static HChatProxy* getChatProxy();

    // Longest text a line carries, in bytes (a longer one is cut at a whole character).
    static constexpr int kMaxTextBytes = 256;

private:
    void recvCommon(const char* record, int length);
    void recvSystem(const char* record, int length);
    void recvAnnounce(const char* record, int length);
};
