#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"
#include "Game/CommonUI/Views/HTableView.h"
#include "Game/Model/Objects/ThingActionVO.h"

class LivelyItemInfo;

namespace eng {
class Array;
class Node;
}  // namespace eng

// What the activity degree panel reports. onExit is not called by the panel: its close button removes
// the panel itself.
class HActiveLayerDelegate : public virtual HBaseLayerDelegate {
public:
    virtual void onExit() {}
    // A weekly box was pressed; the box's tag (HActiveLayer::kBoxTag + box).
    virtual void onBox(int tag) { (void)tag; }
    // The daily "Receive" button was pressed.
    virtual void onPrize() {}
    // An item's "Begin" button was pressed (the item's index); the panel closes afterwards.
    virtual void onOpenTask(int index) { (void)index; }
};

// The daily and weekly activity degree panel: the activity items with their progress and a button to
// where each is done, the week and day points with their bars, the weekly boxes and the daily prizes.
// Full-screen and modal; lives on the root node under kRootTag.
class HActiveLayer : public HScreenLayer<HActiveLayerDelegate>, public HTableViewDataSource, public HTableViewDelegate {
public:
    static constexpr int kRootTag = 560;
    static constexpr int kTableTag = 200;
    static constexpr int kCloseTag = 201;
    static constexpr int kRecordTag = 210;
    // Children of the record node.
    static constexpr int kWeekPointsTag = 211;
    static constexpr int kDayPointsTag = 212;
    static constexpr int kWeekBarTag = 213;
    static constexpr int kDayBarTag = 214;
    static constexpr int kOpenCountTag = 215;
    static constexpr int kBoxMenuTag = 216;
    static constexpr int kBoxTag = 220;       // + box 0 or 1, in the box menu
    static constexpr int kBoxTextTag = 225;   // + box
    static constexpr int kPrizeRowTag = 230;  // + prize row j: a node holding the row
    // Children of a prize row.
    static constexpr int kPrizeTextTag = 1;
    static constexpr int kPrizeStateTag = 2;  // "ActiveReceived" label or the menu of the "Receive" button
    static constexpr int kPrizeButtonTag = 3;  // the button in that menu
    static constexpr int kPrizeFrameTag = 4;   // + prize 0 or 1
    // Children of an item row.
    static constexpr int kItemTitleTag = 1;
    static constexpr int kItemPointsTag = 2;
    static constexpr int kItemProgressTag = 3;
    static constexpr int kItemMaximumTag = 4;
    static constexpr int kItemLockTag = 5;
    static constexpr int kItemMenuTag = 6;  // holds the "Begin" button tagged with the item index
    static constexpr int kItemCheckTag = 7;

    static constexpr int kWeekMaximum = 600;
    static constexpr int kDayMaximum = 100;

    static HActiveLayer* create() { return eng::initAndAutorelease(new HActiveLayer(), &HActiveLayer::init); }
    ~HActiveLayer() override;

    // Entry points for the hall: a new panel on the root node under kRootTag (an open one is removed
    // first) with the delegate, shown; draw it with updateActiveUI. Null without a root node.
    static HActiveLayer* openOnRoot(HActiveLayerDelegate* delegate);
    // The open panel (root child kRootTag), or null.
    static HActiveLayer* openPanel();

    // Weekly box thresholds (350, 600) and daily prize thresholds (20, 50, 70, 90); a number outside
    // them has no threshold and is never reached.
    static int getWeekPrizeActive(int box);
    static int getDayPrizeActive(int prize);
    // An item's progress in a record: value (index - 1) when the record holds it, else 0.
    static int progressOf(const ActorActiveVO* record, int itemIndex);

    void showUI() override;
    void removeUI() override;
    // Stores a copy of the record (none for null) and, with a record, draws points, boxes, prizes and
    // the items' progress.
    void updateActiveUI(const ActorActiveVO* record);

    eng::Array* getActiveItemArray() const { return items_; }
    void setActiveItemArray(eng::Array* items);
    eng::Array* getPrizeArray() const { return prizes_; }
    void setPrizeArray(eng::Array* prizes);
    // The stored record, or null.
    const ActorActiveVO* getActiveVO() const { return hasRecord_ ? &record_ : nullptr; }
    void setActiveVO(const ActorActiveVO* record);

    HTableView* getTable() const { return table_; }
    eng::Node* recordNode() const;

    // Table data source: one section per item.
    int NubSectionForTableView(const HTableView* table) override;
    eng::Size SizeForSection(const HTableView* table) override;
    HTableCell* CellForSection(const HTableView* table, int section) override;

private:
    HActiveLayer() = default;
    void drawWeek(eng::Node* node, const eng::Size& window);
    void drawDay(eng::Node* node, const eng::Size& window);
    void drawPrizeRow(eng::Node* node, int row, const eng::Point& at);
    void onClose(eng::Ref* sender);
    void onBoxMenu(eng::Ref* sender);
    void onPrizeMenu(eng::Ref* sender);
    void onBeginMenu(eng::Ref* sender);
    void close();

    eng::Array* items_ = nullptr;
    eng::Array* prizes_ = nullptr;
    ActorActiveVO record_{};
    bool hasRecord_ = false;
    HTableView* table_ = nullptr;
};
