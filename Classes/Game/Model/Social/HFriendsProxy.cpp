/*
 * Files friends in one array per group and keeps the account strings beside them. Lookups by id or
 * name share one search that walks the groups until a match. Adding takes the key from the
 * friend's own group number, so that number and the array holding the friend must change together,
 * which changeGroupOf() does. Removing or moving the last friend of a group also drops the group's
 * key.
 */
#include "Game/Model/Social/HFriendsProxy.h"

#include "Game/Model/Social/HFriendVo.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

const char* const HFriendsProxy::NAME = "HFriendsProxy";

namespace {

// Every friend of every group, in the dictionary's order, until `visit` says stop.
template <typename Visit>
HFriendVo* findFriend(const eng::Dictionary* friends, Visit visit) {
    // findFriendOfID() accepts a dictionary from outside, which may be null; the proxy's own never
    // is.
    if (!friends) return nullptr;
    for (const std::string& key : friends->allKeys()) {
        auto* group = dynamic_cast<eng::Array*>(friends->objectForKey(key));
        if (!group) continue;
        for (eng::Ref* object : *group) {
            auto* vo = dynamic_cast<HFriendVo*>(object);
            if (vo && visit(vo)) return vo;
        }
    }
    return nullptr;
}

}  // namespace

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
    // Null becomes an empty dictionary, so the other methods can use friends_ without a check.
    eng::safeAssign(friends_, friends ? friends : eng::Dictionary::create());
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

std::string HFriendsProxy::groupKey(int group) { return std::to_string(group); }

void HFriendsProxy::addFriend(HFriendVo* vo) {
    if (!vo) return;
    const std::string key = groupKey(vo->getGroup());
    auto* group = dynamic_cast<eng::Array*>(friends_->objectForKey(key));
    if (!group) {
        group = eng::Array::create();
        friends_->setObject(group, key);
    }
    group->addObject(vo);
}

HFriendVo* HFriendsProxy::findFriendVoOfID(int id) const { return findFriendOfID(friends_, id); }

HFriendVo* HFriendsProxy::findFriendOfID(const eng::Dictionary* friends, int id) {
    return findFriend(friends, [id](HFriendVo* vo) { return vo->getID() == id; });
}

HFriendVo* HFriendsProxy::findFriendVoOfName(const std::string& name) const {
    // A friend whose name is not set matches no search, not even one for an empty name.
    return findFriend(friends_, [&name](HFriendVo* vo) { return vo->getSzName() && vo->getSzName()->str() == name; });
}

void HFriendsProxy::removeFriendOfID(int id) {
    for (const std::string& key : friends_->allKeys()) {
        auto* group = dynamic_cast<eng::Array*>(friends_->objectForKey(key));
        if (!group) continue;
        for (std::size_t i = 0; i < group->count(); ++i) {
            auto* vo = dynamic_cast<HFriendVo*>(group->objectAtIndex(i));
            if (!vo || vo->getID() != id) continue;
            group->removeObjectAtIndex(i);
            if (group->count() == 0) friends_->removeObjectForKey(key);
            // Ids are taken as unique, so the search ends at the first match and never goes on
            // with the shifted indexes.
            return;
        }
    }
}

void HFriendsProxy::changeGroupOf(HFriendVo* vo, int group) {
    if (!vo) return;
    eng::Array* filed = getFriendVosOfGroup(group);
    // Both tests are needed: a new friend may already carry the group number without being filed,
    // and must then still be added.
    if (vo->getGroup() == group && filed && filed->containsObject(vo)) return;
    // Kept alive while it is out of every array.
    vo->retain();
    // Every group is searched instead of the one the friend names, since its group number may have
    // been set without refiling it.
    for (const std::string& key : friends_->allKeys()) {
        auto* array = dynamic_cast<eng::Array*>(friends_->objectForKey(key));
        if (!array || !array->containsObject(vo)) continue;
        array->removeObject(vo);
        if (array->count() == 0) friends_->removeObjectForKey(key);
    }
    // Must come before addFriend(), which picks the array by this number. Moving the only friend
    // of group 1 to 3 drops key "1" and files it under "3".
    vo->setGroup(group);
    addFriend(vo);
    vo->release();
}

eng::Array* HFriendsProxy::getFriendVosOfGroup(int group) const {
    return dynamic_cast<eng::Array*>(friends_->objectForKey(groupKey(group)));
}
