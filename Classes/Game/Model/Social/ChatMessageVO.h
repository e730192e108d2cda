#pragma once

#include <string>

#include "engine/base/Ref.h"

class ByteArray;

// One chat message of main id 3 as it arrived, read with its real length: every fixed offset and every
// length field is checked against the bytes that came, and a text without its zero is bounded by them.
// The body of "ADD_CHAT". Names and texts are UTF-8 (converted from EUC-JP when they were not UTF-8).
class ChatMessageVO : public eng::Ref {
public:
    // Record layouts, offsets from the channel byte.
    static constexpr int kNameAt = 5;
    static constexpr int kNameBytes = 32;
    static constexpr int kCommonHeader = 43;   // text length at 41, text at 43
    static constexpr int kPrivateHeader = 83;  // receiver at 41, text length at 81, text at 83
    static constexpr int kSystemHeader = 44;   // kind at 41, text length at 42, text at 44
    static constexpr int kAnnounceAt = 43;     // body length at 41, kind at 43
    static constexpr int kHonourKind = 13;

    // Null, with a log line, when the record is too short for its channel's header.
    static ChatMessageVO* fromRecord(const char* record, int length);

    int getChannel() const { return channel_; }
    int getSenderId() const { return senderId_; }
    // Empty for system lines.
    const std::string& getSenderName() const { return senderName_; }
    int getProp53() const { return prop53_; }
    int getProp54() const { return prop54_; }
    // Channel 1 only.
    const std::string& getReceiverName() const { return receiverName_; }
    // System lines only: 13 gives a toast and an honour refresh.
    int getSystemKind() const { return systemKind_; }
    // The text the player typed (or the server's system text), cut at a whole character.
    const std::string& getText() const { return text_; }

    // A text field: `declared` bytes at `at` (at most what the record holds), up to its first zero, cut
    // at a whole UTF-8 character when the record ends inside one, then made UTF-8.
    static std::string boundedText(const char* record, int length, int at, int declared);
    // A zero-padded name field of `width` bytes at `at` (what fits of it), made UTF-8.
    static std::string nameField(const char* record, int length, int at, int width);

private:
    ChatMessageVO() = default;

    int channel_ = 0;
    int senderId_ = 0;
    std::string senderName_;
    int prop53_ = 0;
    int prop54_ = 0;
    std::string receiverName_;
    int systemKind_ = 0;
    std::string text_;
};
