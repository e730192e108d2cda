/*
 * Sets up a game world with the friend command bound and turns what happens in it into text that
 * tests can compare. The recorder listens to the facade and writes one line for each message to
 * the screens, while filedText() prints the friends the proxy holds. On the server side, turn()
 * scripts replies that wait for a request and close with a known reply; on the client side, play()
 * sends that request and collects lines until the closing one. SetUp() has to run before logIn(),
 * and logIn() before a turn is played.
 */
#include "game/Command/Social/FriendFixture.h"

#include <map>

#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Social/HFriendVo.h"
#include "Game/Model/Social/HFriendsProxy.h"
#include "Game/Model/Social/NoticeBoxVO.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Mediator.h"
#include "facade/Notification.h"
#include "support/SentRequests.h"

namespace friendtest {

const char* const kHeroName = "Kai";

namespace {

// Kept different from kHeroId, the database id that the requests carry, so that mixing up the two
// ids shows in the bytes.
constexpr uint32_t kHeroUid = 0x80000010u;
// The texts written into the test database. A test that expects a further resText() toast needs
// its id added here.
const int kTextIds[] = {30002, 30003, 30004, 30005, 30006, 30508, 30509, 30510, 30511, 30512, 30513, 30515};

// Makes one row per text, such as ('30508', 't30508', '{0,0}'). Row 40034 is a template that names
// its argument twice, so reason text t30004 has to come out as "suggested: t30004 (t30004)".
std::string rows() {
    std::string sql;
    for (int id : kTextIds)
        sql += "INSERT INTO StringRes VALUES ('" + std::to_string(id) + "', '" + resText(id) + "', '{0,0}');";
    // Every "%1" takes the reason.
    sql += "INSERT INTO StringRes VALUES ('40034', 'suggested: %1 (%1)', '{0,0}');";
    return sql;
}

// A missing text becomes visible as "<null>" in the compared line and does not crash the test.
std::string str(const eng::String* text) { return text ? text->str() : "<null>"; }

// Prints the fields in a fixed order, for example "12 Bo g1 on1 as1 lv10 vip1 sex0 cb60 u0,0",
// where u holds the first and second unread values. Expected lines in the tests spell out this
// format, so a change here has to be made there too.
std::string friendLine(const HFriendVo* vo) {
    std::string line = std::to_string(vo->getID()) + " " + str(vo->getSzName()) + " g" + std::to_string(vo->getGroup()) +
                       " on" + std::to_string(vo->getOnlineState()) + " as" + std::to_string(vo->getAssist()) +
                       " lv" + std::to_string(vo->getLevel()) + " vip" + std::to_string(vo->getVip()) + " sex" +
                       std::to_string(vo->getSex()) + " cb" + std::to_string(vo->getCombat()) + " u" +
                       std::to_string(vo->getFirstUnread()) + "," + std::to_string(vo->getSecondUnread());
    if (vo->getlastLoadingTime() && vo->getlastLoadingTime()->length()) line += " @" + vo->getlastLoadingTime()->str();
    return line;
}

// Joins name, text and parameter with bars and adds the numbers after them. A parameter that is
// null or not a string is printed as "<null>".
std::string noticeLine(const NoticeBoxVO* notice) {
    auto* param = dynamic_cast<eng::String*>(notice->getParam());
    return notice->getName() + "|" + notice->getText() + "|" + str(param) + " t" + std::to_string(notice->getType()) +
           " id" + std::to_string(notice->getActorID()) + " lv" + std::to_string(notice->getLevel()) + " vip" +
           std::to_string(notice->getVip()) + " sex" + std::to_string(notice->getSex());
}

}  // namespace

// Used both for the database rows and for the expected lines, so the two cannot drift apart.
std::string resText(int id) { return "t" + std::to_string(id); }

// Writes one line per notification, in the order of arrival. It listens to "FRIEND_SC_EVENT" but
// not to "FRIEND_CS_EVENT", so the requests a test sends do not appear among the lines.
class FriendFixture::Recorder : public socialtest::LineRecorder {
public:
    Recorder() : socialtest::LineRecorder("FriendRecorder") {}
    std::vector<std::string> listNotificationInterests() override {
        return {"FRIEND_SC_EVENT", "FLOAT_MESSAGE", "ADD_NOTICE_MESSAGE", "HTimedActivityUpdate_E"};
    }
    void handleNotification(mvc::Notification* note) override {
        const std::string& name = note->getName();
        const std::string& type = note->getType();
        // For the three other names the notification's name fixes the kind of body, so a static
        // cast is enough. A friend message can carry several kinds, which are told apart below
        // with dynamic casts.
        auto* body = static_cast<eng::Ref*>(note->getBody());
        if (name == "FLOAT_MESSAGE") {
            lines.push_back("toast:" + str(static_cast<eng::String*>(body)));
        } else if (name == "ADD_NOTICE_MESSAGE") {
            auto* notice = static_cast<NoticeBoxVO*>(body);
            lines.push_back("notice:" + std::to_string(notice->getType()) + " " + notice->getName());
        } else if (name == "HTimedActivityUpdate_E") {
            lines.push_back("activity:" + str(static_cast<eng::String*>(body)));
        } else if (!type.empty()) {
            // A server message (no type) is the command's to read.
            std::string line = type;
            if (auto* vo = dynamic_cast<HFriendVo*>(body)) {
                line += ":" + friendLine(vo);
            } else if (auto* text = dynamic_cast<eng::String*>(body)) {
                line += ":" + text->str();
            } else if (auto* notices = dynamic_cast<eng::Array*>(body)) {
                line += ":";
                // Entries follow each other without a separator, as in "[...][...]"; an empty
                // array leaves just the type and the colon.
                for (eng::Ref* object : *notices) line += "[" + noticeLine(static_cast<NoticeBoxVO*>(object)) + "]";
            } else if (body) {
                // A body of a kind not handled above still leaves a mark, so it cannot pass for a
                // message without a body, which is written as the bare type.
                line += ":<?>";
            }
            lines.push_back(line);
        }
    }
};

// One command object serves both directions: server messages and the requests of the screens reach
// the same friendCommand_.
void FriendFixture::SetUp() {
    EngineFixture::SetUp();
    setUpWorld(rows(), new HFriendsProxy());
    mvc::Facade* facade = mvc::Facade::getInstance();
    facade->registerCommand("FRIEND_SC_EVENT", &friendCommand_);
    facade->registerCommand("FRIEND_CS_EVENT", &friendCommand_);
    listen(new Recorder());
}

void FriendFixture::logIn(const std::function<void(FixtureGameServer&)>& script) {
    logInAs(kHeroName, kHeroId, kHeroUid, socialtest::heroRecord(kHeroId, kHeroName), script);
    // A fatal failure inside logInAs() returns from that function alone, so it has to be asked for
    // here before the hero is used.
    if (HasFatalFailure()) return;
    ASSERT_EQ(kHeroId, Hero::getInstance()->getActorDBID());
    ASSERT_EQ(kHeroName, str(Hero::getInstance()->getName()));
    // The handshake's messages are not the test's.
    seen_ = server_->frameCount();
    // Throws away the lines of the log-in, so that the first lines a test reads are its own.
    take();
}

// Queues one step of the server's script. With an empty list of replies the step still sends its
// end, so play() returns and gives no lines.
void FriendFixture::turn(FixtureGameServer& server, const std::vector<MessageBuilder>& replies,
                         const MessageBuilder* trigger) {
    std::vector<std::string> frames;
    for (const MessageBuilder& message : replies) frames.push_back(message.bytes());
    // Has to stay last: the line "10" it causes tells the waiting test that the replies before it
    // have been handled.
    frames.push_back(reply(44).u16(200).i32(0).bytes());
    server.expectFrame(trigger ? trigger->bytes() : testsupport::sent::marker()).sendFrames(frames);
}

// Suits turns that wait for a marker. A turn with its own trigger is released by the request the
// test makes, and is awaited with until("10").
Lines FriendFixture::play() {
    ++turnsPlayed_;
    testsupport::sent::sendMarker(proxy_);
    Lines lines = until("10");
    // The marker is the server's, not the test's.
    ++seen_;
    // The end line is removed only if it is there; otherwise the lines are returned as they came.
    if (!lines.empty() && lines.back() == "10") lines.pop_back();
    return lines;
}

void FriendFixture::send(const std::string& name, eng::Ref* body, const std::string& type) {
    mvc::Facade::getInstance()->sendNotification(name, body, type);
}

// Gives null if no friends proxy is registered under the name; the callers here use the result
// without a check.
HFriendsProxy* FriendFixture::friends() const {
    return dynamic_cast<HFriendsProxy*>(mvc::Facade::getInstance()->retrieveProxy(HFriendsProxy::NAME));
}

std::string FriendFixture::filed() const { return filedText(friends()); }

// The friend is not filed yet: the caller passes it to the proxy, which uses the group set here to
// choose where it goes.
HFriendVo* friendOf(int id, const std::string& name, int group) {
    HFriendVo* vo = HFriendVo::create();
    vo->setID(id);
    vo->setSzName(eng::String::create(name));
    vo->setGroup(group);
    return vo;
}

std::string filedText(const HFriendsProxy* proxy) {
    // Keyed by number, so that group 10 comes after group 2; the proxy's text keys would sort the
    // other way round.
    std::map<int, std::string> groups;
    for (const std::string& key : proxy->getFriends()->allKeys()) {
        std::string ids;
        auto* array = dynamic_cast<eng::Array*>(proxy->getFriends()->objectForKey(key));
        if (!array) continue;
        for (eng::Ref* object : *array) {
            auto* vo = static_cast<HFriendVo*>(object);
            ids += (ids.empty() ? "" : " ") + std::to_string(vo->getID());
            // A friend is filed under its own group.
            if (HFriendsProxy::groupKey(vo->getGroup()) != key) ids += "(g" + std::to_string(vo->getGroup()) + ")";
        }
        // A group that is still present but has no friends would be printed as "3:[]". Expected
        // texts without it therefore also show that an emptied group is gone.
        groups[std::stoi(key)] = key + ":[" + ids + "]";
    }
    std::string text;
    for (const auto& [group, line] : groups) text += (text.empty() ? "" : " ") + line;
    return text;
}

// Writes the record in the order the client reads it, 74 bytes in all. The name is converted to
// EUC-JP, while the last log-in is plain text whose 19 characters fit the field of 20. Returning
// the message lets several entries be chained.
MessageBuilder& operator<<(MessageBuilder& message, const ListEntry& entry) {
    return message.i32(entry.id)
        .eucText(entry.name, 32)
        .i32(entry.group)
        .u16(entry.online)
        .u8(entry.assist)
        .u8(entry.assistValid)
        .u8(entry.firstUnread)
        .i32(entry.combat)
        .u8(entry.level)
        .u8(entry.secondUnread)
        .u16(entry.vip)
        .u8(entry.sex)
        .text(entry.lastLogin, 20);
}

// The count is taken as given and not derived from the entries appended later, so a test can
// announce 3 friends and send 2.
MessageBuilder friendList(uint16_t result, const std::string& phone, const std::string& mail,
                          const std::string& card, int32_t count) {
    return reply(2).u16(result).i32(0).i32(0).text(phone, 20).text(mail, 50).text(card, 20).i32(count);
}

}  // namespace friendtest
