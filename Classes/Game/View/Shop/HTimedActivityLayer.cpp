#include "Game/View/Shop/HTimedActivityLayer.h"

#include <algorithm>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/TimedActivity/ActivityInfo.h"
#include "Game/Model/Shop/HTimedActivityClaim.h"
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
constexpr float kTitleWidth = 190.0f;

ActivityInfo* templetOf(const HTimedActivityProxy::Activity& activity) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    return centre ? centre->getActivityInfoByTempleID(activity.templetId) : nullptr;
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
    if (getChildByTag(kBackgroundTag)) removeChildByTag(kBackgroundTag, true);
    if (eng::Sprite* background = eng::Sprite::create(selected ? "LimitTimeActivity_ajhuodong_1.png"
                                                                : "LimitTimeActivity_ajhuodong_2.png"))
        addChild(background, 0, kBackgroundTag);
}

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
        addChild(mark, 1, kMarkTag);
    }
    mark->setVisible(true);
}

// ---- Window ----

HTimedActivityLayer* HTimedActivityLayer::create() {
    return eng::initAndAutorelease(new HTimedActivityLayer(), &HTimedActivityLayer::init);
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
    if (!hasArray_) {
        activities_.clear();
        hasArray_ = true;
    }
    if (eng::Sprite* background = eng::Sprite::create("LimitTimeActivity_Bg.jpg")) {
        background->setPosition(eng::Point(window.width / 2.0f, window.height / 2.0f));
        addChild(background, -1, kBackgroundTag);
    }
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "task_btn_close_n.png", nullptr, nullptr, this, menu_selector(HTimedActivityLayer::onExitMenu))) {
        const eng::Size size = close->getContentSize();
        close->setPosition(eng::Point(window.width - size.width / 2.0f, window.height - size.height / 2.0f));
        eng::Menu* menu = eng::Menu::create();
        menu->setPosition(eng::Point(0.0f, 0.0f));
        menu->addChild(close, 0, kCloseTag);
        addChild(menu, 10, kCloseMenuTag);
    }
    table_ = HTableView::create(this, eng::Size(kRowWidth, window.height - 5.0f));
    table_->tableDelegate = this;
    table_->setOpenWay(kHTableViewOpenNone);
    table_->setPosition(eng::Point(13.0f, 2.0f));
    addChild(table_, 2, kTableTag);
    table_->reloadData();
}

void HTimedActivityLayer::removeUI() {
    if (!isShowUI()) return;
    table_ = nullptr;
    hasArray_ = false;
    activities_.clear();
    selected_ = -1;
    removeAllChildrenWithCleanup(true);
    setModeDialog(false);
    HBaseLayer::removeUI();
}

void HTimedActivityLayer::addActivity(const HTimedActivityProxy::Activity& activity) {
    if (!hasArray_) return;
    ActivityInfo* templet = templetOf(activity);
    if (templet && templet->m_iClientType == kShopPackType) return;
    for (HTimedActivityProxy::Activity& listed : activities_) {
        if (listed.id != activity.id) continue;
        listed = activity;
        return;
    }
    activities_.push_back(activity);
}

void HTimedActivityLayer::removeActivity(int id) {
    if (!hasArray_) return;
    activities_.erase(std::remove_if(activities_.begin(), activities_.end(),
                                     [id](const HTimedActivityProxy::Activity& listed) { return listed.id == id; }),
                      activities_.end());
}

bool HTimedActivityLayer::hasPrizeReady(const HTimedActivityProxy::Activity& activity) {
    ActivityInfo* templet = templetOf(activity);
    return templet && timedActivityClaimable(templet, activity.progress);
}

int HTimedActivityLayer::firstRow(int rows) const {
    if (openSecondRow_ && rows > 1) return 1;
    if (openFirstRow_) return 0;
    for (int row = 0; row < rows; ++row)
        if (hasPrizeReady(activities_[static_cast<std::size_t>(row)])) return row;
    return rows > 2 ? 2 : 0;
}

void HTimedActivityLayer::updateActivityTable() {
    if (!table_ || !hasArray_) return;
    const int rows = static_cast<int>(activities_.size());
    if (reloadPending_) {
        if (rows == 0) return;
        reloadPending_ = false;
        selected_ = firstRow(rows);
    } else {
        selected_ = std::min(selected_, rows - 1);
    }
    // Reloads the rows and brings the selected one into view.
    table_->setSelectorWithIndthPath(HIndexPath(selected_, 0));
}

int HTimedActivityLayer::NubSectionForTableView(const HTableView* table) {
    (void)table;
    return hasArray_ ? static_cast<int>(activities_.size()) : 0;
}

eng::Size HTimedActivityLayer::SizeForSection(const HTableView* table) {
    (void)table;
    return eng::Size(kRowWidth, kRowHeight);
}

HTableCell* HTimedActivityLayer::CellForSection(const HTableView* table, int section) {
    (void)table;
    if (section < 0 || section >= static_cast<int>(activities_.size())) return nullptr;
    const HTimedActivityProxy::Activity& activity = activities_[static_cast<std::size_t>(section)];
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
    cell->setTimedActivityID(activity.id);
    cell->setHaveGet(hasPrizeReady(activity));
    return cell;
}

void HTimedActivityLayer::tableCellTouched(HTableView* table, HTableCell* cell) {
    (void)table;
    if (cell) selected_ = cell->getIndexPath().section;
}

void HTimedActivityLayer::onExitMenu(eng::Ref* sender) {
    (void)sender;
    eng::ScopedRetain keep(this);
    removeUI();
    removeFromParentAndCleanup(true);
    HSoundHelper::playSoundEffect(kCloseSound);
}
