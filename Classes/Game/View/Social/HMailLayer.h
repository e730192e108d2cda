/*
 * Declares the mailbox screen, which acts as delegate and data source of its own table and as
 * listener of its edit boxes. HMailMediator drives it: showUI and setAllEmails on opening, then
 * setAllEmails, didGetAttachment or deleteMail as replies come in. The table is given its rows
 * through the section methods, while the tab, the open mail's id and the writing flag record what
 * the two halves of the screen are showing. Closing goes the other way, through the delegate's
 * Exit.
 */
#pragma once

#include <string>

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"
#include "Game/CommonUI/Views/HTableView.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/ui/EditBox.h"

class MailVO;

namespace eng {
class MenuItemSprite;
}  // namespace eng

// What the mailbox reports: its close button.
class HMailLayerDelegate : public HBaseLayerDelegate {
public:
    // Empty by default, so a delegate may ignore the close. HMailMediator overrides it to send
    // RemoveHMailLayer_E, whose handling then calls removeUI.
    virtual void Exit() {}
};

// The mailbox: the mails under two tabs (all, unread) on the left, the open mail or the writing form on
// the right.
class HMailLayer : public HScreenLayer<HMailLayerDelegate>,
                   public HTableViewDelegate,
                   public HTableViewDataSource,
                   public eng::EditBoxDelegate {
public:
    // Node tags that also serve as tab values: currentTab_ starts at kTabUnread, which is 22, so
    // it must not be read as an index from 0.
    static constexpr int kTabAll = 21;
    static constexpr int kTabUnread = 22;
    static constexpr int kBackgroundTag = 10;
    static constexpr int kTabMenuTag = 19;
    static constexpr int kTableTag = 20;
    static constexpr int kButtonMenuTag = 24;
    static constexpr int kTakeTag = 25;
    static constexpr int kDeleteTag = 26;
    static constexpr int kItemTag = 27;
    static constexpr int kCurrencyTag = 28;
    static constexpr int kAmountTag = 29;
    static constexpr int kWriteTag = 30;
    static constexpr int kWriteButtonTag = 31;
    static constexpr int kCloseTag = 32;
    static constexpr int kTitleInputTag = 33;
    static constexpr int kRecipientInputTag = 34;
    static constexpr int kContentInputTag = 35;
    static constexpr int kSendTag = 36;
    static constexpr int kSendMenuTag = 37;
    static constexpr int kPanelTag = 40;
    static constexpr int kTitleLabelTag = 41;
    static constexpr int kSenderLabelTag = 42;
    static constexpr int kContentLabelTag = 43;
    static constexpr int kMinRows = 6;
    static constexpr int kTitleLimitBytes = 32;
    static constexpr int kContentLimitBytes = 256;

    // The constructor is private, so outside code gets a layer from here. The result is
    // autoreleased: the caller has to retain it or add it to a parent to keep it.
    static HMailLayer* create() { return eng::initAndAutorelease(new HMailLayer(), &HMailLayer::init); }
    ~HMailLayer() override;

    virtual eng::String* getContentStr() const { return contentStr_; }
    virtual void setContentStr(eng::String* text) { eng::safeAssign(contentStr_, text); }
    // Hands out the held array itself and not a copy, so a caller that adds or removes mails
    // changes this layer's own list. The same goes for the two getters below.
    virtual eng::Array* getforCellEmails() const { return cellMails_; }
    virtual void setforCellEmails(eng::Array* mails) { eng::safeAssign(cellMails_, mails); }
    virtual eng::Array* getallEmails() const { return allMails_; }
    virtual void setallEmails(eng::Array* mails) { eng::safeAssign(allMails_, mails); }
    virtual eng::Array* getfilterMails() const { return filterMails_; }
    virtual void setfilterMails(eng::Array* mails) { eng::safeAssign(filterMails_, mails); }
    // This overload alone would hide the other tableCellTouched forms of HTableViewDelegate; the
    // using line under it keeps them callable on this class.
    void tableCellTouched(HTableView* table, HTableCell* cell) override;
    using HTableViewDelegate::tableCellTouched;

    void showUI() override;
    void removeUI() override;

    // The mails become a copy of the list; the current tab shows them.
    void setAllEmails(eng::Array* mails);
    void openViewOfTab(int tab);
    void onTabChanged(eng::Ref* button);
    // Shows the mail in the panel; `markRead` sends the read request for a mail not yet read.
    void openNormailEmailView(MailVO* mail, bool markRead = true);
    void openWriteEmailView();
    void onWriteEmail(eng::Ref* sender);
    void onGetAttachment(eng::Ref* sender);
    void onDeleteMail(eng::Ref* sender);
    void onSendEmail(eng::Ref* sender);
    void startWrite();
    void onExit(eng::Ref* sender);
    // The mediator passes the id from the reply, or 0 when the reply's body holds no integer; the
    // same is true of deleteMail.
    void didGetAttachment(unsigned int id);
    void deleteMail(unsigned int id);

    // Table.
    eng::Size SizeForSection(const HTableView* table) override;
    int NubSectionForTableView(const HTableView* table) override;
    HTableCell* CellForSection(const HTableView* table, int section) override;
    void editBoxEditingDidEnd(eng::EditBox* editBox) override;

    int getCurrentTab() const { return currentTab_; }
    // The open mail's id; -1 when none.
    long long getOpenMailId() const { return openMailId_; }
    bool isWriteMode() const { return writeMode_; }
    HTableView* getTable() const { return table_; }
    eng::Node* getPanel() const { return panel_; }
    eng::EditBox* getTitleInput() const { return titleInput_; }
    eng::EditBox* getRecipientInput() const { return recipientInput_; }
    eng::EditBox* getContentInput() const { return contentInput_; }
    eng::MenuItemSprite* getButton(int tag) const;

private:
    HMailLayer() = default;
    void emptyPanel();
    void showAttachment(MailVO* mail);
    void markRead(MailVO* mail);
    MailVO* openMail() const;
    void send(const char* name, unsigned int id);

    int currentTab_ = kTabUnread;
    // Wider than the unsigned int ids used elsewhere, so -1 can mean "none" without meeting a real
    // id. Stored as a 32-bit unsigned value it would turn into 4294967295.
    long long openMailId_ = -1;
    eng::Node* panel_ = nullptr;
    bool writeMode_ = false;
    HTableView* table_ = nullptr;
    eng::EditBox* contentInput_ = nullptr;
    eng::String* contentStr_ = nullptr;
    eng::EditBox* titleInput_ = nullptr;
    eng::EditBox* recipientInput_ = nullptr;
    bool readSent_ = false;
    eng::Array* filterMails_ = nullptr;
    eng::Array* allMails_ = nullptr;
    eng::Array* cellMails_ = nullptr;
};
