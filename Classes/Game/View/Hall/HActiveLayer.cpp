/*
 * Shows a full-screen activity panel with a table of tasks, a weekly bar with two boxes and a
 * daily bar with prize rows. showUI loads and sorts the configured tasks and prizes and builds the
 * table; the bars and prizes appear when updateActiveUI receives a record. That call copies the
 * record, rebuilds the node that holds these parts and reloads the table. In record_.values, 0 and
 * 1 are the weekly points and boxes taken, 2 and 3 the daily points and prizes taken. Button
 * presses are passed to the delegate, and the display changes with the next record.
 */
#include "Game/View/Hall/HActiveLayer.h"

#include <algorithm>
#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Items/ItemBoxSprite.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Config/Shop/LivelyItemInfo.h"
#include "Game/Config/Shop/LivelyPrizeInfo.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Teach/HTipTeachLayer.h"
#include "engine/base/Array.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ProgressTimer.h"

namespace {

// Numbers of hero properties, read through getPropNum.
constexpr int kLevelProp = 33;
constexpr int kJobProp = 34;
constexpr int kCloseSound = 28;
constexpr int kTipNumber = 12;
constexpr int kTipText = 10136;
const eng::Size kRowSize(401.0f, 100.0f);
const eng::Size kTableSize(401.0f, 404.0f);
constexpr float kPrizeRowStep = 102.0f;
constexpr float kPrizeFrameStep = 160.0f;
constexpr float kReachedRise = 12.0f;

const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kGrey(150, 150, 150);
const eng::Color3B kGold(227, 193, 142);
const eng::Color3B kGreen(41, 228, 27);

const int kWeekThresholds[] = {350, 600};
// Indexed by the row of the sorted prizes. The row's text shows the configured m_liveness while
// the reached test uses this table, so the two have to agree.
const int kDayThresholds[] = {20, 50, 70, 90};
// The largest int, so an index outside the tables gives a threshold that ordinary points do not
// reach.
constexpr int kNoThreshold = 0x7fffffff;

const char* text(const char* key) { return HLocalizedStringGetter::getStringByKey(key); }

std::string number(int value) { return std::to_string(value); }

eng::LabelTTF* label(eng::Node* parent, const eng::Point& at, const std::string& value, float size,
                     const eng::Color3B& colour, int tag = 0,
                     eng::TextHAlignment align = eng::TextHAlignment::Center) {
    // Parents are new nodes: the tag is set afterwards, with nothing to replace.
    eng::LabelTTF* made = HCommonFun::addLabelInNodeW(parent, 3, 0, at, value.c_str(), "Arial", size, 0.0f, colour, align);
    if (made && tag > 0) made->setTag(tag);
    return made;
}

eng::Menu* menuAt(eng::Node* parent, int zOrder, int tag) {
    eng::Menu* menu = eng::Menu::create();
    // A menu at the origin lets its items be positioned in the parent's own coordinates.
    menu->setPosition(eng::Point(0.0f, 0.0f));
    parent->addChild(menu, zOrder, tag);
    return menu;
}

// A bar: the frame with a progress timer of the fill picture over it, both centred at the point.
void addBar(eng::Node* parent, const char* frame, const char* fill, const eng::Point& at, float percent, int tag) {
    if (eng::Sprite* back = eng::Sprite::create(frame)) {
        back->setPosition(at);
        parent->addChild(back, 1);
    }
    eng::Sprite* picture = eng::Sprite::create(fill);
    if (!picture) return;
    eng::ProgressTimer* bar = eng::ProgressTimer::create(picture);
    bar->setType(eng::ProgressTimer::Type::Bar);
    // A midpoint at the left edge and a change rate of 1 in x and 0 in y make the bar grow from
    // left to right at full height.
    bar->setMidpoint(eng::Point(0.0f, 0.5f));
    bar->setBarChangeRate(eng::Point(1.0f, 0.0f));
    // Points may exceed the bar's maximum, so the percentage is limited to keep the bar full
    // rather than overfull.
    bar->setPercentage(std::clamp(percent, 0.0f, 100.0f));
    bar->setPosition(at);
    parent->addChild(bar, 2, tag);
}

// Creates a sprite just to measure the picture. The fallback keeps the layout usable when the
// picture is missing.
float widthOf(const char* picture, float fallback) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    return sprite ? sprite->getContentSize().width : fallback;
}

}  // namespace

HActiveLayer::~HActiveLayer() {
    eng::safeRelease(items_);
    eng::safeRelease(prizes_);
}

// Replaces the held array; passing null gives it up, which removeUI relies on.
void HActiveLayer::setActiveItemArray(eng::Array* items) { eng::safeAssign(items_, items); }
void HActiveLayer::setPrizeArray(eng::Array* prizes) { eng::safeAssign(prizes_, prizes); }

// Keeps a copy, so the caller's record may go away afterwards. Null resets the copy to its
// defaults, and the count is limited to the size of the entries array.
void HActiveLayer::setActiveVO(const ActorActiveVO* record) {
    hasRecord_ = record != nullptr;
    record_ = record ? *record : ActorActiveVO{};
    record_.count = std::clamp(record_.count, 0, ActorActiveVO::kMaxEntries);
}

HActiveLayer* HActiveLayer::openOnRoot(HActiveLayerDelegate* delegate) {
    eng::Node* root = HBaseLayer::getRootNode();
    if (!root) return nullptr;
    if (HActiveLayer* open = openPanel()) {
        // An open panel is taken down through its own removeUI before it leaves the root, so a new
        // one does not appear over the old.
        open->removeUI();
        open->removeFromParentAndCleanup(true);
    }
    // Catches a node of another type under the same tag, which openPanel reports as null.
    if (root->getChildByTag(kRootTag)) root->removeChildByTag(kRootTag, true);
    HActiveLayer* panel = create();
    if (!panel) return nullptr;
    root->addChild(panel, 0, kRootTag);
    // The delegate is set before showUI, so it is in place once the buttons exist.
    panel->setDelegate(delegate);
    panel->showUI();
    return panel;
}

HActiveLayer* HActiveLayer::openPanel() {
    eng::Node* root = HBaseLayer::getRootNode();
    return root ? dynamic_cast<HActiveLayer*>(root->getChildByTag(kRootTag)) : nullptr;
}

int HActiveLayer::getWeekPrizeActive(int box) { return box == 0 || box == 1 ? kWeekThresholds[box] : kNoThreshold; }

int HActiveLayer::getDayPrizeActive(int prize) {
    return prize >= 0 && prize < 4 ? kDayThresholds[prize] : kNoThreshold;
}

// Task indexes start at 1: index 1 reads entries[0], while index 0 or one beyond the count gives
// 0. The count is limited again here because a caller may pass a record that has not gone through
// setActiveVO.
int HActiveLayer::progressOf(const ActorActiveVO* record, int itemIndex) {
    if (!record) return 0;
    const int at = itemIndex - 1;
    const int count = std::min(record->count, ActorActiveVO::kMaxEntries);
    return at >= 0 && at < count ? record->entries[at] : 0;
}

void HActiveLayer::showUI() {
    if (isShowUI()) return;
    setFullScreen(true);
    HBaseLayer::showUI();
    setVisible(true);
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    setContentSize(window);
    setModeDialog(true);

    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "task_btn_close_n.png", nullptr, nullptr, this, menu_selector(HActiveLayer::onClose))) {
        const eng::Size size = close->getContentSize();
        close->setPosition(eng::Point(window.width - size.width / 2.0f, window.height - size.height / 2.0f));
        // Order 10 keeps the close button above the table at 2 and the record node at 3.
        menuAt(this, 10, 0)->addChild(close, 0, kCloseTag);
    }
    if (eng::Sprite* background = eng::Sprite::create("GameHallUI_Activity_Bg.jpg")) {
        background->setPosition(eng::Point(window.width / 2.0f, window.height / 2.0f));
        addChild(background, -1);
    }

    ConfigDataCenter* data = ConfigDataCenter::current();
    eng::Array* items = data ? data->getAllLivelyItemInfos() : nullptr;
    // Sorting works on a copy, so the order inside the configuration stays untouched. Without
    // configuration an empty array takes its place and the table has no rows.
    items = items ? items->copy() : eng::Array::create();
    items->sort([](eng::Ref* a, eng::Ref* b) {
        return static_cast<LivelyItemInfo*>(a)->m_IIndex < static_cast<LivelyItemInfo*>(b)->m_IIndex;
    });
    setActiveItemArray(items);
    eng::Array* prizes = data ? data->getAllLivelyPrizeInfos() : nullptr;
    prizes = prizes ? prizes->copy() : eng::Array::create();
    prizes->sort([](eng::Ref* a, eng::Ref* b) {
        // Prizes are sorted by rising m_liveness, because the row number doubles as the index into
        // the daily thresholds and is compared with the number of prizes taken.
        return static_cast<LivelyPrizeInfo*>(a)->m_liveness < static_cast<LivelyPrizeInfo*>(b)->m_liveness;
    });
    setPrizeArray(prizes);

    table_ = HTableView::create(this, kTableSize);
    // The delegate has to be set before reloadData, which needs it for the row count, size and
    // cells.
    table_->tableDelegate = this;
    table_->setPosition(eng::Point(20.0f, 12.0f));
    addChild(table_, 2, kTableTag);
    table_->reloadData();
    HTipTeachLayer::createTipsLayer(this, kTipNumber, kTipText, 0);
}

void HActiveLayer::removeUI() {
    if (!isShowUI()) return;
    // The table is a child and is destroyed with the others below, so the pointer is cleared
    // first.
    table_ = nullptr;
    setActiveItemArray(nullptr);
    setPrizeArray(nullptr);
    removeAllChildrenWithCleanup(true);
    setModeDialog(false);
    HBaseLayer::removeUI();
    setVisible(false);
}

eng::Node* HActiveLayer::recordNode() const { return getChildByTag(kRecordTag); }

void HActiveLayer::updateActiveUI(const ActorActiveVO* record) {
    // Stored before the check, so a record that arrives while the panel is hidden is still kept
    // for the table. The bars and prizes need a further call once the panel is shown.
    setActiveVO(record);
    if (!record || !isShowUI()) return;
    // Everything drawn from a record hangs under one node, so removing that node clears the old
    // state in one step.
    removeChildByTag(kRecordTag, true);
    eng::Node* node = eng::Node::create();
    addChild(node, 3, kRecordTag);
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    drawWeek(node, window);
    drawDay(node, window);

    int open = 0;
    if (items_)
        for (eng::Ref* object : *items_) {
            auto* item = static_cast<LivelyItemInfo*>(object);
            // Counts tasks below their maximum, including those the hero's level has not opened
            // yet.
            if (progressOf(&record_, item->m_IIndex) < item->m_maxNum) ++open;
        }
    label(node, eng::Point(window.width * 0.3f + 92.0f, window.height * 0.7f - 10.0f), number(open), 22.0f,
          kGreen, kOpenCountTag);
    // The rows take their progress from the record too, so they are rebuilt with it.
    if (table_) table_->reloadData();
}

void HActiveLayer::drawWeek(eng::Node* node, const eng::Size& window) {
    const int points = record_.values[0];
    const int taken = record_.values[1];
    const eng::Point at(window.width * 0.56f, window.height * 0.9f);
    addBar(node, "GameHallUI_Activity_zhouhuoyuedu.png", "GameHallUI_Activity_zhouhuoyuedu_2.png", at,
           static_cast<float>(points) * 100.0f / kWeekMaximum, kWeekBarTag);
    const float barWidth = widthOf("GameHallUI_Activity_zhouhuoyuedu.png", 300.0f);
    const float left = at.x - barWidth / 2.0f;
    // Left of the bar: the boxes stand on it.
    label(node, eng::Point(left - 12.0f, at.y), number(points), 22.0f, kWhite, kWeekPointsTag,
          eng::TextHAlignment::Right);
    eng::Menu* menu = menuAt(node, 4, kBoxMenuTag);
    for (int box = 0; box < 2; ++box) {
        const int threshold = getWeekPrizeActive(box);
        // A box stands at its threshold's share of the bar's width, measured from the left end, so
        // the fill reaches it just when the threshold is met.
        const eng::Point boxAt(left + barWidth * static_cast<float>(threshold) / kWeekMaximum, at.y);
        const std::string picture = "GameHallUI_Activity_Box" + number(box + 1) + ".png";
        if (eng::MenuItemSprite* item = HCommonFun::getScaleMenuItemSprite(
                picture.c_str(), nullptr, nullptr, this, menu_selector(HActiveLayer::onBoxMenu), true)) {
            item->setPosition(boxAt);
            item->setEnabled(false);
            menu->addChild(item, 0, kBoxTag + box);
            const bool reached = points >= threshold;
            // Boxes are taken in order, and only the next one can be pressed. With 620 points and
            // none taken, box 0 is enabled and box 1 stays disabled although its 600 are reached;
            // after one is taken, box 0 reads as received and box 1 is enabled.
            if (reached && box == taken) item->setEnabled(true);
            const float below = boxAt.y - item->getContentSize().height / 2.0f - 12.0f;
            label(node, eng::Point(boxAt.x, below), HLocalizedStringGetter::formatByKey("ActiveReceive", threshold), 18.0f,
                  reached ? kWhite : kGrey, kBoxTextTag + box);
            if (reached && box < taken)
                label(node, eng::Point(boxAt.x, below - 22.0f), text("ActiveReceived"), 18.0f, kGreen);
        }
    }
}

void HActiveLayer::drawDay(eng::Node* node, const eng::Size& window) {
    const int points = record_.values[2];
    const eng::Point at(window.width * 0.73f, window.height * 0.65f + 2.0f);
    addBar(node, "GameHallUI_Activity_rihuoyuedutiao_1.png", "GameHallUI_Activity_rihuoyuedutiao_2.png", at,
           static_cast<float>(points) * 100.0f / kDayMaximum, kDayBarTag);
    label(node, at, number(points), 20.0f, kWhite, kDayPointsTag);
    if (!prizes_) return;
    for (int row = 0; row < static_cast<int>(prizes_->count()); ++row)
        drawPrizeRow(node, row, eng::Point(at.x - 200.0f, at.y - 68.0f - kPrizeRowStep * static_cast<float>(row)));
}

void HActiveLayer::drawPrizeRow(eng::Node* node, int row, const eng::Point& at) {
    auto* prize = static_cast<LivelyPrizeInfo*>(prizes_->objectAtIndex(static_cast<unsigned int>(row)));
    eng::Node* line = eng::Node::create();
    line->setPosition(at);
    node->addChild(line, 3, kPrizeRowTag + row);
    // The prizes depend on the hero's property 34, so two heroes may see different rewards in the
    // same row.
    const int job = Hero::getInstance()->getPropNum(kJobProp);
    ConfigDataCenter* data = ConfigDataCenter::current();
    for (int n = 0; n < 2; ++n) {
        const eng::Point slot(kPrizeFrameStep * static_cast<float>(n), 0.0f);
        eng::Sprite* frame = eng::Sprite::create("Character_FrameBoxA.png");
        if (frame) {
            frame->setPosition(slot);
            line->addChild(frame, 1, kPrizeFrameTag + n);
        }
        // Half the frame's height sets the amount into its lower corner; 38 is used when the frame
        // picture is missing.
        const float half = frame ? frame->getContentSize().height / 2.0f : 38.0f;
        const int type = prize->GetPrizeTypeByActorOccupat(job, n);
        const int id = prize->GetPrizeIDByActorOccupat(job, n);
        const int count = prize->GetPrizeNumByActorOccupat(job, n);
        // Types 1 and 2 show a coin picture with an amount, type 3 a goods box. Any other type
        // leaves the frame empty.
        if (type == 1 || type == 2) {
            if (eng::Sprite* coin = eng::Sprite::create(type == 1 ? "MoneyIcon_yinbida.png" : "MoneyIcon_jinbida.png")) {
                coin->setPosition(slot);
                line->addChild(coin, 2);
            }
            // In the frame's lower right corner.
            label(line, eng::Point(slot.x + half - 6.0f, slot.y - half + 14.0f), number(count), 18.0f, kWhite, 0,
                  eng::TextHAlignment::Right);
        } else if (type == 3) {
            GoodsInfo* goods = data ? data->GetGoodsInfoByID(id) : nullptr;
            eng::String* art = goods ? goods->getArticleID_z() : nullptr;
            // Goods that are unknown or have no article id get a placeholder picture, while the
            // box still receives the id.
            const std::string picture = art && art->length() > 0 ? art->str() + ".jpg" : "zhuangbeizairu.png";
            if (ItemBoxSprite* box = ItemBoxSprite::create(picture.c_str())) {
                box->SetGoodsID(id);
                box->setPosition(slot);
                line->addChild(box, 2);
            }
        }
    }

    const int points = record_.values[2];
    const int taken = record_.values[3];
    // With 75 points and one prize taken, rows 0 to 2 are reached (20, 50, 70) and row 3 (90) is
    // grey. Row 0 reads as received, row 1 has the button, and row 2 waits without either.
    const bool reached = points >= getDayPrizeActive(row);
    const eng::Point textAt(2.0f * kPrizeFrameStep, reached ? kReachedRise : 0.0f);
    const std::string need = std::string(text("ActiveDegree")) + number(prize->m_liveness) + text("Need");
    label(line, textAt, need, 20.0f, reached ? kWhite : kGrey, kPrizeTextTag);
    if (!reached) return;
    const eng::Point stateAt(textAt.x, textAt.y - 34.0f);
    if (row < taken) {
        label(line, stateAt, text("ActiveReceived"), 20.0f, kGreen, kPrizeStateTag);
    } else if (row == taken) {
        eng::MenuItemSprite* button = HCommonFun::getScaleMenuItemSprite(
            "tower_button_red.png", nullptr, nullptr, this, menu_selector(HActiveLayer::onPrizeMenu), true);
        if (!button) return;
        button->setPosition(stateAt);
        const eng::Size size = button->getContentSize();
        label(button, eng::Point(size.width / 2.0f, size.height / 2.0f), text("Receive"), 20.0f, kWhite);
        // The menu carries the same tag as the received label, so a row's state is found under one
        // tag in both cases.
        menuAt(line, 4, kPrizeStateTag)->addChild(button, 0, kPrizeButtonTag);
    }
}

int HActiveLayer::NubSectionForTableView(const HTableView* table) {
    (void)table;
    return items_ ? static_cast<int>(items_->count()) : 0;
}

eng::Size HActiveLayer::SizeForSection(const HTableView* table) {
    (void)table;
    return kRowSize;
}

HTableCell* HActiveLayer::CellForSection(const HTableView* table, int section) {
    if (!items_ || section < 0 || section >= static_cast<int>(items_->count())) return nullptr;
    auto* item = static_cast<LivelyItemInfo*>(items_->objectAtIndex(static_cast<unsigned int>(section)));
    // The table arrives as const but handing out a reusable cell changes it, hence the cast. A new
    // cell is made when there is none to reuse.
    HTableCell* cell = table ? const_cast<HTableView*>(table)->dequeueCell(true) : nullptr;
    if (!cell) cell = HTableCell::create();
    cell->setContentSize(kRowSize);
    if (eng::Sprite* background = eng::Sprite::create("GameHallUI_Activity_huoyuedurenwudi.png")) cell->addChild(background, 0);

    // Cell coordinates have their origin in the middle of the row: the left edge is -200.5, so the
    // text starts at -184.5.
    const float left = -kRowSize.width / 2.0f + 16.0f;
    eng::String* title = item->getTitle();
    label(cell, eng::Point(left, 24.0f), title ? title->str() : std::string(), 22.0f, kGold, kItemTitleTag,
          eng::TextHAlignment::Left);
    const std::string points =
        std::string(text("Finished")) + " " + text("ActiveDegree") + "+" + number(item->m_liveness);
    label(cell, eng::Point(left, -20.0f), points, 18.0f, kWhite, kItemPointsTag, eng::TextHAlignment::Left);

    const int progress = progressOf(getActiveVO(), item->m_IIndex);
    const eng::Point right(kRowSize.width / 2.0f - 70.0f, -14.0f);
    const eng::Point countAt(right.x, 30.0f);
    // Two labels meet at one point, the progress ending there and the maximum starting there, so
    // they read as "3/5". Progress above the maximum is cut, so 7 of 5 shows as "5/5".
    label(cell, countAt, number(std::min(progress, item->m_maxNum)), 22.0f, kGreen, kItemProgressTag,
          eng::TextHAlignment::Right);
    label(cell, countAt, "/" + number(item->m_maxNum), 22.0f, kWhite, kItemMaximumTag, eng::TextHAlignment::Left);

    // The property is one below the level compared here: a value of 9 counts as level 10, which
    // opens a task for level 10 and leaves one for level 11 locked.
    const int shownLevel = Hero::getInstance()->getPropNum(kLevelProp) + 1;
    if (shownLevel < item->m_openLevel) {
        // A text that starts with a word of its own gets a space before it.
        const std::string open = text("AlchemyOpen");
        const std::string gap = open.empty() || open[0] == ' ' || open[0] == '\n' ? "" : " ";
        // The lock is tested before the progress, so a locked task shows neither a button nor a
        // check mark.
        label(cell, right, "Lv." + number(item->m_openLevel) + gap + open, 20.0f, kGrey, kItemLockTag);
    } else if (progress < item->m_maxNum) {
        // An unfinished task that cannot be started from here keeps just its texts and progress.
        if (!item->m_startable) return cell;
        eng::MenuItemSprite* begin = HCommonFun::getScaleMenuItemSprite(
            "tower_button_red.png", nullptr, nullptr, this, menu_selector(HActiveLayer::onBeginMenu), true);
        if (!begin) return cell;
        begin->setScale(0.9f);
        begin->setPosition(right);
        const eng::Size size = begin->getContentSize();
        label(begin, eng::Point(size.width / 2.0f, size.height / 2.0f), text("Begin"), 20.0f, kWhite);
        // The task's own index becomes the button's tag, which onBeginMenu reads back; the row
        // number would not do, as the delegate is given the index.
        menuAt(cell, 4, kItemMenuTag)->addChild(begin, 0, item->m_IIndex);
    } else if (eng::Sprite* check = eng::Sprite::create("GameHallUI_Activity_huoyueduigou.png")) {
        check->setPosition(right);
        cell->addChild(check, 3, kItemCheckTag);
    }
    return cell;
}

void HActiveLayer::onClose(eng::Ref* sender) {
    (void)sender;
    HSoundHelper::playSoundEffect(kCloseSound);
    close();
}

void HActiveLayer::close() {
    // Removal from the parent may drop the last reference, so the layer is held until this
    // function ends.
    eng::ScopedRetain keep(this);
    removeUI();
    removeFromParentAndCleanup(true);
}

void HActiveLayer::onBoxMenu(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    // The delegate receives the full tag, kBoxTag plus the box number, not the bare number.
    if (item && getDelegate()) getDelegate()->onBox(item->getTag());
}

void HActiveLayer::onPrizeMenu(eng::Ref* sender) {
    // Disabled before the delegate is called, so a second press cannot repeat the claim before a
    // new record redraws the row. No row is passed on, since one button at most exists, in the row
    // that is next.
    if (auto* button = dynamic_cast<eng::MenuItemSprite*>(sender)) button->setEnabled(false);
    if (getDelegate()) getDelegate()->onPrize();
}

void HActiveLayer::onBeginMenu(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    // The delegate may open something that removes this panel or rebuilds its rows, so both the
    // layer and the pressed item are held until the end. The panel closes after the delegate has
    // been told.
    eng::ScopedRetain keep(this);
    eng::ScopedRetain keepItem(item);
    const int index = item->getTag();
    if (getDelegate()) getDelegate()->onOpenTask(index);
    close();
}
