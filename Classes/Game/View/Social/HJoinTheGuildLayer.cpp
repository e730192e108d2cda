/*
 * Lets a hero without a guild browse or search guilds, ask to join one or create a new one. showUI
 * builds the widgets, prepares the guild proxy and requests the first page; the results come in
 * through resetGuildList, which reloads the table, and the table then pulls its rows from this
 * layer. The selected guild is shared state: touching a row sets it, the rows draw their highlight
 * from it, and the join button depends on it. The create panel lives on the root node instead of
 * in this layer, so it is closed separately. A member update schedules a rebuild of the hall for
 * the next frame.
 */
#include "Game/View/Social/HJoinTheGuildLayer.h"

#include <algorithm>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Social/GuildProxy.h"
#include "Game/Model/Social/GuildVO.h"
#include "Game/Model/Social/SearchClanVO.h"
#include "Game/View/Social/HCreateGuildView.h"
#include "Game/View/Social/HGuildScreenSupport.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/Scale9Sprite.h"
#include "facade/Facade.h"

namespace {

eng::Size winSize() {
    return eng::Director::getInstance()->getWinSize();
}

void send(const char* name, void* body = nullptr) {
    mvc::Facade::getInstance()->sendNotification(name, body);
}

// The static text with every "%1" replaced.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text, so a replacement that itself contains the
    // pattern does not loop forever. The pattern must not be empty, since an empty one matches at
    // every position. "Level %1" with "10" becomes "Level 10".
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

// ---- Row ----

HJoinTheGuildCell* HJoinTheGuildCell::create() {
    return eng::autoreleased(new HJoinTheGuildCell());
}

HJoinTheGuildCell::~HJoinTheGuildCell() {
    eng::safeRelease(info_);
}

// Fills a new or a reused row. The old children go first, because a row taken back from the table
// still carries the labels of its previous guild.
void HJoinTheGuildCell::show(GuildVO* guild, const eng::Size& size, bool selected) {
    eng::safeAssign(info_, guild);
    removeAllChildrenWithCleanup(true);
    setContentSize(size);
    // Without a guild the row keeps its size but stays blank, and getInfo returns null, which the
    // touch handler tests.
    if (!guild) return;
    // The table places a row by its centre: columns under the titles, measured from the window's middle.
    const float mid = 480.0f;
    const eng::Color3B colour(255, 255, 255);
    // The x values repeat the title positions in showUI and have to change together with them. The
    // rank title at 80 becomes 80 - 480 = -400 from the row's centre, the members title at 770
    // becomes 290.
    guildui::label(this, kRankTag, eng::Point(80.0f - mid, 0.0f), std::to_string(guild->getRank()), 24.0f,
                   colour);
    guildui::label(this, kNameTag, eng::Point(270.0f - mid, 0.0f), guildui::textOf(guild->getName()), 24.0f,
                   colour);
    guildui::label(this, kChairmanTag, eng::Point(420.0f - mid, 0.0f), guildui::textOf(guild->getChairMan()),
                   24.0f, colour);
    guildui::label(this, kLevelTag, eng::Point(580.0f - mid, 0.0f), std::to_string(guild->getLevel()), 24.0f,
                   colour);
    guildui::label(this, kMembersTag, eng::Point(770.0f - mid, 0.0f),
                   std::to_string(guild->getTotalMember()) + "/" + std::to_string(guild->getMaxCapacity()),
                   24.0f, colour);
    if (eng::Sprite* separator = eng::Sprite::create("GuildHall_cell_separate1.png")) {
        separator->setPosition(eng::Point(0.0f, -size.height / 2.0f));
        addChild(separator, 1);
    }
    if (eng::Sprite* frame = eng::Sprite::create("GuildHall_cell_s.png")) {
        frame->setPosition(eng::Point(0.0f, 0.0f));
        addChild(frame, 0, kSelectionTag);
    }
    // Comes last because setSelected finds the frame by its tag, so the frame must already be a
    // child.
    setSelected(selected, false);
}

void HJoinTheGuildCell::setSelected(bool selected, bool animated) {
    (void)animated;
    // The frame is a child only if its picture could be created; without it the selection is
    // simply not drawn.
    if (eng::Node* frame = getChildByTag(kSelectionTag)) frame->setVisible(selected);
}

// ---- Layer ----

HJoinTheGuildLayer* HJoinTheGuildLayer::create() {
    return eng::initAndAutorelease(new HJoinTheGuildLayer(), &HJoinTheGuildLayer::init);
}

bool HJoinTheGuildLayer::init() {
    if (!eng::Node::init()) return false;
    // The list exists from init on, so resetGuildList can store guilds before the screen is shown;
    // the table reads them once it exists.
    guilds_ = eng::Array::create();
    guilds_->retain();
    return true;
}

HJoinTheGuildLayer::~HJoinTheGuildLayer() {
    // The notification centre would otherwise keep calling a deleted object if the layer goes
    // without removeUI.
    eng::NotificationCenter::getInstance()->removeAllObservers(this);
    // The panel's callback captures this layer as a plain pointer, so it has to be cut before the
    // layer is gone.
    closeCreatePanel();
    eng::safeRelease(selected_);
    eng::safeRelease(guilds_);
}

// Lets go of the create panel and does nothing when there is none. The member is cleared first, so
// a nested call during the teardown returns at once.
void HJoinTheGuildLayer::closeCreatePanel() {
    HCreateGuildView* panel = createPanel_;
    if (!panel) return;
    createPanel_ = nullptr;
    // It may be running its own button: it lives on until the frame ends.
    panel->autorelease();
    // Drops the callback into this layer, because the panel can outlive the layer until the
    // pending autorelease is carried out. That autorelease balances the retain made in
    // onCreateGuild.
    panel->addTarget(nullptr);
    panel->removeUI();
    // The panel's own removeUI may already have detached it, so the parent is checked again.
    if (panel->getParent()) panel->removeFromParentAndCleanup(true);
}

eng::EditBox* HJoinTheGuildLayer::field(const char* key, const eng::Point& at, int tag) {
    eng::LabelTTF* title =
        HCommonFun::addLabelInNodeW(this, 2, 0, at, guildui::localized(key).c_str(), "Arial", 20.0f, 0.0f,
                                    eng::Color3B(255, 255, 255), eng::TextHAlignment::Right);
    const float left = at.x + 5.0f + (title ? 0.0f : 0.0f);
    eng::EditBox* box = eng::EditBox::create(eng::Size(240.0f, 45.0f),
                                             eng::Scale9Sprite::create("GuildHall_input_frame.png"));
    if (!box) return nullptr;
    box->setMaxLength(10);
    box->setFont("Arial", 22.0f);
    box->setDelegate(this);
    // The box is placed by its centre, 120 being half its width, and starts 5 to the right of the
    // given point. For the guild field at x = 200 the centre is 325 and the box spans 205 to 445.
    box->setPosition(eng::Point(left + 120.0f, at.y));
    addChild(box, 2, tag);
    return box;
}

void HJoinTheGuildLayer::showUI() {
    if (shown_) return;
    shown_ = true;
    const eng::Size window = winSize();
    setContentSize(window);
    eng::Size area = window;
    if (eng::Sprite* background = eng::Sprite::create("GuildHall_joinGuild_bg.jpg")) {
        background->setPosition(eng::Point(window.width / 2.0f, window.height / 2.0f));
        addChild(background, 0, kBackgroundTag);
        // A missing picture's stand-in is smaller than the window: the list keeps the window's width.
        area.width = std::max(area.width, background->getContentSize().width);
    }
    guildField_ = field("GuildLabel", eng::Point(200.0f, 600.0f), kGuildFieldTag);
    chairmanField_ = field("Chairman", eng::Point(550.0f, 600.0f), kChairmanFieldTag);
    if (eng::MenuItemSprite* search =
            guildui::button(this, "tower_button_red.png", this, menu_selector(HJoinTheGuildLayer::onSearch),
                            eng::Point(820.0f, 600.0f), kSearchTag, 3)) {
        const eng::Size s = search->getContentSize();
        HCommonFun::addStrokeLabelInNodeW(search, 1, 0, eng::Point(s.width / 2.0f, s.height / 2.0f),
                                          guildui::localized("search").c_str(), "Arial", 22.0f, 0.0f,
                                          eng::Color3B(255, 255, 255), eng::TextHAlignment::Center,
                                          eng::TextVAlignment::Center, 1.0f, eng::Color3B(0, 0, 0));
    }
    // Titles and positions are paired by index, so both arrays need the same order and length as
    // the loop's five columns.
    const char* const titles[] = {"guildRank", "guildName", "Chairman", "guildGrade", "guildNumberPeople"};
    const float xs[] = {80.0f, 270.0f, 420.0f, 580.0f, 770.0f};
    for (int i = 0; i < 5; ++i)
        guildui::label(this, 30 + i, eng::Point(xs[i], 530.0f), guildui::localized(titles[i]), 24.0f);

    eng::MenuItemSprite* create = guildui::button(this, "GuildHall_createGuild_btn.png", this,
                                                  menu_selector(HJoinTheGuildLayer::onCreateGuild),
                                                  eng::Point(0.0f, 30.0f), kCreateTag, 3);
    joinButton_ =
        guildui::button(this, "GuildHall_joinGuild_btn.png", this,
                        menu_selector(HJoinTheGuildLayer::onJoinGuild), eng::Point(0.0f, 30.0f), kJoinTag, 3);
    if (create && joinButton_) {
        const float a = create->getContentSize().width;
        const float b = joinButton_->getContentSize().width;
        // With two buttons 200 wide, left is 480 - 215 = 265, which puts the centres at 365 and
        // 595 and leaves a gap of 30 between 465 and 495.
        const float left = 480.0f - (a + 30.0f + b) / 2.0f;
        create->setPosition(eng::Point(left + a / 2.0f, 30.0f));
        joinButton_->setPosition(eng::Point(left + a + 30.0f + b / 2.0f, 30.0f));
    }
    // Joining needs a selected guild, so the button stays off until a row is touched.
    if (joinButton_) joinButton_->setEnabled(false);

    table_ = HTableView::create(this, eng::Size(area.width, 390.0f));
    table_->setDirection(kHScrollViewDirectionVertical);
    table_->setOpenWay(kHTableViewOpenNone);
    table_->setVerticalFillOrder(kHTableViewFillTopDown);
    table_->tableDelegate = this;
    table_->setPosition(eng::Point(0.0f, 105.0f));
    addChild(table_, 2, kTableTag);
    // Ahead of the window, which claims every touch it sees.
    table_->resetTouchOrder();

    // The proxy is prepared before the request goes out: old results are cleared and the flag is
    // set to true for the plain list. onSearch sets the same flag to false for a search by name.
    if (GuildProxy* proxy = guildui::guildProxy()) {
        proxy->clearSearchList();
        proxy->setIsRequstList(true);
    }
    send("GUILD_CS_SEARCH", SearchClanVO::createVoForSearchPage(1));
    // The observer is registered for as long as the screen is shown; removeUI and the destructor
    // take it off again.
    eng::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(HJoinTheGuildLayer::joinedGuildLayer), "GUILD_SC_UPDATEMEMBERS", nullptr);
}

void HJoinTheGuildLayer::removeUI() {
    if (!shown_) return;
    shown_ = false;
    eng::ScopedRetain keep(this);
    // The selection holds a reference to its guild, which is given back here so that a later
    // showUI starts with nothing selected.
    eng::safeRelease(selected_);
    eng::NotificationCenter::getInstance()->removeAllObservers(this);
    // Cancels a reopenHall that is still waiting for the next frame. The pending flag is reset
    // with it, otherwise later member updates would be ignored.
    unscheduleAllSelectors();
    reopenPending_ = false;
    closeCreatePanel();
    // closeCreatePanel handles the panel this layer owns; the search by tag also removes one that
    // still hangs on the root node without being held here.
    if (eng::Node* root = HBaseLayer::getRootNode())
        if (root->getChildByTag(guildui::kRootTagCreatePanel))
            root->removeChildByTag(guildui::kRootTagCreatePanel, true);
    // The widgets are held without a reference, so the pointers are cleared before the children
    // go. resetGuildList may still be called afterwards and then only updates the stored list.
    table_ = nullptr;
    guildField_ = nullptr;
    chairmanField_ = nullptr;
    joinButton_ = nullptr;
    if (getParent()) {
        // Alive until the frame ends: one of its own callbacks may be running.
        retain();
        autorelease();
        removeFromParentAndCleanup(true);
    }
}

// Replaces the list and keeps the selection if the new list still contains it. The entries are
// copied first, so passing the layer's own array, as returned to a caller, does not lose them when
// the list is emptied.
void HJoinTheGuildLayer::resetGuildList(eng::Array* guilds) {
    if (!guilds_) return;
    eng::Array* copy = eng::Array::create();
    if (guilds)
        for (eng::Ref* entry : *guilds)
            if (dynamic_cast<GuildVO*>(entry)) copy->addObject(entry);
    guilds_->removeAllObjects();
    for (eng::Ref* entry : *copy)
        guilds_->addObject(entry);
    // A guild no longer listed must not stay joinable, so the selection and the button go
    // together.
    if (selected_ && !guilds_->containsObject(selected_)) {
        eng::safeRelease(selected_);
        if (joinButton_) joinButton_->setEnabled(false);
    }
    // Reloading comes after the selection is settled, because the rows compare their guild with it
    // while they are filled.
    if (table_) table_->reloadData();
}

void HJoinTheGuildLayer::onSearch(eng::Ref* sender) {
    (void)sender;
    if (GuildProxy* proxy = guildui::guildProxy()) {
        proxy->clearSearchList();
        proxy->setIsRequstList(false);
    }
    // Both fields go into one request; a field that could not be created counts as an empty text.
    send("GUILD_CS_SEARCH",
         SearchClanVO::createVoForSearchGuildName(
             eng::String::create(guildField_ ? guildField_->getText() : std::string()),
             eng::String::create(chairmanField_ ? chairmanField_->getText() : std::string())));
}

void HJoinTheGuildLayer::onJoinGuild(eng::Ref* sender) {
    (void)sender;
    Hero* hero = Hero::getInstance();
    if (!hero || hero->getLevel() <= 8) {
        guildui::toast(replaceAll(guildui::resText(30025), "%1", "10"));
        return;
    }
    if (!selected_) return;
    // The name sent as the body belongs to the guild. Holding the guild keeps it alive if a
    // receiver replaces the list or clears the selection during the delivery.
    eng::ScopedRetain keep(selected_);
    send("GUILD_CS_JOINGUILD", selected_->getName());
    guildui::toast(guildui::localized("JoinGuildRequenset"));
}

void HJoinTheGuildLayer::onCreateGuild(eng::Ref* sender) {
    (void)sender;
    eng::Node* root = HBaseLayer::getRootNode();
    if (!root) return;
    // An existing panel is reused and only shown again, so repeated presses do not stack panels on
    // the root node.
    if (!createPanel_) {
        createPanel_ = HCreateGuildView::create();
        if (!createPanel_) return;
        // This reference is the layer's own, in addition to the one the root node holds, and
        // closeCreatePanel gives it back.
        createPanel_->retain();
        createPanel_->addTarget([this](const std::string& text, int tag) { onClickWithText(text, tag); });
        root->addChild(createPanel_, 21, guildui::kRootTagCreatePanel);
    }
    createPanel_->showUI();
}

// Handles the panel's buttons. A rejected name returns early and leaves the panel open for another
// try; an accepted name and every tag other than the OK tag end in closing it.
void HJoinTheGuildLayer::onClickWithText(const std::string& text, int tag) {
    const eng::Size window = winSize();
    // The toast's type carries a position as text, 30 above the window's centre: a 960 by 640
    // window gives "480.000000 350.000000".
    const std::string at =
        eng::String::createWithFormat("%f %f", window.width * 0.5f, window.height * 0.5f + 30.0f)->str();
    if (tag == HCreateGuildView::kOkTag) {
        // The limit counts bytes, not characters. Five characters of three bytes each make 15 and
        // pass, six make 18 and are refused.
        if (text.size() > 16) {
            guildui::toast(guildui::resText(30408), at.c_str());
            return;
        }
        if (text.empty() || HCommonFun::containtIllegalkeywordsOf(text)) {
            guildui::toast(guildui::resText(30409), at.c_str());
            return;
        }
        eng::Dictionary* body = eng::Dictionary::create();
        body->setObject(eng::String::create(text), "name");
        body->setObject(eng::String::create(guildui::resText(30410)), "desc");
        send("GUILD_CS_CREATEGUILD", body);
    }
    closeCreatePanel();
}

void HJoinTheGuildLayer::joinedGuildLayer(eng::Ref* object) {
    (void)object;
    // The hall is rebuilt next frame, never from inside this delivery.
    if (!shown_ || reopenPending_) return;
    // Several member updates before the next frame lead to a single rebuild.
    reopenPending_ = true;
    scheduleOnce(schedule_selector(HJoinTheGuildLayer::reopenHall), 0.0f);
}

void HJoinTheGuildLayer::reopenHall(float dt) {
    (void)dt;
    reopenPending_ = false;
    if (!shown_) return;
    // The first notification may remove this layer, so it is held until both have been sent.
    eng::ScopedRetain keep(this);
    send("RemoveHGuildHall_E");
    send("ShowHGuildHall_E");
}

eng::Size HJoinTheGuildLayer::tableCellSizeForIndex(HTableView* table, unsigned int idx) {
    (void)table;
    (void)idx;
    // The rows share one height, so the index plays no part; SizeForSection has to return the same
    // size.
    return eng::Size(winSize().width, kRowHeight);
}

eng::Size HJoinTheGuildLayer::SizeForSection(const HTableView* table) {
    (void)table;
    return eng::Size(winSize().width, kRowHeight);
}

int HJoinTheGuildLayer::NubSectionForTableView(const HTableView* table) {
    (void)table;
    return guilds_ ? static_cast<int>(guilds_->count()) : 0;
}

HTableCell* HJoinTheGuildLayer::CellForSection(const HTableView* table, int section) {
    // A section outside the list gets no cell, which also covers a list that has become shorter.
    if (!guilds_ || section < 0 || static_cast<unsigned int>(section) >= guilds_->count()) return nullptr;
    // The unchecked cast relies on resetGuildList, which lets only GuildVO entries into the list.
    auto* guild = static_cast<GuildVO*>(guilds_->objectAtIndex(static_cast<unsigned int>(section)));
    // The data source receives a const table, but taking a reusable row changes it. If there is
    // none, or it is of another type, a new row is created.
    auto* cell = dynamic_cast<HJoinTheGuildCell*>(const_cast<HTableView*>(table)->dequeueCell(true));
    if (!cell) cell = HJoinTheGuildCell::create();
    cell->show(guild, eng::Size(winSize().width, kRowHeight), guild == selected_);
    return cell;
}

// Selects the guild of the touched row. A touch that leads to no row, or to a row without a guild,
// keeps the previous selection.
void HJoinTheGuildLayer::tableCellTouched(HTableView* table, HTableCell* picked, eng::Touch* touch) {
    HTableCell* cell = guildui::rowUnderTouch(table, picked, touch);
    auto* row = dynamic_cast<HJoinTheGuildCell*>(cell);
    if (!row || !row->getInfo()) return;
    eng::safeAssign(selected_, row->getInfo());
    if (joinButton_) joinButton_->setEnabled(true);
    (void)table;
    // The highlight is drawn while the rows are filled, so reloading both marks the new row and
    // clears the old one.
    if (table_) table_->reloadData();
}

// Checks the text when editing ends: one with forbidden words is reported and the box emptied,
// while other text stays as typed.
void HJoinTheGuildLayer::editBoxEditingDidEnd(eng::EditBox* box) {
    if (!box || !HCommonFun::containtIllegalkeywordsOf(box->getText())) return;
    guildui::toast(guildui::localized("InputUnlawful"));
    box->setText("");
}
