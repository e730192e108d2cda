/*
 * Turns the friend screen's events into request packets, and the server's replies into changes of
 * the friends proxy, toasts and typed events. Both directions enter at execute: FRIEND_CS_EVENT
 * carries a number that picks a request, FRIEND_SC_EVENT without a number carries raw reply bytes.
 * Replies are read through one moving position, so a handler first checks the size, then reads the
 * fields in wire order, even those it has no use for. Results go out under FRIEND_SC_EVENT again,
 * with a nonzero type that keeps execute from parsing them as bytes. Friend data lives in the
 * proxy, which is looked up anew for each operation.
 */
#include "Game/Command/Social/HFriendCommand.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Text/HStringRes.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Shop/AbstractTimeActivity.h"
#include "Game/Model/Social/HChangeFriendVo.h"
#include "Game/Model/Social/HFriendVo.h"
#include "Game/Model/Social/HFriendsProxy.h"
#include "Game/Model/Social/NoticeBoxVO.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "Net/StrCode.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

constexpr unsigned short kFriendMain = 8;
constexpr short kRequestMark = 200;
// Compared with the result field of replies. It has the same value as kRequestMark, which is
// written into the head of requests, but the two are separate fields of the protocol and are not
// interchangeable.
constexpr unsigned short kSuccess = 200;
constexpr int kRequestBytes = 256;
constexpr int kAddRequestBytes = 512;

// Replies by operation.
enum Reply {
    kFriendList = 2,
    kFriendAdded = 6,
    kFriendDeleted = 8,
    kAccountData = 29,
    kFriendStatus = 33,
    kGroupChanged = 35,
    kFriendListNotice = 37,
    kEcho = 39,
    kPlayersToAdd = 41,
    kVerifyCode = 44,
    kInviteBound = 46,
    kFriendRequests = 47,
};

// Requests by operation.
enum Request {
    kDeleteFriend = 23,
    kBind = 28,
    kAskStatus = 32,
    kChangeGroup = 34,
    kAddFriend = 38,
    kAskPlayersToAdd = 42,
    kAskVerifyCode = 43,
    kAnswerRequest = 48,
};

// Fixed sizes of what follows the operation.
constexpr int kListHeadBytes = 2 + 4 + 4 + 20 + 50 + 20 + 4;
// Each term is one field, in the order readEntryHead and readListEntry read them, 74 bytes in all.
// A field added to the readers must be added here too, or bounded() lets the loop run past the end
// of the reply.
constexpr int kListEntryBytes = 4 + 32 + 4 + 2 + 1 + 1 + 1 + 4 + 1 + 1 + 2 + 1 + 20;
// Counts the whole reply after the operation, result included, while kAccountBytes and kGroupBytes
// count just what follows the six bytes of result and actor field. The handlers' second size
// checks differ for that reason.
constexpr int kAddedBytes = 2 + 4 + 4 + 4 + 1 + 1 + 32;
constexpr int kDeletedBytes = 2 + 4 + 4;
constexpr int kResultBytes = 2 + 4;
constexpr int kAccountBytes = 20 + 50 + 20 + 16;
constexpr int kAccountErrorBytes = 90;
constexpr int kStatusBytes = 2 + 4 + 4 + 32 + 4 + 2 + 1 + 1 + 1 + 4 + 1 + 1 + 2 + 1;
constexpr int kGroupBytes = 4 + 4;
constexpr int kNoticeHeadBytes = 2 + 4 + 4;
constexpr int kNoticeEntryBytes = 4 + 32 + 4 + 2 + 1 + 1 + 1 + 4 + 4 + 1;
constexpr int kPlayersHeadBytes = 2 + 4 + 1;
constexpr int kPlayerEntryBytes = 4 + 32 + 1 + 1 + 1 + 1;
constexpr int kRequestsHeadBytes = 2 + 4 + 4;
constexpr int kRequestEntryBytes = 17;

// Static texts.
constexpr int kTextAlreadyFriend = 30512;
constexpr int kTextOwnName = 30513;
constexpr int kTextAddFailed = 30515;
constexpr int kTextAdded = 30508;
constexpr int kTextNowOnline = 30509;
constexpr int kTextNowOffline = 30510;
constexpr int kTextGroupFailed = 30511;
constexpr int kTextSuggestion = 40034;
// Indexed by the reason byte of a suggested player, so the order matters: 0 gives 30002 and 4
// gives 30006.
constexpr int kTextReasons[] = {30002, 30003, 30004, 30005, 30006};

mvc::Facade* facade() { return mvc::Facade::getInstance(); }

// A text field of a reply: up to its first zero (its last byte never counts), EUC-JP made UTF-8 unless
// it is UTF-8 already. "" when the field is not all there.
std::string readText(ByteArray* body, int width) {
    const char* field = body->readData(width);
    if (!field) return std::string();
    // The search leaves out the last byte, so a 32-byte field without a zero yields 31 bytes, and
    // a 17-byte one yields at most 16.
    const void* zero = std::memchr(field, '\0', static_cast<std::size_t>(width - 1));
    const std::size_t size =
        zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - field) : static_cast<std::size_t>(width - 1);
    std::string text(field, size);
    TraslateToUTF8(text);
    return text;
}

eng::String* readString(ByteArray* body, int width) { return eng::String::create(readText(body, width)); }

std::string textOf(const eng::String* text) { return text ? text->str() : std::string(); }

// False, with a log line, when fewer than `bytes` follow the operation.
bool whole(ByteArray* body, int bytes, int operation) {
    // The operation has been read by now, so the sizes passed in must not include its two bytes.
    // Nothing is consumed here, which lets a handler check a short head first and the rest later.
    if (body->leftLength() >= bytes) return true;
    eng::log("HFriendCommand: reply %d of %d bytes is cut short (%d needed); ignored", operation, body->leftLength(),
             bytes);
    return false;
}

// A count from the server, at most as many entries as the bytes left hold.
int bounded(int count, ByteArray* body, int entryBytes, int operation) {
    if (count <= 0) return 0;
    // With 300 bytes left and entries of 74 bytes, 4 whole entries fit, so a count of 10 becomes
    // 4. The position must stand at the first entry when this is called.
    const int held = body->leftLength() / entryBytes;
    if (count <= held) return count;
    eng::log("HFriendCommand: reply %d counts %d entries but holds %d; only those are read", operation, count, held);
    return held;
}

void toast(const std::string& text) { facade()->sendNotification("FLOAT_MESSAGE", eng::String::create(text)); }

// Listeners tell the events apart by the type alone; some of them, such as "3", "4", "9" and "10",
// come with a null body. The type must be a nonzero number, or execute would take the body for a
// ByteArray.
void report(eng::Ref* body, const char* type) { facade()->sendNotification("FRIEND_SC_EVENT", body, type); }

// A request of the friends' main id being built: 8, the operation, 200, the hero's actor id.
class FriendRequest {
public:
    // The head written here is 10 bytes. The longest request, kBind, adds 112 bytes of text for
    // 122 in all, so the default size is enough; a new request with more fields must be checked
    // against it.
    FriendRequest(int operation, int size = kRequestBytes)
        : operation_(operation), storage_(static_cast<std::size_t>(size), '\0'), buffer_(storage_.data(), size, false) {
        buffer_.writeShort(static_cast<short>(kFriendMain));
        buffer_.writeShort(static_cast<short>(operation));
        buffer_.writeShort(kRequestMark);
        buffer_.writeInt(Hero::getInstance()->getActorDBID());
    }

    FriendRequest& i32(int value) {
        buffer_.writeInt(value);
        return *this;
    }
    // A field of exactly `width` bytes: the text's bytes as held, cut at a whole character, zero-padded.
    FriendRequest& text(const std::string& value, int width) {
        // A text that fills the width exactly goes out without a closing zero; a shorter one is
        // followed by zeros up to the width. The fields behind it therefore start at the same
        // offset whatever the text.
        const std::size_t size = HCommonFun::utf8Fit(value.data(), value.size(), static_cast<std::size_t>(width));
        std::string field(value, 0, size);
        field.resize(static_cast<std::size_t>(width), '\0');
        buffer_.writeBuffer(field.data(), width);
        return *this;
    }

    void send() {
        auto* socket = dynamic_cast<HSocketProxy*>(facade()->retrieveProxy(HSocketProxy::NAME));
        if (!socket) {
            eng::log("HFriendCommand: no socket proxy; request %d not sent", operation_);
            return;
        }
        socket->SendData(buffer_.getBuffer(), buffer_.getPosition());
    }

private:
    int operation_;
    // Must stay declared before buffer_: members are built in the order of declaration, and
    // buffer_ takes its pointer from this vector.
    std::vector<char> storage_;
    ByteArray buffer_;
};

// The fields of a friend-list entry (reply 2) or of a friend-list notice entry (reply 37).
struct Entry {
    int id = 0;
    std::string name;
    int group = 0;
    unsigned short online = 0;
    // Counts only when assistValid is set; otherwise fill() leaves the friend's present value
    // alone.
    unsigned char assist = 0;
    bool assistValid = false;
    int firstUnread = 0;
    int combat = 0;
    // The has flags mark what the entry carried. A notice entry has no combat, vip or last login,
    // and without the flags fill() would overwrite the known values with 0 or "".
    bool hasCombat = false;
    int level = 0;
    int secondUnread = 0;
    int vip = 0;
    bool hasVip = false;
    int sex = 0;
    std::string lastLogin;
    bool hasLastLogin = false;
};

// The fields both kinds of entry begin with, from the id to the first unread count.
Entry readEntryHead(ByteArray* body) {
    Entry entry;
    // One read per statement keeps the wire order. Reads placed together as arguments of one call
    // could run in any order and mix up the fields.
    entry.id = body->readInt();
    entry.name = readText(body, 32);
    entry.group = body->readInt();
    entry.online = body->readUnsignedShort();
    entry.assist = body->readByte();
    entry.assistValid = body->readByte() != 0;
    entry.firstUnread = body->readByte();
    return entry;
}

Entry readListEntry(ByteArray* body) {
    Entry entry = readEntryHead(body);
    entry.combat = body->readInt();
    entry.hasCombat = true;
    entry.level = body->readByte();
    entry.secondUnread = body->readByte();
    entry.vip = body->readUnsignedShort();
    entry.hasVip = true;
    entry.sex = body->readByte();
    entry.lastLogin = readText(body, 20);
    entry.hasLastLogin = true;
    return entry;
}

Entry readNoticeEntry(ByteArray* body) {
    Entry entry = readEntryHead(body);
    // Level and second unread count take four bytes each here but one byte each in a list entry,
    // so the two tails cannot share a reader.
    entry.level = body->readInt();
    entry.secondUnread = body->readInt();
    entry.sex = body->readByte();
    return entry;
}

// Fills a friend from an entry; the group is the proxy's to set, as it files the friend.
void fill(HFriendVo* vo, const Entry& entry) {
    vo->setID(entry.id);
    vo->setSzName(eng::String::create(entry.name));
    vo->setOnlineState(entry.online);
    if (entry.assistValid) vo->setAssist(entry.assist);
    vo->setFirstUnread(entry.firstUnread);
    if (entry.hasCombat) vo->setCombat(entry.combat);
    vo->setLevel(entry.level);
    vo->setSecondUnread(entry.secondUnread);
    if (entry.hasVip) vo->setVip(entry.vip);
    vo->setSex(entry.sex);
    if (entry.hasLastLogin) vo->setlastLoadingTime(eng::String::create(entry.lastLogin));
}

// Files a new friend under its group, or moves a known one to the group the server now gives it.
void file(HFriendsProxy* proxy, HFriendVo* vo, bool known, int group) {
    if (known) {
        proxy->changeGroupOf(vo, group);
    } else {
        // The group is set before the friend is handed over, so the proxy receives it complete. A
        // known friend takes the other path, because its old group has to be given up as well.
        vo->setGroup(group);
        proxy->addFriend(vo);
    }
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again: "%1" to "a%1" in "x%1y" gives "xa%1y" and stops. `from` must not be empty,
    // since an empty match would be found endlessly.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

HFriendsProxy* HFriendCommand::proxy() const {
    // Null when no proxy is registered under the name or it is of another class, so callers test
    // the result.
    return dynamic_cast<HFriendsProxy*>(facade()->retrieveProxy(HFriendsProxy::NAME));
}

void HFriendCommand::execute(mvc::Notification* notification) {
    if (!notification) return;
    const std::string& name = notification->getName();
    // An empty or non-numeric type becomes 0, which is how a raw server message is told from the
    // results sent by report().
    const int type = std::atoi(notification->getType().c_str());
    if (name == "FRIEND_SC_EVENT") {
        // The command's own results carry a type.
        if (type == 0) onRecvFriendMsg(static_cast<ByteArray*>(notification->getBody()));
    } else if (name == "FRIEND_CS_EVENT") {
        onCsEvent(type, notification->getBody());
    }
}

namespace {

// The body as the kind the operation carries; null for another kind.
template <typename T>
T* bodyAs(void* body) {
    // The pointer must have been stored as an eng::Ref, since the first cast is unchecked. From
    // there the dynamic cast does the sorting, and a null body stays null.
    return dynamic_cast<T*>(static_cast<eng::Ref*>(body));
}

}  // namespace

void HFriendCommand::onCsEvent(int type, void* body) {
    HFriendsProxy* friends = proxy();
    // Both views are tried before the switch. A body of the wrong kind leaves its pointer null,
    // and the cases that need it then do nothing.
    auto* text = bodyAs<eng::String>(body);
    auto* values = bodyAs<eng::Dictionary>(body);
    switch (type) {
        case 2:
            if (text) onReqAddFriend(text->str());
            break;
        case 3:
            if (text) onReqDeleteFriend(text->intValue());
            break;
        case 4:
            if (text) onReqStatus(text->intValue());
            break;
        case 5:
            if (auto* change = bodyAs<HChangeFriendVo>(body)) onReqChangeGroup(change->friendId, change->group);
            break;
        case 6:
            onReqNoticeMessage(bodyAs<NoticeBoxVO>(body));
            break;
        case 7:
            onReqCanAddFriendList();
            break;
        case 8:
            // A bind request carries all five account fields, so cases 8 to 10 take the new values
            // from the event and fill in the rest from the proxy. A field left out would go to the
            // server as zeros. Here only the mail is new, and the code stays empty.
            if (text && friends)
                onReqBind(textOf(friends->getTel()), text->str(), textOf(friends->getIDCard()), std::string(),
                          textOf(friends->getIDName()));
            break;
        case 9:
            // Phone and code are new; mail, card number and name are the ones held.
            if (values && friends)
                onReqBind(textOf(values->valueForKey("phone")), textOf(friends->getMail()),
                          textOf(friends->getIDCard()), textOf(values->valueForKey("code")),
                          textOf(friends->getIDName()));
            break;
        case 10:
            // Card number and name are new; phone and mail are the ones held, and the code is
            // empty.
            if (values && friends)
                onReqBind(textOf(friends->getTel()), textOf(friends->getMail()),
                          textOf(values->valueForKey("cardNumber")), std::string(),
                          textOf(values->valueForKey("name")));
            break;
        case 11:
            if (text) onReqVerifyCode(text->str());
            break;
        case 12:
            // Element 0 is the name and element 1 the answer. If element 0 is not a string, the
            // name goes out as 32 zero bytes.
            if (auto* answer = bodyAs<ArrayVO>(body))
                onAckAddFriend(textOf(dynamic_cast<eng::String*>(answer->getObject(0))), answer->getInt(1));
            break;
        default:
            // 0 and 1 open and close the friend screen.
            break;
    }
}

// ---- Requests ---------------------------------------------------------------

void HFriendCommand::onReqAddFriend(const std::string& name) {
    std::string bare = name;
    // The toasts here put names in brackets. Brackets are trimmed first so that the lookup, the
    // comparison with the hero's own name and the request all work on the same text.
    HCommonFun::trimStr(bare, '[');
    HCommonFun::trimStr(bare, ']');
    HFriendsProxy* friends = proxy();
    HFriendVo* known = friends ? friends->findFriendVoOfName(bare) : nullptr;
    // A friend that is held but not established does not stop the request.
    if (known && known->isEstablished()) {
        toast(stringResText(kTextAlreadyFriend));
        return;
    }
    if (bare == textOf(Hero::getInstance()->getName())) {
        toast(stringResText(kTextOwnName));
        return;
    }
    FriendRequest(kAddFriend, kAddRequestBytes).text(bare, 32).i32(1).send();
}

void HFriendCommand::onReqDeleteFriend(int friendId) {
    FriendRequest(kDeleteFriend).i32(friendId).send();
    // The friend is removed at once, without waiting for the reply. ackDeleteFriend later removes
    // and reports the id it is given, so listeners of type "11" must cope with seeing the same id
    // twice.
    if (HFriendsProxy* friends = proxy()) friends->removeFriendOfID(friendId);
    report(eng::String::createWithFormat("%d", friendId), "11");
}

void HFriendCommand::onReqBind(const std::string& phone, const std::string& mail, const std::string& idCard,
                               const std::string& code, const std::string& idName) {
    FriendRequest(kBind).text(phone, 20).text(mail, 50).text(idCard, 20).text(code, 6).text(idName, 16).send();
}

void HFriendCommand::onReqStatus(int friendId) { FriendRequest(kAskStatus).i32(friendId).send(); }

void HFriendCommand::onReqChangeGroup(int friendId, int group) {
    FriendRequest(kChangeGroup).i32(friendId).i32(group).send();
}

void HFriendCommand::onReqCanAddFriendList() { FriendRequest(kAskPlayersToAdd).send(); }

void HFriendCommand::onReqVerifyCode(const std::string& text) { FriendRequest(kAskVerifyCode).text(text, 20).send(); }

void HFriendCommand::onAckAddFriend(const std::string& name, int answer) {
    FriendRequest(kAnswerRequest).text(name, 32).i32(answer).send();
}

void HFriendCommand::onReqNoticeMessage(NoticeBoxVO* notice) { (void)notice; }

// ---- Replies ----------------------------------------------------------------

void HFriendCommand::onRecvFriendMsg(ByteArray* body) {
    if (!body) return;
    if (body->leftLength() < 2) {
        eng::log("HFriendCommand: friend message of %d bytes has no operation; ignored", body->leftLength());
        return;
    }
    // Reading the operation moves the position by two bytes, so each handler starts at the first
    // byte after it. Operations not listed are ignored.
    switch (body->readUnsignedShort()) {
        case kFriendList: ackFriendList(body); break;
        case kFriendAdded: ackAddFriend(body); break;
        case kFriendDeleted: ackDeleteFriend(body); break;
        case kAccountData: ackUpdateInformation(body); break;
        case kFriendStatus: ackFriendStatus(body); break;
        case kGroupChanged: ackFriendChangeGroup(body); break;
        case kFriendListNotice: ackFriendListNotice(body); break;
        case kEcho: onEcho(body); break;
        case kPlayersToAdd: noticeAddFriendList(body); break;
        case kVerifyCode: ackVerifyCode(body); break;
        case kInviteBound: onBindInviteFriendID(body); break;
        case kFriendRequests: noticeReqAddFriendList(body); break;
        default: break;
    }
}

void HFriendCommand::ackFriendList(ByteArray* body) {
    HFriendsProxy* friends = proxy();
    if (!friends || !whole(body, kListHeadBytes, kFriendList)) return;
    const int result = body->readUnsignedShort();
    body->readInt();
    body->readInt();
    // The account fields are stored before the result is looked at, so they change even when the
    // result is not success; the friends themselves are then left as they were.
    friends->setTel(readString(body, 20));
    friends->setMail(readString(body, 50));
    friends->setIDCard(readString(body, 20));
    const int count = body->readInt();
    if (result != kSuccess) return;
    // The list is the whole of the friends: those it leaves out are no longer held. A friend held before
    // is the same object, filled anew.
    eng::Dictionary* held = friends->getFriends();
    // The proxy is about to get a new dictionary and may let go of this one. The reference keeps
    // the old friends alive while the loop still looks them up.
    eng::ScopedRetain keep(held);
    friends->setFriends(eng::Dictionary::create());
    const int entries = bounded(count, body, kListEntryBytes, kFriendList);
    for (int i = 0; i < entries; ++i) {
        const Entry entry = readListEntry(body);
        // The new dictionary is asked first, which catches an id that comes twice in one reply,
        // then the old one. With 5 and 7 held and a list of 5 and 9, friend 5 is reused, 9 is
        // created and 7 drops out.
        HFriendVo* vo = friends->findFriendVoOfID(entry.id);
        // True only for an id already filed from this reply. A friend taken from the old
        // dictionary counts as new, because it still has to be added to the new one.
        const bool listed = vo != nullptr;
        if (!vo) vo = HFriendsProxy::findFriendOfID(held, entry.id);
        if (!vo) vo = HFriendVo::create();
        fill(vo, entry);
        file(friends, vo, listed, entry.group);
        report(vo, "2");
    }
    // Sent once after the entries, also when there were none, so a listener can tell that the list
    // is complete.
    report(nullptr, "3");
}

void HFriendCommand::ackAddFriend(ByteArray* body) {
    HFriendsProxy* friends = proxy();
    // Just the six bytes of result and actor field are required at first, so that a short failure
    // reply still gets its toast. The full size is checked after the result, less the two bytes
    // read by then.
    if (!friends || !whole(body, kResultBytes, kFriendAdded)) return;
    if (body->readUnsignedShort() != kSuccess) {
        toast(stringResText(kTextAddFailed));
        return;
    }
    if (!whole(body, kAddedBytes - 2, kFriendAdded)) return;
    body->readInt();
    const int id = body->readInt();
    const int group = body->readInt();
    const int firstUnread = body->readByte();
    const int sex = body->readByte();
    const std::string name = readText(body, 32);
    HFriendVo* vo = friends->findFriendVoOfID(id);
    const bool known = vo != nullptr;
    if (!vo) vo = HFriendVo::create();
    vo->setID(id);
    vo->setFirstUnread(firstUnread);
    vo->setSex(sex);
    // The reply has no level. It stays 0, for a friend already known too, until the answer to the
    // status request at the end fills it in through ackFriendStatus.
    vo->setLevel(0);
    vo->setSzName(eng::String::create(name));
    file(friends, vo, known, group);
    report(vo, "1");
    toast(stringResText(kTextAdded) + "[" + name + "]");
    onReqStatus(id);
}

void HFriendCommand::ackDeleteFriend(ByteArray* body) {
    if (!whole(body, kDeletedBytes, kFriendDeleted)) return;
    body->readUnsignedShort();
    body->readInt();
    const int id = body->readInt();
    if (HFriendsProxy* friends = proxy()) friends->removeFriendOfID(id);
    report(eng::String::createWithFormat("%d", id), "11");
}

void HFriendCommand::ackUpdateInformation(ByteArray* body) {
    HFriendsProxy* friends = proxy();
    if (!friends || !whole(body, kResultBytes, kAccountData)) return;
    const int result = body->readUnsignedShort();
    body->readInt();
    if (result != kSuccess) {
        // The server's own words; what arrived of them when the field is cut.
        toast(readText(body, std::min(kAccountErrorBytes, body->leftLength())));
        return;
    }
    // The six bytes of the head are behind the position now, so this asks for 106 more.
    if (!whole(body, kAccountBytes, kAccountData)) return;
    friends->setTel(readString(body, 20));
    friends->setMail(readString(body, 50));
    friends->setIDCard(readString(body, 20));
    friends->setIDName(readString(body, 16));
    // Carries no body; a listener reads the new account data from the proxy.
    report(nullptr, "9");
}

void HFriendCommand::ackFriendStatus(ByteArray* body) {
    HFriendsProxy* friends = proxy();
    if (!friends || !whole(body, kStatusBytes, kFriendStatus)) return;
    body->readUnsignedShort();
    body->readInt();
    const int id = body->readInt();
    // The name, the four bytes after it and later the first unread count are read only to move the
    // position; the friend keeps its own values for them.
    readText(body, 32);
    body->readInt();
    const unsigned short online = body->readUnsignedShort();
    const unsigned char assist = body->readByte();
    const bool assistValid = body->readByte() != 0;
    body->readByte();
    const int combat = body->readInt();
    const int level = body->readByte();
    const int secondUnread = body->readByte();
    const int vip = body->readUnsignedShort();
    const int sex = body->readByte();
    HFriendVo* vo = friends->findFriendVoOfID(id);
    // A status for someone not held is dropped; unlike the list replies it creates no friend.
    if (!vo) return;
    // Only a change is announced: going from 0 to 1 shows the online text, a repeated 1 shows
    // nothing. A changed state other than 1 shows the offline text. The comparison has to come
    // before the setter.
    if (online != vo->getOnlineState()) {
        vo->setOnlineState(online);
        toast("[" + textOf(vo->getSzName()) + "]" + stringResText(online == 1 ? kTextNowOnline : kTextNowOffline));
    }
    if (assistValid) vo->setAssist(assist);
    vo->setCombat(combat);
    vo->setLevel(level);
    vo->setSecondUnread(secondUnread);
    vo->setVip(vip);
    vo->setSex(sex);
    report(vo, "5");
}

void HFriendCommand::ackFriendChangeGroup(ByteArray* body) {
    HFriendsProxy* friends = proxy();
    if (!friends || !whole(body, kResultBytes, kGroupChanged)) return;
    const int result = body->readUnsignedShort();
    body->readInt();
    if (result != kSuccess) {
        toast(stringResText(kTextGroupFailed));
        return;
    }
    // Checked apart from the result, as the id and group are needed only on success.
    if (!whole(body, kGroupBytes, kGroupChanged)) return;
    const int id = body->readInt();
    const int group = body->readInt();
    HFriendVo* vo = friends->findFriendVoOfID(id);
    if (!vo) return;
    friends->changeGroupOf(vo, group);
    report(vo, "6");
}

void HFriendCommand::ackFriendListNotice(ByteArray* body) {
    HFriendsProxy* friends = proxy();
    if (!friends || !whole(body, kNoticeHeadBytes, kFriendListNotice)) return;
    const int result = body->readUnsignedShort();
    body->readInt();
    const int count = body->readInt();
    if (result != kSuccess) return;
    const int entries = bounded(count, body, kNoticeEntryBytes, kFriendListNotice);
    for (int i = 0; i < entries; ++i) {
        const Entry entry = readNoticeEntry(body);
        // Entries are merged into the friends already held. Friends missing from this reply stay,
        // whereas ackFriendList drops them.
        HFriendVo* vo = friends->findFriendVoOfID(entry.id);
        const bool known = vo != nullptr;
        if (!vo) vo = HFriendVo::create();
        fill(vo, entry);
        file(friends, vo, known, entry.group);
        report(vo, "2");
    }
    report(nullptr, "4");
}

void HFriendCommand::onEcho(ByteArray* body) { (void)body; }

void HFriendCommand::noticeAddFriendList(ByteArray* body) {
    if (!whole(body, kPlayersHeadBytes, kPlayersToAdd)) return;
    body->readUnsignedShort();
    body->readInt();
    const int count = body->readByte();
    const int entries = bounded(count, body, kPlayerEntryBytes, kPlayersToAdd);
    // Fetched once, as the pattern is the same for each player; the loop puts the reason in place
    // of "%1".
    const std::string line = stringResText(kTextSuggestion);
    eng::Array* notices = eng::Array::create();
    for (int i = 0; i < entries; ++i) {
        const int actorId = body->readInt();
        const std::string name = readText(body, 32);
        const int level = body->readByte();
        const int vip = body->readByte();
        const unsigned reason = body->readByte();
        const int sex = body->readByte();
        NoticeBoxVO* notice = NoticeBoxVO::create(NoticeBoxVO::kFriendSuggestion, name);
        // A reason of 5 or more has no text, so "%1" is replaced by nothing. The value is
        // unsigned, so this one comparison covers both ends of the table.
        const std::string why = reason < std::size(kTextReasons) ? stringResText(kTextReasons[reason]) : std::string();
        notice->setText(replaceAll(line, "%1", why));
        notice->setParam(eng::String::create(name));
        notice->setSex(sex);
        notice->setActorID(actorId);
        notice->setLevel(level);
        notice->setVip(vip);
        notices->addObject(notice);
    }
    // All the suggestions go out in one event, whose array is empty when the reply names no
    // player.
    report(notices, "7");
}

void HFriendCommand::ackVerifyCode(ByteArray* body) {
    if (!whole(body, kResultBytes, kVerifyCode)) return;
    // Another result ends here, with neither a toast nor an event.
    if (body->readUnsignedShort() == kSuccess) report(nullptr, "10");
}

void HFriendCommand::onBindInviteFriendID(ByteArray* body) {
    if (!whole(body, 2, kInviteBound)) return;
    // Success is 1 in this reply, not the 200 of the others, and the result is the only field
    // read.
    if (body->readUnsignedShort() == 1) {
        toast(HLocalizedStringGetter::getStringByKey("inviteIDisTrue"));
        facade()->sendNotification("HTimedActivityUpdate_E", eng::String::create(AbstractTimeActivity::kBindFriendId));
    } else {
        toast(HLocalizedStringGetter::getStringByKey("inviteIDisFalse"));
    }
}

void HFriendCommand::noticeReqAddFriendList(ByteArray* body) {
    if (!whole(body, kRequestsHeadBytes, kFriendRequests)) return;
    body->readUnsignedShort();
    body->readInt();
    const int count = body->readInt();
    const int entries = bounded(count, body, kRequestEntryBytes, kFriendRequests);
    for (int i = 0; i < entries; ++i) {
        // The whole entry is a name field, of which at most 16 bytes count. Each request is sent
        // as a notification of its own, not gathered in an array as the suggestions are.
        NoticeBoxVO* notice = NoticeBoxVO::create(NoticeBoxVO::kFriendRequest, readText(body, kRequestEntryBytes));
        facade()->sendNotification("ADD_NOTICE_MESSAGE", notice);
    }
}
