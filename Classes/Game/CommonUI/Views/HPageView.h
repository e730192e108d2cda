#pragma once

#include <set>
#include <vector>

#include "Game/CommonUI/Views/HScrollView.h"
#include "engine/base/Color.h"

namespace eng {
class Array;
class Node;
class Touch;
}  // namespace eng

class HPageView;

enum PAGE_SHOW_TYPE {
    kPageShowNumber = 0,
    kPageShowDots = 1,
};

enum HPageViewVerticalFillOrder {
    // The first page and the first row at the top.
    kHPageViewFillTopDown = 0,
    // The first page at the bottom.
    kHPageViewFillBottomUp = 1,
};

// What a page view reports to the screen that owns it; all empty by default unless stated. Points are in
// world (GL) coordinates.
class HPageViewDataSource {
public:
    virtual ~HPageViewDataSource() = default;
    virtual void PageCellTouchedBegan(HPageView* view, eng::Node* cell) {
        (void)view;
        (void)cell;
    }
    virtual void PageCellTouched(HPageView* view, eng::Node* cell, eng::Touch* touch) {
        (void)view;
        (void)cell;
        (void)touch;
    }
    virtual void PageCellLongTouched(HPageView* view, eng::Node* cell) {
        (void)view;
        (void)cell;
    }
    virtual void PagetCellDoubleTouched(HPageView* view, eng::Node* cell) {
        (void)view;
        (void)cell;
    }
    virtual float setTimeForLongtouched() { return 0.5f; }
    virtual float setTimeForDoubleTouched() { return 0.3f; }
    // Fills the cell; called each time it is placed into the view anew.
    virtual void reloadDataForCell(HPageView* view, eng::Node* cell) {
        (void)view;
        (void)cell;
    }
    virtual void didMoveToPage(HPageView* view, int page) {
        (void)view;
        (void)page;
    }
    virtual void didLongTouchedMoveToPoint(HPageView* view, const eng::Point& point) {
        (void)view;
        (void)point;
    }
    virtual void didLongTouchedEndToPoint(HPageView* view, const eng::Point& point) {
        (void)view;
        (void)point;
    }
    virtual void tableCellHighlight(HPageView* view, eng::Node* cell) {
        (void)view;
        (void)cell;
    }
    virtual void tableCellUnhighlight(HPageView* view, eng::Node* cell) {
        (void)view;
        (void)cell;
    }
};

// A paged grid on a scroll view: cells laid out rows x columns per page, pages side by side (horizontal)
// or stacked (vertical). It snaps to whole pages, keeps only the cells of the pages near the current one in
// the container, fills cells lazily through its data source, recognises taps, double taps, long touches and
// long-touch drags, and shows a drop gap while the screen drags a cell. Pages count from 1.
class HPageView : public HScrollView, public HScrollViewDelegate {
public:
    static constexpr int kIndicatorTag = 10;

    // The data source receives nothing before create returns. cells may be null.
    static HPageView* create(HPageViewDataSource* dataSource, unsigned int rows, unsigned int columns,
                             const eng::Size& viewSize, const eng::Size& cellSize, eng::Array* cells);
    static HPageView* create(unsigned int rows, unsigned int columns, const eng::Size& viewSize,
                             const eng::Size& cellSize, eng::Array* cells);
    static HPageView* create(unsigned int rows, unsigned int columns, const eng::Size& viewSize,
                             const eng::Size& cellSize);
    HPageView();
    ~HPageView() override;

    bool initView(unsigned int rows, unsigned int columns, const eng::Size& viewSize, const eng::Size& cellSize,
                  eng::Array* cells);

    void addcellFromArrayToPage(eng::Array* cells);
    void addCellToPage(eng::Node* cell);
    void addCellToPageAtIndex(eng::Node* cell, unsigned int index);
    void exchangeCellAtIndex(unsigned int a, unsigned int b);
    void removeCellAtIndex(unsigned int index);
    void removeCellFromPage(eng::Node* cell);
    void removeCellFromArrayAndPage(eng::Array* cells);
    void removeAllCell();
    void reloadAllData();
    void reloadDataAtPage(unsigned int page);
    void clearDataAtPage(unsigned int page);

    // Page 0 counts as 1; without animation the data source hears of it at once.
    void didMoveToPage(unsigned int page, bool animated);
    eng::Node* getCellAtIndex(int index) const;
    // -1 for null or a cell not in the view.
    int getIndexAtCell(eng::Node* cell) const;
    // Centre of the cell's slot in the container.
    eng::Point offsetFromIndex(unsigned int index) const;

    void setShowPage(bool show);
    bool getShowPage() const { return showPage_; }
    virtual void setShowType(PAGE_SHOW_TYPE type) { showType_ = type; }
    virtual PAGE_SHOW_TYPE getShowType() { return showType_; }
    void setPageNuberLabelColor(const eng::Color3B& color);
    virtual void setPageScroll(bool on) { pageScroll_ = on; }
    virtual bool getPageScroll() { return pageScroll_; }
    void setVerticalFillOrder(HPageViewVerticalFillOrder order) { fillOrder_ = order; }
    HPageViewVerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }
    virtual eng::Array* getChildrenCell() { return cells_; }
    virtual void setChildrenCell(eng::Array* cells);
    void setDataSource(HPageViewDataSource* dataSource) { dataSource_ = dataSource; }
    HPageViewDataSource* getDataSource() const { return dataSource_; }
    unsigned int getCurrentPage() const { return currentPage_; }
    unsigned int getPageCount() const { return pageCount_; }
    const std::set<unsigned int>& loadedPages() const { return loadedPages_; }
    const std::set<unsigned int>& placedCells() const { return placedCells_; }
    bool isDragMode() const { return dragMode_; }

    // Drag feedback while the screen moves a dragged copy (world points).
    bool didMoveViewOut(const eng::Point& point);
    void willMoveToView(const eng::Point& point);
    void didCellMoveToIndex(int index, const eng::Point& point, bool hide);

    void onEnter() override;
    // With clipping on, only the cells of the pages under the view and one page either side are looked at
    // (found by their indexes, whatever the number of cells), and of those the ones resting in their slots
    // wholly outside the view rectangle are not visited either. The container's other children are
    // visited as always; the order is the container's.
    void visitContainer(eng::Node* container) override;
    // Cells left out of the last visit; for tests and benchmarks.
    unsigned int cellsSkippedInLastVisit() const { return skippedInVisit_; }
    void scrollViewDidScroll(HScrollView* view) override;
    void scrollViewDidZoom(HScrollView* view) override;
    void ScorllViewDidScrollStoped(HScrollView* view) override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    // Taps are counted for double taps instead of being reported at once.
    bool doubleTouchMode = false;
    // A swipe steeper than 40 degrees picks the touched cell up at once.
    bool swipeToDrag = false;
    // The drop slot shown while a cell is dragged, -1 when none.
    int dropIndex = -1;
    bool reportSingleTap = true;
    // At most three pages (the current one and its neighbours) stay loaded.
    bool unloadFarPages = true;

private:
    static constexpr unsigned int kNone = 0xFFFFFFFFu;
    class Container;
    friend class Container;
    struct VisitEntry {
        eng::Node* node;
        unsigned int index;
    };

    unsigned int perPage() const { return rows_ * columns_; }
    unsigned int cellCount() const;
    eng::Node* cellAt(unsigned int index) const;
    bool isVerticalView() const { return getDirection() != kHScrollViewDirectionHorizontal; }
    float gapX() const;
    float gapY() const;
    eng::Point pageOffset(unsigned int page) const;
    unsigned int pageAtOffset() const;
    void updateContentSize();
    void showPageNumber(unsigned int page);
    unsigned int indexFromOffset(eng::Point point) const;
    void updateTimeForLongTouch(float dt);
    void updateTimeForDoubletouch(float dt);
    void stopLongTouch();
    void stopDoubleTouch();
    void updateData(float dt);
    void moveOutsightClearData();
    void willMoveToPage();
    void setTouchedCell(eng::Node* cell);
    void setTapTouch(eng::Touch* touch);
    void forgetTouchedIfRemoved(eng::Node* cell);
    void slideTo(eng::Node* cell, unsigned int slot, float seconds);
    struct SlotGrid;
    void removeAt(unsigned int index);
    // Adds one of the view's cells to the container.
    void placeInContainer(eng::Node* cell);
    void noteChildAdded(eng::Node* child);
    void noteChildRemoved(eng::Node* child);

    eng::Array* cells_ = nullptr;
    PAGE_SHOW_TYPE showType_ = kPageShowNumber;
    unsigned int rows_ = 1;
    unsigned int columns_ = 1;
    unsigned int pageCount_ = 1;
    unsigned int currentPage_ = 0;
    eng::Size cellSize_;
    eng::Node* touchedCell_ = nullptr;
    int oldDirection_ = -1;
    std::set<unsigned int> placedCells_;
    std::set<unsigned int> loadedPages_;
    HPageViewDataSource* dataSource_ = nullptr;
    float longTouchTime_ = 0.0f;
    float doubleTouchTime_ = 0.0f;
    int tapCount_ = 0;
    bool showPage_ = false;
    eng::Point touchStart_;
    eng::Node* indicator_ = nullptr;
    bool dragMode_ = false;
    bool pageScroll_ = true;
    bool inertiaRunning_ = false;
    HPageViewVerticalFillOrder fillOrder_ = kHPageViewFillBottomUp;
    // The touch of the last counted tap, for the single tap reported after the double-tap wait.
    eng::Touch* tapTouch_ = nullptr;
    unsigned int skippedInVisit_ = 0;
    // The container made by the view (null once another replaced it).
    Container* pageContainer_ = nullptr;
    // The cell the view is adding to the container.
    eng::Node* addingCell_ = nullptr;
    // The container's children that the view did not add as its cells (not retained: each leaves this
    // list as it leaves the container).
    std::vector<eng::Node*> others_;
    std::vector<VisitEntry> visitList_;
};
