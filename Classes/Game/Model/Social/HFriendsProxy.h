#pragma once

#include <string>

#include "facade/Proxy.h"

class HFriendVo;

namespace eng {
class Array;
class Dictionary;
class String;
}  // namespace eng

// The friend list and the player's bound account data. The friends are filed by group: the dictionary's
// key is the group number in decimal, its value an array of HFriendVo in arrival order; a friend is in
// the array of its own group and in no other. Setters retain the new value and release the old.
class HFriendsProxy : public mvc::Proxy {
public:
    static const char* const NAME;

    HFriendsProxy();
    ~HFriendsProxy() override;

    // A new empty dictionary at construction; a null one set is taken as empty.
    virtual eng::Dictionary* getFriends() const { return friends_; }
    virtual void setFriends(eng::Dictionary* friends);
    // None at construction.
    virtual eng::String* getTel() const { return tel_; }
    virtual void setTel(eng::String* tel);
    virtual eng::String* getMail() const { return mail_; }
    virtual void setMail(eng::String* mail);
    virtual eng::String* getIDCard() const { return idCard_; }
    virtual void setIDCard(eng::String* idCard);
    virtual eng::String* getIDName() const { return idName_; }
    virtual void setIDName(eng::String* idName);

    // The group number as decimal text, the key of its array.
    static std::string groupKey(int group);
    // Appends the friend to the array of its group, creating the array when missing. Null is ignored.
    void addFriend(HFriendVo* vo);
    // The first friend with the id, or whose name equals `name`, in any group; null when none.
    HFriendVo* findFriendVoOfID(int id) const;
    HFriendVo* findFriendVoOfName(const std::string& name) const;
    // The same search in a dictionary filed as the proxy's.
    static HFriendVo* findFriendOfID(const eng::Dictionary* friends, int id);
    // Removes the friend with the id from the array it is filed in; a group left empty goes.
    void removeFriendOfID(int id);
    // Sets the friend's group and files it at the end of that group's array, out of the one it was in.
    // A friend already filed under the group keeps its place.
    void changeGroupOf(HFriendVo* vo, int group);
    // The array of the group, or null.
    eng::Array* getFriendVosOfGroup(int group) const;

private:
    eng::Dictionary* friends_ = nullptr;
    eng::String* tel_ = nullptr;
    eng::String* mail_ = nullptr;
    eng::String* idCard_ = nullptr;
    eng::String* idName_ = nullptr;
};
