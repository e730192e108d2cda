#pragma once

#include <string>

#include "facade/SimpleCommand.h"

class ByteArray;
class HFriendsProxy;
class NoticeBoxVO;

// The friends' messages, main id 8. "FRIEND_CS_EVENT" asks for a friend operation (the operation is the
// notification's type in decimal) and goes out as a request; "FRIEND_SC_EVENT" with an empty type is a
// server message (body the ByteArray at the operation), decoded into the friends proxy. Results go to the
// screens as "FRIEND_SC_EVENT" with a decimal type, or as toasts; the command ignores its own results.
//
// "FRIEND_CS_EVENT" bodies by type: 2 an eng::String name; 3 and 4 an eng::String friend id in decimal;
// 5 an HChangeFriendVo; 6 a NoticeBoxVO (nothing is sent); 7 none; 8 an eng::String mail address; 9 an
// eng::Dictionary of "phone" and "code"; 10 one of "cardNumber" and "name"; 11 an eng::String; 12 an
// ArrayVO of the requester's name (eng::String) and the answer (1 accept, 0 reject). A body of another
// kind sends nothing.
//
// Results ("FRIEND_SC_EVENT" types): "1" a friend added, "2" a friend of a list, "3" and "4" the end of a
// friend list and of a friend-list notice, "5" a friend's status, "6" a friend's new group (bodies
// HFriendVo); "7" the players one may add (eng::Array of NoticeBoxVO); "9" the account data bound, "10"
// a verification code sent (no body); "11" a friend deleted (eng::String id in decimal).
class HFriendCommand : public mvc::SimpleCommand {
public:
    void execute(mvc::Notification* notification) override;

    // Requests: 8, the operation, 200, the hero's actor id, then the fields.
    void onReqAddFriend(const std::string& name);
    void onReqDeleteFriend(int friendId);
    void onReqBind(const std::string& phone, const std::string& mail, const std::string& idCard,
                   const std::string& code, const std::string& idName);
    void onReqStatus(int friendId);
    void onReqChangeGroup(int friendId, int group);
    void onReqCanAddFriendList();
    void onReqVerifyCode(const std::string& text);
    void onAckAddFriend(const std::string& name, int answer);
    void onReqNoticeMessage(NoticeBoxVO* notice);

    // A server message, the buffer at the operation.
    void onRecvFriendMsg(ByteArray* body);

private:
    void ackFriendList(ByteArray* body);
    void ackAddFriend(ByteArray* body);
    void ackDeleteFriend(ByteArray* body);
    void ackUpdateInformation(ByteArray* body);
    void ackFriendStatus(ByteArray* body);
    void ackFriendChangeGroup(ByteArray* body);
    void ackFriendListNotice(ByteArray* body);
    void onEcho(ByteArray* body);
    void noticeAddFriendList(ByteArray* body);
    void ackVerifyCode(ByteArray* body);
    void onBindInviteFriendID(ByteArray* body);
    void noticeReqAddFriendList(ByteArray* body);

    void onCsEvent(int type, void* body);
    HFriendsProxy* proxy() const;
};
