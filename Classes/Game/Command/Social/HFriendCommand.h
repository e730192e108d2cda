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
