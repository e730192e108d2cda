/*
 * Builds three full-window guild screens: the log, the announcement and the weekly activity. Each
 * is filled by showUI and detaches itself from its parent in removeUI, through a helper that keeps
 * it alive while its own button callback is running. The log stores its entries in an array that
 * the table reads through callbacks. The announcement keeps its text and whether the hero may edit
 * it, and the activity screen rebuilds its score part for each score it is given.
 */
#include "Game/View/Social/HGuildOwnViews.h"

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HTextField.h"
#include "Game/Model/Objects/ClanPart.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Social/GuildLogVO.h"
#include "Game/View/Social/HGuildScreenSupport.h"
#include "engine/base/Array.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Scale9Sprite.h"
#include "facade/Facade.h"

namespace {

const eng::Color3B kRowColour(227, 193, 142);
const eng::Color3B kWhite(255, 255, 255);

eng::Size winSize() {
    return eng::Director::getInstance()->getWinSize();
}

// Removes a screen that may be running one of its own callbacks: it lives until the frame ends.
void leave(eng::Node* node) {
    node->retain();
    node->autorelease();
    node->removeFromParentAndCleanup(true);
}

// A close button at the top-right corner of an area of the layer.
void closeButton(eng::Node* parent, const char* picture, eng::Ref* target, eng::SEL_MenuHandler callback,
                 const eng::Size& area, const eng::Point& origin, int tag) {
    // The origin is the lower-left corner of the area: zero for a whole window, the panel's corner
    // for a centred panel. If no button could be made, nothing is placed.
    if (eng::MenuItemSprite* close =
            guildui::button(parent, picture, target, callback, eng::Point(0.0f, 0.0f), tag, 12))
        close->setPosition(origin + guildui::topRight(area, close->getContentSize()));
}

}  // namespace

// ---- Log ----

HGuildLogCell* HGuildLogCell::create() {
    return eng::autoreleased(new HGuildLogCell());
}

HGuildLogCell::~HGuildLogCell() {
    eng::safeRelease(info_);
}

// Fills a new or a reused cell. The old children go first, so the texts of the previous entry do
// not remain underneath, and a null log leaves an empty row.
void HGuildLogCell::show(GuildLogVO* log, const eng::Size& size) {
    eng::safeAssign(info_, log);
    removeAllChildrenWithCleanup(true);
    setContentSize(size);
    if (!log) return;
    // The table places a row by its centre.
    const float mid = 0.0f;
    const float y = 0.0f;
    // The three columns are centred 300 apart. Measured from the left edge of a row 960 wide they
    // stand at 180, 480 and 780.
    guildui::label(this, kNameTag, eng::Point(mid - 300.0f, y), guildui::textOf(log->getNameOfMember()),
                   24.0f, kRowColour);
    guildui::label(this, kTextTag, eng::Point(mid, y), log->getLog() ? log->getLog()->str() : std::string(),
                   24.0f, kRowColour);
    guildui::label(this, kTimeTag, eng::Point(mid + 300.0f, y), log->timeDesc(), 24.0f, kRowColour);
    if (eng::Sprite* separator = eng::Sprite::create("GuildHall_cell_separate1.png")) {
        // On the lower edge of the row, at -25 for a height of 50.
        separator->setPosition(eng::Point(0.0f, -size.height / 2.0f));
        addChild(separator, 1);
    }
}

HGuildLogView* HGuildLogView::create() {
    return eng::initAndAutorelease(new HGuildLogView(), &HGuildLogView::init);
}

HGuildLogView::~HGuildLogView() {
    eng::safeRelease(logs_);
}

void HGuildLogView::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    const eng::Size window = winSize();
    setContentSize(window);
    setModeDialog(true);
    // setLogList may have run before the screen was opened; its entries are then kept and shown.
    if (!logs_) {
        logs_ = eng::Array::create();
        logs_->retain();
    }
    if (eng::Sprite* background = eng::Sprite::create("GuildHall_announce_bg.jpg")) {
        background->setPosition(eng::Point(window.width / 2.0f, window.height / 2.0f));
        addChild(background, 0, kBackgroundTag);
    }
    if (eng::Sprite* title = eng::Sprite::create("GuildHall_title_log.png")) {
        title->setPosition(eng::Point(window.width / 2.0f, window.height * 0.9f));
        addChild(title, 1, kTitleTag);
    }
    table_ = HTableView::create(this, eng::Size(window.width, 390.0f));
    table_->setDirection(kHScrollViewDirectionVertical);
    table_->setOpenWay(kHTableViewOpenNone);
    table_->setVerticalFillOrder(kHTableViewFillTopDown);
    table_->tableDelegate = this;
    table_->setPosition(eng::Point(0.0f, 120.0f));
    addChild(table_, 2, kTableTag);
    table_->resetTouchOrder();
    closeButton(this, "task_btn_close_n.png", this, menu_selector(HGuildLogView::onClose), window,
                eng::Point(0.0f, 0.0f), kCloseTag);
}

void HGuildLogView::removeUI() {
    if (!isShowUI()) return;
    // With the pointer cleared, a later setLogList stores its entries without touching the removed
    // table.
    table_ = nullptr;
    HBaseLayer::removeUI();
    setModeDialog(false);
    if (getParent()) leave(this);
}

// Replaces all entries and reloads the table if there is one. It may be called before showUI, and
// null empties the list.
void HGuildLogView::setLogList(eng::Array* logs) {
    if (!logs_) {
        logs_ = eng::Array::create();
        logs_->retain();
    }
    // The entries are gathered in a second array before the old ones are removed, so the call also
    // works when it is given logs_ itself. The new array also holds the entries while logs_ is
    // cleared.
    eng::Array* copy = eng::Array::create();
    if (logs)
        for (eng::Ref* entry : *logs)
            if (dynamic_cast<GuildLogVO*>(entry)) copy->addObject(entry);
    // The array object stays the same and only its contents change.
    logs_->removeAllObjects();
    for (eng::Ref* entry : *copy)
        logs_->addObject(entry);
    if (table_) table_->reloadData();
}

void HGuildLogView::onClose(eng::Ref* sender) {
    (void)sender;
    guildui::playClose();
    removeUI();
}

eng::Size HGuildLogView::tableCellSizeForIndex(HTableView* table, unsigned int idx) {
    (void)table;
    (void)idx;
    // SizeForSection returns the same size and CellForSection draws with it, so the three have to
    // be changed together.
    return eng::Size(960.0f, 50.0f);
}

eng::Size HGuildLogView::SizeForSection(const HTableView* table) {
    (void)table;
    return eng::Size(960.0f, 50.0f);
}

int HGuildLogView::NubSectionForTableView(const HTableView* table) {
    (void)table;
    return logs_ ? static_cast<int>(logs_->count()) : 0;
}

HTableCell* HGuildLogView::CellForSection(const HTableView* table, int section) {
    if (!logs_ || section < 0 || static_cast<unsigned int>(section) >= logs_->count()) return nullptr;
    // Reuses a cell the table no longer shows; if there is none, or it is of another class, a new
    // one is made. The const_cast is there because taking a cell out changes the table.
    auto* cell = dynamic_cast<HGuildLogCell*>(const_cast<HTableView*>(table)->dequeueCell(true));
    if (!cell) cell = HGuildLogCell::create();
    // The unchecked cast relies on setLogList, which lets only GuildLogVO entries into the array.
    cell->show(static_cast<GuildLogVO*>(logs_->objectAtIndex(static_cast<unsigned int>(section))),
               eng::Size(960.0f, 50.0f));
    return cell;
}

// ---- Announcement ----

HGuildAnnounce* HGuildAnnounce::create() {
    return eng::initAndAutorelease(new HGuildAnnounce(), &HGuildAnnounce::init);
}

void HGuildAnnounce::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    const eng::Size window = winSize();
    setContentSize(window);
    setModeDialog(true);
    // Only a hero with clan post 3 may edit. This is read once on opening, so a change of post
    // takes effect when the screen is shown again.
    president_ = Hero::getInstance() && Hero::getInstance()->getClanPost() == 3;
    if (eng::Sprite* background = eng::Sprite::create("GuildHall_announce_bg.jpg")) {
        background->setPosition(eng::Point(window.width / 2.0f, window.height / 2.0f));
        addChild(background, 0, kBackgroundTag);
    }
    closeButton(this, "task_btn_close_n.png", this, menu_selector(HGuildAnnounce::onClose), window,
                eng::Point(0.0f, 0.0f), kCloseTag);
    if (eng::Sprite* title = eng::Sprite::create("GuildHall_title_announce.png")) {
        title->setPosition(eng::Point(window.width / 2.0f, window.height - 45.0f));
        addChild(title, 1, kTitleTag);
    }
    ClanPart* clan = guildui::clanPart();
    // Without clan data the field starts empty.
    textInput_ = clan ? guildui::textOf(clan->getAnnounce()) : std::string();
    field_ = HTextField::create(eng::Size(window.width - 70.0f, 380.0f), nullptr);
    if (field_) {
        field_->setFont("Arial", 25);
        // Anchored at the middle of its top edge, the field hangs down from 475 to 95 and so ends
        // above the button centred at 40.
        field_->setAnchorPoint(eng::Point(0.5f, 1.0f));
        field_->setPosition(eng::Point(window.width / 2.0f, 475.0f));
        field_->setText(textInput_.c_str());
        // Other members see the text but cannot change it; the button below is disabled by the
        // same flag.
        field_->setEnabled(president_);
        addChild(field_, 2, kFieldTag);
    }
    modify_ = guildui::button(this, "tower_button_red.png", this, menu_selector(HGuildAnnounce::onModify),
                              eng::Point(window.width / 2.0f, 40.0f), kModifyTag, 3);
    if (modify_) {
        const eng::Size s = modify_->getContentSize();
        HCommonFun::addStrokeLabelInNodeW(modify_, 1, 0, eng::Point(s.width / 2.0f, s.height / 2.0f),
                                          guildui::localized("confirmModify").c_str(), "Arial", 22.0f, 0.0f,
                                          kWhite, eng::TextHAlignment::Center, eng::TextVAlignment::Center,
                                          1.0f, eng::Color3B(0, 0, 0));
        modify_->setEnabled(president_);
    }
}

void HGuildAnnounce::removeUI() {
    if (!isShowUI()) return;
    // Both point to children that are not retained here. startWriteNotice and onModify test the
    // field and so cope with its absence.
    field_ = nullptr;
    modify_ = nullptr;
    HBaseLayer::removeUI();
    setModeDialog(false);
    if (getParent()) leave(this);
}

void HGuildAnnounce::startWriteNotice(eng::Ref* sender) {
    (void)sender;
    if (president_ && field_) field_->changeKeyboardState();
}

void HGuildAnnounce::onModify(eng::Ref* sender) {
    (void)sender;
    // Tested here too, so the rule does not depend on the button being disabled.
    if (!president_) return;
    // Without a field the text from the last read is used.
    if (field_) textInput_ = field_->getText();
    // The limit counts bytes, not characters, so multi-byte characters use it up faster. An empty
    // or too long text sends nothing and shows a message, and what was typed stays in the field.
    if (!textInput_.empty() && textInput_.size() <= kMaxBytes)
        mvc::Facade::getInstance()->sendNotification("GUILD_CS_MODIFYANNOUNCE",
                                                     eng::String::create(textInput_));
    else
        guildui::toast(guildui::resText(40415));
}

void HGuildAnnounce::onClose(eng::Ref* sender) {
    (void)sender;
    guildui::playClose();
    removeUI();
}

// ---- Activity ----

HGuildActivityLayer* HGuildActivityLayer::create() {
    return eng::initAndAutorelease(new HGuildActivityLayer(), &HGuildActivityLayer::init);
}

// The score needed for each prize box: index 0 gives 100 and index 2 gives 600. Any index outside
// 0 to 2 gives 0.
int HGuildActivityLayer::getWeekPrizeActive(int index) {
    static const int thresholds[] = {100, 300, 600};
    return index >= 0 && index < 3 ? thresholds[index] : 0;
}

void HGuildActivityLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    const eng::Size window = winSize();
    setContentSize(window);
    setModeDialog(true);
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 100), window.width, window.height), 0, kShadeTag);
    // Without the background picture the close button goes to the corner of the window. With a
    // panel of 800 by 500 in a window of 960 by 640 the origin becomes (80, 70).
    eng::Size panel = window;
    eng::Point origin(0.0f, 0.0f);
    if (eng::Sprite* background = eng::Sprite::create("deck_m_background2.png")) {
        background->setPosition(eng::Point(window.width / 2.0f, window.height / 2.0f));
        addChild(background, 1, kBackgroundTag);
        panel = background->getContentSize();
        origin = eng::Point((window.width - panel.width) / 2.0f, (window.height - panel.height) / 2.0f);
    }
    closeButton(this, "tower_button_close.png", this, menu_selector(HGuildActivityLayer::onExitMenu), panel,
                origin, kCloseTag);
    if (eng::Sprite* divider = eng::Sprite::create("GuildHall_fengexian.png")) {
        divider->setPosition(eng::Point(window.width / 2.0f, window.height * 0.52f));
        addChild(divider, 2);
    }
    HCommonFun::addHtmlLabelInNodeW(this, 3, 0, eng::Point(window.width * 0.1f, window.height * 0.51f),
                                    guildui::resText(90198).c_str(), 760.0f, 22.0f);
}

void HGuildActivityLayer::removeUI() {
    if (!isShowUI()) return;
    HBaseLayer::removeUI();
    setModeDialog(false);
    if (getParent()) leave(this);
}

// Draws the score, the bar and the boxes under one node, which is replaced as a whole so that
// repeated calls do not pile up. A score given before showUI is ignored and not remembered, so the
// call has to follow it.
void HGuildActivityLayer::updateActiveUI(int score) {
    if (!isShowUI()) return;
    if (getChildByTag(kScoreNodeTag)) removeChildByTag(kScoreNodeTag, true);
    eng::Node* node = eng::Node::create();
    addChild(node, 4, kScoreNodeTag);
    const eng::Size window = winSize();
    const float y = window.height * 0.65f;
    // Left edge of the next piece. A title 200 wide moves the frame to 53 + 200 + 10 = 263;
    // without the title picture the frame starts at 53.
    float x = 53.0f;
    if (eng::Sprite* title = eng::Sprite::create("GuildHall_benzhouhuoyuedu.png")) {
        title->setAnchorPoint(eng::Point(0.0f, 0.5f));
        title->setPosition(eng::Point(x, y));
        node->addChild(title, 1);
        x += title->getContentSize().width + 10.0f;
    }
    eng::Sprite* frame = eng::Sprite::create("GameHallUI_Activity_zhouhuoyuedu.png");
    // The bar, the number and the boxes are all placed by the frame, so without it only the title
    // is shown.
    if (!frame) return;
    const eng::Size frameSize = frame->getContentSize();
    frame->setAnchorPoint(eng::Point(0.0f, 0.5f));
    frame->setPosition(eng::Point(x, y));
    node->addChild(frame, 1);
    if (eng::Sprite* fill = eng::Sprite::create("GameHallUI_Activity_zhouhuoyuedu_2.png")) {
        eng::ProgressTimer* bar = eng::ProgressTimer::create(fill);
        bar->setType(eng::ProgressTimer::Type::Bar);
        // The midpoint on the left and a change rate in x alone make the bar grow from left to
        // right.
        bar->setMidpoint(eng::Point(0.0f, 0.5f));
        bar->setBarChangeRate(eng::Point(1.0f, 0.0f));
        bar->setAnchorPoint(eng::Point(0.0f, 0.5f));
        bar->setPosition(eng::Point(x + 20.0f, y));
        // Multiplying before the integer division keeps the fraction from being cut to zero. A
        // negative score gives 0 and one above kFullScore stays at 100, while the number drawn
        // below shows the score as it is.
        bar->setPercentage(static_cast<float>(std::min(100, std::max(0, score) * 100 / kFullScore)));
        node->addChild(bar, 2, kBarTag);
    }
    HCommonFun::addStrokeLabelInNodeW(
        node, 3, kScoreTag, eng::Point(x + 22.0f, y), std::to_string(score).c_str(), "Arial", 22.0f, 0.0f,
        kWhite, eng::TextHAlignment::Left, eng::TextVAlignment::Center, 1.0f, eng::Color3B(0, 0, 0));
    const float centre = x + frameSize.width / 2.0f;
    for (int i = 0; i < 3; ++i) {
        const int threshold = getWeekPrizeActive(i);
        // The threshold's place along the frame: 0 would be its left end and kFullScore its right
        // end. The width is a float, so nothing is cut off in the division.
        const float bx = centre - frameSize.width / 2.0f + frameSize.width * threshold / kFullScore;
        const std::string picture = "GameHallUI_Activity_Box" + std::to_string(i) + ".png";
        if (eng::MenuItemSprite* box =
                guildui::button(node, picture.c_str(), this, menu_selector(HGuildActivityLayer::onBox),
                                eng::Point(bx, y), kFirstBoxTag + i, 4)) {
            // The box starts at its threshold with its left edge, while the prize picture below is
            // placed at the same x.
            box->setAnchorPoint(eng::Point(0.0f, 0.5f));
            // Reaching the threshold exactly is enough: a score of 300 enables the first two boxes
            // and leaves the third disabled until 600.
            box->setEnabled(score >= threshold);
        }
        const std::string prize = "GuildHall_Prize_Nub" + std::to_string(i) + ".png";
        if (eng::Sprite* number = eng::Sprite::create(prize)) {
            number->setPosition(eng::Point(bx, y - 50.0f));
            node->addChild(number, 4);
        }
    }
}

void HGuildActivityLayer::onExitMenu(eng::Ref* sender) {
    (void)sender;
    removeUI();
}

void HGuildActivityLayer::onBox(eng::Ref* sender) {
    (void)sender;
}
