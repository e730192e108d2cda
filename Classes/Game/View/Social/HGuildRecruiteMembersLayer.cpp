/*
 * Shows the pending guild notices as selectable cells in a page view and answers the selected one
 * with confirm or cancel. Data enters through resetToNoticeList, which refills the entry list and
 * builds one cell per notice, while the page view calls back to fill a cell and to report a touch.
 * Both answer buttons end in answer, which drops the notice from the list, sends it out with the
 * decision and takes its cell off the page. showUI has to run before the list is set, because it
 * creates an empty page view and does not read entries stored earlier.
 */
#include "Game/View/Social/HGuildRecruiteMembersLayer.h"

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/Model/Social/NoticeBoxVO.h"
#include "Game/View/Social/HGuildScreenSupport.h"
#include "Net/StrCode.h"
#include "engine/base/Array.h"
#include "engine/base/ScopedRetain.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/Scale9Sprite.h"
#include "facade/Facade.h"

HMembersCell* HMembersCell::create(eng::Ref* entry, const eng::Size& size) {
    auto* cell = new HMembersCell();
    cell->setContentSize(size);
    // The cell holds its own reference to the entry, so the model stays valid even after the entry
    // has left the screen's list.
    eng::safeAssign(cell->model_, entry);
    return eng::autoreleased(cell);
}

HMembersCell::~HMembersCell() {
    eng::safeRelease(model_);
}

HGuildRecruiteMembersLayer* HGuildRecruiteMembersLayer::create() {
    return eng::initAndAutorelease(new HGuildRecruiteMembersLayer(), &HGuildRecruiteMembersLayer::init);
}

HGuildRecruiteMembersLayer::~HGuildRecruiteMembersLayer() {
    eng::safeRelease(entries_);
}

void HGuildRecruiteMembersLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    setContentSize(window);
    setModeDialog(true);
    if (!entries_) {
        // The array is created autoreleased, so the retain is what keeps it beyond this frame; the
        // destructor gives it back. resetToNoticeList does the same when it is called first.
        entries_ = eng::Array::create();
        entries_->retain();
    }
    if (eng::Sprite* background = eng::Sprite::create("GuildHall_members_bg.jpg")) {
        background->setPosition(eng::Point(window.width / 2.0f, window.height / 2.0f));
        addChild(background, 0, kBackgroundTag);
    }
    if (eng::MenuItemSprite* close = guildui::button(this, "task_btn_close_n.png", this,
                                                     menu_selector(HGuildRecruiteMembersLayer::OnExit),
                                                     eng::Point(0.0f, 0.0f), kCloseTag, 21))
        close->setPosition(guildui::topRight(window, close->getContentSize()));
    // The x of 0 is provisional: the final place depends on both picture widths, which are known
    // only once both buttons exist.
    sure_ =
        guildui::button(this, "deck_btn_sure.png", this, menu_selector(HGuildRecruiteMembersLayer::onSure),
                        eng::Point(0.0f, 30.0f), kSureTag, 5);
    cancel_ = guildui::button(this, "deck_btn_cancel.png", this,
                              menu_selector(HGuildRecruiteMembersLayer::onCancel), eng::Point(0.0f, 30.0f),
                              kCancelTag, 5);
    if (sure_ && cancel_) {
        // 45 apart, centred on the window.
        const float a = sure_->getContentSize().width;
        const float b = cancel_->getContentSize().width;
        // With a 960 wide window and two buttons 150 wide, left is 480 - 172.5 = 307.5, so the
        // centres fall at 382.5 and 577.5 and the gap runs from 457.5 to 502.5.
        const float left = window.width / 2.0f - (a + 45.0f + b) / 2.0f;
        sure_->setPosition(eng::Point(left + a / 2.0f, 30.0f));
        cancel_->setPosition(eng::Point(left + a + 45.0f + b / 2.0f, 30.0f));
        sure_->setEnabled(false);
        cancel_->setEnabled(false);
    }
    // Half the window by 130 makes the 3 by 2 page fill its area exactly: two cells across the
    // width and three in the height of 390.
    cellSize_ = eng::Size(window.width / 2.0f, 130.0f);
    pageView_ =
        HPageView::create(this, 3, 2, eng::Size(window.width, 390.0f), cellSize_, eng::Array::create());
    if (pageView_) {
        pageView_->setVerticalFillOrder(kHPageViewFillTopDown);
        pageView_->setShowPage(true);
        pageView_->setPageNuberLabelColor(eng::Color3B(255, 255, 255));
        pageView_->setPosition(eng::Point(0.0f, 100.0f));
        addChild(pageView_, 3, kPageViewTag);
        pageView_->resetTouchOrder();
    }
}

void HGuildRecruiteMembersLayer::removeUI() {
    if (!isShowUI()) return;
    // Detaching the layer may drop the last outside reference, and the code below still runs on
    // this object.
    eng::ScopedRetain keep(this);
    HBaseLayer::removeUI();
    setModeDialog(false);
    // These pointers are not retained. Clearing them makes a later resetToNoticeList or answer
    // skip the widgets instead of touching removed ones.
    pageView_ = nullptr;
    selected_ = nullptr;
    sure_ = nullptr;
    cancel_ = nullptr;
    const bool empty = !entries_ || entries_->count() == 0;
    if (getParent()) {
        // Alive until the frame ends: a button callback may be running.
        retain();
        // The local keep ends with this function; the retain paired with autorelease covers the
        // caller, which may be one of this layer's own button callbacks.
        autorelease();
        removeFromParentAndCleanup(true);
    }
    if (empty) {
        // The notification body is passed as a pointer, and static storage keeps the number valid
        // after this call returns.
        static int icon = kNoticeIcon;
        mvc::Facade::getInstance()->sendNotification("RemoveGameHallActivityIcon_E", &icon);
    }
}

void HGuildRecruiteMembersLayer::resetToNoticeList(eng::Array* notices) {
    if (!entries_) {
        entries_ = eng::Array::create();
        entries_->retain();
    }
    // The notices are copied first: the array may be this screen's own.
    eng::Array* copy = eng::Array::create();
    // Null leaves the copy empty, and entries of another type are dropped, so what reaches the
    // list is a NoticeBoxVO.
    if (notices)
        for (eng::Ref* entry : *notices)
            if (dynamic_cast<NoticeBoxVO*>(entry)) copy->addObject(entry);
    entries_->removeAllObjects();
    for (eng::Ref* entry : *copy)
        entries_->addObject(entry);
    // The selection is a plain pointer to a cell, so it is cleared before the page view discards
    // its cells.
    selected_ = nullptr;
    if (!pageView_) return;
    pageView_->removeAllCell();
    for (eng::Ref* entry : *entries_)
        pageView_->addCellToPage(HMembersCell::create(entry, cellSize_));
    // The buttons follow whether notices exist, not whether one is selected; a press without a
    // selection returns at the start of answer.
    const bool any = entries_->count() > 0;
    if (sure_) sure_->setEnabled(any);
    if (cancel_) cancel_->setEnabled(any);
}

void HGuildRecruiteMembersLayer::reloadDataForCell(HPageView* view, eng::Node* cell) {
    (void)view;
    auto* row = dynamic_cast<HMembersCell*>(cell);
    auto* notice = row ? dynamic_cast<NoticeBoxVO*>(row->getModel()) : nullptr;
    // A cell that already has its content is left alone, so repeated calls for the same cell do
    // not stack labels and pictures.
    if (!notice || row->getChildByTag(kCellContentTag)) return;
    eng::Node* content = eng::Node::create();
    row->addChild(content, 0, kCellContentTag);
    if (eng::Sprite* frame = eng::Sprite::create("friends_icon_frame.png")) {
        frame->setPosition(eng::Point(-150.0f, 0.0f));
        content->addChild(frame, 1);
    }
    if (eng::Sprite* avatar = eng::Sprite::create("friends_icon_male.png")) {
        avatar->setPosition(eng::Point(-150.0f, 0.0f));
        content->addChild(avatar, 2);
    }
    std::string name = notice->getName();
    TraslateToUTF8(name);
    // The word order depends on the type: with text T and name N an invitation reads "T N" and
    // another notice "N T".
    const std::string line = notice->getType() == NoticeBoxVO::kGuildInvitation
                                 ? notice->getText() + " " + name
                                 : name + " " + notice->getText();
    HCommonFun::addLabelInNode(content, 3, kCellTextTag, eng::Point(-97.0f, 20.0f), line.c_str(), "Arial",
                               20.0f, 15, eng::Color3B(255, 255, 255), eng::TextHAlignment::Left);
    // Gives the selected cell its frame if it has none yet; select does nothing more when the
    // frame is present.
    if (row == selected_) select(row);
}

void HGuildRecruiteMembersLayer::PageCellTouched(HPageView* view, eng::Node* cell, eng::Touch* touch) {
    (void)view;
    (void)touch;
    if (auto* row = dynamic_cast<HMembersCell*>(cell)) select(row);
}

// Moves the highlight: the frame leaves the previous cell before the new one gets it, so one cell
// at a time is marked. Null only clears the selection. The frame sits at z-order -1, behind the
// cell's content.
void HGuildRecruiteMembersLayer::select(HMembersCell* cell) {
    if (selected_ && selected_ != cell && selected_->getChildByTag(kSelectedFrameTag))
        selected_->removeChildByTag(kSelectedFrameTag, true);
    selected_ = cell;
    if (!cell || cell->getChildByTag(kSelectedFrameTag)) return;
    if (eng::Scale9Sprite* frame = HCommonFun::getFrameEffectSprite(cellSize_))
        cell->addChild(frame, -1, kSelectedFrameTag);
}

// Decision is 1 for confirm and 0 for cancel. Without a selected cell or a page view nothing is
// sent.
void HGuildRecruiteMembersLayer::answer(int decision) {
    if (!selected_ || !pageView_) return;
    eng::ScopedRetain keep(this);
    HMembersCell* cell = selected_;
    // The cell and its notice are used after they leave their containers, so each is held locally
    // until the function ends.
    eng::ScopedRetain keepCell(cell);
    auto* notice = dynamic_cast<NoticeBoxVO*>(cell->getModel());
    // Cleared before the notification goes out, so a nested call to answer finds no selection and
    // cannot send the same notice twice.
    selected_ = nullptr;
    if (!notice) return;
    eng::ScopedRetain keepNotice(notice);
    notice->setReturn(decision);
    // Removed before sending, so a receiver that closes the screen lets removeUI count only the
    // notices still open. After the last answer that count is 0 and the hall icon goes too.
    if (entries_) entries_->removeObject(notice);
    mvc::Facade::getInstance()->sendNotification("GUILD_CS_NOTICEBOX_EVENT", notice);
    // The members are tested again because a receiver of the notification may have closed this
    // screen and nulled them.
    if (pageView_) pageView_->removeCellFromPage(cell);
    const bool any = entries_ && entries_->count() > 0;
    if (sure_) sure_->setEnabled(any);
    if (cancel_) cancel_->setEnabled(any);
}

void HGuildRecruiteMembersLayer::onSure(eng::Ref* sender) {
    (void)sender;
    answer(1);
}

void HGuildRecruiteMembersLayer::onCancel(eng::Ref* sender) {
    (void)sender;
    answer(0);
}

void HGuildRecruiteMembersLayer::OnExit(eng::Ref* sender) {
    (void)sender;
    removeUI();
    guildui::playClose();
}
