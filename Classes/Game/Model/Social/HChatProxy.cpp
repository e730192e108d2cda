#include "Game/Model/Social/HChatProxy.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

const char* const HChatProxy::NAME = "HChatProxy";

HChatProxy::HChatProxy() : mvc::Proxy(NAME) {
    eng::Dictionary* data = eng::Dictionary::create();
    data->retain();
    setData(data);
    setchatList(eng::Array::create());
}

HChatProxy::~HChatProxy() {
    if (eng::Dictionary* data = getDictionary()) data->release();
    eng::safeRelease(chatList_);
    eng::safeRelease(channelString_);
}

eng::Dictionary* HChatProxy::getDictionary() const {
    return static_cast<eng::Dictionary*>(getData());
}

void HChatProxy::setchatList(eng::Array* list) {
    eng::safeAssign(chatList_, list);
}

void HChatProxy::setChannelString(eng::Array* channels) {
    eng::safeAssign(channelString_, channels);
}
