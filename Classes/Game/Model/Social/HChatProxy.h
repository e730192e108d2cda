#pragma once

#include <string>

#include "engine/base/Color.h"
#include "facade/Proxy.h"

namespace eng {
class Array;
class Dictionary;
class Ref;
class String;
}  // namespace eng

// The chat channels; the number is the first byte of every chat message.
enum CHATCHANNEL {
    CHAT_SYSTEM = 0,
    CHAT_PRIVATE = 1,
    CHAT_CHANNEL2 = 2,
    CHAT_SPEAKER = 3,
    CHAT_CURRENT = 4,
    CHAT_GUILD = 5,
    CHAT_ANNOUNCE = 6,
    CHAT_CHANNEL7 = 7,
};

// One character's chat: the lines of the chat window (at most 50, oldest dropped), the channel names and
// colours, and the time of the last line let through the send limit. Registered afresh for every
// character; clear() empties it on log-out.
class HChatProxy : public mvc::Proxy {
public:
    static const char* const NAME;
    static constexpr int kMaxLines = 50;
    static constexpr int kChannels = 8;
    // Seconds between two lines the player may send.
    static constexpr double kSendInterval = 4.0;
    // String-resource texts of the send warnings.
    static constexpr int kWarnTooLong = 30426;
    static constexpr int kWarnWhisperForm = 30427;
    static constexpr int kWarnWhisperSelf = 30428;
    static constexpr int kWarnTooFast = 30429;
    static constexpr int kWarnEmpty = 30430;

    HChatProxy();
    ~HChatProxy() override;

    // The registered one, or null.
    static HChatProxy* current();

    eng::Dictionary* getDictionary() const;
    // A new empty array at construction; retaining setter.
    virtual eng::Array* getchatList() const { return chatList_; }
    virtual void setchatList(eng::Array* list);
    // None until a channel name is first asked for; retaining setter.
    virtual eng::Array* getChannelString() const { return channelString_; }
    virtual void setChannelString(eng::Array* channels);

    // Appends a line (null ignored); past 50 lines the oldest goes.
    void addChat(eng::Ref* line);
    // The channel's name from the string resources ("Tip" for a missing text); null above 7.
    eng::String* getCHANNEL_STRING(int channel);
    // White above 6.
    static eng::Color3B getCHANNEL_COLOR(int channel);

    // The send limit: true for the first line and for one at least 4 s after the last line let through,
    // whose time it then records; false otherwise.
    bool allowSend();
    bool allowSend(double nowSeconds);

    // A whisper as typed: "<TellLabel>[<target>]:<message>". Finds "<TellLabel>[", takes the message
    // after the first ":" that follows it and the target between them (without the character before the
    // ":", the "]"). 0 when it holds, else the warning: kWarnWhisperForm without the prefix or the ":" or
    // with no room for a target, kWarnWhisperSelf for the hero's own name.
    static int splitWhisper(const std::string& input, const std::string& tellLabel,
                            const std::string& heroName, std::string* target, std::string* message);

    // Forgets the lines and the send time (log-out).
    void clear();
    // clear() on the registered proxy, if any.
    static void clearCurrent();

private:
    eng::Array* chatList_ = nullptr;
    eng::Array* channelString_ = nullptr;
    double lastSend_ = 0.0;
    bool sent_ = false;
};
