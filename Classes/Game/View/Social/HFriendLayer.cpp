/*
 * Runs the friend screen, whose two tabs, friends and suggested players, share list_ and
 * pageView_. Opening a tab fills or requests the list, createPageContent adds one empty holder per
 * entry, and reloadDataForCell puts an HFriendCell into a holder when the page view asks for it.
 * Entry i of list_ belongs to cell i, with the invitation at 0, so additions and removals must
 * touch both. Button presses become FRIEND_CS_EVENT notifications; the add, update, remove and
 * reset methods bring results back into the list.
 */
#include "Game/View/Social/HFriendLayer.h"

#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Views/HTabInfo.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Social/HFriendVo.h"
#include "Game/Model/Social/HFriendsProxy.h"
#include "Game/Model/Social/NoticeBoxVO.h"
#include "Game/View/Hall/HGameHallMediator.h"
#include "Game/View/Social/HFriendCell.h"
#include "engine/base/Array.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/Scale9Sprite.h"
#include "facade/Facade.h"

namespace {

constexpr int kCloseSound = 28;
constexpr unsigned int kRows = 3;
constexpr unsigned int kColumns = 2;
constexpr int kFriendGroup = 1;
// Two columns of 471 take 942 of the 960 width, and three rows of 122 take 366 of the 418 height.
// A change to the cell size, rows or columns has to keep within this.
const eng::Size kPageSize(960.0f, 418.0f);
const eng::Size kCellSize(471.0f, 122.0f);
const eng::Color3B kWhite(255, 255, 255);
// Indexed by job - 1, so the order matters: job 2 is "Ranger".
const char* const kJobKeys[] = {"Soldier", "Ranger", "Master", "Pastor"};

std::string key(const char* name) {
    return HLocalizedStringGetter::getStringByKey(name);
}

// The list's first entry: it stands for the invitation cell.
eng::Ref* invitationEntry() {
    // Being a String, it fails the casts to HFriendVo and NoticeBoxVO, so no action can mistake it
    // for a person.
    return eng::String::create("invitation");
}

}  // namespace

HFriendLayer::~HFriendLayer() {
    // Covers a layer destroyed without removeUI; after removeUI the pointer is already null.
    eng::safeRelease(list_);
}

bool HFriendLayer::init() {
    if (!HBaseLayer::init()) return false;
    setFullScreen(true);
    return true;
}

void HFriendLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setModeDialog(true);
    // The list must exist before the tab view is shown, because the tab callbacks fill it and lay
    // out pages from it.
    eng::safeAssign(list_, eng::Array::create());
    list_->addObject(invitationEntry());
    selected_ = kNoSelection;
    pendingDelete_ = -1;
    suggestionsRequested_ = false;
    // Set before the tabs and header are built, since both take their measurements from
    // getContentSize.
    setContentSize(eng::Director::getInstance()->getWinSize());

    eng::Array* tabs = eng::Array::create();
    tabs->addObject(
        HTabInfo::create("friends_tab_friend_n.png", "friends_tab_friend_s.png", nullptr, kTabFriends));
    tabs->addObject(
        HTabInfo::create("friends_tab_online_n.png", "friends_tab_online_s.png", nullptr, kTabOnline));
    tabView_ = HTabView::createWtihTabList(tabs, this, getContentSize());
    addChild(tabView_, 0, kTabBarTag);
    addHeader();
    // Comes last: by now tabView_ is assigned, and isOnLineTabView depends on it.
    tabView_->showTabView(eng::Point(610.0f, 513.0f), 0, true);
}

void HFriendLayer::addHeader() {
    Hero* hero = Hero::getInstance();
    const eng::Size win = getContentSize();
    const char* portrait = hero->getSex() == 0 ? "friends_icon_famale.png" : "friends_icon_male.png";
    if (eng::Sprite* face = eng::Sprite::create(portrait)) {
        face->setPosition(eng::Point(81.0f, 560.0f));
        addChild(face, 2, kPortraitTag);
    }
    // The property is shown plus one, so a stored 4 reads as 5.
    const std::string level = key("Level2") + std::to_string(hero->getPropNum(33) + 1);
    eng::LabelTTF* levelLabel =
        HCommonFun::addLabelInNodeW(this, 2, kLevelTag, eng::Point(166.0f, 594.0f), level.c_str(), "Arial",
                                    18.0f, 0.0f, kWhite, eng::TextHAlignment::Left);
    // The name follows the level text with a gap of 12: a level label 40 wide puts it at 218, a
    // missing one at 178.
    const float nameX = 166.0f + (levelLabel ? levelLabel->getContentSize().width : 0.0f) + 12.0f;
    eng::String* name = hero->getName();
    HCommonFun::addLabelInNodeW(this, 2, kNameTag, eng::Point(nameX, 594.0f), name ? name->getCString() : "",
                                "Arial", 18.0f, 0.0f, kWhite, eng::TextHAlignment::Left);
    const int job = hero->getPropNum(34);
    // Guards both job tables, which are read at job - 1. Other values show neither icon nor job
    // name.
    if (job >= 1 && job <= 4) {
        float jobX = 166.0f;
        if (eng::Sprite* icon = eng::Sprite::create(g_strMonsterIconS[job - 1])) {
            icon->setPosition(eng::Point(jobX + icon->getContentSize().width / 2.0f, 534.0f));
            addChild(icon, 2, kJobIconTag);
            // Moves the job name past the icon: an icon 30 wide is centred at 181 and the text
            // starts at 204. Without an icon the text starts at 166.
            jobX += icon->getContentSize().width + 8.0f;
        }
        HCommonFun::addLabelInNodeW(this, 2, kJobTag, eng::Point(jobX, 534.0f),
                                    key(kJobKeys[job - 1]).c_str(), "Arial", 18.0f, 0.0f, kWhite,
                                    eng::TextHAlignment::Left);
    }
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    addChild(menu, 10, kCloseMenuTag);
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "task_btn_close_n.png", nullptr, nullptr, this, menu_selector(HFriendLayer::onExitMenu))) {
        const eng::Size size = close->getContentSize();
        close->setPosition(eng::Point(win.width - size.width / 2.0f, win.height - size.height / 2.0f));
        menu->addChild(close);
    }
}

void HFriendLayer::removeUI() {
    if (!isShowUI()) return;
    // Taking the layer off the screen may drop its last outside reference, while the lines below
    // still use its members.
    eng::ScopedRetain keep(this);
    // These pointers own nothing; the nodes go with the children. Clearing them first leaves no
    // dangling pointer for the null checks elsewhere to miss.
    tabView_ = nullptr;
    pageView_ = nullptr;
    nickInput_ = nullptr;
    removeAllChildrenWithCleanup(true);
    HBaseLayer::removeUI();
    eng::safeRelease(list_);
    // Keeps the destructor from releasing the list a second time, and makes later updates return
    // at their null checks.
    list_ = nullptr;
    setModeDialog(false);
}

eng::String* HFriendLayer::HTabViewDidUpdateBackgroundPic(HTabView* view, bool* keep, int tag) {
    (void)view;
    (void)keep;
    (void)tag;
    return eng::String::create("friends_background.jpg");
}

eng::Node* HFriendLayer::HTabViewDidClickTab(HTabView* view, int tag) {
    (void)view;
    selected_ = kNoSelection;
    // The old page is about to be replaced, so nothing may reach it through this pointer.
    // createPageContent sets the new one.
    pageView_ = nullptr;
    if (tag == kTabFriends) {
        // Leaving the suggestions re-arms the request, so the next visit to that tab asks for a
        // fresh set.
        suggestionsRequested_ = false;
        return createFriendsView();
    }
    // The flag is set before sending, so building the tab again after resetOnlineList shows the
    // received entries instead of clearing them and asking once more.
    if (!suggestionsRequested_ && list_) {
        suggestionsRequested_ = true;
        list_->removeAllObjects();
        list_->addObject(invitationEntry());
        send("7", nullptr);
    }
    return createOnlineView();
}

bool HFriendLayer::isOnLineTabView() const {
    // Also tells what list_ holds: notices on this tab, friends otherwise. Without a tab view the
    // answer is false.
    return tabView_ && tabView_->getSelectTab() == kTabOnline;
}

eng::Node* HFriendLayer::createFriendsView() {
    if (list_) {
        // Rebuilt from the proxy on each opening of the tab, which picks up changes that were
        // ignored while the suggestions were showing.
        list_->removeAllObjects();
        list_->addObject(invitationEntry());
        auto* proxy =
            dynamic_cast<HFriendsProxy*>(mvc::Facade::getInstance()->retrieveProxy(HFriendsProxy::NAME));
        if (eng::Array* friends = proxy ? proxy->getFriendVosOfGroup(kFriendGroup) : nullptr) {
            // Online friends are inserted at 1 and offline ones appended, so the online ones end
            // up first in reverse order. Offline A, online B, online C, offline D gives
            // invitation, C, B, A, D. The first friend goes to index 1 either way.
            for (eng::Ref* entry : *friends) {
                auto* info = static_cast<HFriendVo*>(entry);
                // Online friends go to the front once a friend is listed.
                if (list_->count() > 1 && info->isOnline())
                    list_->insertObject(info, 1);
                else
                    list_->addObject(info);
            }
        }
    }
    return createPageContent("friends_icon_add.png", kActionAdd, "friends_icon_delete.png", kActionDelete,
                             30.0f);
}

eng::Node* HFriendLayer::createOnlineView() {
    return createPageContent("friends_icon_addFriend.png", kActionAddSuggested, "friends_icon_next.png",
                             kActionNext, 26.0f);
}

// Shared by both tabs, which differ in their two buttons and the buttons' height. A button's tag
// is its action, and onHandle hands that tag to runAction.
eng::Node* HFriendLayer::createPageContent(const char* first, int firstAction, const char* second,
                                           int secondAction, float y) {
    eng::Node* content = eng::Node::create();
    // Starts without cells; fillPages adds them once pageView_ is set, as it works through that
    // pointer.
    pageView_ = HPageView::create(this, kRows, kColumns, kPageSize, kCellSize, eng::Array::create());
    if (pageView_) {
        pageView_->setVerticalFillOrder(kHPageViewFillTopDown);
        pageView_->setShowPage(true);
        pageView_->setPosition(eng::Point(0.0f, 66.0f));
        content->addChild(pageView_, 1, kPageViewTag);
        fillPages();
    }
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    content->addChild(menu, 2, kButtonMenuTag);
    // Buttons run left to right from here with a gap of 10. Two buttons 100 wide are centred at
    // 740 and 850; one whose picture is missing is skipped and leaves no hole.
    float x = 690.0f;
    for (const auto& [picture, action] :
         {std::make_pair(first, firstAction), std::make_pair(second, secondAction)}) {
        eng::MenuItemSprite* button = HCommonFun::getScaleMenuItemSprite(
            picture, nullptr, nullptr, this, menu_selector(HFriendLayer::onHandle));
        if (!button) continue;
        const float width = button->getContentSize().width;
        button->setPosition(eng::Point(x + width / 2.0f, y));
        menu->addChild(button, 0, action);
        x += width + 10.0f;
    }
    return content;
}

// Makes one holder per entry, the invitation included, which lines up cell and list indices. The
// holders stay empty, so a long list doesn't build all its portraits and labels at once.
void HFriendLayer::fillPages() {
    if (!pageView_ || !list_) return;
    pageView_->removeAllCell();
    for (std::size_t i = 0; i < list_->count(); ++i) {
        eng::Node* holder = eng::Node::create();
        holder->setContentSize(kCellSize);
        pageView_->addCellToPage(holder);
    }
}

void HFriendLayer::reloadDataForCell(HPageView* view, eng::Node* cell) {
    // A holder that already has its content is left alone, so repeated requests don't stack cells.
    if (!cell || !list_ || cell->getChildByTag(kCellContentTag)) return;
    const int index = view->getIndexAtCell(cell);
    // Drops cells that have no entry behind them, such as when the list was emptied before the
    // pages.
    if (index < 0 || static_cast<std::size_t>(index) >= list_->count()) return;
    HFriendCell* content = nullptr;
    if (index == 0) {
        content = HFriendCell::createForInvitation(kCellSize);
    } else if (auto* info = dynamic_cast<HFriendVo*>(list_->objectAtIndex(static_cast<std::size_t>(index)))) {
        content = HFriendCell::createWithFriendVo(info, kCellSize);
    } else if (auto* notice =
                   dynamic_cast<NoticeBoxVO*>(list_->objectAtIndex(static_cast<std::size_t>(index)))) {
        // A notice is turned into a friend object so that the same cell class can draw it; the
        // cell keeps the reference to that clone.
        content = HFriendCell::createWithFriendVo(HFriendVo::cloneFromNoticeBoxVo(notice), kCellSize);
        // Overwrites the level written during set-up: a notice's level is shown plus one, while a
        // friend's is shown as it is.
        if (content) content->updateGrade(notice->getLevel() + 1);
    }
    if (!content) return;
    // The holder's point is the cell's centre.
    content->setPosition(eng::Point(-kCellSize.width / 2.0f, -kCellSize.height / 2.0f));
    cell->addChild(content, 0, kCellContentTag);
    // The entry may have been selected before its cell existed, so the frame is put on now.
    if (index == selected_) content->setSelectedStatus(true);
}

// Null when there is no page or the holder is still empty. Callers can then skip the redraw,
// because reloadDataForCell later draws from list_ and selected_.
HFriendCell* HFriendLayer::cellAt(int index) const {
    eng::Node* holder = pageView_ ? pageView_->getCellAtIndex(index) : nullptr;
    return holder ? dynamic_cast<HFriendCell*>(holder->getChildByTag(kCellContentTag)) : nullptr;
}

void HFriendLayer::PageCellTouched(HPageView* view, eng::Node* cell, eng::Touch* touch) {
    (void)touch;
    const int index = view->getIndexAtCell(cell);
    if (index < 0) return;
    if (index == 0) {
        auto* hall = dynamic_cast<HGameHallMediator*>(
            mvc::Facade::getInstance()->retrieveMediator(HGameHallMediator::NAME));
        if (!hall) return;
        // The pending mark has to be in place before the activity screen is opened by the next
        // call.
        hall->setPendingOpenFirstRow();
        hall->onShowTimedActivityUI();
        return;
    }
    setSelectedStatus(index);
}

void HFriendLayer::setSelectedStatus(int index) {
    // The old cell must be found before selected_ is overwritten; this order keeps at most one
    // cell framed.
    if (HFriendCell* old = cellAt(selected_)) old->setSelectedStatus(false);
    selected_ = index;
    if (HFriendCell* cell = cellAt(index)) cell->setSelectedStatus(true);
}

bool HFriendLayer::validSelection() const {
    // Index 0 is the invitation and can't be acted on. With four entries, 1 to 3 are valid.
    return list_ && selected_ >= 1 && static_cast<std::size_t>(selected_) < list_->count();
}

void HFriendLayer::onHandle(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (node) runAction(node->getTag());
}

void HFriendLayer::runAction(int action) {
    switch (action) {
        case kActionAdd:
            openAlert(kNickAlert);
            break;
        case kActionDelete: {
            if (isOnLineTabView() || !validSelection()) return;
            auto* info = dynamic_cast<HFriendVo*>(list_->objectAtIndex(static_cast<std::size_t>(selected_)));
            if (!info) return;
            // Remembers the ID rather than the index, because entries can move while the alert is
            // open. Nothing is removed yet: the request goes out on OK, and removeFriendCell takes
            // the entry out.
            pendingDelete_ = info->getID();
            openAlert(kDeleteAlert);
            setSelectedStatus(kSelectionCleared);
            break;
        }
        case kActionAddSuggested: {
            if (!isOnLineTabView() || !validSelection()) return;
            auto* notice =
                dynamic_cast<NoticeBoxVO*>(list_->objectAtIndex(static_cast<std::size_t>(selected_)));
            if (!notice) return;
            // The list may hold the last reference, and the name is still needed after the entry
            // is removed.
            eng::ScopedRetain keep(notice);
            // Saved first, because clearing the selection overwrites selected_. Clearing comes
            // before the removal, while the indices still match the cells.
            const int index = selected_;
            setSelectedStatus(kSelectionCleared);
            if (pageView_) pageView_->removeCellAtIndex(static_cast<unsigned int>(index));
            list_->removeObjectAtIndex(static_cast<std::size_t>(index));
            send("2", eng::String::create(notice->getName()));
            break;
        }
        case kActionNext:
            if (!list_) return;
            selected_ = kNoSelection;
            // Even the invitation goes, leaving no cells until resetOnlineList puts it back with
            // the new suggestions.
            list_->removeAllObjects();
            if (pageView_) pageView_->removeAllCell();
            send("7", nullptr);
            break;
        default:
            break;
    }
}

void HFriendLayer::openAlert(int kind) {
    QivAlertView* alert =
        QivAlertView::createAlertView("tower_alert_background.png", this, kind, ALERTVIEW_TYPE_TWO_BUTTONS);
    if (!alert) return;
    // The pictures have to be set before showAlertView. The kind given at creation comes back in
    // the two alert callbacks and tells them which question is open.
    alert->m_mainPicture = "deck_btn_sure.png";
    alert->m_secondPicture = "deck_btn_cancel.png";
    alert->showAlertView();
}

void HFriendLayer::willShowQivAlertView(QivAlertView* view, const eng::Size& size, int kind) {
    if (kind == kDeleteAlert) {
        HCommonFun::addLabelInNodeW(view, 1, kAlertTextTag, eng::Point(size.width / 2.0f, size.height * 0.6f),
                                    key("DeleteFriend").c_str(), "Arial", 24.0f, size.width - 40.0f, kWhite);
        return;
    }
    HCommonFun::addLabelInNodeW(view, 1, kAlertTextTag, eng::Point(size.width / 2.0f, size.height * 0.7f),
                                key("InputFriendNick").c_str(), "Arial", 24.0f, size.width - 40.0f, kWhite);
    nickInput_ = eng::EditBox::create(eng::Size(200.0f, 45.0f),
                                      eng::Scale9Sprite::create("Character_account_inputFrame.png"));
    nickInput_->setMaxLength(kNickMaxLength);
    nickInput_->setDelegate(this);
    nickInput_->setPosition(size.width / 2.0f, size.height * 0.45f);
    // The alert owns the field from here; nickInput_ just lets the click handler read it.
    view->addChild(nickInput_, 1, kNickInputTag);
}

void HFriendLayer::didClickQivAlertViewButton(QivAlertView* view, int buttonTag, int kind) {
    // The button and the nickname are read before removeUI, which can destroy the alert and its
    // edit box. For the same reason nickInput_ is cleared first.
    const bool ok = view && buttonTag == view->m_mainTag;
    const std::string nick = kind == kNickAlert && nickInput_ ? nickInput_->getText() : std::string();
    if (kind == kNickAlert) nickInput_ = nullptr;
    if (view) view->removeUI();
    if (!ok) return;
    // Cancel has already returned, and an empty nickname sends nothing. A pending ID of 42 is sent
    // as the text "42".
    if (kind == kNickAlert && !nick.empty())
        send("2", eng::String::create(nick));
    else if (kind == kDeleteAlert)
        send("3", eng::String::create(std::to_string(pendingDelete_)));
}

void HFriendLayer::editBoxEditingDidEnd(eng::EditBox* editBox) {
    if (!editBox || !HCommonFun::containtIllegalkeywordsOf(editBox->getText())) return;
    mvc::Facade::getInstance()->sendNotification("FLOAT_MESSAGE", eng::String::create(key("InputUnlawful")));
    // With the field emptied, a following OK finds no nickname and sends nothing.
    editBox->setText("");
}

void HFriendLayer::addNewFriendCell(HFriendVo* info) {
    if (!info || !list_ || isOnLineTabView()) return;
    // Appended at the end even if the friend is online; the online-first order returns when the
    // tab is next built. The matching holder must be added too, or cell and list indices drift
    // apart.
    list_->addObject(info);
    if (pageView_) {
        eng::Node* holder = eng::Node::create();
        holder->setContentSize(kCellSize);
        pageView_->addCellToPage(holder);
    }
}

void HFriendLayer::updateFriendStatus(HFriendVo* info) {
    // The suggestion tab lists notices, not friends.
    if (!info || !list_ || isOnLineTabView()) return;
    for (std::size_t i = 1; i < list_->count(); ++i) {
        auto* held = dynamic_cast<HFriendVo*>(list_->objectAtIndex(i));
        if (!held || held->getID() != info->getID()) continue;
        // The entry may be a different object with the same ID, so the state is copied into it. A
        // cell built later then shows it too. The entry keeps its place in the list.
        held->setOnlineState(info->getOnlineState());
        if (HFriendCell* cell = cellAt(static_cast<int>(i))) cell->updateStatus(held->isOnline());
        return;
    }
}

void HFriendLayer::removeFriendCell(int id) {
    if (!list_ || isOnLineTabView()) return;
    for (std::size_t i = 1; i < list_->count(); ++i) {
        auto* held = dynamic_cast<HFriendVo*>(list_->objectAtIndex(i));
        if (!held || held->getID() != id) continue;
        // Removal shifts the later entries down by one: with 2 removed, a selection of 3 would
        // point at the old 4. It is therefore cleared while the indices still match.
        setSelectedStatus(kSelectionCleared);
        // Cell and entry go at the same index, and the return that follows keeps the loop off the
        // changed list.
        if (pageView_) pageView_->removeCellAtIndex(static_cast<unsigned int>(i));
        list_->removeObjectAtIndex(i);
        return;
    }
}

// Replaces the whole list with the received suggestions, the invitation first. Entries of another
// type are dropped, and a null array leaves just the invitation.
void HFriendLayer::resetOnlineList(eng::Array* notices) {
    if (!list_) return;
    list_->removeAllObjects();
    list_->addObject(invitationEntry());
    if (notices)
        for (eng::Ref* entry : *notices)
            if (dynamic_cast<NoticeBoxVO*>(entry)) list_->addObject(entry);
    // The old index refers to the replaced list, so it is reset before the tab is rebuilt from the
    // new one.
    selected_ = kNoSelection;
    if (tabView_ && isOnLineTabView()) tabView_->reloadTabViewContent(kTabOnline);
}

void HFriendLayer::onExitMenu(eng::Ref* sender) {
    (void)sender;
    // Asks for closing by notification; the layer doesn't remove itself here.
    send("1", nullptr);
    HSoundHelper::playSoundEffect(kCloseSound);
}

// Single exit for requests, told apart by type: "1" to leave, "2" with a name to add, "3" with an
// ID as text to delete, "7" without a body to get suggestions.
void HFriendLayer::send(const char* type, eng::Ref* body) {
    mvc::Facade::getInstance()->sendNotification("FRIEND_CS_EVENT", body, type);
}
