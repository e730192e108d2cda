/*
 * These tests check how the friends proxy files friends by group and how a suggestion notice
 * becomes a friend record. The filing test runs a series of changes on one proxy and compares a
 * text picture of all groups after each. The autorelease pool is drained between the changes, so
 * the proxy has to keep its friends alive by itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Game/Model/Social/HFriendVo.h"
#include "Game/Model/Social/HFriendsProxy.h"
#include "Game/Model/Social/NoticeBoxVO.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "game/Command/Social/FriendFixture.h"

namespace {

using friendtest::filedText;
using friendtest::friendOf;

class GameFriendsProxy : public ::testing::Test {
protected:
    // Runs before proxy_ is destroyed, because fixture members outlive TearDown.
    void TearDown() override { eng::AutoreleasePool::getInstance()->drain(); }
    HFriendsProxy proxy_;
};

// One change and the filing expected after it, written as "group:[ids]" with the ids in list
// order.
struct FilingCase {
    const char* what;
    std::function<void(HFriendsProxy&)> change;
    const char* filed;
};

TEST_F(GameFriendsProxy, EachFriendIsFiledUnderItsOwnGroupOnly) {
    proxy_.addFriend(friendOf(11, "Ann", 1));
    proxy_.addFriend(friendOf(12, "Bo", 1));
    proxy_.addFriend(friendOf(13, "Cy", 3));
    proxy_.addFriend(friendOf(14, "Dee", 1));
    // The steps are cumulative: each starts from what the one before left, so moving or dropping a
    // row changes the expected text of those after it. A moved friend goes to the end of its new
    // group, which is why 13 follows 14.
    const std::vector<FilingCase> cases = {
        {"as they arrived", [](HFriendsProxy&) {}, "1:[11 12 14] 3:[13]"},
        {"moved to a new group", [](HFriendsProxy& p) { p.changeGroupOf(p.findFriendVoOfID(12), 7); },
         "1:[11 14] 3:[13] 7:[12]"},
        {"moved to its own group keeps its place", [](HFriendsProxy& p) { p.changeGroupOf(p.findFriendVoOfID(11), 1); },
         "1:[11 14] 3:[13] 7:[12]"},
        {"the last of a group moved away", [](HFriendsProxy& p) { p.changeGroupOf(p.findFriendVoOfID(13), 1); },
         "1:[11 14 13] 7:[12]"},
        {"a friend not filed yet", [](HFriendsProxy& p) { p.changeGroupOf(friendOf(15, "Eve", 2), 3); },
         "1:[11 14 13] 3:[15] 7:[12]"},
        {"removed", [](HFriendsProxy& p) { p.removeFriendOfID(14); }, "1:[11 13] 3:[15] 7:[12]"},
        {"the last of a group removed", [](HFriendsProxy& p) { p.removeFriendOfID(12); }, "1:[11 13] 3:[15]"},
        {"a stranger removed", [](HFriendsProxy& p) { p.removeFriendOfID(99); }, "1:[11 13] 3:[15]"},
        {"null ignored", [](HFriendsProxy& p) {
             p.addFriend(nullptr);
             p.changeGroupOf(nullptr, 1);
         },
         "1:[11 13] 3:[15]"},
    };
    for (const FilingCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(proxy_);
        // Frees whatever only the pool still holds. A friend released while changing groups
        // without being retained again would be gone before filedText reads it.
        eng::AutoreleasePool::getInstance()->drain();
        EXPECT_EQ(filedText(&proxy_), c.filed);
    }
    // The lookup by name follows the changes too: 13 is still found after its move, while 14 was
    // removed.
    EXPECT_EQ(13, proxy_.findFriendVoOfName("Cy")->getID());
    EXPECT_EQ(nullptr, proxy_.findFriendVoOfName("Dee"));
    // A group that lost its last friend is gone, so callers get null and not an empty array.
    EXPECT_EQ(nullptr, proxy_.getFriendVosOfGroup(7));
    ASSERT_NE(nullptr, proxy_.getFriendVosOfGroup(3));
    EXPECT_EQ(1u, proxy_.getFriendVosOfGroup(3)->count());
    proxy_.setFriends(nullptr);
    EXPECT_EQ(filedText(&proxy_), "");
}

// The notice supplies id, name, level, sex and vip. The rest gets fixed starting values, with -1
// for the group and both unread fields, so the record belongs to no group until it is filed.
TEST_F(GameFriendsProxy, ASuggestedPlayerBecomesAnOnlineFriendOfNoGroup) {
    NoticeBoxVO* notice = NoticeBoxVO::create(NoticeBoxVO::kFriendSuggestion, "Fay");
    notice->setActorID(31);
    notice->setLevel(5);
    notice->setSex(1);
    notice->setVip(2);
    HFriendVo* vo = HFriendVo::cloneFromNoticeBoxVo(notice);
    ASSERT_NE(nullptr, vo);
    EXPECT_EQ(31, vo->getID());
    EXPECT_EQ("Fay", vo->getSzName()->str());
    EXPECT_EQ(5, vo->getLevel());
    EXPECT_EQ(1, vo->getSex());
    EXPECT_EQ(2, vo->getVip());
    EXPECT_EQ(-1, vo->getGroup());
    EXPECT_EQ(-1, vo->getFirstUnread());
    EXPECT_EQ(-1, vo->getSecondUnread());
    EXPECT_TRUE(vo->isOnline());
    EXPECT_FALSE(vo->canAssit());
    EXPECT_EQ(nullptr, vo->getlastLoadingTime());
    EXPECT_EQ(nullptr, HFriendVo::cloneFromNoticeBoxVo(nullptr));
}

}  // namespace
