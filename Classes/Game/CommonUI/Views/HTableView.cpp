#include "Game/CommonUI/Views/HTableView.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <typeinfo>

#include "Game/CommonUI/Base/HArrayForObjectSorting.h"
#include "engine/base/Array.h"
#include "engine/base/ScopedRetain.h"
#include "engine/scene/Touch.h"

namespace {

// The reuse queue keeps at least this many cells, and otherwise as many as the view has shown at once
// plus a few, so a jump of a whole screen can refill every row from it.
constexpr std::size_t kMinFreeCells = 4;
constexpr std::size_t kSpareFreeCells = 2;
constexpr unsigned int kNone = HTableCell::kInvalidIdx;

}  // namespace

eng::Size HTableViewDataSource::tableCellSizeForIndex(HTableView* table, unsigned int idx) {
    (void)idx;
    return SizeForSection(table);
}

HTableView* HTableView::create(HTableViewDataSource* dataSource, const eng::Size& viewSize,
                               eng::Node* container) {
    HTableView* table =
        eng::initAndAutorelease(new HTableView(), &HTableView::initWithViewSize, viewSize, container);
    if (table) table->dataSource_ = dataSource;
    return table;
}

HTableView* HTableView::create(HTableViewDataSource* dataSource, const eng::Size& viewSize) {
    return create(dataSource, viewSize, nullptr);
}

HTableView::HTableView() = default;

HTableView::~HTableView() {
    eng::safeRelease(cellsUsed_);
    eng::safeRelease(cellsFreed_);
}

bool HTableView::initWithViewSize(const eng::Size& size, eng::Node* container) {
    if (!HScrollView::initWithViewSize(size, container)) return false;
    if (!cellsUsed_) {
        cellsUsed_ = HArrayForObjectSorting::create();
        cellsUsed_->retain();
    }
    if (!cellsFreed_) {
        cellsFreed_ = eng::Array::create();
        cellsFreed_->retain();
    }
    fillOrder_ = kHTableViewFillTopDown;
    openWay_ = kHTableViewOpenOne;
    selectedSection_ = -1;
    selectedRow_ = 0;
    setDirection(kHScrollViewDirectionVertical);
    setDelegate(this);
    return true;
}

void HTableView::setVerticalFillOrder(HTableViewVerticalFillOrder order) {
    if (fillOrder_ == order) return;
    fillOrder_ = order;
    if (cellsUsed_ && cellsUsed_->count() > 0) reloadData();
}

int HTableView::sectionCount() const {
    return dataSource_ ? std::max(0, dataSource_->NubSectionForTableView(this)) : 0;
}

unsigned int HTableView::numberOfRows() const {
    return positions_.empty() ? 0u : static_cast<unsigned int>(positions_.size() - 1);
}

HIndexPath HTableView::pathOfIndex(unsigned int idx) const {
    unsigned int sum = 0;
    for (const auto& open : openRows_) {
        const unsigned int own = open.first + sum;
        if (idx <= own) break;
        if (idx <= own + static_cast<unsigned int>(open.second))
            return HIndexPath(static_cast<int>(open.first), static_cast<int>(idx - own));
        sum += static_cast<unsigned int>(open.second);
    }
    return HIndexPath(static_cast<int>(idx - sum), 0);
}

unsigned int HTableView::indexOfPath(const HIndexPath& path) const {
    if (path.section < 0 || path.row < 0) return kNone;
    const auto section = static_cast<unsigned int>(path.section);
    unsigned int idx = section;
    bool open = false;
    int subRows = 0;
    for (const auto& entry : openRows_) {
        if (entry.first < section) idx += static_cast<unsigned int>(entry.second);
        if (entry.first == section) {
            open = true;
            subRows = entry.second;
        }
    }
    if (path.row > 0) {
        if (!open || path.row > subRows) return kNone;
        idx += static_cast<unsigned int>(path.row);
    }
    return idx < numberOfRows() ? idx : kNone;
}

eng::Size HTableView::rowSize(unsigned int idx) const {
    return idx < sizes_.size() ? sizes_[idx] : eng::Size();
}

void HTableView::updateCellPositions() {
    const int sections = sectionCount();
    openRows_.clear();
    for (unsigned int section : openSections_) {
        if (section >= static_cast<unsigned int>(sections)) break;
        const int subRows = std::max(0, dataSource_->NubSubSectionForTableView(this, static_cast<int>(section)));
        if (subRows > 0) openRows_.emplace_back(section, subRows);
    }
    unsigned int rows = static_cast<unsigned int>(sections);
    for (const auto& entry : openRows_) rows += static_cast<unsigned int>(entry.second);
    positions_.assign(rows + 1, 0.0f);
    sizes_.assign(rows, eng::Size());
    const bool vertical = isVerticalTable();
    float current = 0.0f;
    unsigned int idx = 0;
    auto nextOpen = openRows_.begin();
    for (int section = 0; section < sections; ++section) {
        sizes_[idx] = dataSource_->tableCellSizeForIndex(this, idx);
        positions_[idx] = current;
        current += vertical ? sizes_[idx].height : sizes_[idx].width;
        ++idx;
        if (nextOpen != openRows_.end() && nextOpen->first == static_cast<unsigned int>(section)) {
            const eng::Size sub = dataSource_->SizeForSubSection(this, section);
            for (int row = 0; row < nextOpen->second; ++row) {
                sizes_[idx] = sub;
                positions_[idx] = current;
                current += vertical ? sub.height : sub.width;
                ++idx;
            }
            ++nextOpen;
        }
    }
    positions_[rows] = current;
}

void HTableView::resetOffset() {
    if (isVerticalTable())
        setContentOffset(eng::Point(0.0f, minContainerOffset().y), false);
    else
        setContentOffset(eng::Point(0.0f, 0.0f), false);
}

void HTableView::updateContentSize() {
    eng::Size size;
    if (sectionCount() > 0) {
        const float last = positions_.empty() ? 0.0f : positions_.back();
        const eng::Size view = getViewSize();
        size = isVerticalTable() ? eng::Size(view.width, last) : eng::Size(last, view.height);
    }
    setContentSize(size);
    const int direction = static_cast<int>(getDirection());
    if (direction != oldDirection_) {
        oldDirection_ = direction;
        resetOffset();
    }
}

eng::Point HTableView::offsetFromIndex(unsigned int idx) const {
    if (idx >= numberOfRows()) return eng::Point();
    const eng::Size size = rowSize(idx);
    const eng::Size view = getViewSize();
    const bool vertical = isVerticalTable();
    eng::Point p = vertical ? eng::Point(0.0f, positions_[idx]) : eng::Point(positions_[idx], 0.0f);
    if (fillOrder_ == kHTableViewFillTopDown) p.y = getContentSize().height - p.y - size.height;
    if (vertical) return p + eng::Point(view.width * 0.5f, size.height * 0.5f);
    return p + eng::Point(size.width * 0.5f, view.height * 0.5f);
}

unsigned int HTableView::indexFromOffset(eng::Point offset) const {
    const unsigned int rows = numberOfRows();
    if (rows == 0) return kNone;
    if (fillOrder_ == kHTableViewFillTopDown) offset.y = getContentSize().height - offset.y;
    const float value = isVerticalTable() ? offset.y : offset.x;
    // A value strictly inside a row is that row's alone, whatever the search: guessed from the mean row
    // size and checked, else searched.
    const float total = positions_[rows];
    if (value > positions_[0] && value < total) {
        const float share = value / total * static_cast<float>(rows);
        const unsigned int guess = std::min(rows - 1, static_cast<unsigned int>(std::max(0.0f, share)));
        if (positions_[guess] < value && value < positions_[guess + 1]) return guess;
    }
    int low = 0;
    int high = static_cast<int>(rows) - 1;
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        if (value < positions_[static_cast<std::size_t>(mid)])
            high = mid - 1;
        else if (value > positions_[static_cast<std::size_t>(mid) + 1])
            low = mid + 1;
        else
            return static_cast<unsigned int>(mid);
    }
    return low <= 0 ? 0u : kNone;
}

std::size_t HTableView::usedSlot(unsigned int idx) const {
    // The indexes in use are the cells in use in the same order (a cell being placed again with no index
    // sorts last in both), so the slot is found without reading the cells.
    return std::min(indices_.lowerBound(idx), cellsUsed_->count());
}

HTableCell* HTableView::cellAtIndex(unsigned int idx) const {
    if (idx == kNone) return nullptr;
    const std::size_t slot = indices_.lowerBound(idx);
    if (slot >= indices_.size() || indices_.at(slot) != idx) return nullptr;
    auto* cell = static_cast<HTableCell*>(cellsUsed_->objectAtIndex(slot));
    return cell && cell->getIdx() == idx ? cell : nullptr;
}

HTableCell* HTableView::cellAtIndexPath(const HIndexPath& path) const {
    return cellAtIndex(indexOfPath(path));
}

HTableCell* HTableView::dequeueCell(bool sectionCell) {
    HTableCell* cell = takeFromQueue(sectionCell);
    if (!cell) return nullptr;
    cell->removeAllChildrenWithCleanup(true);
    cell->reset();
    return cell;
}

HTableCell* HTableView::dequeueCellToRefill(bool sectionCell) {
    HTableCell* cell = takeFromQueue(sectionCell);
    if (cell) cell->reset();
    return cell;
}

HTableCell* HTableView::takeFromQueue(bool sectionCell) {
    if (!cellsFreed_) return nullptr;
    // The most recent first: during a scroll step, a cell that has just left and still waits in the
    // container, which is only moved behind its siblings where an older one would be added again.
    for (std::size_t i = cellsFreed_->count(); i-- > 0;) {
        auto* cell = static_cast<HTableCell*>(cellsFreed_->objectAtIndex(i));
        if (!cell) continue;
        const bool isSection = cell->getIndexPath().row == 0;
        if (isSection != sectionCell) continue;
        // The queue holds the only reference: keep the cell alive past its removal. Only the cell taken is
        // changed; the others stay as they are (a screen may still hold one and hand it back).
        cell->retain();
        cellsFreed_->removeObjectAtIndex(i);
        lastDequeued_ = cell;
        cell->autorelease();
        return cell;
    }
    return nullptr;
}

void HTableView::moveCellOutOfSight(HTableCell* cell) {
    if (!cell) return;
    eng::ScopedRetain hold(cell);
    if (cell == touchedCell_) touchedCell_ = nullptr;
    if (tableDelegate) tableDelegate->tableCellWillRecycle(this, cell);
    cellsFreed_->addObject(cell);
    lastDequeued_ = nullptr;
    // Found by its index, else by a search (a cell placed again with no index).
    const std::size_t slot = usedSlot(cell->getIdx());
    if (slot < cellsUsed_->count() && cellsUsed_->objectAtIndex(slot) == cell)
        cellsUsed_->removeObjectAtIndex(slot);
    else
        cellsUsed_->removeObject(cell);
    indices_.erase(cell->getIdx());
    // The oldest cells go first when the queue is full.
    const std::size_t limit = std::max(kMinFreeCells, peakCellsInUse_ + kSpareFreeCells);
    while (cellsFreed_->count() > limit) cellsFreed_->removeObjectAtIndex(0);
    if (cell->getParent() != getContainer()) return;
    if (scrollDepth_ > 0 && mayWaitToLeave(cell)) {
        cell->retain();
        leaving_.push_back(cell);
        return;
    }
    getContainer()->removeChild(cell, true);
}

bool HTableView::mayWaitToLeave(const HTableCell* cell) const {
    // A subclass may act on leaving or entering; timers and actions stop when a cell leaves.
    return typeid(*cell) == typeid(HTableCell) && !cell->wasTimedOrActed();
}

void HTableView::removeCellsLeft() {
    // Swapped out while the removals run (their callbacks may scroll again); the storage comes back.
    std::vector<HTableCell*> left;
    left.swap(leaving_);
    for (HTableCell* cell : left) {
        // In use only when its index is a row whose cell it is.
        if (cell->getParent() == getContainer() && cellAtIndex(cell->getIdx()) != cell)
            getContainer()->removeChild(cell, true);
        cell->release();
    }
    if (leaving_.empty()) {
        left.clear();
        leaving_.swap(left);
    }
}

void HTableView::updateCellAtIndex(unsigned int idx) {
    if (idx == kNone || idx >= numberOfRows() || !dataSource_) return;
    if (HTableCell* old = cellAtIndex(idx)) moveCellOutOfSight(old);
    const HIndexPath path = pathOfIndex(idx);
    HTableCell* cell = nullptr;
    bool selected = false;
    if (path.row > 0) {
        cell = dataSource_->CellForSubSection(this, path.section, path.row);
        selected = selectedSection_ == path.section && selectedRow_ == path.row;
    } else {
        cell = dataSource_->CellForSection(this, path.section);
        selected = selectedSection_ == path.section && (!openSections_.empty() || openWay_ == kHTableViewOpenNone);
    }
    if (!cell) return;
    // A cell the data source kept and handed back may still sit in the queue: in use, it leaves it, so it
    // is never dequeued for another row.
    eng::ScopedRetain holdCell(cell);
    // The cell just dequeued is not in the queue (nothing entered it since): no search.
    if (cellsFreed_ && cell != lastDequeued_) cellsFreed_->removeObject(cell);
    lastDequeued_ = nullptr;
    if (path.row == 0) cell->setIsOpen(openSections_.count(static_cast<unsigned int>(path.section)) > 0);
    cell->setIndexPath(path);
    cell->setSelected(selected, selected);
    cell->setPosition(offsetFromIndex(idx));
    cell->setIdx(idx);
    // Searched from the last to leave: the queue hands out the most recent cell first.
    auto waiting = std::find(leaving_.rbegin(), leaving_.rend(), cell);
    if (waiting != leaving_.rend() && cell->getParent() == getContainer() && mayWaitToLeave(cell)) {
        // Still in the container since it was recycled: behind its siblings, as a new child would be.
        leaving_.erase(std::next(waiting).base());
        getContainer()->reorderChild(cell, cell->getZOrder());
        cell->release();
    } else if (cell->getParent() != getContainer()) {
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        getContainer()->addChild(cell);
    }
    const std::size_t slot = indices_.lowerBound(idx);
    const bool known = slot < indices_.size() && indices_.at(slot) == idx;
    cellsUsed_->insertObject(cell, std::min(slot, cellsUsed_->count()));
    if (!known) indices_.insertAt(slot, idx);
    if (recycleCells) peakCellsInUse_ = std::max(peakCellsInUse_, cellsUsed_->count());
}

void HTableView::scrollViewDidScroll(HScrollView* view) {
    (void)view;
    const unsigned int rows = numberOfRows();
    if (rows == 0) return;
    eng::ScopedRetain hold(this);
    ++scrollDepth_;
    refillRows(rows);
    if (--scrollDepth_ == 0 && !leaving_.empty()) removeCellsLeft();
}

void HTableView::refillRows(unsigned int rows) {
    if (tableDelegate) tableDelegate->scrollViewDidScroll(this);
    eng::Node* container = getContainer();
    const eng::Size viewSize = getViewSize();
    const float sx = container->getScaleX();
    const float sy = container->getScaleY();
    eng::Point offset = getContentOffset() * -1.0f;
    if (fillOrder_ == kHTableViewFillTopDown) offset.y += viewSize.height / sy;
    unsigned int start = indexFromOffset(offset);
    if (start == kNone) start = rows - 1;
    if (fillOrder_ == kHTableViewFillTopDown)
        offset.y -= viewSize.height / sy;
    else
        offset.y += viewSize.height / sy;
    offset.x += viewSize.width / sx;
    unsigned int end = indexFromOffset(offset);
    if (end == kNone) end = rows - 1;
    if (recycleCells) {
        while (cellsUsed_->count() > 0) {
            auto* cell = static_cast<HTableCell*>(cellsUsed_->objectAtIndex(0));
            if (!cell || cell->getIdx() >= start) break;
            moveCellOutOfSight(cell);
        }
        while (cellsUsed_->count() > 0) {
            auto* cell = static_cast<HTableCell*>(cellsUsed_->lastObject());
            if (!cell || cell->getIdx() <= end || cell->getIdx() > rows - 1) break;
            moveCellOutOfSight(cell);
        }
    }
    for (unsigned int i = start; i <= end && i < rows; ++i)
        if (!indices_.count(i)) updateCellAtIndex(i);
}

void HTableView::ScorllViewDidScrollStoped(HScrollView* view) {
    (void)view;
    if (tableDelegate) tableDelegate->ScorllViewDidScrollStoped(this);
}

void HTableView::scrollViewDidZoom(HScrollView* view) {
    (void)view;
    if (tableDelegate) tableDelegate->scrollViewDidZoom(this);
}

void HTableView::scrollStep() {
    scrollViewDidScroll(this);
}

void HTableView::reloadData() {
    eng::ScopedRetain hold(this);
    oldDirection_ = -1;
    touchedCell_ = nullptr;
    for (eng::Ref* ref : *cellsUsed_) {
        auto* cell = static_cast<HTableCell*>(ref);
        if (!cell) continue;
        if (tableDelegate) tableDelegate->tableCellWillRecycle(this, cell);
        cellsFreed_->addObject(cell);
        lastDequeued_ = nullptr;
        cell->reset();
        if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
    }
    indices_.clear();
    cellsUsed_->removeAllObjects();
    if (openWay_ == kHTableViewOpenAll && dataSource_) {
        openSections_.clear();
        const int sections = sectionCount();
        for (int s = 0; s < sections; ++s)
            if (dataSource_->NubSubSectionForTableView(this, s) > 0) openSections_.insert(static_cast<unsigned int>(s));
    }
    if (!dataSource_) {
        positions_.clear();
        sizes_.clear();
        openRows_.clear();
        updateContentSize();
        return;
    }
    updateCellPositions();
    updateContentSize();
    if (sectionCount() > 0) scrollStep();
}

void HTableView::replaceCellsInUse() {
    // Cells whose row no longer exists leave; the others take the flat index of their path.
    std::vector<HTableCell*> cells;
    for (eng::Ref* ref : *cellsUsed_)
        if (auto* cell = static_cast<HTableCell*>(ref)) cells.push_back(cell);
    for (HTableCell* cell : cells) cell->retain();
    cellsUsed_->removeAllObjects();
    indices_.clear();
    for (HTableCell* cell : cells) {
        const unsigned int idx = indexOfPath(cell->getIndexPath());
        if (idx == kNone || indices_.count(idx)) {
            cellsUsed_->addObject(cell);  // recycled below
            cell->setIdx(kNone);
            continue;
        }
        cell->setIdx(idx);
        cell->setPosition(offsetFromIndex(idx));
        cellsUsed_->insertSortedObject(cell);
        indices_.insert(idx);
    }
    for (HTableCell* cell : cells) {
        if (cell->getIdx() == kNone && recycleCells) moveCellOutOfSight(cell);
        cell->release();
    }
}

void HTableView::insertCellAtIndex(unsigned int section) {
    const int sections = sectionCount();
    if (section == kNone || sections == 0 || section > static_cast<unsigned int>(sections - 1)) return;
    // Sections from the new one on move one number up.
    std::set<unsigned int> open;
    for (unsigned int s : openSections_) open.insert(s >= section ? s + 1 : s);
    openSections_.swap(open);
    if (selectedSection_ >= static_cast<int>(section)) ++selectedSection_;
    for (eng::Ref* ref : *cellsUsed_) {
        auto* cell = static_cast<HTableCell*>(ref);
        if (!cell) continue;
        HIndexPath path = cell->getIndexPath();
        if (path.section >= static_cast<int>(section)) ++path.section;
        cell->setIndexPath(path);
    }
    updateCellPositions();
    updateContentSize();
    replaceCellsInUse();
    if (isVerticalTable() ? getContentSize().height < getViewSize().height
                          : getContentSize().width < getViewSize().width)
        resetOffset();
    scrollStep();
}

void HTableView::removeCellAtIndex(unsigned int section) {
    const int sections = sectionCount();
    // The data source has already lost the row: the last valid section is the old last one.
    if (section == kNone || section > static_cast<unsigned int>(sections)) return;
    std::set<unsigned int> open;
    for (unsigned int s : openSections_) {
        if (s == section) continue;
        open.insert(s > section ? s - 1 : s);
    }
    openSections_.swap(open);
    if (selectedSection_ == static_cast<int>(section)) {
        selectedSection_ = -1;
        selectedRow_ = 0;
    } else if (selectedSection_ > static_cast<int>(section)) {
        --selectedSection_;
    }
    std::vector<HTableCell*> gone;
    for (eng::Ref* ref : *cellsUsed_) {
        auto* cell = static_cast<HTableCell*>(ref);
        if (!cell) continue;
        HIndexPath path = cell->getIndexPath();
        if (path.section == static_cast<int>(section)) {
            gone.push_back(cell);
            continue;
        }
        if (path.section > static_cast<int>(section)) --path.section;
        cell->setIndexPath(path);
    }
    for (HTableCell* cell : gone) {
        if (recycleCells) {
            moveCellOutOfSight(cell);
        } else {
            eng::ScopedRetain hold(cell);
            if (cell == touchedCell_) touchedCell_ = nullptr;
            indices_.erase(cell->getIdx());
            cellsUsed_->removeObject(cell);
            cell->removeFromParentAndCleanup(true);
        }
    }
    updateCellPositions();
    updateContentSize();
    replaceCellsInUse();
    scrollStep();
}

void HTableView::setSelectorInPlace(int section, int row) {
    if (HTableCell* cell = cellAtIndexPath(HIndexPath(selectedSection_, 0))) cell->setSelected(false, true);
    if (selectedRow_ > 0)
        if (HTableCell* cell = cellAtIndexPath(HIndexPath(selectedSection_, selectedRow_))) cell->setSelected(false, true);
    if (HTableCell* cell = cellAtIndexPath(HIndexPath(section, 0))) cell->setSelected(true, true);
    if (row > 0)
        if (HTableCell* cell = cellAtIndexPath(HIndexPath(section, row))) cell->setSelected(true, true);
    selectedSection_ = section;
    selectedRow_ = row;
}

void HTableView::setSelectorWithIndthPath(const HIndexPath& path) {
    selectedSection_ = path.section;
    selectedRow_ = path.row;
    if (openWay_ == kHTableViewOpenOne) {
        openSections_.clear();
        if (path.section >= 0) openSections_.insert(static_cast<unsigned int>(path.section));
    }
    reloadData();
    if (path.section < 0 || cellAtIndexPath(path)) return;
    const unsigned int idx = indexOfPath(path);
    if (idx == kNone || !isVerticalTable()) return;
    setContentOffset(eng::Point(0.0f, minContainerOffset().y + positions_[idx]), false);
}

// ---- Touch ----

void HTableView::forgetTouchedCell(bool unhighlight) {
    HTableCell* cell = touchedCell_;
    touchedCell_ = nullptr;
    if (cell && unhighlight && tableDelegate) {
        eng::ScopedRetain hold(cell);
        tableDelegate->tableCellUnhighlight(this, cell);
    }
}

bool HTableView::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    eng::ScopedRetain hold(this);
    const bool tracked = HScrollView::onTouchBegan(touch, event);
    if (!isShownInTree()) return tracked;
    if (trackedTouchCount() == 1 && isTracked(touch)) {
        const eng::Point point = getContainer()->convertTouchToNodeSpace(touch);
        touchedCell_ = cellAtIndex(indexFromOffset(point));
        if (touchedCell_ && tableDelegate) {
            eng::ScopedRetain holdCell(touchedCell_);
            tableDelegate->tableCellHighlight(this, touchedCell_);
        }
    } else if (touchedCell_) {
        forgetTouchedCell(true);
    }
    return tracked;
}

void HTableView::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    eng::ScopedRetain hold(this);
    HScrollView::onTouchMoved(touch, event);
    if (touchedCell_ && isTouchMoved()) forgetTouchedCell(true);
}

void HTableView::onTouchCancelled(eng::Touch* touch, eng::Event* event) {
    eng::ScopedRetain hold(this);
    HScrollView::onTouchCancelled(touch, event);
    forgetTouchedCell(true);
}

void HTableView::reportTouched(HTableCell* cell, eng::Touch* touch) {
    if (!tableDelegate) return;
    tableDelegate->tableCellTouched(this, cell);
    if (tableDelegate) tableDelegate->tableCellTouched(this, cell, touch);
}

void HTableView::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    eng::ScopedRetain hold(this);
    if (!isShownInTree()) {
        touchedCell_ = nullptr;
        HScrollView::onTouchEnded(touch, event);
        return;
    }
    HTableCell* cell = touchedCell_;
    bool inside = false;
    if (cell && getParent()) {
        const eng::Point corner = convertToWorldSpace(eng::Point(0.0f, 0.0f));
        const eng::Point far = convertToWorldSpace(eng::Point(getViewSize().width, getViewSize().height));
        const eng::Rect box(std::min(corner.x, far.x), std::min(corner.y, far.y), std::fabs(far.x - corner.x),
                            std::fabs(far.y - corner.y));
        inside = box.containsPoint(touch->getLocation());
    }
    if (cell && tableDelegate && inside) {
        eng::ScopedRetain holdCell(cell);
        tableDelegate->tableCellUnhighlight(this, cell);
        const HIndexPath path = cell->getIndexPath();
        const int subRows =
            dataSource_ && path.section >= 0 ? dataSource_->NubSubSectionForTableView(this, path.section) : 0;
        if (openWay_ == kHTableViewOpenOne && path.row == 0) {
            if (cell->getIsOpen()) {
                openSections_.clear();
                selectedSection_ = -1;
                selectedRow_ = 0;
            } else if (subRows > 0) {
                openSections_.clear();
                openSections_.insert(static_cast<unsigned int>(path.section));
                selectedSection_ = path.section;
                selectedRow_ = 1;
            }
            const bool rebuild = cell->getIsOpen() || subRows > 0;
            reportTouched(cell, touch);
            if (rebuild) {
                touchedCell_ = nullptr;
                HScrollView::onTouchEnded(touch, event);
                reloadData();
                return;
            }
        } else if (openWay_ == kHTableViewOpenAll) {
            const int row = path.row == 0 && subRows > 0 ? 1 : path.row;
            setSelectorInPlace(path.section, row);
            reportTouched(cell, touch);
        } else {
            setSelectorInPlace(path.section, path.row);
            reportTouched(cell, touch);
        }
    }
    touchedCell_ = nullptr;
    HScrollView::onTouchEnded(touch, event);
}
