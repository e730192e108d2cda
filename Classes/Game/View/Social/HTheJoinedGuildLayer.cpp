/*
 * Shows the guild the hero belongs to: an info panel, a table of members, a row of buttons, and
 * the boxes and menus opened from them. showUI copies the clan's members into members_, builds the
 * panel, buttons and table from them, and then listens for guild updates, which repeat the copy or
 * refresh the panel. Button tags choose the action, and owner tags tell the alert boxes' callbacks
 * apart. Touching another member's row opens a small chat menu beside it. Closing stops the
 * observers before the children go.
 */
#include "Game/View/Social/HTheJoinedGuildLayer.h"

#include <algorithm>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/Model/Objects/ClanPart.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Social/GuildMember.h"
#include "Game/Model/Social/GuildProxy.h"
#include "Game/View/Social/HGuildOwnViews.h"
#include "Game/View/Social/HGuildScreenSupport.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/Touch.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"

namespace {

const eng::Color3B kRowColour(227, 193, 142);
const eng::Color3B kPresidentColour(255, 246, 0);

eng::Size winSize() {
    return eng::Director::getInstance()->getWinSize();
}

// Without a hero the post is 0, which is treated as an ordinary member; the code below takes 3 as
// the president.
int heroPost() {
    return Hero::getInstance() ? Hero::getInstance()->getClanPost() : 0;
}

// Removes a screen that may be running one of its own callbacks: it lives until the frame ends.
void leave(eng::Node* node) {
    // The extra reference must be taken before the removal, since the parent may hold the last
    // one. autorelease then hands it to the pool, so the caller can finish its method.
    node->retain();
    node->autorelease();
    node->removeFromParentAndCleanup(true);
}

}  // namespace

// ---- Member row ----

HTheJoinedGuildCell* HTheJoinedGuildCell::create() {
    return eng::autoreleased(new HTheJoinedGuildCell());
}

HTheJoinedGuildCell::~HTheJoinedGuildCell() {
    eng::safeRelease(info_);
}

// Serves new and recycled rows alike: the former content is dropped before the new is drawn. A
// null member leaves an empty row of the right size.
void HTheJoinedGuildCell::show(GuildMember* member, const eng::Size& size) {
    eng::safeAssign(info_, member);
    removeAllChildrenWithCleanup(true);
    setContentSize(size);
    if (!member) return;
    // The table places a row by its centre.
    const float mid = 0.0f;
    // Columns are offsets from the row's centre. In a row 960 wide the name at -390 is 90 from the
    // left edge and the time at +390 is 870 from it.
    const float y = 0.0f;
    guildui::label(this, kNameTag, eng::Point(mid - 390.0f, y), guildui::textOf(member->getName()), 24.0f,
                   kRowColour);
    guildui::label(this, kLevelTag, eng::Point(mid - 200.0f, y), std::to_string(member->getLevel()), 24.0f,
                   kRowColour);
    guildui::label(this, kPostTag, eng::Point(mid - 80.0f, y), member->postOfMember(), 24.0f,
                   member->isChairman() ? kPresidentColour : kRowColour);
    guildui::label(this, kWeekTag, eng::Point(mid + 78.0f, y), std::to_string(member->getWeekContribution()),
                   24.0f, kRowColour);
    guildui::label(this, kTotalTag, eng::Point(mid + 240.0f, y),
                   std::to_string(member->getTotalContribution()), 24.0f, kRowColour);
    guildui::label(this, kTimeTag, eng::Point(mid + 390.0f, y), member->timeDesc(), 24.0f, kRowColour);
    if (eng::Sprite* separator = eng::Sprite::create("GuildHall_cell_separate1.png")) {
        // On the lower edge, half the height below the centre, so it divides this row from the
        // next.
        separator->setPosition(eng::Point(0.0f, -size.height / 2.0f));
        addChild(separator, 1);
    }
}

// ---- Chat menu ----

HChatMenuLayer* HChatMenuLayer::create() {
    return eng::initAndAutorelease(new HChatMenuLayer(), &HChatMenuLayer::init);
}

HChatMenuLayer::~HChatMenuLayer() {
    eng::safeRelease(info_);
}

// Set this before the button can be pressed: onChat opens no chat for a menu without a member.
void HChatMenuLayer::setInfo(GuildMember* member) {
    eng::safeAssign(info_, member);
}

void HChatMenuLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    // A touch anywhere reaches it; one outside the button closes it.
    setModeDialog(true, eng::Rect(-4096.0f, -4096.0f, 8192.0f, 8192.0f));
    // The button's size becomes the menu's content size, which tableCellTouched reads to place the
    // menu. It is therefore known only after showUI.
    if (eng::MenuItemSprite* chat =
            guildui::button(this, "friends_icon_chat.png", this, menu_selector(HChatMenuLayer::onChat),
                            eng::Point(0.0f, 0.0f), kChatTag, 1))
        setContentSize(chat->getContentSize());
}

void HChatMenuLayer::removeUI() {
    // Several paths close the menu: the chat button, a touch elsewhere, and the opening of a menu
    // for another row. The test lets a late call return without a second removal.
    if (!isShowUI()) return;
    HBaseLayer::removeUI();
    setModeDialog(false);
    if (getParent()) leave(this);
}

void HChatMenuLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    (void)touch;
    (void)event;
    // A touch on the button has run it by now and closed the menu.
    if (isShowUI()) removeUI();
}

void HChatMenuLayer::onChat(eng::Ref* sender) {
    (void)sender;
    // Receivers of the notification run inside this call and removeUI may detach the menu; the
    // reference keeps it alive to the end of the method.
    eng::ScopedRetain keep(this);
    if (info_ && info_->getName())
        mvc::Facade::getInstance()->sendNotification("ShowHChatLayer_E", info_->getName(), "1");
    removeUI();
}

// ---- Joined-guild view ----

HTheJoinedGuildLayer* HTheJoinedGuildLayer::create() {
    return eng::initAndAutorelease(new HTheJoinedGuildLayer(), &HTheJoinedGuildLayer::init);
}

bool HTheJoinedGuildLayer::init() {
    if (!eng::Node::init()) return false;
    members_ = eng::Array::create();
    // The array comes autoreleased, so it must be retained to outlast the current pool; the
    // destructor gives this reference back.
    members_->retain();
    return true;
}

HTheJoinedGuildLayer::~HTheJoinedGuildLayer() {
    stopObserving();
    eng::safeRelease(members_);
}

// Called from removeUI, onExit and the destructor, so whichever comes first ends the callbacks
// into this object.
void HTheJoinedGuildLayer::stopObserving() {
    eng::NotificationCenter::getInstance()->removeAllObservers(this);
}

void HTheJoinedGuildLayer::showUI() {
    if (shown_) return;
    shown_ = true;
    const eng::Size window = winSize();
    // The window's size is the starting value, so the layout below still has one when no
    // background sprite is created.
    size_ = window;
    if (eng::Sprite* background = eng::Sprite::create("GuildHall_theJoinedGuild_bg.jpg")) {
        // A missing picture's stand-in is smaller than the window: the view keeps the window's size.
        const eng::Size picture = background->getContentSize();
        // The larger value is taken for each axis separately: a 960 by 640 window and a 1024 by
        // 600 picture give 1024 by 640.
        size_ = eng::Size(std::max(window.width, picture.width), std::max(window.height, picture.height));
        background->setPosition(eng::Point(size_.width / 2.0f, size_.height / 2.0f));
        addChild(background, 0, kBackgroundTag);
    }
    setContentSize(size_);
    // Must come before the info panel, which prints the member count, and before the table loads
    // its rows.
    refillMembers();
    _updateGuildInfoPanel(nullptr);
    _createMenu();
    table_ = HTableView::create(this, eng::Size(size_.width, 310.0f));
    table_->setDirection(kHScrollViewDirectionVertical);
    table_->setOpenWay(kHTableViewOpenNone);
    table_->setVerticalFillOrder(kHTableViewFillTopDown);
    table_->tableDelegate = this;
    table_->setPosition(eng::Point(0.0f, 130.0f));
    addChild(table_, 1, kTableTag);
    // Ahead of the window, which claims every touch it sees.
    table_->resetTouchOrder();
    table_->reloadData();
    // Registered last, when labels and table exist, so an update finds a finished view.
    eng::NotificationCenter* centre = eng::NotificationCenter::getInstance();
    centre->addObserver(this, callfuncO_selector(HTheJoinedGuildLayer::onUpdateMemebers),
                        "GUILD_SC_UPDATEMEMBERS", nullptr);
    centre->addObserver(this, callfuncO_selector(HTheJoinedGuildLayer::_updateGuildInfoPanel),
                        "GUILD_SC_UPDATEINFO", nullptr);
}

void HTheJoinedGuildLayer::removeUI() {
    if (!shown_) return;
    // Cleared first, so an update handler reached during the teardown returns at once.
    shown_ = false;
    stopObserving();
    // The table is a child and goes with the others below; clearing the pointer beforehand keeps
    // later code from reaching a destroyed table.
    table_ = nullptr;
    if (members_) members_->removeAllObjects();
    removeAllChildrenWithCleanup(true);
    if (getParent()) leave(this);
}

void HTheJoinedGuildLayer::onExit() {
    stopObserving();
    eng::Node::onExit();
}

// Copies the references into an array of its own, so the row count stays steady between reloads
// even if the clan's list changes. The GuildMember objects themselves are shared, not copied.
// Without a clan the list ends up empty.
void HTheJoinedGuildLayer::refillMembers() {
    if (!members_) return;
    members_->removeAllObjects();
    if (ClanPart* clan = guildui::clanPart())
        if (eng::Array* all = clan->getMember())
            for (eng::Ref* member : *all)
                members_->addObject(member);
}

void HTheJoinedGuildLayer::onUpdateMemebers(eng::Ref* object) {
    (void)object;
    if (!shown_) return;
    // The same order as in showUI: the panel's count and the table's rows are both taken from the
    // refilled array.
    refillMembers();
    _updateGuildInfoPanel(nullptr);
    if (table_) table_->reloadData();
}

// Serves as observer callback and as a plain call with nullptr, since the argument is not used.
// Without a clan the name is empty and the numbers are 0.
void HTheJoinedGuildLayer::_updateGuildInfoPanel(eng::Ref* object) {
    (void)object;
    if (!shown_) return;
    ClanPart* clan = guildui::clanPart();
    const int level = clan ? clan->getLevel() : 0;
    // Texts and places share one index, which also gives the label's tag, kInfoFirstTag + i. A new
    // entry needs both arrays and the loop's bound extended. The last text joins count and
    // capacity: 12 members with room for 30 read "12/30".
    const std::string texts[] = {
        clan ? guildui::textOf(clan->getName()) : std::string(),
        std::to_string(clan ? clan->getWealth() : 0),
        std::to_string(level),
        std::to_string(clan ? clan->getRank() : 0),
        std::to_string(clan ? clan->getExp() : 0),
        std::to_string(members_ ? members_->count() : 0) + "/" +
            std::to_string(guildui::capacityOfLevel(level)),
    };
    const eng::Point places[] = {{245.0f, 585.0f}, {740.0f, 560.0f}, {180.0f, 523.0f},
                                 {372.0f, 523.0f}, {750.0f, 515.0f}, {740.0f, 605.0f}};
    for (int i = 0; i < 6; ++i) {
        // The first call finds no label and creates it; later calls only change its text, so
        // labels do not pile up.
        if (auto* shown = dynamic_cast<eng::LabelTTF*>(getChildByTag(kInfoFirstTag + i))) {
            shown->setString(texts[i].c_str());
            continue;
        }
        HCommonFun::addLabelInNodeW(this, 2, kInfoFirstTag + i, places[i], texts[i].c_str(), "Arial", 26.0f,
                                    0.0f, eng::Color3B(255, 255, 255), eng::TextHAlignment::Left);
    }
}

// Places the buttons in two passes, because the row can be centred only once the widths are known.
// The index becomes the button's tag, which onHanle switches on, so the order of the pictures
// decides which action a button has.
void HTheJoinedGuildLayer::_createMenu() {
    const char* const pictures[] = {"GuildHall_btn_science.png", "GuildHall_btn_contribution.png",
                                    "GuildHall_btn_other.png", "GuildHall_ajhuoyuedu.png"};
    eng::MenuItemSprite* items[4] = {};
    float total = 0.0f;
    for (int i = 0; i < 4; ++i) {
        items[i] = guildui::button(this, pictures[i], this, menu_selector(HTheJoinedGuildLayer::onHanle),
                                   eng::Point(0.0f, 50.0f), i, 2);
        if (items[i]) total += items[i]->getContentSize().width;
    }
    // Three gaps of 40 lie between four buttons. With buttons 100 wide the row is 520; in a view
    // 960 wide it starts at 220 and the centres fall at 270, 410, 550 and 690.
    total += 3 * 40.0f;
    float x = size_.width / 2.0f - total / 2.0f;
    for (eng::MenuItemSprite* item : items) {
        if (!item) continue;
        const float w = item->getContentSize().width;
        item->setPosition(eng::Point(x + w / 2.0f, 50.0f));
        x += w + 40.0f;
    }
}

void HTheJoinedGuildLayer::onHanle(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    // A sender that is no node gets -1, which matches no case and ends in the log line.
    const int tag = node ? node->getTag() : -1;
    switch (tag) {
        case 2: {
            // The box is created with kOtherBoxTag as owner tag; willShowQivAlertView uses that
            // tag to fill it with the second menu.
            QivAlertView* box = QivAlertView::createAlertView("Energy_goumaijinglikuang.png", this,
                                                              kOtherBoxTag, ALERTVIEW_TYPE_CLOSE);
            if (!box) return;
            addChild(box, 21, kOtherBoxTag);
            box->showView();
            break;
        }
        case 3: {
            // A further press while the activity view is open does nothing, so there is one at a
            // time.
            if (getChildByTag(kActivityTag)) return;
            HGuildActivityLayer* activity = HGuildActivityLayer::create();
            if (!activity) return;
            addChild(activity, 12, kActivityTag);
            activity->showUI();
            GuildProxy* proxy = guildui::guildProxy();
            // The score goes in after showUI, with 0 standing in when there is no guild proxy.
            activity->updateActiveUI(proxy ? proxy->getActivtyScore() : 0);
            break;
        }
        default:
            // Science and contribution have screens of their own, not built into this view.
            eng::log("HTheJoinedGuildLayer: no screen for button %d", tag);
            break;
    }
}

// Both alert boxes of this view come here to be filled: the owner tag decides between the menu
// with a close button and the leave question.
void HTheJoinedGuildLayer::willShowQivAlertView(QivAlertView* view, const eng::Size& size, int ownerTag) {
    if (!view) return;
    if (ownerTag == kOtherBoxTag) {
        view->addChild(_createOtherMenuViewWithSize(size), 2);
        // Created at the origin and moved afterwards, because the corner position depends on the
        // button's own size.
        if (eng::MenuItemSprite* close =
                QivAlertView::createButton(view->getBackground(), "tower_button_close.png", nullptr, view,
                                           menu_selector(QivAlertView::onExit), eng::Point(0.0f, 0.0f), 30))
            close->setPosition(guildui::topRight(size, close->getContentSize()));
    } else if (ownerTag == kLeaveBoxTag) {
        guildui::label(view, 0, eng::Point(size.width / 2.0f, size.height * 0.55f), guildui::resText(30344),
                       26.0f);
    }
}

// Builds the six buttons in two columns, even tags left and odd tags right. The tags are what
// onOtherMenuHandle switches on, so picture order and cases must stay in step.
eng::Node* HTheJoinedGuildLayer::_createOtherMenuViewWithSize(const eng::Size& size) {
    (void)size;
    eng::Node* node = eng::Node::create();
    const bool president = heroPost() == 3;
    // Slot 4 differs by post: the president gets the functions button, others the quit button.
    // onOtherMenuHandle makes the same test again when it is pressed.
    const char* const pictures[] = {"GuildHall_btn_announce.png",
                                    "GuildHall_btn_log.png",
                                    "GuildHall_btn_rank.png",
                                    "GuildHall_btn_upgrade.png",
                                    president ? "GuildHall_btn_PresFunction.png" : "GuildHall_btn_quit.png",
                                    "GuildHall_btn_members.png"};
    // Each column keeps its own next height, so buttons of unequal size do not disturb the other
    // side. With buttons 60 high, the left column runs 270, 165, 60.
    float y[2] = {270.0f, 270.0f};
    for (int tag = 0; tag < 6; ++tag) {
        const int column = tag % 2;
        eng::MenuItemSprite* item =
            guildui::button(node, pictures[tag], this, menu_selector(HTheJoinedGuildLayer::onOtherMenuHandle),
                            eng::Point(column == 0 ? 120.0f : 360.0f, y[column]), tag, 2);
        if (!item) continue;
        // Upgrade and members can be pressed by the president only; for others they are shown but
        // disabled.
        if (tag == 3 || tag == 5) item->setEnabled(president);
        y[column] -= item->getContentSize().height + 45.0f;
    }
    return node;
}

void HTheJoinedGuildLayer::onOtherMenuHandle(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    const int tag = node ? node->getTag() : -1;
    // Keeps this view alive while a button's action runs, even if that action leads to its
    // removal.
    eng::ScopedRetain keep(this);
    switch (tag) {
        case 0: {
            if (getChildByTag(kAnnounceTag)) return;
            HGuildAnnounce* announce = HGuildAnnounce::create();
            if (!announce) return;
            // Order 22 lies above the box at 21 whose button opened it; the leave question at 30
            // lies above both.
            addChild(announce, 22, kAnnounceTag);
            announce->showUI();
            break;
        }
        case 1: {
            if (getChildByTag(kLogTag)) return;
            HGuildLogView* log = HGuildLogView::create();
            if (!log) return;
            addChild(log, 22, kLogTag);
            log->showUI();
            ClanPart* clan = guildui::clanPart();
            // The entries are handed over after showUI; without a clan the log view receives null.
            log->setLogList(clan ? clan->getLog() : nullptr);
            break;
        }
        case 4:
            if (heroPost() != 3)
                showLeaveConfirmation();
            else
                eng::log("HTheJoinedGuildLayer: the president functions are a screen of their own");
            break;
        default:
            eng::log("HTheJoinedGuildLayer: no screen for other button %d", tag);
            break;
    }
}

void HTheJoinedGuildLayer::showLeaveConfirmation() {
    // Pressing quit again while the question is open adds no second box.
    if (getChildByTag(kLeaveBoxTag)) return;
    // Made in steps, unlike the other box, so that both button pictures are set before
    // initWithAlertView runs.
    QivAlertView* box = QivAlertView::create();
    if (!box) return;
    box->m_mainPicture = "deck_btn_sure.png";
    box->m_secondPicture = "deck_btn_cancel.png";
    box->initWithAlertView("tower_alert_background.png", this, kLeaveBoxTag, ALERTVIEW_TYPE_TWO_BUTTONS);
    addChild(box, 30, kLeaveBoxTag);
    box->showView();
}

void HTheJoinedGuildLayer::didClickQivAlertViewButton(QivAlertView* view, int buttonTag, int ownerTag) {
    // Only the main button of the leave box sends the request; cancel, and buttons of the other
    // box, send nothing. This view is not closed here.
    if (ownerTag == kLeaveBoxTag && view && buttonTag == view->m_mainTag)
        mvc::Facade::getInstance()->sendNotification("GUILD_CS_QUITGUILD");
}

eng::Size HTheJoinedGuildLayer::tableCellSizeForIndex(HTableView* table, unsigned int idx) {
    (void)table;
    (void)idx;
    return eng::Size(winSize().width, kRowHeight);
}

eng::Size HTheJoinedGuildLayer::SizeForSection(const HTableView* table) {
    (void)table;
    return eng::Size(winSize().width, kRowHeight);
}

int HTheJoinedGuildLayer::NubSectionForTableView(const HTableView* table) {
    (void)table;
    return members_ ? static_cast<int>(members_->count()) : 0;
}

HTableCell* HTheJoinedGuildLayer::CellForSection(const HTableView* table, int section) {
    // An index outside 0 to count - 1 gives null. The sign is tested first, because -1 cast to
    // unsigned would become a huge number.
    if (!members_ || section < 0 || static_cast<unsigned int>(section) >= members_->count()) return nullptr;
    // The cast is unchecked, so the clan's list that fills members_ must hold GuildMember objects
    // only.
    auto* member = static_cast<GuildMember*>(members_->objectAtIndex(static_cast<unsigned int>(section)));
    // Reuses a row that the table no longer shows. The dynamic_cast gives null both for an empty
    // supply and for a cell of another type, and then a new row is made. The const_cast is needed
    // because the table arrives as const while taking a cell changes it.
    auto* cell = dynamic_cast<HTheJoinedGuildCell*>(const_cast<HTableView*>(table)->dequeueCell(true));
    if (!cell) cell = HTheJoinedGuildCell::create();
    cell->show(member, eng::Size(winSize().width, kRowHeight));
    return cell;
}

void HTheJoinedGuildLayer::tableCellTouched(HTableView* table, HTableCell* picked, eng::Touch* touch) {
    HTableCell* cell = guildui::rowUnderTouch(table, picked, touch);
    (void)table;
    auto* row = dynamic_cast<HTheJoinedGuildCell*>(cell);
    Hero* hero = Hero::getInstance();
    // Nothing opens for a touch that hit no member row, or for the hero's own row, recognised by
    // equal actor ids.
    if (!row || !row->getInfo() || !hero || row->getInfo()->getActorID() == hero->getActorDBID()) return;
    // Closes the menu of an earlier touch, so that one menu at most is open and the tag lookup
    // stays unambiguous.
    if (auto* open = dynamic_cast<HChatMenuLayer*>(getChildByTag(kChatMenuTag))) open->removeUI();
    HChatMenuLayer* menu = HChatMenuLayer::create();
    if (!menu) return;
    menu->setInfo(row->getInfo());
    addChild(menu, 2, kChatMenuTag);
    menu->showUI();
    eng::Node* name = row->getChildByTag(HTheJoinedGuildCell::kNameTag);
    // The row lies inside the scrolling table, so its own coordinates do not fit this view. Going
    // through world space takes the current scroll offset into account; the row's centre stands in
    // when there is no name label.
    const eng::Point at = name ? convertToNodeSpace(name->convertToWorldSpace(eng::Point(0.0f, 0.0f)))
                               : convertToNodeSpace(row->convertToWorldSpace(eng::Point(0.0f, 0.0f)));
    // Must follow showUI, which sets the menu's height. The x is fixed, and y rises by half that
    // height: a name at 300 and a menu 60 high give 330.
    menu->setPosition(eng::Point(195.0f, at.y + menu->getContentSize().height / 2.0f));
}
