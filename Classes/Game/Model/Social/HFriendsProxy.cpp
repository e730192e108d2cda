#include "Game/Model/Social/HFriendsProxy.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

const char* const HFriendsProxy::NAME = "HFriendsProxy";

HFriendsProxy::HFriendsProxy() : mvc::Proxy(NAME) {
    setFriends(eng::Dictionary::create());
}

HFriendsProxy::~HFriendsProxy() {
    eng::safeRelease(friends_);
    eng::safeRelease(tel_);
    eng::safeRelease(mail_);
    eng::safeRelease(idCard_);
    eng::safeRelease(idName_);
}

void HFriendsProxy::setFriends(eng::Dictionary* friends) {
    eng::safeAssign(friends_, friends);
}
void HFriendsProxy::setTel(eng::String* tel) {
    eng::safeAssign(tel_, tel);
}
void HFriendsProxy::setMail(eng::String* mail) {
    eng::safeAssign(mail_, mail);
}
void HFriendsProxy::setIDCard(eng::String* idCard) {
    eng::safeAssign(idCard_, idCard);
}
void HFriendsProxy::setIDName(eng::String* idName) {
    eng::safeAssign(idName_, idName);
}
