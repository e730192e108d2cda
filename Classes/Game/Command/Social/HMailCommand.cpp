/*
 * Carries mail traffic both ways between notifications and the socket. Requests go from execute to
 * the socket proxy, while a server buffer goes to onRecv, which reads the operation and hands the
 * rest to one decoder. Decoders check the remaining length before reading, and those that change
 * the mail proxy do so before they notify, so listeners find it up to date. Reading the mailbox is
 * a loop through the facade: a decoded page may send the request for the next one. The command
 * keeps no state of its own.
 */
#include "Game/Command/Social/HMailCommand.h"

#include <string>

#include "Game/Model/Social/HMailProxy.h"
#include "Game/Model/Social/MailVO.h"
#include "Game/Model/Social/SendMailVO.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

// The first integer of a reply buffer; onRecv switches on it and ignores other values.
enum Reply { kPage = 0, kDeleted = 1, kGoodsTaken = 2, kNewMail = 3 };

// Three 4-byte integers: total, page and count, in the order onRecvMailList reads them.
constexpr int kPageHeadBytes = 3 * 4;

mvc::Facade* facade() {
    return mvc::Facade::getInstance();
}

// Null when no proxy of that name and type is registered; the request methods then send nothing,
// without a log line.
HSocketProxy* socket() {
    return dynamic_cast<HSocketProxy*>(facade()->retrieveProxy(HSocketProxy::NAME));
}

std::string textOf(const eng::String* text) {
    return text ? text->str() : std::string();
}

// The value of an integer body; false for another kind.
bool integerOf(void* body, int& value) {
    // The void pointer must have been made from an eng::Ref*, since the cast goes back through
    // that type. A null body fails here too.
    auto* integer = dynamic_cast<eng::Integer*>(static_cast<eng::Ref*>(body));
    if (!integer) return false;
    value = integer->getValue();
    return true;
}

// False, with a log line, when fewer than `bytes` remain.
bool whole(ByteArray* body, int bytes, int operation) {
    // Only compares lengths and reads nothing, so the caller still starts at the same position.
    if (body->leftLength() >= bytes) return true;
    eng::log("HMailCommand: reply %d of %d bytes is cut short (%d needed); ignored", operation,
             body->leftLength(), bytes);
    return false;
}

}  // namespace

void HMailCommand::execute(mvc::Notification* notification) {
    if (!notification) return;
    const std::string& name = notification->getName();
    void* body = notification->getBody();
    int value = 0;
    // The two names whose bodies are not integers must be tested before integerOf, which casts the
    // body to eng::Ref and logs a failure. The branches after it can rely on value being filled.
    if (name == "MAIL_MSG") {
        onRecv(static_cast<ByteArray*>(body));
    } else if (name == "MAIL_CS_REQUEST_SEND_MAIL") {
        onRequestSendMail(dynamic_cast<SendMailVO*>(static_cast<eng::Ref*>(body)));
    } else if (!integerOf(body, value)) {
        eng::log("HMailCommand: %s without an integer body; nothing sent", name.c_str());
    } else if (name == "MAIL_CS_REQUEST_PAGE_MSG") {
        onRequestPage(value);
    } else if (name == "MAIL_CS_REQUEST_DELETE_MSG") {
        onRequestDelete(value);
    } else if (name == "MAIL_CS_REQUEST_GETGOODS_MSG") {
        onRequestGetGoods(value);
    } else if (name == "MAIL_CS_REQUEST_READ_MSG") {
        onRequestRead(value);
    }
}

HMailProxy* HMailCommand::getMailProxy() {
    return dynamic_cast<HMailProxy*>(facade()->retrieveProxy(HMailProxy::NAME));
}

void HMailCommand::onRequestPage(int page) {
    if (HSocketProxy* proxy = socket()) proxy->sendRequestMailPage(page);
}

void HMailCommand::onRequestDelete(int mailId) {
    if (HSocketProxy* proxy = socket()) proxy->sendRequestDeletMail(mailId);
}

void HMailCommand::onRequestGetGoods(int mailId) {
    if (HSocketProxy* proxy = socket()) proxy->sendRequestGetMailGoods(mailId);
}

void HMailCommand::onRequestRead(int mailId) {
    if (HSocketProxy* proxy = socket()) proxy->sendRequestReadMail(mailId);
}

void HMailCommand::onRequestSendMail(SendMailVO* mail) {
    if (!mail) {
        eng::log("HMailCommand: MAIL_CS_REQUEST_SEND_MAIL without a mail; nothing sent");
        return;
    }
    if (HSocketProxy* proxy = socket())
        proxy->sendRequestSendMail(textOf(mail->getRecvName()), textOf(mail->getTitle()),
                                   textOf(mail->getContent()));
}

void HMailCommand::onRecv(ByteArray* body) {
    // The -1 goes to the log in place of an operation, which has not been read yet.
    if (!body || !whole(body, 4, -1)) return;
    switch (body->readInt()) {
        case kPage:
            onRecvMailList(body);
            break;
        case kDeleted:
            onRecvMailDelete(body);
            break;
        case kGoodsTaken:
            onRecvMailGetGoods(body);
            break;
        case kNewMail:
            onRecvMailNew(body);
            break;
        default:
            break;
    }
}

void HMailCommand::onRecvMailList(ByteArray* body) {
    HMailProxy* proxy = getMailProxy();
    if (!proxy || !whole(body, kPageHeadBytes, kPage)) return;
    // The box is being read: the mailbox need not ask for it again.
    proxy->setFetched(true);
    proxy->setTotal(body->readInt());
    proxy->setCurrentPage(body->readInt());
    int count = body->readInt();
    // Keeps the count as the server stated it, before it is cut to what the buffer holds.
    proxy->setLastPageCount(count);
    // Bounds the loop by whole records: a count of 10 with bytes for 3 reads 3. A negative count
    // passes the test below and the loop does not run.
    const int held = body->leftLength() / MailVO::kRecordBytes;
    if (count > held) {
        eng::log("HMailCommand: a mail page counts %d mails but holds %d; only those are read", count, held);
        count = held;
    }
    int added = 0;
    for (int i = 0; i < count; ++i) {
        MailVO* mail = MailVO::createFromRecord(body);
        // Pages can overlap with mails already held; a duplicate is neither stored nor counted in
        // added.
        if (!mail || proxy->containtMail(mail)) continue;
        proxy->getMailList()->addObject(mail);
        ++added;
    }
    // The next page only while the pages bring mails the proxy lacks and the server has more of them.
    const int next = proxy->getCurrentPage() + 1;
    const bool more = static_cast<int>(proxy->getMailList()->count()) < proxy->getTotal();
    // Without added > 0, a server that repeats a page of known mails would be asked without end
    // while the total stays unreached. With current page 0 and 3 pages, next is 1 and is
    // requested; at page 2, next is 3 and the page result is sent instead.
    if (more && added > 0 && next >= 0 && next < proxy->getPageNum()) {
        facade()->sendNotification("MAIL_CS_REQUEST_PAGE_MSG", eng::Integer::create(next));
    } else {
        facade()->sendNotification("MAIL_SC_RESPONSE_PAGE_MSG");
    }
}

void HMailCommand::onRecvMailDelete(ByteArray* body) {
    HMailProxy* proxy = getMailProxy();
    if (!proxy || !whole(body, 4, kDeleted)) return;
    const unsigned int id = body->readUnsignedInt();
    proxy->deleteMail(id);
    facade()->sendNotification("MAIL_SC_RESPONSE_DELETE_MSG", eng::Integer::create(static_cast<int>(id)));
    // Tested after the deletion. With current page 2 and 2 pages left, 2 >= 2 holds, so the page
    // result follows the delete result.
    if (proxy->getCurrentPage() >= proxy->getPageNum()) {
        if (proxy->getCurrentPage() < 0) proxy->setCurrentPage(0);
        facade()->sendNotification("MAIL_SC_RESPONSE_PAGE_MSG");
    }
}

void HMailCommand::onRecvMailGetGoods(ByteArray* body) {
    HMailProxy* proxy = getMailProxy();
    if (!proxy || !whole(body, 4, kGoodsTaken)) return;
    const unsigned int id = body->readUnsignedInt();
    // The id is unsigned in the buffer and for the proxy; only the notification carries it as a
    // signed integer.
    proxy->deleteMailGoods(id);
    facade()->sendNotification("MAIL_SC_RESPONSE_GETGOODS_MSG", eng::Integer::create(static_cast<int>(id)));
}

void HMailCommand::onRecvMailNew(ByteArray* body) {
    // Both integers are checked at once, so a short reply causes neither a page request nor a
    // sign.
    if (!whole(body, 8, kNewMail)) return;
    const int first = body->readInt();
    const int second = body->readInt();
    // New mails come first: the box is read again from its first page.
    if (first > 0 || second > 0)
        facade()->sendNotification("MAIL_CS_REQUEST_PAGE_MSG", eng::Integer::create(0));
    // Sent for zero as well. With first 2 and second 0, page 0 is requested and the sign still
    // gets 0.
    facade()->sendNotification("MAIL_NEW_SIGN_MSG", eng::Integer::create(second));
}
