#pragma once

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "Game/CommonUI/Views/HScrollView.h"
#include "Game/CommonUI/Views/HTableCell.h"

namespace eng {
class Touch;
}  // namespace eng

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
    // A double-ended sequence on a ring of slots (a power of two): adding or taking at either end moves
    // nothing; an insert or erase inside moves the shorter side.
    template <typename T>
    class Ring {
    public:
        static constexpr std::size_t kFirstSlots = 16;
        std::size_t size() const { return size_; }
        bool empty() const { return size_ == 0; }
        T& operator[](std::size_t i) { return slots_[(head_ + i) & mask_]; }
        const T& operator[](std::size_t i) const { return slots_[(head_ + i) & mask_]; }
        const T& front() const { return slots_[head_]; }
        const T& back() const { return (*this)[size_ - 1]; }
        void pushBack(const T& value) {
            if (size_ > mask_) grow();
            (*this)[size_++] = value;
        }
        void popFront() {
            head_ = (head_ + 1) & mask_;
            --size_;
        }
        void popBack() { --size_; }
        // value at place at (0..size()), the later items one place on.
        void insert(std::size_t at, const T& value) {
            if (at == size_) {
                pushBack(value);
                return;
            }
            if (size_ > mask_) grow();
            if (at < size_ - at) {
                head_ = (head_ + mask_) & mask_;
                for (std::size_t i = 0; i < at; ++i) (*this)[i] = (*this)[i + 1];
            } else {
                for (std::size_t i = size_; i > at; --i) (*this)[i] = (*this)[i - 1];
            }
            (*this)[at] = value;
            ++size_;
        }
        void erase(std::size_t at) {
            if (at < size_ - 1 - at) {
                for (std::size_t i = at; i > 0; --i) (*this)[i] = (*this)[i - 1];
                popFront();
            } else {
                for (std::size_t i = at; i + 1 < size_; ++i) (*this)[i] = (*this)[i + 1];
                --size_;
            }
        }
        void clear() {
            head_ = 0;
            size_ = 0;
        }

    private:
        void grow() {
            std::vector<T> slots(slots_.size() * 2);
            for (std::size_t i = 0; i < size_; ++i) slots[i] = (*this)[i];
            slots_.swap(slots);
            head_ = 0;
            mask_ = slots_.size() - 1;
        }

        std::vector<T> slots_ = std::vector<T>(kFirstSlots);
        std::size_t head_ = 0;
        std::size_t size_ = 0;
        std::size_t mask_ = kFirstSlots - 1;
    };

    // A cell in use (retained) and the flat index it was placed at; kInvalidIdx for a cell being placed
    // again with no row, which sorts last.
    struct UsedCell {
        unsigned int idx;
        HTableCell* cell;
    };
    // The cells in use when made, each retained until it goes: for loops whose calls may change them.
    class HeldCells {
    public:
        explicit HeldCells(const Ring<UsedCell>& used);
        ~HeldCells();
        HeldCells(const HeldCells&) = delete;
        HeldCells& operator=(const HeldCells&) = delete;
        std::vector<HTableCell*>::const_iterator begin() const { return cells_.begin(); }
        std::vector<HTableCell*>::const_iterator end() const { return cells_.end(); }

    private:
        std::vector<HTableCell*> cells_;
    };

    bool isVerticalTable() const { return getDirection() != kHScrollViewDirectionHorizontal; }
    int sectionCount() const;
    HIndexPath pathOfIndex(unsigned int idx) const;
    // kInvalidIdx when the path is not shown.
    unsigned int indexOfPath(const HIndexPath& path) const;
    // The first of the cells in use whose index is not below idx: its place, or where it goes.
    std::size_t usedSlot(unsigned int idx) const;
    bool isIndexInUse(unsigned int idx) const;
    // idx's cell at its place (the reference handed over); cells already at idx stay after it.
    void addUsedCell(unsigned int idx, HTableCell* cell);
    // Out of the cells in use, with its reference; false when it is not one.
    bool takeUsedCell(HTableCell* cell);
    // The place of cell among the cells in use, else their count.
    std::size_t searchUsedCell(const HTableCell* cell) const;
    void releaseUsedCells();
    void updateCellPositions();
    void updateContentSize();
    void resetOffset();
    // The content height rows are placed in: read once per refill, and again after the table sets a new
    // content size.
    struct Placement {
        float contentHeight;
        unsigned int layout;
    };
    Placement currentPlacement() const;
    eng::Point offsetFromIndex(unsigned int idx) const;
    eng::Point offsetFromIndex(unsigned int idx, float contentHeight) const;
    // idx below numberOfRows().
    eng::Point rowCenter(unsigned int idx, float contentHeight) const;
    unsigned int indexFromOffset(eng::Point offset) const;
    unsigned int indexFromOffset(eng::Point offset, float contentHeight) const;
    // For a row with no cell in use.
    void updateCellAtIndex(unsigned int idx, Placement& placement);
    // The end of the cells in use a run of leaving cells is taken from.
    enum class UsedEnd { Front, Back };
    void moveCellOutOfSight(HTableCell* cell);
    // Its second half, once the cell is queued: false when the cell left the container at once.
    bool finishLeaving(HTableCell* cell);
    // The cells in use that leave at one end (with no delegate) until one leaves the container at once.
    template <UsedEnd end>
    void recycleRun(unsigned int bound, unsigned int rows);
    // The most recently queued cell of the kind, out of the queue, or null. Held for the data source
    // (the hand-off of the update asking for a cell), else autoreleased.
    HTableCell* takeFromQueue(bool sectionCell);
    // The same when the most recent cell is not of the kind.
    HTableCell* takeOlderFromQueue(bool sectionCell);
    void handOver(HTableCell* cell);
    void queueCell(HTableCell* cell);
    // Cells recycled during a scroll step leave the container at its end, so that one refilled meanwhile
    // only moves behind its siblings (as a removal and an add would put it) without leaving and entering.
    // Only plain cells and cells reusable in place, with no timers or actions, wait: the others leave at
    // once.
    bool mayWaitToLeave(const HTableCell* cell) const;
    void removeCellsLeft();
    // Waiting cells refilled during a step move behind their siblings together, in the order they were
    // refilled, before the table next adds or removes a cell and when the step ends.
    void moveRefilledCellsBack();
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
    // Ascending by index.
    Ring<UsedCell> used_;
    // Where each row starts and, last, the end of the content; numberOfRows() + 1 of them, or none.
    std::vector<float> positions_;
    std::vector<eng::Size> sizes_;
    // Open sections with sub-rows at the last layout: (section, sub-row count), ascending.
    std::vector<std::pair<unsigned int, int>> openRows_;
    // The reuse queue, oldest first (retained).
    Ring<HTableCell*> freed_;
    // The reuse queue's size: the most cells in use at once so far and a few, or a minimum.
    std::size_t queueLimit_ = 0;
    HTableViewDataSource* dataSource_ = nullptr;
    int oldDirection_ = -1;
    // Recycled cells still in the container during a scroll step (retained), and the steps under way.
    std::vector<HTableCell*> leaving_;
    // Cells taken from leaving_ by a refill, in turn, still to move behind their siblings (retained).
    std::vector<eng::Node*> refilled_;
    int scrollDepth_ = 0;
    // The cell dequeueCell last took from the queue, until a cell enters the queue again (not retained,
    // only compared).
    const HTableCell* lastDequeued_ = nullptr;
    // While a data source is asked for a cell: where the first cell it dequeues is held (retained) until
    // it returns, instead of the autorelease pool. Null otherwise.
    HTableCell** handOff_ = nullptr;
    // Counts the content sizes set, for placements read before.
    unsigned int layoutCount_ = 0;
    std::set<unsigned int> openSections_;
    int selectedSection_ = -1;
    int selectedRow_ = 0;
};
