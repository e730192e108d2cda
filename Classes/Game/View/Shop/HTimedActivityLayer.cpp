/*
 * Keeps a list of activities and shows it as a table in a full-screen window, one section per
 * activity. Changes go into the list first and reach the screen when updateActivityTable makes the
 * table ask this class again for its rows, so callers add or remove first and refresh afterwards.
 * The list is made by showUI and dropped by removeUI; without one, adding, removing and refreshing
 * do nothing. Cells are built afresh from the activity and its config template, while the window
 * itself remembers the selected row.
 */
#include "Game/View/Shop/HTimedActivityLayer.h"

#include <algorithm>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/TimedActivity/ActivityInfo.h"
#include "Game/Model/Shop/AbstractTimeActivity.h"
#include "engine/base/Array.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

constexpr int kCloseSound = 28;
constexpr int kShopPackType = 19;
const eng::Color3B kTitleColour(255, 255, 155);
const eng::Color3B kBlack(0, 0, 0);
// With the title starting at x -119 (-266 / 2 + 14), a width of 190 ends it at 71, short of the
// prize mark placed at x 100. Changing the row width, the inset or this width needs the sum done
// again.
constexpr float kTitleWidth = 190.0f;

// Gives null without a config centre or an activity. Callers must test the result: addActivity
// then treats the activity as an ordinary one, and CellForSection leaves the title out.
ActivityInfo* templetOf(const ITimeActivity* activity) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    return centre && activity ? centre->getActivityInfoByTempleID(activity->getTempletID()) : nullptr;
}

}  // namespace

// ---- Row ----

HTimedActivityTableCell* HTimedActivityTableCell::create() {
    auto* cell = new HTimedActivityTableCell();
    cell->setContentSize(eng::Size(HTimedActivityLayer::kRowWidth, HTimedActivityLayer::kRowHeight));
    return eng::autoreleased(cell);
}

void HTimedActivityTableCell::setSelected(bool selected, bool animated) {
    (void)animated;
    selected_ = selected;
    // The two states use different pictures, so the old sprite goes before the new one is added
    // under the same tag; otherwise backgrounds would pile up with each selection change.
    if (getChildByTag(kBackgroundTag)) removeChildByTag(kBackgroundTag, true);
    if (eng::Sprite* background = eng::Sprite::create(selected ? "LimitTimeActivity_ajhuodong_1.png"
                                                                : "LimitTimeActivity_ajhuodong_2.png"))
        addChild(background, 0, kBackgroundTag);
}

// The mark is made the first time it is needed and afterwards just shown or hidden, so repeated
// calls do not add a second one. A row that has had no prize ready carries no mark node at all.
void HTimedActivityTableCell::setHaveGet(bool haveGet) {
    haveGet_ = haveGet;
    eng::Node* mark = getChildByTag(kMarkTag);
    if (!haveGet) {
        if (mark) mark->setVisible(false);
        return;
    }
    if (!mark) {
        mark = eng::Sprite::create("Prestige_lingqutishi.png");
        if (!mark) return;
        mark->setPosition(eng::Point(100.0f, 0.0f));
        // Order 1 puts the mark above the background, which setSelected adds again at order 0 on
        // every change.
        addChild(mark, 1, kMarkTag);
    }
    mark->setVisible(true);
}

// ---- Window ----

HTimedActivityLayer* HTimedActivityLayer::create() {
    return eng::initAndAutorelease(new HTimedActivityLayer(), &HTimedActivityLayer::init);
}

HTimedActivityLayer::~HTimedActivityLayer() {
    eng::safeRelease(activities_);
}

// The list held before is let go and the new one is kept until the next assignment or the
// destructor. Null drops the list, after which rowCount reports 0.
void HTimedActivityLayer::setActivityArray(eng::Array* activities) {
    eng::safeAssign(activities_, activities);
}

bool HTimedActivityLayer::init() {
    if (!HBaseLayer::init()) return false;
    setFullScreen(true);
    return true;
}

void HTimedActivityLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setVisible(true);
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    setContentSize(window);
    setModeDialog(true);
    // A list set before the window is shown is kept; an empty one is made just when there is none.
    if (!activities_) setActivityArray(eng::Array::create());
    if (eng::Sprite* background = eng::Sprite::create("LimitTimeActivity_Bg.jpg")) {
        background->setPosition(eng::Point(window.width / 2.0f, window.height / 2.0f));
        addChild(background, -1, kBackgroundTag);
    }
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "task_btn_close_n.png", nullptr, nullptr, this, menu_selector(HTimedActivityLayer::onExitMenu))) {
        const eng::Size size = close->getContentSize();
        // The button's centre sits half its size in from the top right corner: a 60 by 60 button
        // in a 960 by 640 window goes to (930, 610).
        close->setPosition(eng::Point(window.width - size.width / 2.0f, window.height - size.height / 2.0f));
        eng::Menu* menu = eng::Menu::create();
        menu->setPosition(eng::Point(0.0f, 0.0f));
        menu->addChild(close, 0, kCloseTag);
        // Order 10 keeps the button above the table at 2 and the background at -1.
        addChild(menu, 10, kCloseMenuTag);
    }
    table_ = HTableView::create(this, eng::Size(kRowWidth, window.height - 5.0f));
    // The delegate is set before reloadData. The first load normally finds an empty list, so rows
    // appear with the first updateActivityTable after activities were added.
    table_->tableDelegate = this;
    table_->setOpenWay(kHTableViewOpenNone);
    table_->setPosition(eng::Point(13.0f, 2.0f));
    addChild(table_, 2, kTableTag);
    table_->reloadData();
}

void HTimedActivityLayer::removeUI() {
    if (!isShowUI()) return;
    // The table is a child and goes with removeAllChildrenWithCleanup below, so the plain pointer
    // is cleared first. A refresh arriving later then returns early instead of reaching a removed
    // table.
    table_ = nullptr;
    setActivityArray(nullptr);
    selected_ = -1;
    removeAllChildrenWithCleanup(true);
    setModeDialog(false);
    HBaseLayer::removeUI();
}

// Identity is the activity id, not the object: a new object with a listed id takes over that row's
// place, so the display order stays. The table is not touched here.
void HTimedActivityLayer::addActivity(ITimeActivity* activity) {
    if (!activities_ || !activity) return;
    ActivityInfo* templet = templetOf(activity);
    if (templet && templet->m_iClientType == kShopPackType) return;
    const int id = activity->getActivityID();
    for (std::size_t i = 0; i < activities_->count(); ++i) {
        if (static_cast<ITimeActivity*>(activities_->objectAtIndex(i))->getActivityID() != id) continue;
        // The new object may be the very one already listed. Removing it could then drop its last
        // reference before insertObject puts it back, so it is held for the length of this step.
        eng::ScopedRetain hold(activity);
        activities_->removeObjectAtIndex(i);
        activities_->insertObject(activity, i);
        return;
    }
    activities_->addObject(activity);
}

// Ids are unique in the list because addActivity replaces equal ones, so the search ends at the
// first match. An unknown id changes nothing, and the selection is corrected by the next refresh.
void HTimedActivityLayer::removeActivity(int id) {
    if (!activities_) return;
    for (std::size_t i = 0; i < activities_->count(); ++i) {
        if (static_cast<ITimeActivity*>(activities_->objectAtIndex(i))->getActivityID() != id) continue;
        activities_->removeObjectAtIndex(i);
        return;
    }
}

// An activity that does not derive from AbstractTimeActivity counts as not ready, as does null, so
// callers can pass activityAt's result unchecked.
bool HTimedActivityLayer::hasPrizeReady(ITimeActivity* activity) {
    auto* timed = dynamic_cast<AbstractTimeActivity*>(activity);
    return timed && timed->isPrizeReady();
}

int HTimedActivityLayer::rowCount() const {
    return activities_ ? static_cast<int>(activities_->count()) : 0;
}

// Out-of-range rows, including the -1 of no selection, give null. The cast is unchecked, so the
// list must hold nothing but ITimeActivity objects.
ITimeActivity* HTimedActivityLayer::activityAt(int row) const {
    if (row < 0 || row >= rowCount()) return nullptr;
    return static_cast<ITimeActivity*>(activities_->objectAtIndex(static_cast<std::size_t>(row)));
}

int HTimedActivityLayer::firstRow(int rows) const {
    // With a single row this flag cannot be met and the later rules decide.
    if (openSecondRow_ && rows > 1) return 1;
    if (openFirstRow_) return 0;
    for (int row = 0; row < rows; ++row)
        if (hasPrizeReady(activityAt(row))) return row;
    // With no flag set and no prize ready, five rows open on row 2, while two rows open on row 0.
    return rows > 2 ? 2 : 0;
}

void HTimedActivityLayer::updateActivityTable() {
    if (!table_ || !activities_) return;
    const int rows = rowCount();
    if (reloadPending_) {
        // An empty list leaves the first refresh pending, so the start row is chosen once there
        // are rows to choose from.
        if (rows == 0) return;
        reloadPending_ = false;
        selected_ = firstRow(rows);
    } else {
        // Removals can leave the selection past the end: row 4 with three rows left becomes 2, and
        // an emptied list gives -1.
        selected_ = std::min(selected_, rows - 1);
    }
    // Reloads the rows and brings the selected one into view.
    table_->setSelectorWithIndthPath(HIndexPath(selected_, 0));
}

int HTimedActivityLayer::NubSectionForTableView(const HTableView* table) {
    (void)table;
    return rowCount();
}

eng::Size HTimedActivityLayer::SizeForSection(const HTableView* table) {
    (void)table;
    return eng::Size(kRowWidth, kRowHeight);
}

HTableCell* HTimedActivityLayer::CellForSection(const HTableView* table, int section) {
    (void)table;
    ITimeActivity* activity = activityAt(section);
    if (!activity) return nullptr;
    // The table sets the row's selection when it places it.
    HTimedActivityTableCell* cell = HTimedActivityTableCell::create();
    ActivityInfo* templet = templetOf(activity);
    eng::String* name = templet ? templet->getName() : nullptr;
    if (name && name->length() > 0)
        // Left in the row, clear of the prize mark.
        HCommonFun::addStrokeLabelInNodeW(cell, 2, HTimedActivityTableCell::kTitleTag,
                                          eng::Point(-kRowWidth / 2.0f + 14.0f, 0.0f), name->getCString(), "Arial",
                                          26.0f, kTitleWidth, kTitleColour, eng::TextHAlignment::Left,
                                          eng::TextVAlignment::Center, 1.0f, kBlack);
    cell->setTimedActivityID(activity->getActivityID());
    cell->setHaveGet(hasPrizeReady(activity));
    return cell;
}

void HTimedActivityLayer::tableCellTouched(HTableView* table, HTableCell* cell) {
    (void)table;
    // Remembers the tapped row so that the next refresh selects it again instead of jumping
    // elsewhere.
    if (cell) selected_ = cell->getIndexPath().section;
}

void HTimedActivityLayer::onExitMenu(eng::Ref* sender) {
    (void)sender;
    // Leaving the parent may release the last reference to this window while its own method still
    // runs, so it is held until the method returns.
    eng::ScopedRetain keep(this);
    removeUI();
    removeFromParentAndCleanup(true);
    HSoundHelper::playSoundEffect(kCloseSound);
}
