#pragma once

#include "facade/SimpleCommand.h"

class ByteArray;
class HMailProxy;
class SendMailVO;

// Mail, thing message (5, 13). The mailbox's requests ("MAIL_CS_REQUEST_PAGE_MSG" with an integer page;
// "..._DELETE_MSG", "..._GETGOODS_MSG", "..._READ_MSG" with an integer mail id; "MAIL_CS_REQUEST_SEND_MAIL"
// with a SendMailVO) go out through the socket proxy; "MAIL_MSG" (the buffer after the sub id) is a reply
// decoded into the mail proxy. Results: "MAIL_SC_RESPONSE_PAGE_MSG" (no body) once the pages are in,
// "MAIL_SC_RESPONSE_DELETE_MSG" and "MAIL_SC_RESPONSE_GETGOODS_MSG" (integer mail id), and
// "MAIL_NEW_SIGN_MSG" (integer: the count for the hall's mail button).
class HMailCommand : public mvc::SimpleCommand {
public:
    void execute(mvc::Notification* notification) override;

    void onRequestPage(int page);
    void onRequestDelete(int mailId);
    void onRequestGetGoods(int mailId);
    void onRequestRead(int mailId);
    void onRequestSendMail(SendMailVO* mail);

    void onRecv(ByteArray* body);

    static HMailProxy* getMailProxy();

private:
    void onRecvMailList(ByteArray* body);
    void onRecvMailDelete(ByteArray* body);
    void onRecvMailGetGoods(ByteArray* body);
    void onRecvMailNew(ByteArray* body);
};
