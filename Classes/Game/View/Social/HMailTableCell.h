#pragma once

#include "Game/CommonUI/Views/HTableCell.h"

class MailVO;

namespace eng {
class Sprite;
}

// A row of the mailbox: the sender's icon by kind and read state, the sender and under it the title;
// an empty row without a mail.
class HMailTableCell : public HTableCell {
public:
    static constexpr int kBackgroundTag = 1;
    static constexpr int kSenderTag = 2;
    static constexpr int kTitleTag = 3;
    static constexpr int kIconTag = 23;

    static HMailTableCell* create(MailVO* mail);
    ~HMailTableCell() override;

    MailVO* getMail() const { return mail_; }
    void setMail(MailVO* mail);

    void layoutSubViews();
    void createBackgroundIfNeed();
    void showEMail();
    void updateSendTypeIcon();
    void setSelected(bool selected, bool animated) override;

    // The icon picture of a mail: by sender kind, "_r" once read.
    static const char* iconOf(const MailVO* mail);

private:
    HMailTableCell() = default;

    MailVO* mail_ = nullptr;
    eng::Sprite* background_ = nullptr;
};
