#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Command/Social/HFriendCommand.h"
#include "game/Command/Social/SocialFixture.h"
#include "support/FixtureGameServer.h"
#include "support/MessageBuilder.h"

class HFriendVo;
class HFriendsProxy;

namespace friendtest {

using testsupport::FixtureGameServer;
using testsupport::MessageBuilder;
using socialtest::Lines;

// The hero who logs in: actor database id 7, named "Kai".
constexpr int kHeroId = 7;
extern const char* const kHeroName;

// The static texts the friend messages use: "t<id>" for each ("t30508").
std::string resText(int id);

// A friend reply (main id 8) beginning with its operation.
inline MessageBuilder reply(uint16_t operation) { return MessageBuilder::message(8, operation); }
// A friend request as the client builds it: 8, the operation, 200, the hero's id.
inline MessageBuilder request(uint16_t operation) { return MessageBuilder::message(8, operation).u16(200).i32(kHeroId); }

// A log-in at a loopback fixture server with the friend command bound as at start-up: the socket proxy,
// the thing table and its context command (the hero arrives from the server), the friends proxy, and a
// record of what the friend messages tell the screens, one line each:
//   "<type>:<body>" for "FRIEND_SC_EVENT" with a type (a friend "id name g<group> ..."),
//   "toast:<text>", "notice:<type> <name>" for "ADD_NOTICE_MESSAGE", "activity:<text>".
class FriendFixture : public socialtest::SocialFixture {
protected:
    void SetUp() override;

    // Plays the log-in and the hero's arrival, then `script`, and waits until the hero arrived.
    void logIn(const std::function<void(FixtureGameServer&)>& script = nullptr);
    // A script step: after the client's next request, which must be `trigger` (a marker request when
    // none is given), the server sends `replies`, then the turn's end (reply 44 with result 200, which
    // tells the screens "10").
    static void turn(FixtureGameServer& server, const std::vector<MessageBuilder>& replies,
                     const MessageBuilder* trigger = nullptr);
    // Releases the next turn and waits for its end; the lines the turn's replies gave.
    Lines play();

    void send(const std::string& name, eng::Ref* body, const std::string& type);
    HFriendsProxy* friends() const;
    // The friends filed, by group in ascending order: "1:[11 13] 3:[12]".
    std::string filed() const;

    HFriendCommand friendCommand_;
    class Recorder;
    int turnsPlayed_ = 0;
};

// The friends the proxy files, by group in ascending order: "1:[11 13] 3:[12]"; a friend filed under
// another group than its own shows it: "3:[12(g7)]".
std::string filedText(const HFriendsProxy* proxy);

// A friend of `id`, `name` and `group`, the rest as made.
HFriendVo* friendOf(int id, const std::string& name, int group);

// The server's record of a friend in a friend list (reply 2).
struct ListEntry {
    int id;
    std::string name;  // UTF-8; sent as EUC-JP
    int group;
    uint16_t online;
    uint8_t assist;
    uint8_t assistValid;
    uint8_t firstUnread;
    int combat;
    uint8_t level;
    uint8_t secondUnread;
    uint16_t vip;
    uint8_t sex;
    std::string lastLogin;
};
MessageBuilder& operator<<(MessageBuilder& message, const ListEntry& entry);
// The head of a friend list: result, two values, phone, mail, identity-card number, count.
MessageBuilder friendList(uint16_t result, const std::string& phone, const std::string& mail,
                          const std::string& card, int32_t count);

}  // namespace friendtest
