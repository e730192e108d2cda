/*
 * Shows the hero's mailbox: a tabbed table of mails on the left and, on the right, a panel holding
 * either an opened mail or the writing form. Incoming mails are copied into allMails_,
 * openViewOfTab filters them into filterMails_, and the table reads its rows from that filtered
 * list. A tap goes through tableCellTouched to openNormailEmailView, which rebuilds the panel and
 * marks the mail as read. Buttons send requests as facade notifications; the matching changes on
 * screen are made by didGetAttachment and deleteMail. openMailId_ and writeMode_ record what the
 * panel shows, and showUI has to run before the lists, table and panel can be used.
 */
#include "Game/View/Social/HMailLayer.h"

#include <cstdio>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Text/HStringRes.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Social/MailVO.h"
#include "Game/Model/Social/SendMailVO.h"
#include "Game/Teach/HTipTeachLayer.h"
#include "Game/View/Cards/HCardSprite.h"
#include "Game/View/Hall/HGameHallLayer.h"
#include "Game/View/Hall/HGameHallMediator.h"
#include "Game/View/Hall/HGameHallMenuLayer.h"
#include "Game/View/Social/HMailTableCell.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/Scale9Sprite.h"
#include "facade/Facade.h"

namespace {

// Table and panel stand side by side: the table spans x 16 to 454, the panel 490 to 962. kTextX
// and kTitleY are measured inside the panel, not on the layer.
constexpr float kTableX = 16.0f;
constexpr float kTableY = 26.0f;
constexpr float kTableWidth = 438.0f;
constexpr float kTableHeight = 518.0f;
constexpr float kRowWidth = 440.0f;
constexpr float kRowHeight = 86.0f;
constexpr float kPanelX = 490.0f;
constexpr float kPanelWidth = 472.0f;
constexpr float kPanelHeight = 556.0f;
constexpr float kTextX = 42.0f;
constexpr float kTitleY = 510.0f;
constexpr int kCloseSound = 28;

// Refusals of the writing form.
constexpr int kNoRecipient = 30535;
constexpr int kOwnName = 30543;
constexpr int kNoTitle = 30536;
constexpr int kLongTitle = 30537;
constexpr int kBannedTitle = 30541;
constexpr int kNoContent = 30538;
constexpr int kLongContent = 30539;
constexpr int kBannedContent = 30542;

// A key without text gives an empty string, because building a std::string from a null pointer is
// undefined behaviour.
std::string key(const char* name) {
    const char* text = HLocalizedStringGetter::getStringByKey(name);
    return text ? text : "";
}

// Returns void so that a check can refuse and leave in one statement, as onSendEmail does with
// "return toast(...)".
void toast(int textId) {
    mvc::Facade::getInstance()->sendNotification("FLOAT_MESSAGE", eng::String::create(stringResText(textId)));
}

// The caption is a child of the button at half its width and height, so it moves with the button
// and stays centred for a picture of any size. Gives null when the button could not be made, so
// callers test the result before placing it.
eng::MenuItemSprite* captionButton(const std::string& caption, eng::Ref* target,
                                   eng::SEL_MenuHandler handler) {
    eng::MenuItemSprite* item =
        HCommonFun::getScaleMenuItemSprite("tower_button_red.png", nullptr, nullptr, target, handler, true);
    if (!item) return nullptr;
    const eng::Size size = item->getContentSize();
    HCommonFun::addStrokeLabelInNode(item, 1, 0, eng::Point(size.width / 2.0f, size.height / 2.0f),
                                     caption.c_str(), "Arial", 22.0f, 0, eng::Color3B(255, 255, 255),
                                     eng::TextHAlignment::Center, eng::TextVAlignment::Center, 1.0f,
                                     eng::Color3B(0, 0, 0));
    return item;
}

// Gives null when the box could not be made; openWriteEmailView places the boxes it got, and
// onSendEmail does nothing unless it has all three.
eng::EditBox* inputBox(const eng::Size& size, const char* background, int maxLength, float fontSize) {
    eng::Scale9Sprite* frame = eng::Scale9Sprite::create(background);
    eng::EditBox* box = eng::EditBox::create(size, frame);
    if (!box) return nullptr;
    box->setMaxLength(maxLength);
    box->setFont("Arial", fontSize);
    box->setFontColor(eng::Color3B(255, 255, 255));
    return box;
}

}  // namespace

// removeUI releases the same four members, so after a normal close this relies on safeRelease
// having left them null. A new retained member has to be added in both places.
HMailLayer::~HMailLayer() {
    eng::safeRelease(contentStr_);
    eng::safeRelease(filterMails_);
    eng::safeRelease(allMails_);
    eng::safeRelease(cellMails_);
}

// Builds the whole screen anew on each opening; a call while it is already shown does nothing, so
// no child is added twice. The filtered list always starts empty, while the full list, the cell
// list and the content text are created only if they are not there yet.
void HMailLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setTouchEnabled(true);
    setVisible(true);
    setModeDialog(true);
    resetTouchOrder();
    if (!contentStr_) setContentStr(eng::String::create(""));
    setfilterMails(eng::Array::create());
    if (!allMails_) setallEmails(eng::Array::create());
    if (!cellMails_) setforCellEmails(eng::Array::create());
    writeMode_ = false;
    readSent_ = false;
    // -1 stands for "no mail open"; openMail and the comparisons with mail ids depend on it.
    openMailId_ = -1;

    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // Under the background picture: what lies behind stays hidden whatever the picture's size.
    addChild(eng::LayerColor::create(eng::Color4B(20, 24, 36, 255), win.width, win.height), -2);
    if (eng::Sprite* background = eng::Sprite::create("mail_background.jpg")) {
        // Anchored at the middle of its top edge, the picture hangs from the top of the window, so
        // a height that does not match the window shows at the bottom.
        background->setAnchorPoint(eng::Point(0.5f, 1.0f));
        background->setPosition(win.width / 2.0f, win.height);
        addChild(background, -1, kBackgroundTag);
    }

    table_ = HTableView::create(this, eng::Size(kTableWidth, kTableHeight));
    table_->setDirection(kHScrollViewDirectionVertical);
    table_->setOpenWay(kHTableViewOpenNone);
    table_->tableDelegate = this;
    table_->setPosition(kTableX, kTableY);
    addChild(table_, 1, kTableTag);

    // The tabs above the table, then the write button; the unread tab first.
    eng::Menu* tabs = eng::Menu::create();
    tabs->setPosition(0.0f, 0.0f);
    // x is the left edge of the next tab, while items are placed by their centre. With tabs 100
    // wide the first centre is 16 + 50 = 66, x becomes 119, and the second centre is 169. A tab
    // whose picture fails to load is skipped and leaves no gap.
    float x = kTableX;
    const float tabY = kTableY + kTableHeight + 30.0f;
    const struct {
        const char* normal;
        const char* selected;
        int tag;
    } kTabs[] = {{"mail_alleMails_n.png", "mail_alleMails_s.png", kTabAll},
                 {"mail_notRead_n.png", "mail_notRead_s.png", kTabUnread}};
    for (const auto& tab : kTabs) {
        eng::MenuItemSprite* item = HCommonFun::getScaleMenuItemSprite(
            tab.normal, tab.selected, nullptr, this, menu_selector(HMailLayer::onTabChanged));
        if (!item) continue;
        const eng::Size size = item->getContentSize();
        item->setPosition(x + size.width / 2.0f, tabY);
        x += size.width + 3.0f;
        tabs->addChild(item, 0, tab.tag);
    }
    if (eng::MenuItemSprite* write =
            HCommonFun::getScaleMenuItemSprite("mail_alleMails_xieyoujian.png", nullptr, nullptr, this,
                                               menu_selector(HMailLayer::onWriteEmail))) {
        const eng::Size size = write->getContentSize();
        // Right-aligned with the table: the button's right edge falls on 16 + 438 = 454.
        write->setPosition(kTableX + kTableWidth - size.width / 2.0f, tabY);
        tabs->addChild(write, 0, kWriteButtonTag);
    }
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "task_btn_close_n.png", nullptr, nullptr, this, menu_selector(HMailLayer::onExit))) {
        const eng::Size size = close->getContentSize();
        close->setPosition(win.width - size.width / 2.0f - 5.0f, win.height - size.height / 2.0f - 5.0f);
        tabs->addChild(close, 0, kCloseTag);
    }
    addChild(tabs, 3, kTabMenuTag);
    // onTabChanged does not run on opening, so the starting tab is set and highlighted by hand
    // here. currentTab_ must match the highlighted button, since the next tab change uses it to
    // find the one to unselect.
    currentTab_ = kTabUnread;
    if (auto* unread = dynamic_cast<eng::MenuItemSprite*>(tabs->getChildByTag(kTabUnread)))
        unread->selected();

    panel_ = eng::Node::create();
    panel_->setContentSize(eng::Size(kPanelWidth, kPanelHeight));
    panel_->setPosition(kPanelX, 0.0f);
    addChild(panel_, 2, kPanelTag);
    openViewOfTab(currentTab_);
}

// Closes the screen and lets the hall menu refresh its task state. The open mail id is forgotten
// even if the layer is not shown; the rest runs only for a shown layer, so a second call is
// harmless.
void HMailLayer::removeUI() {
    openMailId_ = -1;
    if (isShowUI()) {
        eng::safeRelease(filterMails_);
        eng::safeRelease(allMails_);
        eng::safeRelease(cellMails_);
        eng::safeRelease(contentStr_);
        // These point to children of this layer or of the panel and are not released here. They
        // are cleared before the base class takes the screen down, so that later calls meet null
        // instead of a removed node.
        table_ = nullptr;
        panel_ = nullptr;
        titleInput_ = nullptr;
        recipientInput_ = nullptr;
        contentInput_ = nullptr;
        setModeDialog(false);
        HBaseLayer::removeUI();
        // The lines after the base call use no member of this layer. If the hall mediator, its
        // view or the main menu is absent, the refresh is skipped.
        auto* hall = mvc::Facade::getInstance()->retrieveMediator(HGameHallMediator::NAME);
        auto* hallLayer = hall ? static_cast<HGameHallLayer*>(hall->getViewComponent()) : nullptr;
        if (hallLayer)
            if (auto* menu =
                    dynamic_cast<HGameHallMenuLayer*>(hallLayer->getChildByTag(HGameHallLayer::kMainMenuTag)))
                menu->onUpdateMenuTask(103);
    }
}

// Takes over a new set of mails, unlike setallEmails, which just stores the array. The array is
// copied so that removals in deleteMail leave the caller's array alone; the mails themselves are
// shared, so a read flag set here shows there too. Null empties the list, and a call while the
// layer is hidden is ignored. The current tab is kept and the panel is not touched.
void HMailLayer::setAllEmails(eng::Array* mails) {
    if (!isShowUI()) return;
    eng::Array* copy = eng::Array::create();
    if (mails)
        for (eng::Ref* mail : *mails)
            copy->addObject(mail);
    setallEmails(copy);
    openViewOfTab(currentTab_);
}

// Rebuilds filterMails_ from allMails_ for the given tab and reloads the table. The old tip layer
// goes first so that tips do not pile up on tab changes. A mail read while the unread tab is open
// stays in its list until the next rebuild, because markRead does not touch the filter.
void HMailLayer::openViewOfTab(int tab) {
    if (!isShowUI() || !filterMails_) return;
    removeChildByTag(HTipTeachLayer::kTag, true);
    currentTab_ = tab;
    filterMails_->removeAllObjects();
    if (allMails_)
        for (eng::Ref* object : *allMails_)
            if (tab == kTabAll || !static_cast<MailVO*>(object)->isRead()) filterMails_->addObject(object);
    if (tab == kTabAll) {
        HTipTeachLayer::createTipsLayer(this, 17, 10141, 0);
    } else {
        HTipTeachLayer::createTipsLayer(this, 16, 10140, 0);
    }
    if (table_) table_->reloadData();
}

void HMailLayer::onTabChanged(eng::Ref* button) {
    auto* pressed = dynamic_cast<eng::MenuItemSprite*>(button);
    if (!pressed) return;
    // The old tab is unselected before the new one is selected. When the current tab is pressed
    // again both are the same button, and this order leaves it highlighted.
    if (eng::MenuItemSprite* previous = getButton(currentTab_)) previous->unselected();
    pressed->selected();
    openViewOfTab(pressed->getTag());
}

// Finds a button by the menu it lives in: tabs, write and close hang on the layer, send hangs
// inside the writing form, and other tags are looked up in the opened mail's menu. Gives null when
// that menu is not on screen at the moment, for instance for the send button while a mail is
// shown.
eng::MenuItemSprite* HMailLayer::getButton(int tag) const {
    if (tag == kTabAll || tag == kTabUnread || tag == kWriteButtonTag || tag == kCloseTag) {
        eng::Node* tabs = getChildByTag(kTabMenuTag);
        return tabs ? dynamic_cast<eng::MenuItemSprite*>(tabs->getChildByTag(tag)) : nullptr;
    }
    if (!panel_) return nullptr;
    if (tag == kSendTag) {
        eng::Node* form = panel_->getChildByTag(kWriteTag);
        eng::Node* menu = form ? form->getChildByTag(kSendMenuTag) : nullptr;
        return menu ? dynamic_cast<eng::MenuItemSprite*>(menu->getChildByTag(tag)) : nullptr;
    }
    eng::Node* menu = panel_->getChildByTag(kButtonMenuTag);
    return menu ? dynamic_cast<eng::MenuItemSprite*>(menu->getChildByTag(tag)) : nullptr;
}

eng::Size HMailLayer::SizeForSection(const HTableView* table) {
    (void)table;
    return eng::Size(kRowWidth, kRowHeight);
}

// A short list is padded to kMinRows, so the row count can exceed the number of mails;
// CellForSection and tableCellTouched have to cope with rows that have no mail.
int HMailLayer::NubSectionForTableView(const HTableView* table) {
    (void)table;
    const int shown = filterMails_ ? static_cast<int>(filterMails_->count()) : 0;
    return shown < kMinRows ? kMinRows : shown;
}

HTableCell* HMailLayer::CellForSection(const HTableView* table, int section) {
    (void)table;
    // Stays null for padding rows: with two mails listed, sections 0 and 1 get a mail and section
    // 2 gets none.
    MailVO* mail = nullptr;
    if (filterMails_ && section >= 0 && static_cast<unsigned int>(section) < filterMails_->count())
        mail = static_cast<MailVO*>(filterMails_->objectAtIndex(static_cast<unsigned int>(section)));
    HMailTableCell* cell = HMailTableCell::create(mail);
    cell->setContentSize(eng::Size(kRowWidth, kRowHeight));
    cell->layoutSubViews();
    return cell;
}

void HMailLayer::tableCellTouched(HTableView* table, HTableCell* cell) {
    (void)table;
    auto* row = dynamic_cast<HMailTableCell*>(cell);
    // Padding rows carry no mail, and a tap on them leaves the panel as it is.
    if (!row || !row->getMail()) return;
    openNormailEmailView(row->getMail());
    // Opening may just have set the read flag, so the row is laid out again afterwards; the table
    // itself is not reloaded.
    row->layoutSubViews();
}

// Looks the open mail up by id each time instead of keeping a pointer, so after the list was
// replaced or the mail removed the result is null, not a stale object. The negative test must come
// first: -1 cast to a 32-bit unsigned would compare as 4294967295.
MailVO* HMailLayer::openMail() const {
    if (openMailId_ < 0 || !allMails_) return nullptr;
    for (eng::Ref* object : *allMails_) {
        auto* mail = static_cast<MailVO*>(object);
        if (mail->getID() == static_cast<unsigned int>(openMailId_)) return mail;
    }
    return nullptr;
}

// The input boxes live under the panel, so their pointers are cleared together with the children.
// openMailId_ and writeMode_ are left alone; callers set them to fit what they show next.
void HMailLayer::emptyPanel() {
    if (!panel_) return;
    panel_->removeAllChildrenWithCleanup(true);
    titleInput_ = nullptr;
    recipientInput_ = nullptr;
    contentInput_ = nullptr;
}

void HMailLayer::send(const char* name, unsigned int id) {
    // Ids travel as a signed Integer, so 0 and ids above the int range are dropped: 3000000000
    // would turn into -1294967296.
    if (static_cast<int>(id) <= 0) return;
    mvc::Facade::getInstance()->sendNotification(name, eng::Integer::create(static_cast<int>(id)));
}

// The flag is set at once, without waiting for an answer, so a mail opened again sends no second
// request. readSent_ then stays true until the next showUI.
void HMailLayer::markRead(MailVO* mail) {
    if (!mail || mail->isRead()) return;
    send("MAIL_CS_REQUEST_READ_MSG", mail->getID());
    mail->setReadFlag(1);
    readSent_ = true;
}

// Shows a mail in the panel, or empties the panel for null. The mail must have its title, sender
// name and content strings set; an empty content just gets no label. With markAsRead false the
// mail is displayed but stays unread, which deleteMail uses for the mail it selects itself.
void HMailLayer::openNormailEmailView(MailVO* mail, bool markAsRead) {
    if (!panel_) return;
    if (!mail) {
        emptyPanel();
        writeMode_ = false;
        openMailId_ = -1;
        return;
    }
    // The same mail is not built twice. The writeMode_ test keeps this shortcut from applying
    // while the form fills the panel.
    if (!writeMode_ && openMailId_ == static_cast<long long>(mail->getID())) {
        // Shown but not opened yet (selected after a delete): the player's tap reads it.
        if (markAsRead) markRead(mail);
        return;
    }
    writeMode_ = false;
    openMailId_ = mail->getID();
    emptyPanel();
    const eng::Color3B white(255, 255, 255);
    const std::string title = key("EmailTitle2") + ": " + mail->getTitle()->str();
    HCommonFun::addStrokeLabelInNode(panel_, 1, kTitleLabelTag, eng::Point(kTextX, kTitleY), title.c_str(),
                                     "Arial", 24.0f, 0, white, eng::TextHAlignment::Left,
                                     eng::TextVAlignment::Center, 1.0f, eng::Color3B(0, 0, 0));
    const std::string sender = key("SendName") + ": " + mail->getSenderName()->str();
    HCommonFun::addStrokeLabelInNode(panel_, 1, kSenderLabelTag, eng::Point(kTextX, kTitleY - 32.0f),
                                     sender.c_str(), "Arial", 24.0f, 0, white, eng::TextHAlignment::Left,
                                     eng::TextVAlignment::Center, 1.0f, eng::Color3B(0, 0, 0));
    if (mail->getContent()->length() > 0)
        HCommonFun::addLabelInNodeW(panel_, 1, kContentLabelTag, eng::Point(kTextX, kTitleY - 56.0f),
                                    mail->getContent()->getCString(), "Arial", 22.0f, 370.0f, white,
                                    eng::TextHAlignment::Left, eng::TextVAlignment::Top);

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0.0f, 0.0f);
    eng::MenuItemSprite* take =
        captionButton(key("ReceiveAttachments"), this, menu_selector(HMailLayer::onGetAttachment));
    eng::MenuItemSprite* remove =
        captionButton(key("DeleteEmail"), this, menu_selector(HMailLayer::onDeleteMail));
    // The buttons are placed as a pair using the width of the first, with a gap of 60 between
    // them. At width 140 the centres are 236 - 70 - 30 = 136 and 236 + 70 + 30 = 336. If either
    // could not be made, neither is added.
    if (take && remove) {
        const float width = take->getContentSize().width;
        take->setPosition(kPanelWidth / 2.0f - width / 2.0f - 30.0f, 40.0f);
        remove->setPosition(kPanelWidth / 2.0f + width / 2.0f + 30.0f, 40.0f);
        menu->addChild(take, 0, kTakeTag);
        menu->addChild(remove, 0, kDeleteTag);
        // Exactly one of the two buttons is enabled. An attachment has to be taken before the mail
        // can be deleted; didGetAttachment then swaps them. Mails of sender kind 2 count as having
        // nothing to take, so they can be deleted straight away.
        const bool attached = mail->getSenderKind() != 2 && mail->hasAttachment();
        take->setEnabled(attached);
        remove->setEnabled(!attached);
    }
    panel_->addChild(menu, 2, kButtonMenuTag);
    showAttachment(mail);
    if (markAsRead) markRead(mail);
}

// Adds up to three nodes to the panel: the item or card, the currency icon and the amount. Each
// gets its own tag, by which didGetAttachment removes them once the attachment is taken. Item and
// currency are independent, so a mail may show both, one or neither.
void HMailLayer::showAttachment(MailVO* mail) {
    const eng::Point at(40.0f, 88.0f);
    if (mail->getItemID() > 0) {
        eng::Node* item = nullptr;
        if (mail->isCard()) {
            // A card id the data does not know shows nothing.
            item = HCardSprite::create(mail->getItemID(), false, true);
        } else {
            ConfigDataCenter* centre = ConfigDataCenter::current();
            // Config data, goods entry and picture name may each be absent; then the item is left
            // out and the rest of the mail still shows.
            GoodsInfo* goods = centre ? centre->GetGoodsInfoByID(mail->getItemID()) : nullptr;
            eng::String* picture = goods ? goods->getArticleID_z() : nullptr;
            if (picture && picture->length() > 0) {
                if (eng::Sprite* frame = eng::Sprite::create("Character_FrameBoxA.png")) {
                    const eng::Size size = frame->getContentSize();
                    if (eng::Sprite* art = eng::Sprite::create(picture->str() + ".jpg")) {
                        art->setPosition(size.width / 2.0f, size.height / 2.0f);
                        // Drawn behind the frame, so the frame's border covers the picture's
                        // edges. If the picture does not load, the empty frame is shown.
                        frame->addChild(art, -1);
                    }
                    item = frame;
                }
            }
        }
        if (item) {
            // With the anchor in the lower left corner, cards and frames of different sizes all
            // start at (40, 148) in the panel.
            item->setAnchorPoint(eng::Point(0.0f, 0.0f));
            item->setPosition(at.x, at.y + 60.0f);
            panel_->addChild(item, 1, kItemTag);
        }
    }
    if (mail->getCurrency() > 0) {
        if (eng::Sprite* icon = eng::Sprite::create(mail->iconOfCurrency())) {
            icon->setPosition(at.x + 200.0f, at.y);
            panel_->addChild(icon, 1, kCurrencyTag);
        }
        // Large enough for a positive 32-bit number, which needs ten digits and the terminator.
        char amount[16];
        std::snprintf(amount, sizeof amount, "%d", mail->getCurrency());
        HCommonFun::addLabelInNodeW(panel_, 1, kAmountTag, eng::Point(at.x + 240.0f, at.y), amount, "Arial",
                                    20.0f, 0.0f, eng::Color3B(0, 0, 0), eng::TextHAlignment::Left,
                                    eng::TextVAlignment::Center);
    }
}

// Only sends the request. The panel changes in didGetAttachment, so a request that gets no answer
// leaves the attachment on display.
void HMailLayer::onGetAttachment(eng::Ref* sender) {
    (void)sender;
    if (MailVO* mail = openMail()) send("MAIL_CS_REQUEST_GETGOODS_MSG", mail->getID());
}

void HMailLayer::onDeleteMail(eng::Ref* sender) {
    // Disabled right away so that a second tap cannot send the request again. The mail itself
    // leaves the lists in deleteMail.
    if (auto* button = dynamic_cast<eng::MenuItemSprite*>(sender)) button->setEnabled(false);
    if (MailVO* mail = openMail()) send("MAIL_CS_REQUEST_DELETE_MSG", mail->getID());
}

void HMailLayer::didGetAttachment(unsigned int id) {
    // An answer for a mail that is no longer open changes nothing. While the form is shown
    // openMailId_ is -1, which no unsigned id equals after widening to long long.
    if (openMailId_ != static_cast<long long>(id) || !panel_) return;
    if (eng::MenuItemSprite* take = getButton(kTakeTag)) take->setEnabled(false);
    if (eng::MenuItemSprite* remove = getButton(kDeleteTag)) remove->setEnabled(true);
    for (int tag : {kItemTag, kCurrencyTag, kAmountTag})
        panel_->removeChildByTag(tag, true);
}

// Removes the mail from both lists, reloads the table and puts the first remaining mail of the
// current tab in the panel. With 7, 9 and 12 listed, deleting 9 leaves 7 and 12, and 7 is shown.
// When none is left, the null mail empties the panel.
void HMailLayer::deleteMail(unsigned int id) {
    if (!isShowUI()) return;
    for (eng::Array* list : {allMails_, filterMails_}) {
        if (!list) continue;
        for (std::size_t i = 0; i < list->count(); ++i) {
            if (static_cast<MailVO*>(list->objectAtIndex(i))->getID() == id) {
                list->removeObjectAtIndex(i);
                // The removal shifts the later indices, so the search stops here; an id is
                // expected once per list.
                break;
            }
        }
    }
    if (table_) table_->reloadData();
    MailVO* next = filterMails_ && filterMails_->count() > 0
                       ? static_cast<MailVO*>(filterMails_->objectAtIndex(0))
                       : nullptr;
    // Shown, not read: reading it is the player's tap.
    openNormailEmailView(next, false);
}

void HMailLayer::onWriteEmail(eng::Ref* sender) {
    (void)sender;
    openWriteEmailView();
}

// Replaces whatever the panel shows with an empty form. The panel is emptied before the boxes are
// made, because emptyPanel also clears the three input pointers. Dropping the open mail id lets
// the same mail be built again when it is tapped later.
void HMailLayer::openWriteEmailView() {
    if (!panel_) return;
    emptyPanel();
    openMailId_ = -1;
    writeMode_ = true;
    eng::Node* form = eng::Node::create();
    panel_->addChild(form, 1, kWriteTag);
    if (eng::Sprite* background = eng::Sprite::create("mail_icon_write.jpg")) {
        background->setPosition(kPanelWidth / 2.0f, kPanelHeight / 2.0f);
        form->addChild(background, -1);
    }
    const eng::Color3B white(255, 255, 255);
    HCommonFun::addLabelInNodeW(form, 1, 0, eng::Point(kTextX, kTitleY), key("EmailTitle").c_str(), "Arial",
                                24.0f, 0.0f, white, eng::TextHAlignment::Left, eng::TextVAlignment::Center);
    HCommonFun::addLabelInNodeW(form, 1, 0, eng::Point(kTextX, kTitleY - 50.0f),
                                key("EmailAddressee").c_str(), "Arial", 24.0f, 0.0f, white,
                                eng::TextHAlignment::Left, eng::TextVAlignment::Center);
    titleInput_ = inputBox(eng::Size(260.0f, 40.0f), "friends_icon_cell.png", kTitleLimitBytes, 24.0f);
    recipientInput_ = inputBox(eng::Size(260.0f, 40.0f), "friends_icon_cell.png", kTitleLimitBytes, 24.0f);
    contentInput_ = inputBox(eng::Size(380.0f, 310.0f), "FrameEffect.png", kContentLimitBytes, 25.0f);
    if (titleInput_) {
        titleInput_->setPosition(300.0f, kTitleY);
        form->addChild(titleInput_, 1, kTitleInputTag);
    }
    if (recipientInput_) {
        recipientInput_->setPosition(300.0f, kTitleY - 50.0f);
        form->addChild(recipientInput_, 1, kRecipientInputTag);
    }
    if (contentInput_) {
        // Only the content box reports to this layer, so editBoxEditingDidEnd keeps just the
        // content text.
        contentInput_->setDelegate(this);
        contentInput_->setPosition(kPanelWidth / 2.0f, 260.0f);
        form->addChild(contentInput_, 1, kContentInputTag);
    }
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(0.0f, 0.0f);
    if (eng::MenuItemSprite* sendButton =
            captionButton(key("SendEmail"), this, menu_selector(HMailLayer::onSendEmail))) {
        sendButton->setPosition(kPanelWidth / 2.0f, 50.0f);
        menu->addChild(sendButton, 0, kSendTag);
    }
    form->addChild(menu, 2, kSendMenuTag);
}

// Does nothing unless the writing form is open, as contentInput_ is null otherwise.
void HMailLayer::startWrite() {
    if (contentInput_) contentInput_->openKeyboard();
}

// Keeps a copy of the content in contentStr_. Sending does not use it: onSendEmail reads the box
// directly.
void HMailLayer::editBoxEditingDidEnd(eng::EditBox* editBox) {
    if (editBox == contentInput_) setContentStr(eng::String::create(editBox->getText()));
}

// Checks the form and sends the mail. The first check that fails shows its message and returns,
// leaving the typed text in place, so one problem is reported at a time: recipient, then title,
// then content.
void HMailLayer::onSendEmail(eng::Ref* sender) {
    (void)sender;
    if (!titleInput_ || !recipientInput_ || !contentInput_) return;
    const std::string recipient = recipientInput_->getText();
    const std::string title = titleInput_->getText();
    const std::string content = contentInput_->getText();
    eng::String* heroName = Hero::getInstance()->getName();
    if (recipient.empty()) return toast(kNoRecipient);
    // An exact, case-sensitive comparison; it is skipped when the hero has no name string.
    if (heroName && recipient == heroName->str()) return toast(kOwnName);
    if (title.empty()) return toast(kNoTitle);
    // size() counts bytes, not characters: ten characters of three UTF-8 bytes each count as 30
    // against the limit.
    if (title.size() > static_cast<std::size_t>(kTitleLimitBytes)) return toast(kLongTitle);
    if (HCommonFun::containtIllegalkeywordsOf(title)) return toast(kBannedTitle);
    if (content.empty()) return toast(kNoContent);
    if (content.size() > static_cast<std::size_t>(kContentLimitBytes)) return toast(kLongContent);
    if (HCommonFun::containtIllegalkeywordsOf(content)) return toast(kBannedContent);
    SendMailVO* mail = SendMailVO::create();
    mail->setTitle(eng::String::create(title));
    mail->setContent(eng::String::create(content));
    mail->setRecvName(eng::String::create(recipient));
    mvc::Facade::getInstance()->sendNotification("MAIL_CS_REQUEST_SEND_MAIL", mail);
    // The boxes are cleared before emptyPanel, which sets their pointers to null. The panel then
    // stays blank until a mail is tapped or the form is opened again; openMailId_ is already -1
    // from opening the form.
    titleInput_->setText("");
    recipientInput_->setText("");
    contentInput_->setText("");
    setContentStr(eng::String::create(""));
    emptyPanel();
    writeMode_ = false;
}

// The layer does not close itself: it drops its input pointers, plays the sound and leaves the
// closing to the delegate. The delegate call comes last, so no member is used after it.
void HMailLayer::onExit(eng::Ref* sender) {
    (void)sender;
    titleInput_ = nullptr;
    recipientInput_ = nullptr;
    contentInput_ = nullptr;
    HSoundHelper::playSoundEffect(kCloseSound);
    if (HMailLayerDelegate* delegate = getDelegate()) delegate->Exit();
}
