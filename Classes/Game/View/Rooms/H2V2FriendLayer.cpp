/*
 * Builds and runs the 2v2 room screen from which the player invites online friends. showUI lays
 * out the player's panel, deck labels, start toggle and a one-tab friend list; button presses go
 * out through the delegate, while the table callbacks pull the list from it. The row count has to
 * be asked before the rows, because that query stores the array the cells are filled from. The
 * matching bar, its seconds counter and the toggle are driven together by onUpdateTime. Closing is
 * split: leaving only sends a request, and takeDown does the real teardown and clears the child
 * pointers.
 */
#include "Game/View/Rooms/H2V2FriendLayer.h"

#include <algorithm>
#include <cstdio>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Views/HTabInfo.h"
#include "Game/Model/Objects/Actor.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Rooms/HPVPZoneProxy.h"
#include "Game/Model/Social/HFriendVo.h"
#include "Game/View/Rooms/H2V2RoomScreens.h"
#include "Net/HSocketProxy.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "facade/Facade.h"

namespace {

mvc::Facade* facade() {
    return mvc::Facade::getInstance();
}

// The id with all bits set marks a seat without a user; onAddUser ignores it.
constexpr unsigned int kNoUser = 0xFFFFFFFFu;
// Shared by the cell's own content size and SizeForSection, so the drawn row and the space the
// table reserves for it agree.
const eng::Size kRowSize(480, 125);

}  // namespace

// ---- Friend row ----

CPVPRoomTableCell* CPVPRoomTableCell::create() {
    return eng::initAndAutorelease(new CPVPRoomTableCell(), &CPVPRoomTableCell::init);
}

bool CPVPRoomTableCell::init() {
    if (!HTableCell::init()) return false;
    setContentSize(kRowSize);
    return true;
}

// Rebuilds the row from nothing, because the table hands the same cell out again for other
// friends. With a null friend it returns before touching the actor id, so the caller has to reset
// the id first.
void CPVPRoomTableCell::showCellUI(HFriendVo* friendVo) {
    removeAllChildrenWithCleanup(true);
    if (!friendVo) return;
    setActorID(friendVo->getID());
    const eng::Size size = getContentSize();
    // The table places a row by its centre.
    eng::Node* content = eng::Node::create();
    // Shifts the origin to the row's lower left corner, so the children below can use plain
    // fractions of the size. For 480 by 125 the shift is (-240, -62.5), and a child at (240, 62.5)
    // lands on the cell's own origin.
    content->setPosition(eng::Point(-size.width / 2, -size.height / 2));
    addChild(content, 0, kContentTag);
    eng::Node* back = HCommonFun::createPanelAtLeast("Ectype_zhushoudi.png", size);
    // Without the back panel the row stays blank and gets no invite button, although its actor id
    // is already set.
    if (!back) return;
    back->setPosition(eng::Point(size.width / 2, size.height / 2));
    content->addChild(back, 0);
    if (eng::Sprite* frame = eng::Sprite::create("friends_icon_frame.png")) {
        frame->setPosition(eng::Point(size.width * 0.12f, size.height / 2));
        content->addChild(frame, 1);
        const eng::Size f = frame->getContentSize();
        // The picture is a child of the frame and is centred in the frame's coordinates, so it
        // moves with the frame and is skipped when the frame is missing.
        if (eng::Sprite* sex = eng::Sprite::create(friendVo->getSex() != 0 ? "friends_icon_male.png"
                                                                           : "friends_icon_famale.png")) {
            sex->setPosition(eng::Point(f.width / 2, f.height / 2));
            frame->addChild(sex, 1);
        }
    }
    // Left edge shared by the three text lines: 120 on a row 480 wide.
    const float x = size.width * 0.25f;
    eng::String* name = friendVo->getSzName();
    HCommonFun::addLabelInNodeW(content, 2, kNameTag, eng::Point(x, size.height * 0.75f),
                                name ? name->getCString() : "", "Arial-Bold", 24, 0,
                                eng::Color3B(41, 228, 27), eng::TextHAlignment::Left);
    char text[96];
    // The level is passed on one higher than it is stored, so a stored 0 reaches levelText as 1.
    HCommonFun::addLabelInNodeW(content, 2, 0, eng::Point(x, size.height * 0.45f),
                                twovtwo::levelText(friendVo->getLevel() + 1, ":").c_str(), "Arial-Bold", 22,
                                0, eng::Color3B(255, 255, 255), eng::TextHAlignment::Left);
    // The buffer bounds the localized word and the number together; anything beyond 95 characters
    // is cut off.
    std::snprintf(text, sizeof text, "%s:%d", HLocalizedStringGetter::getStringByKey("CombatEffectiveness"),
                  friendVo->getCombat());
    HCommonFun::addLabelInNodeW(content, 2, 0, eng::Point(x, size.height * 0.2f), text, "Arial-Bold", 22, 0,
                                eng::Color3B(255, 255, 255), eng::TextHAlignment::Left);
    eng::Menu* menu = eng::Menu::create();
    // A menu at the origin lets its items be placed in the same coordinates as the rest of the
    // content.
    menu->setPosition(eng::Point(0, 0));
    content->addChild(menu, 3, kInviteMenuTag);
    if (eng::MenuItemSprite* invite = twovtwo::pictureButton(
            "Ectype_zhaodai.png", 1.0f, [this](eng::Ref* sender) { onInvMenu(sender); })) {
        invite->setPosition(eng::Point(size.width * 0.82f, size.height / 2));
        menu->addChild(invite, 1, kInviteTag);
    }
}

void CPVPRoomTableCell::onInvMenu(eng::Ref* sender) {
    (void)sender;
    // -1 stands for a row without a friend, the state CellForSection sets before it fills a cell.
    // The id is read at the time of the press, so a reused row invites the friend it shows now.
    if (actorId_ == -1) return;
    // If the proxy is not registered or has another type, the cast gives null and the press sends
    // nothing.
    if (auto* socket = dynamic_cast<HSocketProxy*>(facade()->retrieveProxy(HSocketProxy::NAME)))
        socket->sendIvaFriendPVP(actorId_);
}

// ---- Screen ----

H2V2FriendLayer* H2V2FriendLayer::create() {
    return eng::initAndAutorelease(new H2V2FriendLayer(), &H2V2FriendLayer::init);
}

H2V2FriendLayer::~H2V2FriendLayer() {
    // Gives back the friend array kept by NubSectionForTableView. The other pointers are to nodes
    // in the screen's tree, so they are not released here.
    eng::safeRelease(rows_);
}

bool H2V2FriendLayer::init() {
    waitingSeconds_ = 0;
    return HRoomLayer::init();
}

void H2V2FriendLayer::showUI() {
    // A second call while the screen is up must not add a second set of children under the same
    // tags.
    if (isShowUI()) return;
    waitingSeconds_ = 0;
    HRoomLayer::showUI();
    setModeDialog(true);
    setScreenType(1);
    twovtwo::addFadingBlack(this);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::Sprite* background = eng::Sprite::create("PVP_ditu.jpg");
    if (background) {
        background->setPosition(eng::Point(win.width / 2, win.height / 2));
        addChild(background, 0);
    }
    // A background smaller than the window (a missing picture) still leaves the panel at the top.
    const float top =
        std::max(win.height, background ? win.height / 2 + background->getContentSize().height / 2 : 0.0f);
    Hero* hero = Hero::getInstance();
    if (eng::Node* panel = HCommonFun::createPanelAtLeast("PVP_renwuxinxi.png", eng::Size(420, 330))) {
        const eng::Size p = panel->getContentSize();
        // Hangs the panel from the top edge with a margin of 20 at the left. With a panel 420 by
        // 330 and top at 640, the centre is at (230, 475).
        panel->setPosition(eng::Point(p.width / 2 + 20, top - p.height / 2));
        addChild(panel, 1, kFriendRoomPanelTag);
        twovtwo::addFigure(panel, hero, eng::Point(p.width / 2 + 20, p.height / 2));
        twovtwo::addMemberInfo(panel, hero, "NOT", 46, 285, 40, 230);
        const int job = hero->getPropNum(34);
        // Values 1 to 4 map to entries 0 to 3 of the icon table; the check keeps other values from
        // indexing outside that range, and they show no icon.
        if (job >= 1 && job <= 4) {
            if (eng::Sprite* icon = eng::Sprite::create(g_strMonsterIconS[job - 1])) {
                icon->setPosition(eng::Point(60, 190));
                panel->addChild(icon, 2);
            }
        }
        // Clamped to 0 to 10 before the file name is built: 13 gives "V_10.png", while zero or a
        // negative value gives no badge.
        const int vip = std::min(std::max(hero->getPropNum(51), 0), 10);
        if (vip > 0) {
            char picture[24];
            std::snprintf(picture, sizeof picture, "V_%d.png", vip);
            if (eng::Sprite* badge = eng::Sprite::create(picture)) {
                badge->setPosition(eng::Point(350, 200));
                panel->addChild(badge, 2);
            }
        }
    }
    char text[32];
    std::snprintf(text, sizeof text, "%d", hero->getPropNum(47));
    HCommonFun::addLabelInNodeW(this, 2, kFriendRoomScoreTag, eng::Point(360, 280), text, "Arial", 24, 0,
                                eng::Color3B(255, 255, 155));
    HCommonFun::addLabelInNodeW(this, 2, kFriendRoomCountTag, eng::Point(150, 280),
                                twovtwo::cappedCountText(hero->getPropNum(88), text, sizeof text), "Arial",
                                24, 0, eng::Color3B(255, 255, 155));

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0, 0));
    addChild(menu, 3, kFriendRoomMenuTag);
    if (eng::MenuItemSprite* close = twovtwo::pictureButton(
            "task_btn_close_n.png", 1.0f, [this](eng::Ref* sender) { onExitMenu(sender); })) {
        const eng::Size c = close->getContentSize();
        close->setPosition(eng::Point(win.width - c.width / 2, win.height - c.height / 2));
        menu->addChild(close, 1, kFriendRoomCloseTag);
    }
    const eng::Point deckAt(win.width * 0.2f - 20, 133);
    // Both deck labels start empty and must exist before UpdateDeckCard runs below, since it finds
    // them by tag and gives up if either is missing.
    HCommonFun::addLabelInNodeW(this, 2, kFriendRoomDeckNameTag, deckAt, "", "Arial", 24, 0,
                                eng::Color3B(255, 255, 255));
    HCommonFun::addLabelInNodeW(this, 2, kFriendRoomDeckPowerTag, eng::Point(deckAt.x, deckAt.y - 40), "",
                                "Arial", 24, 0, eng::Color3B(255, 255, 255));
    UpdateDeckCard();
    if (eng::MenuItemSprite* change =
            twovtwo::pictureButton("SectionMap_Read_Btn_CardChange.png", 1.0f,
                                   [this](eng::Ref* sender) { OnUIChangeCard(sender); })) {
        change->setPosition(eng::Point(deckAt.x + 180, deckAt.y - 40));
        menu->addChild(change, 1, kFriendRoomChangeDeckTag);
    }

    matchingBar_ = HCommonFun::createPanelAtLeast("pvp_matching_bg.png", eng::Size(520, 64));
    if (matchingBar_) {
        const eng::Size bar = matchingBar_->getContentSize();
        matchingBar_->setPosition(eng::Point(win.width / 2, win.height - 40 - bar.height / 2));
        // The bar is present from the start but squashed to no height; onUpdateTime stretches it
        // to full height when a search begins.
        matchingBar_->setScaleY(0.0f);
        addChild(matchingBar_, 4, kFriendRoomMatchingBarTag);
        eng::LabelTTF* matching =
            HCommonFun::addLabelInNodeW(matchingBar_, 1, 0, eng::Point(bar.width * 0.15f, bar.height / 2),
                                        HLocalizedStringGetter::getStringByKey("Matching"), "Arial", 32, 0,
                                        eng::Color3B(255, 255, 155), eng::TextHAlignment::Left);
        // The seconds start where the translated word ends, so a longer translation pushes them
        // right. On a bar 520 wide the word starts at 78; if it is 100 wide, the number starts at
        // 193.
        const float right =
            matching ? matching->getPositionX() + matching->getContentSize().width : bar.width * 0.15f;
        HCommonFun::addLabelInNodeW(matchingBar_, 1, kFriendRoomTimerTag,
                                    eng::Point(right + 15, bar.height / 2), "0", "Arial", 32, 0,
                                    eng::Color3B(255, 155, 0), eng::TextHAlignment::Left);
    }
    startToggle_ = twovtwo::startToggle([this](eng::Ref* sender) { OnStart(sender); });
    if (startToggle_) {
        startToggle_->setPosition(eng::Point(win.width / 4, 55));
        // Hidden but still part of the menu, so OnStart and onUpdateTime can go on reading and
        // resetting its index.
        startToggle_->setVisible(false);
        menu->addChild(startToggle_, 1, kFriendRoomStartTag);
    }

    eng::Array* tabs = eng::Array::create();
    if (HTabInfo* info = HTabInfo::create("Ectype_bqhaoyouzhushou_2.png", "Ectype_bqhaoyouzhushou_1.png",
                                          nullptr, kFriendRoomFriendTab))
        tabs->addObject(info);
    // The screen is the tab view's delegate, and HTabViewDidClickTab builds the friend table that
    // goes under the tab.
    tabs_ = HTabView::createWtihTabList(tabs, this, win);
    addChild(tabs_, 2, kFriendRoomTabsTag);
    tabs_->showTabView(eng::Point(win.width / 2, win.height - 45), 0, false);
}

void H2V2FriendLayer::takeDown() {
    if (!isShowUI()) return;
    unschedule(schedule_selector(H2V2FriendLayer::OnUpdateTime));
    // Names the base class explicitly, because this class overrides removeUI to do nothing and a
    // plain call would leave the screen up.
    HRoomLayer::removeUI();
    // These pointed to children of the screen. Cleared, they make the null checks in the other
    // methods skip work on nodes that are gone.
    matchingBar_ = nullptr;
    friendTable_ = nullptr;
    startToggle_ = nullptr;
    tabs_ = nullptr;
}

void H2V2FriendLayer::removeFromParentAndCleanup(bool cleanup) {
    // Leaving the parent can drop the last reference, so this one keeps the object alive until the
    // method has returned.
    eng::ScopedRetain hold(this);
    takeDown();
    HRoomLayer::removeFromParentAndCleanup(cleanup);
}

void H2V2FriendLayer::OnStart(eng::Ref* sender) {
    (void)sender;
    HRoomWndDelegate* delegate = getDelegate();
    if (!startToggle_ || !delegate) return;
    // Index 1 means the press has just switched the toggle to searching; any other index means it
    // was switched back, so the search is cancelled.
    if (startToggle_->getSelectedIndex() != 1) {
        delegate->Cancel();
        onUpdateTime(false);
        return;
    }
    if (!twovtwo::startCheck()) {
        // Puts the toggle back when the check refuses, or it would show a search that never began.
        startToggle_->setSelectedIndex(0);
        return;
    }
    delegate->Start();
    onUpdateTime(true);
}

void H2V2FriendLayer::onExitMenu(eng::Ref* sender) {
    (void)sender;
    // Exit may set off the removal of this screen, so the object is held until the call is back.
    eng::ScopedRetain hold(this);
    if (HRoomWndDelegate* delegate = getDelegate()) delegate->Exit();
}

void H2V2FriendLayer::OnUIChangeCard(eng::Ref* sender) {
    (void)sender;
    if (HRoomWndDelegate* delegate = getDelegate()) delegate->showDeckManager();
}

// Switches the screen between searching and idle. Both ways restart the count from zero; the idle
// branch also resets the toggle, so it can be called without a button press.
void H2V2FriendLayer::onUpdateTime(bool searching) {
    waitingSeconds_ = 0;
    if (searching) {
        schedule(schedule_selector(H2V2FriendLayer::OnUpdateTime), 1.0f);
        if (matchingBar_) matchingBar_->runAction(eng::ScaleTo::create(0.1f, 1.0f, 1.0f));
        return;
    }
    // One tick by hand with no time passed redraws the label from the reset counter; otherwise the
    // last count would stay on the bar while it folds away.
    OnUpdateTime(0.0f);
    unschedule(schedule_selector(H2V2FriendLayer::OnUpdateTime));
    if (matchingBar_) matchingBar_->runAction(eng::ScaleTo::create(0.1f, 1.0f, 0.0f));
    if (startToggle_) startToggle_->setSelectedIndex(0);
}

void H2V2FriendLayer::OnUpdateTime(float dt) {
    // The count advances before the label is looked up, so it does not depend on the bar being
    // there.
    waitingSeconds_ = twovtwo::nextWaitingSeconds(waitingSeconds_, dt);
    auto* label = matchingBar_
                      ? dynamic_cast<eng::LabelTTF*>(matchingBar_->getChildByTag(kFriendRoomTimerTag))
                      : nullptr;
    if (!label) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", waitingSeconds_);
    label->setString(text);
}

void H2V2FriendLayer::UpdateDeckCard() {
    HRoomWndDelegate* delegate = getDelegate();
    Deck* deck = delegate ? delegate->GetDeckInfo() : nullptr;
    auto* name = dynamic_cast<eng::LabelTTF*>(getChildByTag(kFriendRoomDeckNameTag));
    auto* power = dynamic_cast<eng::LabelTTF*>(getChildByTag(kFriendRoomDeckPowerTag));
    if (!name || !power) return;
    eng::String* deckName = deck ? deck->getName() : nullptr;
    name->setString(deckName ? deckName->getCString() : "");
    char text[16];
    std::snprintf(text, sizeof text, "%d", deck ? deck->getPower() : 0);
    // Without a deck the power is left blank instead of showing 0, matching the blank name.
    power->setString(deck ? text : "");
}

// Counts the different actors among the first two users and asks for the team room once there are
// two. The seat is only checked for being 0 or 1; the count comes from the delegate's user list.
void H2V2FriendLayer::onAddUser(int seat, unsigned int userId) {
    if (userId == kNoUser || seat < 0 || seat > 1) return;
    HRoomWndDelegate* delegate = getDelegate();
    eng::Array* users = delegate ? delegate->getUserList() : nullptr;
    if (!users) return;
    int count = 0;
    int counted = 0;
    for (std::size_t i = 0; i < 2 && i < users->count(); ++i) {
        auto* uid = dynamic_cast<eng::Integer*>(users->objectAtIndex(i));
        auto* actor = uid ? dynamic_cast<Actor*>(
                                delegate->GetUserActorWithUserID(static_cast<unsigned int>(uid->getValue())))
                          : nullptr;
        // Comparing with the last counted id is enough for two entries: 501 and 501 count as one,
        // 501 and 502 as two. Because the comparison starts at 0, an actor with id 0 is not
        // counted if it comes first.
        if (actor && actor->getActorDBID() != counted) {
            counted = actor->getActorDBID();
            ++count;
        }
    }
    // The zone proxy replaces this screen and its mediator, after this notification has been handled.
    if (count == 2) HPVPZoneProxy::requestTeamRoom();
}

eng::Node* H2V2FriendLayer::HTabViewDidClickTab(HTabView* view, int tag) {
    (void)view;
    // Dropped before the tag is checked, so an unknown tab or a failed table leaves null and not a
    // pointer to the previous table.
    friendTable_ = nullptr;
    if (tag != kFriendRoomFriendTab) return nullptr;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    HTableView* table = HTableView::create(this, eng::Size(win.width / 2 + 10, 500));
    if (!table) return nullptr;
    // The screen serves the table twice: as data source, given at creation, and as delegate, set
    // here before the first load.
    table->tableDelegate = this;
    table->setPosition(eng::Point(win.width / 2 - 10, 45));
    table->reloadData();
    friendTable_ = table;
    return table;
}

int H2V2FriendLayer::NubSectionForTableView(const HTableView* table) {
    (void)table;
    HRoomWndDelegate* delegate = getDelegate();
    eng::Array* list = delegate ? delegate->getonLineFriendList(true) : nullptr;
    // Keeps the list of this query, so cells built later are read from the same array that gave
    // the row count. A null list gives no rows.
    eng::safeAssign(rows_, list);
    return rows_ ? static_cast<int>(rows_->count()) : 0;
}

eng::Size H2V2FriendLayer::SizeForSection(const HTableView* table) {
    (void)table;
    return kRowSize;
}

HTableCell* H2V2FriendLayer::CellForSection(const HTableView* table, int section) {
    // Takes a used cell from the table when it has one of the right type, and otherwise makes a
    // new one.
    auto* cell = dynamic_cast<CPVPRoomTableCell*>(const_cast<HTableView*>(table)->dequeueCell(true));
    if (!cell) cell = CPVPRoomTableCell::create();
    HFriendVo* friendVo = nullptr;
    if (rows_ && section >= 0 && static_cast<std::size_t>(section) < rows_->count())
        friendVo = dynamic_cast<HFriendVo*>(rows_->objectAtIndex(static_cast<std::size_t>(section)));
    // Clears the id left by the cell's previous friend, which showCellUI would keep if this
    // section has none.
    cell->setActorID(-1);
    cell->showCellUI(friendVo);
    return cell;
}

// ---- Mediator ----

void H2V2PVPFreindMediator::Exit() {
    // A missing layer skips only this step; the leave request below goes out either way.
    if (HRoomLayer* layer = getRoomLayer()) layer->removeUI();
    mvc::Facade::getInstance()->sendNotification("REQ_LEAVE_ROOM");
}
