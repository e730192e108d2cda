#pragma once

#include "facade/Proxy.h"

namespace eng {
class Dictionary;
class String;
}  // namespace eng

// The friend list and the player's contact details. Setters retain the new value and release the old.
class HFriendsProxy : public mvc::Proxy {
public:
    static const char* const NAME;

    HFriendsProxy();
    ~HFriendsProxy() override;

    // A new empty dictionary at construction.
    eng::Dictionary* getFriends() const { return friends_; }
    void setFriends(eng::Dictionary* friends);
    // None at construction.
    eng::String* getTel() const { return tel_; }
    void setTel(eng::String* tel);
    eng::String* getMail() const { return mail_; }
    void setMail(eng::String* mail);
    eng::String* getIDCard() const { return idCard_; }
    void setIDCard(eng::String* idCard);
    eng::String* getIDName() const { return idName_; }
    void setIDName(eng::String* idName);

private:
    eng::Dictionary* friends_ = nullptr;
    eng::String* tel_ = nullptr;
    eng::String* mail_ = nullptr;
    eng::String* idCard_ = nullptr;
    eng::String* idName_ = nullptr;
};
