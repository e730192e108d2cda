/*
 * Stores the received mails with the paging counters, and finds, strips or deletes mails by id.
 * Deleting changes only the local list; the total stays as last set.
 */
#include "Game/Model/Social/HMailProxy.h"

#include "Game/Model/Social/MailVO.h"
#include "engine/base/Array.h"

const char* const HMailProxy::NAME = "HMailProxy";

HMailProxy::HMailProxy() : mvc::Proxy(NAME) {
    setMailList(eng::Array::create());
}

HMailProxy::~HMailProxy() {
    eng::safeRelease(mailList_);
}

void HMailProxy::setMailList(eng::Array* list) {
    eng::safeAssign(mailList_, list);
}

int HMailProxy::getPageNum() const {
    // Rounds up: 0 mails give 0 pages, 6 give 11 / 6 = 1 and 7 give 12 / 6 = 2.
    return (total_ + kMailsPerPage - 1) / kMailsPerPage;
}

MailVO* HMailProxy::mailOf(unsigned int id) const {
    if (!mailList_) return nullptr;
    for (eng::Ref* object : *mailList_) {
        auto* mail = static_cast<MailVO*>(object);
        if (mail->getID() == id) return mail;
    }
    return nullptr;
}

bool HMailProxy::containtMail(const MailVO* mail) const {
    return mail && mailOf(mail->getID()) != nullptr;
}

void HMailProxy::deleteMail(unsigned int id) {
    if (MailVO* mail = mailOf(id)) mailList_->removeObject(mail);
}

void HMailProxy::deleteMailGoods(unsigned int id) {
    if (!mailList_) return;
    for (eng::Ref* object : *mailList_) {
        auto* mail = static_cast<MailVO*>(object);
        if (mail->getID() != id) continue;
        mail->setItemID(0);
        mail->setCurrency(0);
    }
}

void HMailProxy::clear() {
    // A fresh array replaces the old one, so a holder that retained the old list keeps its mails.
    setMailList(eng::Array::create());
    total_ = 0;
    currentPage_ = 0;
    lastPageCount_ = 0;
    fetched_ = false;
}
