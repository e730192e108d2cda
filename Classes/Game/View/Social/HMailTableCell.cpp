/*
 * Draws one mailbox row around its own centre. The row must have its content size before
 * layoutSubViews runs, because positions are worked out from it. That call builds the background
 * once and redraws the icon and labels for the current mail, so a row can be given another mail
 * and laid out again.
 */
#include "Game/View/Social/HMailTableCell.h"

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/Model/Social/MailVO.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/LabelTTF.h"

namespace {

// The table places a cell by its centre: the row is drawn around the cell's position.
constexpr float kIconX = 46.0f;
constexpr float kTextX = 96.0f;

}  // namespace

HMailTableCell* HMailTableCell::create(MailVO* mail) {
    auto* cell = new HMailTableCell();
    cell->autorelease();
    // Only stores the mail; nothing is drawn until layoutSubViews is called.
    cell->setMail(mail);
    return cell;
}

HMailTableCell::~HMailTableCell() {
    eng::safeRelease(mail_);
}

void HMailTableCell::setMail(MailVO* mail) {
    // Pairs with the safeRelease in the destructor. A row already drawn keeps its old look until
    // showEMail runs.
    eng::safeAssign(mail_, mail);
}

void HMailTableCell::layoutSubViews() {
    createBackgroundIfNeed();
    showEMail();
}

void HMailTableCell::createBackgroundIfNeed() {
    if (background_) return;
    const eng::Size size = getContentSize();
    background_ = eng::Sprite::create("mail_icon_cell_n.jpg");
    if (background_) {
        background_->setPosition(0.0f, 0.0f);
        addChild(background_, 0, kBackgroundTag);
    }
    if (eng::Sprite* icon = eng::Sprite::create("mail_icon_empty.png")) {
        // Turns a distance from the left edge into one from the centre: in a row 600 wide, 46 -
        // 300 gives -254.
        icon->setPosition(kIconX - size.width / 2.0f, 0.0f);
        addChild(icon, 1, kIconTag);
    }
}

void HMailTableCell::showEMail() {
    // The old labels go first, also for a null mail; otherwise a reused row would show two mails'
    // texts on top of each other.
    removeChildByTag(kSenderTag, true);
    removeChildByTag(kTitleTag, true);
    const eng::Size size = getContentSize();
    if (!mail_) {
        removeChildByTag(kIconTag, true);
        if (eng::Sprite* icon = eng::Sprite::create("mail_icon_empty.png")) {
            icon->setPosition(kIconX - size.width / 2.0f, 0.0f);
            addChild(icon, 1, kIconTag);
        }
        return;
    }
    const eng::Color3B yellow(255, 255, 0);
    // With a row 100 high, the sender sits 20 above the centre and the title 20 below it.
    HCommonFun::addLabelInNodeW(this, 2, kSenderTag,
                                eng::Point(kTextX - size.width / 2.0f, size.height * 0.2f),
                                mail_->getSenderName()->getCString(), "Arial", 24.0f, 0.0f, yellow,
                                eng::TextHAlignment::Left, eng::TextVAlignment::Center);
    HCommonFun::addLabelInNodeW(this, 2, kTitleTag,
                                eng::Point(kTextX - size.width / 2.0f, -size.height * 0.2f),
                                mail_->getTitle()->getCString(), "Arial", 24.0f, 0.0f, yellow,
                                eng::TextHAlignment::Left, eng::TextVAlignment::Center);
    updateSendTypeIcon();
}

const char* HMailTableCell::iconOf(const MailVO* mail) {
    if (!mail) return "mail_icon_empty.png";
    const bool read = mail->isRead();
    switch (mail->getSenderKind()) {
        case 0:
            return read ? "mail_icon_system_r.png" : "mail_icon_system_n.png";
        case 1:
            return read ? "mail_icon_attchment_r.png" : "mail_icon_attchment_n.png";
        default:
            return read ? "mail_icon_normal_r.png" : "mail_icon_normal_n.png";
    }
}

void HMailTableCell::updateSendTypeIcon() {
    // Replaces just the icon, so a change of read state can be shown without rebuilding the
    // labels.
    removeChildByTag(kIconTag, true);
    if (eng::Sprite* icon = eng::Sprite::create(iconOf(mail_))) {
        icon->setPosition(kIconX - getContentSize().width / 2.0f, 0.0f);
        addChild(icon, 1, kIconTag);
    }
}

void HMailTableCell::setSelected(bool selected, bool animated) {
    (void)animated;
    // White leaves the picture's colours as they are, so deselecting restores it; 155 darkens it
    // to about 61 percent.
    if (background_)
        background_->setColor(selected ? eng::Color3B(155, 155, 155) : eng::Color3B(255, 255, 255));
}
