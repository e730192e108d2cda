#include "Game/CommonUI/Views/HTableView.h"

#include <algorithm>
#include <cmath>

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

HTableView::HeldCells::HeldCells(const Ring<UsedCell>& used) {
    cells_.reserve(used.size());
    for (std::size_t i = 0; i < used.size(); ++i) {
        used[i].cell->retain();
        cells_.push_back(used[i].cell);
    }
}

HTableView::HeldCells::~HeldCells() {
    for (HTableCell* cell : cells_) cell->release();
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

HTableView::HTableView() : queueLimit_(kMinFreeCells) {}

HTableView::~HTableView() {
    releaseUsedCells();
    while (!freed_.empty()) {
        HTableCell* cell = freed_.front();
        freed_.popFront();
        cell->release();
    }
    for (HTableCell* cell : leaving_) cell->release();
    for (eng::Node* cell : refilled_) cell->release();
}

bool HTableView::initWithViewSize(const eng::Size& size, eng::Node* container) {
    if (!HScrollView::initWithViewSize(size, container)) return false;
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
    if (!used_.empty()) reloadData();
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
    ++layoutCount_;
    setContentSize(size);
    const int direction = static_cast<int>(getDirection());
    if (direction != oldDirection_) {
        oldDirection_ = direction;
        resetOffset();
    }
}

HTableView::Placement HTableView::currentPlacement() const {
    return Placement{getContentSize().height, layoutCount_};
}

inline eng::Point HTableView::offsetFromIndex(unsigned int idx, float contentHeight) const {
    // As idx >= numberOfRows(): the positions end with the content's end.
    if (idx >= numberOfRows()) return eng::Point();
    return rowCenter(idx, contentHeight);
}

inline eng::Point HTableView::rowCenter(unsigned int idx, float contentHeight) const {
    // Every row has a size.
    const eng::Size size = sizes_[idx];
    const eng::Size view = getViewSize();
    const bool vertical = isVerticalTable();
    eng::Point p = vertical ? eng::Point(0.0f, positions_[idx]) : eng::Point(positions_[idx], 0.0f);
    if (fillOrder_ == kHTableViewFillTopDown) p.y = contentHeight - p.y - size.height;
    if (vertical) return p + eng::Point(view.width * 0.5f, size.height * 0.5f);
    return p + eng::Point(size.width * 0.5f, view.height * 0.5f);
}

eng::Point HTableView::offsetFromIndex(unsigned int idx) const {
    return offsetFromIndex(idx, getContentSize().height);
}

unsigned int HTableView::indexFromOffset(eng::Point offset) const {
    return indexFromOffset(offset, getContentSize().height);
}

unsigned int HTableView::indexFromOffset(eng::Point offset, float contentHeight) const {
    const unsigned int rows = numberOfRows();
    if (rows == 0) return kNone;
    if (fillOrder_ == kHTableViewFillTopDown) offset.y = contentHeight - offset.y;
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

inline std::size_t HTableView::usedSlot(unsigned int idx) const {
    // Rows come and go mostly at the ends, looked at first.
    const std::size_t count = used_.size();
    if (count == 0 || idx <= used_.front().idx) return 0;
    if (idx > used_.back().idx) return count;
    // Rows in use are mostly consecutive: the place is guessed from the first and checked, else searched.
    const std::size_t guess = idx - used_.front().idx;
    if (guess < count && used_[guess].idx >= idx && used_[guess - 1].idx < idx) return guess;
    std::size_t low = 1;
    std::size_t high = count - 1;
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        if (used_[mid].idx < idx)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

inline bool HTableView::isIndexInUse(unsigned int idx) const {
    // Rows are mostly filled after the others in use.
    if (used_.empty() || idx > used_.back().idx) return false;
    const std::size_t slot = usedSlot(idx);
    return slot < used_.size() && used_[slot].idx == idx;
}

void HTableView::addUsedCell(unsigned int idx, HTableCell* cell) {
    used_.insert(usedSlot(idx), UsedCell{idx, cell});
}

inline bool HTableView::takeUsedCell(HTableCell* cell) {
    // Found by its index, else by a search (a cell placed again with no index, or shown twice).
    std::size_t slot = usedSlot(cell->getIdx());
    if (slot >= used_.size() || used_[slot].cell != cell) {
        slot = searchUsedCell(cell);
        if (slot == used_.size()) return false;
    }
    if (slot == 0)
        used_.popFront();
    else
        used_.erase(slot);
    return true;
}

std::size_t HTableView::searchUsedCell(const HTableCell* cell) const {
    std::size_t slot = 0;
    while (slot < used_.size() && used_[slot].cell != cell) ++slot;
    return slot;
}

void HTableView::releaseUsedCells() {
    while (!used_.empty()) {
        HTableCell* cell = used_.front().cell;
        used_.popFront();
        cell->release();
    }
}

HTableCell* HTableView::cellAtIndex(unsigned int idx) const {
    if (idx == kNone) return nullptr;
    const std::size_t slot = usedSlot(idx);
    if (slot >= used_.size() || used_[slot].idx != idx) return nullptr;
    HTableCell* cell = used_[slot].cell;
    return cell->getIdx() == idx ? cell : nullptr;
}

HTableCell* HTableView::cellAtIndexPath(const HIndexPath& path) const {
    return cellAtIndex(indexOfPath(path));
}

// Only the cell taken is changed; the others stay as they are (a screen may still hold one and hand it
// back). The queue's reference goes to the hand-off or the autorelease pool.
inline void HTableView::handOver(HTableCell* cell) {
    lastDequeued_ = cell;
    if (handOff_ && !*handOff_)
        *handOff_ = cell;
    else
        cell->autorelease();
}

inline HTableCell* HTableView::takeFromQueue(bool sectionCell) {
    // The most recent first: during a scroll step, a cell that has just left and still waits in the
    // container, which is only moved behind its siblings where an older one would be added again.
    if (freed_.empty()) return nullptr;
    HTableCell* cell = freed_.back();
    if ((cell->getIndexPath().row == 0) != sectionCell) return takeOlderFromQueue(sectionCell);
    freed_.popBack();
    handOver(cell);
    return cell;
}

[[gnu::noinline]] HTableCell* HTableView::takeOlderFromQueue(bool sectionCell) {
    for (std::size_t i = freed_.size() - 1; i-- > 0;) {
        HTableCell* cell = freed_[i];
        if ((cell->getIndexPath().row == 0) != sectionCell) continue;
        freed_.erase(i);
        handOver(cell);
        return cell;
    }
    return nullptr;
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

void HTableView::queueCell(HTableCell* cell) {
    cell->retain();
    freed_.pushBack(cell);
    lastDequeued_ = nullptr;
}

// Inlined in the refill loops, which run it for every row that leaves while a delegate is set.
__attribute__((always_inline)) inline void HTableView::moveCellOutOfSight(HTableCell* cell) {
    if (!cell) return;
    if (!refilled_.empty()) moveRefilledCellsBack();
    if (cell == touchedCell_) touchedCell_ = nullptr;
    if (tableDelegate) {
        // Held through the delegate's call, which may drop the other references.
        const eng::ScopedRetain hold(cell);
        tableDelegate->tableCellWillRecycle(this, cell);
        queueCell(cell);
        if (takeUsedCell(cell)) cell->release();
    } else {
        // The queue takes its reference in use, else one of its own.
        if (!takeUsedCell(cell)) cell->retain();
        freed_.pushBack(cell);
        lastDequeued_ = nullptr;
    }
    finishLeaving(cell);
}

__attribute__((always_inline)) inline bool HTableView::finishLeaving(HTableCell* cell) {
    // The oldest cells go first when the queue is full; never the one just queued.
    while (freed_.size() > queueLimit_) {
        HTableCell* oldest = freed_.front();
        freed_.popFront();
        oldest->release();
    }
    if (cell->getParent() != getContainer()) return true;
    if (scrollDepth_ > 0 && mayWaitToLeave(cell)) {
        cell->retain();
        leaving_.push_back(cell);
        return true;
    }
    const eng::ScopedRetain holdWhileLeaving(cell);
    getContainer()->removeChild(cell, true);
    return false;
}

template <HTableView::UsedEnd end>
__attribute__((always_inline)) inline void HTableView::recycleRun(unsigned int bound, unsigned int rows) {
    // Cells below bound at the front, or above it and below rows at the back.
    auto leaves = [&] {
        const unsigned int idx = (end == UsedEnd::Front ? used_.front() : used_.back()).cell->getIdx();
        return end == UsedEnd::Front ? idx < bound : idx > bound && idx <= rows - 1;
    };
    // The caller found the cell at this end leaving, with no delegate. As moveCellOutOfSight for each: nothing
    // runs between cells that wait to leave or are out of the container, so what it checks before each is
    // checked once.
    if (!refilled_.empty()) moveRefilledCellsBack();
    lastDequeued_ = nullptr;
    do {
        HTableCell* cell = (end == UsedEnd::Front ? used_.front() : used_.back()).cell;
        if (cell == touchedCell_) touchedCell_ = nullptr;
        if (end == UsedEnd::Front)
            used_.popFront();
        else
            used_.popBack();
        // The reference in use goes to the queue.
        freed_.pushBack(cell);
        // Left the container at once: its callbacks may have changed the table, the caller goes on.
        if (!finishLeaving(cell)) return;
    } while (!used_.empty() && leaves());
}

bool HTableView::mayWaitToLeave(const HTableCell* cell) const {
    // A subclass may act on leaving or entering; timers and actions stop when a cell leaves.
    return (cell->isPlainCell() || cell->isReusableInPlace()) && !cell->wasTimedOrActed();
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

// Inlined in its one caller, the refill loop.
__attribute__((always_inline)) inline void HTableView::updateCellAtIndex(unsigned int idx, Placement& placement) {
    if (idx >= numberOfRows() || !dataSource_) return;
    const HIndexPath path = pathOfIndex(idx);
    // The first cell the data source dequeues stays held here until it returns.
    HTableCell* handed = nullptr;
    HTableCell** outerHandOff = handOff_;
    handOff_ = &handed;
    HTableCell* cell = path.row > 0 ? dataSource_->CellForSubSection(this, path.section, path.row)
                                    : dataSource_->CellForSection(this, path.section);
    handOff_ = outerHandOff;
    // The reference the cells in use take: the hand-off's when the cell is the one handed out.
    if (cell != handed) {
        // Dropped by the data source: it lasts as long as a cell it had dequeued outside an update.
        if (handed) handed->autorelease();
        if (cell) cell->retain();
    }
    if (!cell) return;
    // A cell the data source kept and handed back may still sit in the queue: in use, it leaves it, so it
    // is never dequeued for another row. The cell just dequeued is not in the queue (nothing entered it
    // since): no search.
    if (cell != lastDequeued_) {
        for (std::size_t i = 0; i < freed_.size(); ++i) {
            if (freed_[i] != cell) continue;
            freed_.erase(i);
            cell->release();
            break;
        }
    }
    lastDequeued_ = nullptr;
    // A plain cell's setters are called as they are, not through its class; its selection shows nothing.
    const bool plain = cell->isPlainCell();
    const bool open = path.row == 0 && !openSections_.empty() &&
                      openSections_.count(static_cast<unsigned int>(path.section)) > 0;
    if (plain) {
        if (path.row == 0) cell->HTableCell::setIsOpen(open);
        cell->HTableCell::setIndexPath(path);
    } else {
        const bool selected =
            selectedSection_ == path.section &&
            (path.row > 0 ? selectedRow_ == path.row : !openSections_.empty() || openWay_ == kHTableViewOpenNone);
        if (path.row == 0) cell->setIsOpen(open);
        cell->setIndexPath(path);
        cell->setSelected(selected, selected);
    }
    eng::Point position;
    if (placement.layout == layoutCount_) {
        // The rows are those of the check above.
        position = rowCenter(idx, placement.contentHeight);
    } else {
        placement = currentPlacement();
        position = offsetFromIndex(idx, placement.contentHeight);
    }
    if (plain)
        cell->eng::Node::setPosition(position);
    else
        cell->setPosition(position);
    cell->setIdx(idx);
    // Searched from the last to leave: the queue hands out the most recent cell first. A cell waiting
    // there passed mayWaitToLeave's type test when it left.
    std::size_t waiting = leaving_.size();
    while (waiting > 0 && leaving_[waiting - 1] != cell) --waiting;
    if (waiting > 0 && cell->getParent() == getContainer() && !cell->wasTimedOrActed()) {
        // Still in the container since it was recycled: behind its siblings, as a new child would be, with
        // the others refilled in this step. The reference moves with it.
        leaving_.erase(leaving_.begin() + static_cast<std::ptrdiff_t>(waiting - 1));
        refilled_.push_back(cell);
    } else if (cell->getParent() != getContainer()) {
        if (!refilled_.empty()) moveRefilledCellsBack();
        if (cell->getParent()) cell->removeFromParentAndCleanup(false);
        getContainer()->addChild(cell);
    }
    // Rows are mostly filled in order, each after the others in use.
    if (used_.empty() || used_.back().idx < idx)
        used_.pushBack(UsedCell{idx, cell});
    else
        addUsedCell(idx, cell);
    if (recycleCells && used_.size() + kSpareFreeCells > queueLimit_) queueLimit_ = used_.size() + kSpareFreeCells;
}

void HTableView::scrollViewDidScroll(HScrollView* view) {
    (void)view;
    const unsigned int rows = numberOfRows();
    if (rows == 0) return;
    eng::ScopedRetain hold(this);
    ++scrollDepth_;
    refillRows(rows);
    if (!refilled_.empty()) moveRefilledCellsBack();
    if (--scrollDepth_ == 0 && !leaving_.empty()) removeCellsLeft();
}

void HTableView::moveRefilledCellsBack() {
    // Those a data source took out of the container meanwhile stay out.
    getContainer()->reorderChildrenInTurn(refilled_.data(), refilled_.size());
    // Releases run no callbacks of the table's: the list is not changed under the loop.
    for (eng::Node* cell : refilled_) cell->release();
    refilled_.clear();
}

void HTableView::refillRows(unsigned int rows) {
    if (tableDelegate) tableDelegate->scrollViewDidScroll(this);
    eng::Node* container = getContainer();
    const eng::Size viewSize = getViewSize();
    const float sx = container->getScaleX();
    const float sy = container->getScaleY();
    Placement placement = currentPlacement();
    eng::Point offset = getContentOffset() * -1.0f;
    if (fillOrder_ == kHTableViewFillTopDown) offset.y += viewSize.height / sy;
    unsigned int start = indexFromOffset(offset, placement.contentHeight);
    if (start == kNone) start = rows - 1;
    if (fillOrder_ == kHTableViewFillTopDown)
        offset.y -= viewSize.height / sy;
    else
        offset.y += viewSize.height / sy;
    offset.x += viewSize.width / sx;
    unsigned int end = indexFromOffset(offset, placement.contentHeight);
    if (end == kNone) end = rows - 1;
    if (recycleCells) {
        while (!used_.empty()) {
            HTableCell* cell = used_.front().cell;
            if (cell->getIdx() >= start) break;
            if (tableDelegate)
                moveCellOutOfSight(cell);
            else
                recycleRun<UsedEnd::Front>(start, rows);
        }
        while (!used_.empty()) {
            HTableCell* cell = used_.back().cell;
            if (cell->getIdx() <= end || cell->getIdx() > rows - 1) break;
            if (tableDelegate)
                moveCellOutOfSight(cell);
            else
                recycleRun<UsedEnd::Back>(end, rows);
        }
    }
    for (unsigned int i = start; i <= end && i < rows; ++i)
        if (!isIndexInUse(i)) updateCellAtIndex(i, placement);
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
    {
        const HeldCells cells(used_);
        for (HTableCell* cell : cells) {
            if (tableDelegate) tableDelegate->tableCellWillRecycle(this, cell);
            queueCell(cell);
            cell->reset();
            if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
        }
    }
    releaseUsedCells();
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
    // Cells whose row no longer exists leave; the others take the flat index of their path. The
    // references of the cells in use come here while they are placed again.
    std::vector<HTableCell*> cells;
    cells.reserve(used_.size());
    for (std::size_t i = 0; i < used_.size(); ++i) cells.push_back(used_[i].cell);
    used_.clear();
    for (HTableCell* cell : cells) {
        const unsigned int idx = indexOfPath(cell->getIndexPath());
        cell->retain();
        if (idx == kNone || isIndexInUse(idx)) {
            used_.pushBack(UsedCell{kNone, cell});  // recycled below
            cell->setIdx(kNone);
            continue;
        }
        cell->setIdx(idx);
        cell->setPosition(offsetFromIndex(idx));
        addUsedCell(idx, cell);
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
    {
        const HeldCells cells(used_);
        for (HTableCell* cell : cells) {
            HIndexPath path = cell->getIndexPath();
            if (path.section >= static_cast<int>(section)) ++path.section;
            cell->setIndexPath(path);
        }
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
    {
        const HeldCells cells(used_);
        std::vector<HTableCell*> gone;
        for (HTableCell* cell : cells) {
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
                if (cell == touchedCell_) touchedCell_ = nullptr;
                if (takeUsedCell(cell)) cell->release();
                cell->removeFromParentAndCleanup(true);
            }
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
    (void)event;
    eng::ScopedRetain hold(this);
    eng::Point point;
    bool converted = false;
    const bool tracked = beginTouch(touch, &point, &converted);
    // Tracking found the view shown and nothing since has hidden it.
    if (!tracked && !isShownInTree()) return tracked;
    // Converted: tracking took the touch as the only one.
    if (converted || (trackedTouchCount() == 1 && isTracked(touch))) {
        if (!converted) point = getContainer()->convertTouchToNodeSpace(touch);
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
    if (touchedCell_) forgetTouchedCell(true);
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
