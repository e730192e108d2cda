#pragma once

#include "facade/Proxy.h"

class MailVO;

namespace eng {
class Array;
}

// The mail box of the character: the mails received so far, page by page.
class HMailProxy : public mvc::Proxy {
public:
    static const char* const NAME;
    static constexpr int kMailsPerPage = 6;

    HMailProxy();
    ~HMailProxy() override;

    // Mails in arrival order; a new empty array at construction; retaining setter.
    eng::Array* getMailList() const { return mailList_; }
    void setMailList(eng::Array* list);

    // The number of mails the server holds.
    int getTotal() const { return total_; }
    void setTotal(int total) { total_ = total; }
    int getCurrentPage() const { return currentPage_; }
    void setCurrentPage(int page) { currentPage_ = page; }
    int getLastPageCount() const { return lastPageCount_; }
    void setLastPageCount(int count) { lastPageCount_ = count; }
    // Whether the first page was asked for or has arrived for this character.
    bool isFetched() const { return fetched_; }
    void setFetched(bool fetched) { fetched_ = fetched; }

    // (total + 5) / 6.
    int getPageNum() const;
    MailVO* mailOf(unsigned int id) const;
    bool containtMail(const MailVO* mail) const;
    // Removes the first mail with the id.
    void deleteMail(unsigned int id);
    // Clears the item and the currency of every mail with the id.
    void deleteMailGoods(unsigned int id);
    // Back to an empty mail box that has not been fetched.
    void clear();

private:
    eng::Array* mailList_ = nullptr;
    int total_ = 0;
    int currentPage_ = 0;
    int lastPageCount_ = 0;
    bool fetched_ = false;
};
