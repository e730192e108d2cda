#pragma once

#include "facade/Proxy.h"

namespace eng {
class Array;
class Dictionary;
}  // namespace eng

// The chat lines; its data object is a dictionary of its own (owned).
class HChatProxy : public mvc::Proxy {
public:
    static const char* const NAME;

    HChatProxy();
    ~HChatProxy() override;

    eng::Dictionary* getDictionary() const;
    // A new empty array at construction; retaining setter.
    eng::Array* getchatList() const { return chatList_; }
    void setchatList(eng::Array* list);
    // None at construction; retaining setter.
    eng::Array* getChannelString() const { return channelString_; }
    void setChannelString(eng::Array* channels);

private:
    eng::Array* chatList_ = nullptr;
    eng::Array* channelString_ = nullptr;
};
