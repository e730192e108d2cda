/*
 * Turns mailbox notifications into calls on the layer. Opening shows the layer, fills it from the
 * proxy and may request the first page; later replies reach the layer only while it is shown. The
 * close button comes back through Exit as a notification, so both ways of closing end in the same
 * branch.
 */
#include "Game/View/Social/HMailMediator.h"

#include "Game/Command/Social/HMailCommand.h"
#include "Game/Model/Social/HMailProxy.h"
#include "engine/base/Integer.h"
#include "facade/Notification.h"

namespace {

// Gives 0 for a null body or one that is no eng::Integer. The static_cast is unchecked, so senders
// must pass an eng::Ref.
int idOf(void* body) {
    auto* integer = body ? dynamic_cast<eng::Integer*>(static_cast<eng::Ref*>(body)) : nullptr;
    return integer ? integer->getValue() : 0;
}

}  // namespace

std::vector<std::string> HMailMediator::listNotificationInterests() {
    return {"ShowHMailLayer_E",
            "RemoveHMailLayer_E",
            "MAIL_SC_RESPONSE_PAGE_MSG",
            "MAIL_SC_RESPONSE_DELETE_MSG",
            "MAIL_SC_RESPONSE_GETGOODS_MSG",
            "LOGOUT_CLEARDATA"};
}

void HMailMediator::handleNotification(mvc::Notification* notification) {
    if (!notification || !layer_) return;
    const std::string& name = notification->getName();
    HMailProxy* proxy = HMailCommand::getMailProxy();
    if (name == "ShowHMailLayer_E") {
        layer_->setDelegate(this);
        layer_->showUI();
        if (!proxy) return;
        // The proxy's list, empty before the first page: nothing of another character stays.
        layer_->setAllEmails(proxy->getMailList());
        if (!proxy->isFetched()) {
            // Set before the request goes out, so reopening while the reply is still pending does
            // not ask again.
            proxy->setFetched(true);
            sendNotification("MAIL_CS_REQUEST_PAGE_MSG", eng::Integer::create(0));
        }
    } else if (name == "RemoveHMailLayer_E") {
        layer_->removeUI();
    } else if (name == "LOGOUT_CLEARDATA") {
        // Stands ahead of the isShowUI test, so a log-out empties the proxy even with the mailbox
        // closed.
        if (proxy) proxy->clear();
    } else if (!layer_->isShowUI()) {
        return;
    } else if (name == "MAIL_SC_RESPONSE_PAGE_MSG") {
        if (proxy) layer_->setAllEmails(proxy->getMailList());
    } else if (name == "MAIL_SC_RESPONSE_DELETE_MSG") {
        layer_->deleteMail(static_cast<unsigned int>(idOf(notification->getBody())));
    } else if (name == "MAIL_SC_RESPONSE_GETGOODS_MSG") {
        layer_->didGetAttachment(static_cast<unsigned int>(idOf(notification->getBody())));
    }
}

void HMailMediator::Exit() {
    sendNotification("RemoveHMailLayer_E");
}
