#pragma once

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "Game/CommonUI/Views/HScrollView.h"
#include "Game/CommonUI/Views/HTableCell.h"

namespace eng {
class Array;
class Touch;
}  // namespace eng

class HArrayForObjectSorting;
class HTableView;

enum HTableViewOpenWay {
    // Sections are never opened by a tap.
    kHTableViewOpenNone = 0,
    // At most one section open; a tap opens or closes it.
    kHTableViewOpenOne = 1,
    // Every section with sub-rows is open.
    kHTableViewOpenAll = 2,
};

enum HTableViewVerticalFillOrder {
    kHTableViewFillTopDown = 0,
    kHTableViewFillBottomUp = 1,
};

// Rows of a table. A data source that reports rows returns a cell for each; a null cell is skipped.
class HTableViewDataSource {
public:
    virtual ~HTableViewDataSource() = default;
    virtual eng::Size tableCellSizeForIndex(HTableView* table, unsigned int idx);
    virtual eng::Size SizeForSection(const HTableView* table) {
        (void)table;
        return eng::Size();
    }
    virtual HTableCell* CellForSection(const HTableView* table, int section) {
        (void)table;
        (void)section;
        return nullptr;
    }
    virtual int NubSectionForTableView(const HTableView* table) {
        (void)table;
        return 0;
    }
    virtual int NubSubSectionForTableView(const HTableView* table, int section) {
        (void)table;
        (void)section;
        return 0;
    }
    virtual eng::Size SizeForSubSection(const HTableView* table, int section) {
        (void)table;
        (void)section;
        return eng::Size();
    }
    // row counts from 1.
    virtual HTableCell* CellForSubSection(const HTableView* table, int section, int row) {
        (void)table;
        (void)section;
        (void)row;
        return nullptr;
    }
};

// Taps and highlights of a table; empty by default.
class HTableViewDelegate : public HScrollViewDelegate {
public:
    virtual void tableCellTouched(HTableView* table, HTableCell* cell) {
        (void)table;
        (void)cell;
    }
    // The same tap with its touch, right after the first form.
    virtual void tableCellTouched(HTableView* table, HTableCell* cell, eng::Touch* touch) {
        (void)table;
        (void)cell;
        (void)touch;
    }
    virtual void tableCellHighlight(HTableView* table, HTableCell* cell) {
        (void)table;
        (void)cell;
    }
    virtual void tableCellUnhighlight(HTableView* table, HTableCell* cell) {
        (void)table;
        (void)cell;
    }
    // The cell leaves the table for the reuse queue.
    virtual void tableCellWillRecycle(HTableView* table, HTableCell* cell) {
        (void)table;
        (void)cell;
    }
};

// A list on a scroll view whose rows are sections and the sub-rows of open sections, numbered 0..N-1 in
// display order (flat indexes). Only the rows on screen exist as cells; cells that leave are recycled
// through a reuse queue that holds a screenful of them (at least four). Any non-zero direction counts as vertical.
class HTableView : public HScrollView, public HScrollViewDelegate {
public:
    static HTableView* create(HTableViewDataSource* dataSource, const eng::Size& viewSize, eng::Node* container);
    static HTableView* create(HTableViewDataSource* dataSource, const eng::Size& viewSize);
    HTableView();
    ~HTableView() override;

    bool initWithViewSize(const eng::Size& size, eng::Node* container) override;

    // Rebuilds the rows from the data source and returns to the start of the list.
    void reloadData();
    // A recycled cell with no children for the data source to fill, or null. Only the cell returned is
    // emptied.
    HTableCell* dequeueCell(bool sectionCell);
    // The same cell with the children it had when it left, for a data source that sets them again (a sprite
    // given its new texture and rect) instead of making new ones; null when the queue has none of the kind.
    HTableCell* dequeueCellToRefill(bool sectionCell);
    HTableCell* cellAtIndex(unsigned int idx) const;
    HTableCell* cellAtIndexPath(const HIndexPath& path) const;
    // Selects a row and scrolls it to the top of a vertical view when it is not on screen.
    void setSelectorWithIndthPath(const HIndexPath& path);
    HIndexPath getSelectedIndexPath() const { return HIndexPath(selectedSection_, selectedRow_); }
    // Section row `section` was added to (or removed from) the data source: rows after it move, cells
    // are placed again, and the rows that come into view are made. Call after changing the data.
    void insertCellAtIndex(unsigned int section);
    void removeCellAtIndex(unsigned int section);

    virtual HTableViewOpenWay getOpenWay() { return openWay_; }
    virtual void setOpenWay(HTableViewOpenWay way) { openWay_ = way; }
    HTableViewVerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }
    void setVerticalFillOrder(HTableViewVerticalFillOrder order);
    HTableViewDataSource* getDataSource() const { return dataSource_; }
    void setDataSource(HTableViewDataSource* dataSource) { dataSource_ = dataSource; }
    // Rows of the last layout.
    unsigned int numberOfRows() const;
    const std::set<unsigned int>& openSections() const { return openSections_; }

    void scrollViewDidScroll(HScrollView* view) override;
    void ScorllViewDidScrollStoped(HScrollView* view) override;
    void scrollViewDidZoom(HScrollView* view) override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    HTableViewDelegate* tableDelegate = nullptr;
    // False: cells that leave the view stay where they are.
    bool recycleCells = true;

private:
    // Sorted indexes of the cells in use: a screenful at a time, so a vector beats a tree.
    class IndexSet {
    public:
        bool count(unsigned int idx) const {
            const std::size_t slot = lowerBound(idx);
            return slot < items_.size() && items_[slot] == idx;
        }
        void insert(unsigned int idx) {
            const std::size_t slot = lowerBound(idx);
            if (slot == items_.size() || items_[slot] != idx)
                items_.insert(items_.begin() + static_cast<long>(slot), idx);
        }
        void erase(unsigned int idx) {
            const std::size_t slot = lowerBound(idx);
            if (slot < items_.size() && items_[slot] == idx)
                items_.erase(items_.begin() + static_cast<long>(slot));
        }
        void clear() { items_.clear(); }
        // How many indexes are below idx: its place. Rows come and go mostly at the ends, looked at first.
        std::size_t lowerBound(unsigned int idx) const {
            if (items_.empty() || idx <= items_.front()) return 0;
            if (idx > items_.back()) return items_.size();
            return static_cast<std::size_t>(std::lower_bound(items_.begin(), items_.end(), idx) -
                                            items_.begin());
        }
        std::size_t size() const { return items_.size(); }
        unsigned int at(std::size_t slot) const { return items_[slot]; }
        // idx at its place, found by lowerBound (and not there yet).
        void insertAt(std::size_t slot, unsigned int idx) {
            items_.insert(items_.begin() + static_cast<long>(slot), idx);
        }

    private:
        std::vector<unsigned int> items_;
    };

    bool isVerticalTable() const { return getDirection() != kHScrollViewDirectionHorizontal; }
    int sectionCount() const;
    HIndexPath pathOfIndex(unsigned int idx) const;
    // kInvalidIdx when the path is not shown.
    unsigned int indexOfPath(const HIndexPath& path) const;
    eng::Size rowSize(unsigned int idx) const;
    // Where a cell of index idx is, or goes, among the cells in use.
    std::size_t usedSlot(unsigned int idx) const;
    void updateCellPositions();
    void updateContentSize();
    void resetOffset();
    eng::Point offsetFromIndex(unsigned int idx) const;
    unsigned int indexFromOffset(eng::Point offset) const;
    void updateCellAtIndex(unsigned int idx);
    void moveCellOutOfSight(HTableCell* cell);
    // The most recently queued cell of the kind, out of the queue (autoreleased), or null.
    HTableCell* takeFromQueue(bool sectionCell);
    // Cells recycled during a scroll step leave the container at its end, so that one refilled meanwhile
    // only moves behind its siblings (as a removal and an add would put it) without leaving and entering.
    // Only plain cells with no timers or actions wait: the others leave at once.
    bool mayWaitToLeave(const HTableCell* cell) const;
    void removeCellsLeft();
    // The body of scrollViewDidScroll.
    void refillRows(unsigned int rows);
    void setSelectorInPlace(int section, int row);
    // Moves cells in use to the flat index of their path after the rows changed.
    void replaceCellsInUse();
    void forgetTouchedCell(bool unhighlight);
    void reportTouched(HTableCell* cell, eng::Touch* touch);
    void scrollStep();

    HTableViewOpenWay openWay_ = kHTableViewOpenOne;
    HTableCell* touchedCell_ = nullptr;
    HTableViewVerticalFillOrder fillOrder_ = kHTableViewFillTopDown;
    IndexSet indices_;
    std::vector<float> positions_;
    std::vector<eng::Size> sizes_;
    // Open sections with sub-rows at the last layout: (section, sub-row count), ascending.
    std::vector<std::pair<unsigned int, int>> openRows_;
    // Both hold table cells only.
    HArrayForObjectSorting* cellsUsed_ = nullptr;
    eng::Array* cellsFreed_ = nullptr;
    // Most cells in use at once so far: the reuse queue's size.
    std::size_t peakCellsInUse_ = 0;
    HTableViewDataSource* dataSource_ = nullptr;
    int oldDirection_ = -1;
    // Recycled cells still in the container during a scroll step (retained), and the steps under way.
    std::vector<HTableCell*> leaving_;
    int scrollDepth_ = 0;
    // The cell dequeueCell last took from the queue, until a cell enters the queue again (not retained,
    // only compared).
    const HTableCell* lastDequeued_ = nullptr;
    std::set<unsigned int> openSections_;
    int selectedSection_ = -1;
    int selectedRow_ = 0;
};
