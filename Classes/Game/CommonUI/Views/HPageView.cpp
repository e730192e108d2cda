/*
 * Lays cells out in a grid of pages inside a scroll view, and puts a cell into the container only
 * when its page comes near. Cell indexes count from 0 and pages from 1; offsetFromIndex turns an
 * index into a slot, while indexFromOffset and SlotGrid go the other way. Scrolling calls
 * reloadDataAtPage for the pages in sight, and updateData settles the current page, loads its
 * neighbours and lets far pages go. placedCells_ holds the indexes already placed, loadedPages_
 * the pages, and others_ the container's children that are not cells, so any change to the cell
 * list must keep these in step. Touches become taps, double taps, long touches or page turns,
 * which are reported to the data source.
 */
#include "Game/CommonUI/Views/HPageView.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/ScopedRetain.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/text/LabelTTF.h"

namespace {

constexpr float kPageDeacceleration = 0.9f;
// A drag at least this steep, measured from the horizontal, picks the cell up instead of scrolling
// when swipeToDrag is set.
constexpr float kSwipeDegrees = 40.0f;
constexpr float kPi = 3.14159265358979f;

const eng::Color3B kDotOn(255, 255, 255);
const eng::Color3B kDotOff(100, 100, 100);

}  // namespace

// The view's container: tells the view of each child that comes and goes.
class HPageView::Container : public eng::Layer {
public:
    static Container* create(HPageView* view) {
        Container* container = eng::initAndAutorelease(new Container(), &Container::init);
        if (!container) return nullptr;
        container->view_ = view;
        container->ignoreAnchorPointForPosition(false);
        // With the anchor in the lower left corner, the container's position is the negated scroll
        // offset, which the page arithmetic below relies on.
        container->setAnchorPoint(eng::Point(0.0f, 0.0f));
        return container;
    }
    // The container is reference counted and may outlive the view; once this has run, children
    // that come and go no longer reach into a destroyed view.
    void forgetView() { view_ = nullptr; }

    using eng::Layer::addChild;
    void addChild(eng::Node* child, int zOrder, int tag) override {
        eng::Layer::addChild(child, zOrder, tag);
        // Noted after the base call, and only if the child really ended up here, so that a refused
        // add leaves no stale pointer in others_.
        if (view_ && child && child->getParent() == this) view_->noteChildAdded(child);
    }
    using eng::Layer::removeChild;
    void removeChild(eng::Node* child, bool cleanup) override {
        // Noted before the base call: afterwards the parent link is gone and the child itself may
        // have been freed.
        if (view_ && child && child->getParent() == this) view_->noteChildRemoved(child);
        eng::Layer::removeChild(child, cleanup);
    }
    void removeAllChildrenWithCleanup(bool cleanup) override {
        // Those added by the children's callbacks meanwhile are noted again.
        if (view_) view_->others_.clear();
        eng::Layer::removeAllChildrenWithCleanup(cleanup);
    }

private:
    HPageView* view_ = nullptr;
};

// Marks the cell while it is being added so that noteChildAdded does not take it for a foreign
// child. The former mark is put back at the end, because adding a child can run callbacks that
// place another cell in a nested call.
void HPageView::placeInContainer(eng::Node* cell) {
    eng::Node* outer = addingCell_;
    addingCell_ = cell;
    getContainer()->addChild(cell);
    addingCell_ = outer;
}

void HPageView::noteChildAdded(eng::Node* child) {
    if (child == addingCell_) return;
    // The pointers in others_ are not retained. They stay valid because the container reports each
    // removal, and a child is listed once however often it is noted.
    if (std::find(others_.begin(), others_.end(), child) == others_.end()) others_.push_back(child);
}

void HPageView::noteChildRemoved(eng::Node* child) {
    const auto it = std::find(others_.begin(), others_.end(), child);
    if (it != others_.end()) others_.erase(it);
}

HPageView* HPageView::create(HPageViewDataSource* dataSource, unsigned int rows, unsigned int columns,
                             const eng::Size& viewSize, const eng::Size& cellSize, eng::Array* cells) {
    HPageView* view = eng::initAndAutorelease(new HPageView(), &HPageView::initView, rows, columns, viewSize,
                                              cellSize, cells);
    // Set only after initView has run, so the data source gets no callback while the view is still
    // being built. onEnter does the first filling.
    if (view) view->dataSource_ = dataSource;
    return view;
}

HPageView* HPageView::create(unsigned int rows, unsigned int columns, const eng::Size& viewSize,
                             const eng::Size& cellSize, eng::Array* cells) {
    return create(nullptr, rows, columns, viewSize, cellSize, cells);
}

HPageView* HPageView::create(unsigned int rows, unsigned int columns, const eng::Size& viewSize,
                             const eng::Size& cellSize) {
    return create(nullptr, rows, columns, viewSize, cellSize, nullptr);
}

HPageView::HPageView() = default;

HPageView::~HPageView() {
    if (pageContainer_) {
        // Must come before the release, which may leave the container alive in other hands.
        pageContainer_->forgetView();
        pageContainer_->release();
    }
    eng::safeRelease(cells_);
    eng::safeRelease(touchedCell_);
    eng::safeRelease(tapTouch_);
}

bool HPageView::initView(unsigned int rows, unsigned int columns, const eng::Size& viewSize,
                         const eng::Size& cellSize, eng::Array* cells) {
    Container* container = Container::create(this);
    if (!container || !initWithViewSize(viewSize, container)) return false;
    pageContainer_ = container;
    // The view keeps its own reference, since visitContainer compares against this pointer and the
    // destructor still calls into it.
    pageContainer_->retain();
    // At least one row and one column: both counts serve as divisors in the slot and page
    // arithmetic.
    rows_ = std::max(1u, rows);
    columns_ = std::max(1u, columns);
    cellSize_ = cellSize;
    // The cells go into an array of the view's own, so adding or removing cells later does not
    // change the caller's array. A null argument gives an empty list, and cells_ is then never
    // null for the methods that add and remove.
    eng::Array* all = eng::Array::create();
    if (cells)
        for (eng::Ref* cell : *cells) all->addObject(cell);
    setChildrenCell(all);
    setDelegate(this);
    setScollDeacce(kPageDeacceleration);
    setDirection(kHScrollViewDirectionHorizontal);
    fillOrder_ = kHPageViewFillBottomUp;
    // Comes after the cells, direction and fill order are set, as the content size and the
    // starting offset depend on all three.
    updateContentSize();
    return true;
}

void HPageView::setChildrenCell(eng::Array* cells) {
    eng::safeAssign(cells_, cells);
    // What the container holds that is no cell of the new list is one of its other children now.
    eng::Node* container = getContainer();
    if (!container || container->getChildrenCount() == 0) return;
    std::unordered_set<const eng::Ref*> now;
    if (cells_)
        for (const eng::Ref* cell : *cells_) now.insert(cell);
    // Built anew from the container's children, because a former cell may have become a foreign
    // child and a foreign child a cell.
    others_.clear();
    for (eng::Ref* child : *container->getChildren())
        if (now.count(child) == 0) others_.push_back(static_cast<eng::Node*>(child));
}

unsigned int HPageView::cellCount() const {
    return cells_ ? static_cast<unsigned int>(cells_->count()) : 0u;
}

eng::Node* HPageView::cellAt(unsigned int index) const {
    return cells_ ? static_cast<eng::Node*>(cells_->objectAtIndex(index)) : nullptr;
}

eng::Node* HPageView::getCellAtIndex(int index) const {
    return index < 0 ? nullptr : cellAt(static_cast<unsigned int>(index));
}

int HPageView::getIndexAtCell(eng::Node* cell) const {
    if (!cell || !cells_) return -1;
    const std::size_t index = cells_->indexOfObject(cell);
    return index == eng::Array::npos ? -1 : static_cast<int>(index);
}

// Shares the width left over by the columns among the gaps between and beside them. A view 320
// wide with 3 columns of 80 leaves 80 for 4 gaps, so each is 20. Cells wider than the view give 0,
// never a negative gap.
float HPageView::gapX() const {
    const float gap = (getViewSize().width - static_cast<float>(columns_) * cellSize_.width) /
                      static_cast<float>(columns_ + 1);
    return gap > 0.0f ? gap : 0.0f;
}

float HPageView::gapY() const {
    const float gap = (getViewSize().height - static_cast<float>(rows_) * cellSize_.height) /
                      static_cast<float>(rows_ + 1);
    return gap > 0.0f ? gap : 0.0f;
}

// Gives the centre of a slot in the container's space. With a 320 by 220 view, 2 rows, 3 columns,
// cells of 80 by 80 and therefore gaps of 20, index 7 is page 1 counted from 0, column 1, row 0:
// the corner lies at x 120 + 320 = 440 and y 220 - 100 = 120, so the centre is (480, 160).
eng::Point HPageView::offsetFromIndex(unsigned int index) const {
    const unsigned int per = perPage();
    const unsigned int k = index % per;
    const unsigned int column = k % columns_;
    const unsigned int row = k / columns_;
    const unsigned int page = index / per;
    const eng::Size pageSize = getViewSize();
    const float gx = gapX();
    const float gy = gapY();
    eng::Point p(static_cast<float>(column) * (gx + cellSize_.width) + gx, 0.0f);
    if (!isVerticalView()) {
        // The y axis points up, so on horizontal pages row 0 is taken down from the top edge.
        p.y = pageSize.height - static_cast<float>(row + 1) * (gy + cellSize_.height);
        p.x += static_cast<float>(page) * pageSize.width;
    } else {
        p.y = static_cast<float>(row) * (gy + cellSize_.height) + gy + static_cast<float>(page) * pageSize.height;
        // Mirrored in the content height, which puts index 0 at the top. The result goes out of
        // date whenever that height changes, which is why updateContentSize places the cells
        // again.
        if (fillOrder_ == kHPageViewFillTopDown) p.y = getContentSize().height - p.y - cellSize_.height;
    }
    // The centre and not the corner: SlotGrid::indexAt takes the same half cell off again, so both
    // must change together.
    return p + eng::Point(cellSize_.width / 2.0f, cellSize_.height / 2.0f);
}

// The container offset that shows a page exactly.
eng::Point HPageView::pageOffset(unsigned int page) const {
    const eng::Size pageSize = getViewSize();
    const float before = static_cast<float>(page > 0 ? page - 1 : 0);
    if (!isVerticalView()) return eng::Point(-before * pageSize.width, 0.0f);
    if (fillOrder_ == kHPageViewFillBottomUp) return eng::Point(0.0f, -before * pageSize.height);
    // Filled from the top, page 1 lies at the far end of the content. With 3 pages of 200 the
    // height is 600, so page 1 is shown at -400 and page 3 at 0.
    return eng::Point(0.0f, -(getContentSize().height - static_cast<float>(page) * pageSize.height));
}

// The page under the view, allowing for the clip margin; at least 1, at most the page count.
unsigned int HPageView::pageAtOffset() const {
    // The container moves left and down as the view moves on, so the negated offset is the
    // position of the view within the content.
    const eng::Point o = getContentOffset() * -1.0f;
    const eng::Size pageSize = getViewSize();
    float page;
    if (!isVerticalView()) {
        const float x = std::max(0.0f, o.x + clipMargin.width / 2.0f);
        // Rounding down gives the page under the view's leading edge, counted from 1: with pages
        // 320 wide and no margin, x = 330 gives floor(2.03) = 2.
        page = std::floor(x / pageSize.width + 1.0f);
    } else {
        const float y = std::max(0.0f, o.y - clipMargin.height / 2.0f);
        page = fillOrder_ == kHPageViewFillBottomUp ? std::floor(y / pageSize.height + 1.0f)
                                                    : std::floor((getContentSize().height - y) / pageSize.height);
    }
    // Written as a negated test so that a NaN, as 0 / 0 gives for a page without size, also ends
    // up as page 1.
    if (!(page >= 1.0f)) return 1;
    return std::min(pageCount_, static_cast<unsigned int>(page));
}

// Recomputes page size, page count, content size and current page from the cell list. It must run
// after each change that can alter the number of pages, and it may call the data source's
// didMoveToPage before it returns.
void HPageView::updateContentSize() {
    const eng::Size view = getViewSize();
    const eng::Size pageSize(std::max(view.width, static_cast<float>(columns_) * cellSize_.width),
                             std::max(view.height, static_cast<float>(rows_) * cellSize_.height));
    // The view grows until one page of cells fits and is not shrunk here. This comes first because
    // gaps, slots and offsets are all worked out from the view size.
    setViewSize(pageSize);
    const unsigned int per = perPage();
    // Rounded up: 13 cells with 6 to a page give (13 + 5) / 6 = 3 pages. An empty list still has
    // one page, so page 1 always exists.
    pageCount_ = std::max(1u, (cellCount() + per - 1) / per);
    const float oldHeight = getContentSize().height;
    if (!isVerticalView())
        setContentSize(eng::Size(static_cast<float>(pageCount_) * pageSize.width, pageSize.height));
    else
        setContentSize(eng::Size(pageSize.width, static_cast<float>(pageCount_) * pageSize.height));
    // Filled from the top, every slot moves with the content's height: placed cells go to their new slots.
    if (isVerticalView() && fillOrder_ == kHPageViewFillTopDown && getContentSize().height != oldHeight) {
        for (unsigned int i : placedCells_) {
            eng::Node* cell = i < cellCount() ? cellAt(i) : nullptr;
            if (cell && cell->getParent() == getContainer()) cell->setPosition(offsetFromIndex(i));
        }
    }

    const int direction = static_cast<int>(getDirection());
    // A new scroll direction makes the old offset meaningless, so the view starts again from its
    // beginning.
    if (direction != oldDirection_) {
        if (isVerticalView() && fillOrder_ == kHPageViewFillTopDown)
            setContentOffset(eng::Point(0.0f, minContainerOffset().y), false);
        else
            setContentOffset(eng::Point(0.0f, 0.0f), false);
        oldDirection_ = direction;
    }

    const eng::Point o = getContentOffset() * -1.0f;
    float page;
    if (!isVerticalView()) {
        page = std::floor(o.x / pageSize.width + 1.0f);
    } else if (fillOrder_ == kHPageViewFillBottomUp) {
        page = std::floor(o.y / pageSize.height + 1.0f);
    } else {
        // Filled from the top, the view is put back to this offset on each call, whatever page it
        // showed before.
        setContentOffset(eng::Point(0.0f, minContainerOffset().y), false);
        page = std::floor((getContentSize().height + minContainerOffset().y) / pageSize.height);
    }
    unsigned int p = page >= 1.0f ? static_cast<unsigned int>(page) : 1u;
    p = std::min(p, pageCount_);
    if (dataSource_ && p != currentPage_) {
        // The list got shorter than the page on show: scroll to the last page that is left.
        if (currentPage_ > pageCount_) {
            currentPage_ = pageCount_;
            setContentOffset(pageOffset(pageCount_), true);
        }
        currentPage_ = p;
        // The callback may drop the last outside reference to the view, and the indicator code
        // below still uses its fields.
        eng::ScopedRetain hold(this);
        dataSource_->didMoveToPage(this, static_cast<int>(p));
    } else if (currentPage_ == 0) {
        // Reached when no page has been set yet and nobody is told about one, so the code after it
        // finds a valid page number.
        currentPage_ = 1;
    }
    if (showPage_) {
        // The row of dots is built for a fixed number of pages, so it is thrown away and made
        // again by showPageNumber. A number label only needs its text replaced.
        if (showType_ == kPageShowDots && indicator_) {
            indicator_->removeFromParentAndCleanup(true);
            indicator_ = nullptr;
        }
        showPageNumber(currentPage_);
    }
}

void HPageView::showPageNumber(unsigned int page) {
    const eng::Size view = getViewSize();
    if (showType_ == kPageShowNumber) {
        const std::string text = HLocalizedStringGetter::formatByKey("ShowPage", static_cast<int>(page),
                                                                     static_cast<int>(pageCount_));
        // The cast also gives null when there is no indicator yet, in which case a label is made
        // below.
        if (auto* label = dynamic_cast<eng::LabelTTF*>(indicator_)) {
            label->setString(text);
            return;
        }
        eng::LabelTTF* label = eng::LabelTTF::create(text, "Arial", 20.0f);
        if (!label) return;
        label->setColor(eng::Color3B(0, 0, 0));
        label->setPosition(eng::Point(view.width / 2.0f, 5.0f));
        indicator_ = label;
        addChild(label, kIndicatorTag, kIndicatorTag, true);
        return;
    }
    if (!indicator_) {
        eng::Node* dots = eng::Node::create();
        dots->setContentSize(eng::Size(view.width, 50.0f));
        dots->setPosition(eng::Point(0.0f, -20.0f));
        for (unsigned int i = 0; i < pageCount_; ++i) {
            eng::Sprite* dot = eng::Sprite::create("MenuIcon_fanyedian_2.png");
            if (!dot) continue;
            const float w = dot->getContentSize().width;
            // The dots stand two widths apart around the middle of the view: 3 pages with dots 10
            // wide in a view of 320 give x = 140, 160 and 180.
            dot->setPosition(eng::Point(
                view.width / 2.0f + (2.0f * static_cast<float>(i) - static_cast<float>(pageCount_ - 1)) * w, 25.0f));
            // The tag is the page counted from 0. The colouring below compares it with page - 1,
            // so a picture that failed to load does not shift the others.
            dots->addChild(dot, 0, static_cast<int>(i));
        }
        indicator_ = dots;
        addChild(dots, kIndicatorTag, kIndicatorTag, true);
    }
    for (eng::Ref* child : *indicator_->getChildren()) {
        auto* dot = static_cast<eng::Node*>(child);
        dot->setColor(dot->getTag() == static_cast<int>(page) - 1 ? kDotOn : kDotOff);
    }
}

void HPageView::setShowPage(bool show) {
    showPage_ = show;
    if (show) {
        // Opens the clip 25 units below the page, because the strip of dots starts 20 units below
        // it.
        clipMargin.height = 25.0f;
        showPageNumber(currentPage_);
    } else if (indicator_) {
        indicator_->removeFromParentAndCleanup(true);
        indicator_ = nullptr;
    }
}

void HPageView::setPageNuberLabelColor(const eng::Color3B& color) {
    // The colour goes to the label that exists now and is not remembered for one made later.
    if (showType_ != kPageShowNumber) return;
    if (auto* label = dynamic_cast<eng::LabelTTF*>(indicator_)) label->setColor(color);
}

// ---- Pages ----

void HPageView::reloadDataAtPage(unsigned int page) {
    page = std::max(1u, std::min(page, pageCount_));
    const unsigned int per = perPage();
    const unsigned int first = per * (page - 1);
    const unsigned int count = cellCount();
    if (first >= count) return;
    loadedPages_.insert(page);
    eng::ScopedRetain hold(this);
    const unsigned int last = std::min(first + per, count);
    // The indexes come in order: each is looked up next to the one before.
    auto hint = placedCells_.lower_bound(first);
    // The cell count is read again on each round, since reloadDataForCell may remove cells.
    for (unsigned int i = first; i < last && i < cellCount(); ++i) {
        eng::Node* cell = cellAt(i);
        // Ends a slide begun by slideTo, which would otherwise pull the cell away from the
        // position set below.
        cell->stopAllActions();
        if (cell->getParent() != getContainer()) {
            // Taken from its former parent without cleanup, since the cell is only changing places
            // and remains in use.
            if (cell->getParent()) cell->removeFromParentAndCleanup(false);
            placeInContainer(cell);
        }
        cell->setVisible(true);
        cell->setPosition(offsetFromIndex(i));
        // Without a data source nothing fills the cell, so it does not count as placed yet.
        if (!dataSource_) continue;
        if (hint != placedCells_.end() && *hint == i) {
            ++hint;
            continue;
        }
        // Recorded before the callback, so that a nested reload of this page finds the index
        // placed and does not fill the cell a second time.
        placedCells_.insert(hint, i);
        dataSource_->reloadDataForCell(this, cell);
        // The data source may have changed the placed cells.
        hint = placedCells_.upper_bound(i);
    }
}

// Undoes reloadDataAtPage for one page. The page on show is left alone, and the cells stay in
// cells_, so the page can be loaded again later.
void HPageView::clearDataAtPage(unsigned int page) {
    if (page == currentPage_ || page == 0 || page > pageCount_) return;
    loadedPages_.erase(page);
    const unsigned int per = perPage();
    const unsigned int first = per * (page - 1);
    const unsigned int last = std::min(first + per, cellCount());
    for (unsigned int i = first; i < last; ++i) {
        eng::Node* cell = cellAt(i);
        if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
        // The cell loses its content, so its index must leave placedCells_ as well; otherwise the
        // next reload would show it empty.
        cell->removeAllChildrenWithCleanup(true);
        placedCells_.erase(i);
    }
}

void HPageView::moveOutsightClearData() {
    if (!unloadFarPages) return;
    // Up to three pages stay loaded, and the current page and its neighbours are never picked.
    // With page 5 current and 2, 4, 5 and 6 loaded, page 2 goes. The loop also ends when no page
    // is far enough away.
    while (loadedPages_.size() > 3) {
        unsigned int victim = 0;
        for (unsigned int page : loadedPages_) {
            // The 1 is added to page rather than taken from currentPage_, because these are
            // unsigned and 0 - 1 would wrap to a huge number.
            if (page + 1 < currentPage_ || page > currentPage_ + 1) {
                victim = page;
                break;
            }
        }
        if (victim == 0) break;
        clearDataAtPage(victim);
    }
}

void HPageView::scrollViewDidScroll(HScrollView* view) {
    (void)view;
    const unsigned int page = pageAtOffset();
    if (showPage_) showPageNumber(page);
    if (!scrollStopped) {
        // The page found is the first one in sight, and the next one fills the rest of the view
        // between two pages. With a sideways clip margin the edge of a third can show too.
        reloadDataAtPage(page);
        if (page + 1 <= pageCount_) reloadDataAtPage(page + 1);
        if (!isVerticalView() && clipMargin.width > 0.0f && page + 2 <= pageCount_) reloadDataAtPage(page + 2);
    } else {
        // After a stop the settling is put off to a scheduled call instead of being done inside
        // the scroll callback.
        scheduleOnce(schedule_selector(HPageView::updateData), 0.001f);
    }
}

void HPageView::onEnter() {
    HScrollView::onEnter();
    // Cells placed while the view was made are filled now that the creator holds it.
    reloadDataAtPage(currentPage_);
    if (currentPage_ + 1 <= pageCount_) reloadDataAtPage(currentPage_ + 1);
}

// The layout of the slots, taken once per visit, and the cell index whose slot centre a point is.
struct HPageView::SlotGrid {
    float pageW = 0.0f, pageH = 0.0f, stepX = 0.0f, stepY = 0.0f, gapX = 0.0f, gapY = 0.0f;
    float cellW = 0.0f, cellH = 0.0f, contentH = 0.0f;
    unsigned int columns = 1, rows = 1, per = 1, pages = 1, count = 0;
    bool vertical = false, topDown = false;
    float invPageW = 0.0f, invPageH = 0.0f, invStepX = 0.0f, invStepY = 0.0f;

    // Divides by the page size and the slot steps, so the caller must have ruled out zero sizes
    // first, as visitContainer does.
    void prepare() {
        invPageW = 1.0f / pageW;
        invPageH = 1.0f / pageH;
        invStepX = 1.0f / stepX;
        invStepY = 1.0f / stepY;
    }
    // The reverse of offsetFromIndex. With the 320 by 220 page, cells of 80 and gaps of 20, centre
    // (480, 160) gives corner (440, 120), page 1, then x = 120, column (120 - 20) / 100 = 1 and
    // row 100 / 100 - 1 = 0, so index 6 + 1 = 7.
    unsigned int indexAt(const eng::Point& centre) const {
        float x = centre.x - cellW * 0.5f;
        float y = centre.y - cellH * 0.5f;
        float page;
        float row;
        if (!vertical) {
            page = std::floor(x * invPageW);
            x -= page * pageW;
            row = (pageH - y) * invStepY - 1.0f;
        } else {
            if (topDown) y = contentH - y - cellH;
            page = std::floor(y * invPageH);
            row = (y - page * pageH - gapY) * invStepY;
        }
        const float column = std::floor((x - gapX) * invStepX + 0.5f);
        // Column and row are rounded to the nearest slot, so a cell that is slightly off its
        // place, as during a slide, still maps to a slot.
        row = std::floor(row + 0.5f);
        // The first part is a negated test so that NaN is turned away along with negative values,
        // before anything is cast to unsigned.
        if (!(page >= 0.0f && column >= 0.0f && row >= 0.0f) || column >= static_cast<float>(columns) ||
            row >= static_cast<float>(rows) || page >= static_cast<float>(pages))
            return kNone;
        const unsigned int index = static_cast<unsigned int>(page) * per + static_cast<unsigned int>(row) * columns +
                                   static_cast<unsigned int>(column);
        return index < count ? index : kNone;
    }
};

// Draws the container's children in place of its own visit, leaving out cells that are out of
// sight. It must keep what a plain visit does: children below z-order 0, then the container
// itself, then the rest, all under the container's transform.
void HPageView::visitContainer(eng::Node* container) {
    skippedInVisit_ = 0;
    eng::Array* children = container->getChildren();
    const eng::Size view = getViewSize();
    SlotGrid grid;
    grid.pageW = view.width;
    grid.pageH = view.height;
    grid.gapX = gapX();
    grid.gapY = gapY();
    grid.cellW = cellSize_.width;
    grid.cellH = cellSize_.height;
    grid.stepX = grid.gapX + grid.cellW;
    grid.stepY = grid.gapY + grid.cellH;
    grid.contentH = getContentSize().height;
    grid.columns = columns_;
    grid.rows = rows_;
    grid.per = perPage();
    grid.pages = pageCount_;
    grid.count = cellCount();
    grid.vertical = isVerticalView();
    grid.topDown = fillOrder_ == kHPageViewFillTopDown;
    // Without clipping everything shows; a page or less of children is not worth the test. A container
    // put in place of the view's own is visited whole.
    if (container != pageContainer_ || !isClippingToBounds() || !container->isVisible() || children->count() <= grid.per ||
        grid.pageW <= 0.0f || grid.pageH <= 0.0f || grid.stepX <= 0.0f || grid.stepY <= 0.0f) {
        container->visit();
        return;
    }
    grid.prepare();
    // What the clip lets through, in the container's space, widened by half a cell on every side so that
    // content reaching a little past its slot still shows.
    const eng::Rect clip(-clipMargin.width / 2.0f - grid.cellW / 2.0f, -clipMargin.height - grid.cellH / 2.0f,
                         view.width + clipMargin.width + grid.cellW, view.height + clipMargin.height + grid.cellH);
    // The clip is known in the view's space while child positions are in the container's, so it is
    // carried over once here instead of converting each child.
    const eng::Rect shown = container->parentToNodeTransform().apply(clip);
    // A cell whose centre lies beyond these has its slot box wholly outside.
    const float minX = shown.getMinX() - grid.cellW * 0.5f;
    const float maxX = shown.getMaxX() + grid.cellW * 0.5f;
    const float minY = shown.getMinY() - grid.cellH * 0.5f;
    const float maxY = shown.getMaxY() + grid.cellH * 0.5f;
    // The pages under the clip and one more on each side: the view moves its cells at most a slot from their
    // own, so the cells of the pages beyond are out of sight without a look at them.
    float lowSlab;
    float highSlab;
    if (!grid.vertical) {
        lowSlab = std::floor(shown.getMinX() * grid.invPageW);
        highSlab = std::floor(shown.getMaxX() * grid.invPageW);
    } else {
        lowSlab = std::floor(shown.getMinY() * grid.invPageH);
        highSlab = std::floor(shown.getMaxY() * grid.invPageH);
    }
    // Strip k of the content holds page k + 1, or page pages - k when filled from the top. With 5
    // pages and strips 1 to 2 in sight that is pages 2 to 3, or 3 to 4 from the top; widened by
    // one on each side they become 1 to 4, or 2 to 5.
    float firstPage = grid.vertical && grid.topDown ? static_cast<float>(grid.pages) - highSlab : lowSlab + 1.0f;
    float lastPage = grid.vertical && grid.topDown ? static_cast<float>(grid.pages) - lowSlab : highSlab + 1.0f;
    firstPage = std::max(1.0f, std::min(firstPage - 1.0f, static_cast<float>(grid.pages)));
    lastPage = std::max(1.0f, std::min(lastPage + 1.0f, static_cast<float>(grid.pages)));
    // Page numbers become a half-open range of cell indexes: pages 1 to 4 with 6 cells each give 0
    // to 24. The end is cut to the cell count below.
    const unsigned int nearFirst = (static_cast<unsigned int>(firstPage) - 1u) * grid.per;
    const unsigned int nearEnd = static_cast<unsigned int>(lastPage) * grid.per;

    // The near cells in the container, found by index, and the container's other children, in the
    // container's order: children are kept sorted by z-order, then by arrival.
    const eng::Array* cells = cells_;
    visitList_.clear();
    const unsigned int nearLast = std::min(nearEnd, grid.count);
    for (unsigned int index = nearFirst; index < nearLast; ++index) {
        auto* cell = static_cast<eng::Node*>(cells->objectAtIndex(index));
        // Cells of pages not loaded are in the list but not in the container, and must not be
        // drawn.
        if (cell->getParent() == container) visitList_.push_back(VisitEntry{cell, index});
    }
    for (eng::Node* other : others_)
        if (other->getParent() == container) visitList_.push_back(VisitEntry{other, kNone});
    const auto before = [](const VisitEntry& a, const VisitEntry& b) {
        if (a.node->getZOrder() != b.node->getZOrder()) return a.node->getZOrder() < b.node->getZOrder();
        return a.node->getOrderOfArrival() < b.node->getOrderOfArrival();
    };
    // The list mostly arrives in order, and the check is cheaper than sorting on every frame.
    if (!std::is_sorted(visitList_.begin(), visitList_.end(), before))
        std::sort(visitList_.begin(), visitList_.end(), before);

    eng::Director* director = eng::Director::getInstance();
    // Kept so that the end of this method can put it back; without that, nodes drawn afterwards
    // would inherit the container's transform.
    const eng::AffineTransform saved = director->getCurrentTransform();
    director->loadMatrix(container->nodeToParentTransform().concat(saved));
    unsigned int visited = 0;
    const auto visitUnlessHidden = [&](const VisitEntry& entry) {
        eng::Node* child = entry.node;
        const eng::Point p = child->getPosition();
        // Only the view's own cells, unscaled and unturned, with the slot box wholly outside.
        if (p.x < minX || p.x > maxX || p.y < minY || p.y > maxY) {
            unsigned int index = entry.index;
            if (index == kNone) {
                // A foreign child may still be one of the view's cells, put back by other code. It
                // counts as a cell only if the slot at its position belongs to that very node; a
                // truly foreign child is drawn wherever it lies, as its size is unknown here.
                index = grid.indexAt(p);
                if (index != kNone && cells->objectAtIndex(index) != child) index = kNone;
            }
            // A scaled or turned cell can reach beyond its slot box, so it is drawn even when its
            // centre is out of range.
            if (index != kNone && child->getScaleX() == 1.0f && child->getScaleY() == 1.0f &&
                child->getRotation() == 0.0f)
                return;
        }
        ++visited;
        child->visit();
    };
    std::size_t i = 0;
    const std::size_t total = visitList_.size();
    for (; i < total; ++i) {
        // A child met twice (a cell some other code put back into the container) is visited once.
        if (i > 0 && visitList_[i].node == visitList_[i - 1].node) continue;
        if (visitList_[i].node->getZOrder() >= 0) break;
        visitUnlessHidden(visitList_[i]);
    }
    container->draw();
    for (; i < total; ++i) {
        if (i > 0 && visitList_[i].node == visitList_[i - 1].node) continue;
        visitUnlessHidden(visitList_[i]);
    }
    // Counts against all children, so cells on far pages that never entered the list are included.
    skippedInVisit_ = static_cast<unsigned int>(children->count()) - visited;
    director->loadMatrix(saved);
}

void HPageView::scrollViewDidZoom(HScrollView* view) {
    (void)view;
}

void HPageView::ScorllViewDidScrollStoped(HScrollView* view) {
    (void)view;
    // The free glide ended inside the bounds: settle at once.
    if (inertiaRunning_ && !scrollStopped) {
        inertiaRunning_ = false;
        // updateData loads the neighbours and drops far pages only when this flag is set, and
        // clears it again itself.
        scrollStopped = true;
        updateData(0.0f);
    }
    inertiaRunning_ = false;
}

void HPageView::updateData(float dt) {
    (void)dt;
    // Comes first, since the loading, the unloading and the report below all go by the current
    // page.
    currentPage_ = pageAtOffset();
    if (scrollStopped) {
        if (currentPage_ + 1 <= pageCount_) reloadDataAtPage(currentPage_ + 1);
        if (currentPage_ > 1) reloadDataAtPage(currentPage_ - 1);
        scrollStopped = false;
        moveOutsightClearData();
    }
    if (dataSource_) {
        eng::ScopedRetain hold(this);
        dataSource_->didMoveToPage(this, static_cast<int>(currentPage_));
    }
}

// The number is limited to the existing pages, so 0 means the first and a large value the last.
// currentPage_ changes at once even when the scroll is animated; the data source is told from here
// only for a jump without animation.
void HPageView::didMoveToPage(unsigned int page, bool animated) {
    page = std::max(1u, std::min(page, pageCount_));
    setContentOffset(pageOffset(page), animated);
    currentPage_ = page;
    if (!animated && dataSource_) {
        eng::ScopedRetain hold(this);
        dataSource_->didMoveToPage(this, static_cast<int>(page));
    }
}

// Chooses the page to settle on when a finger lets go. Moving more than a sixth of a page away
// from the current one turns the page, less springs back.
void HPageView::willMoveToPage() {
    const eng::Size pageSize = getViewSize();
    const eng::Point offset = getContentOffset();
    float p;
    float length;
    if (!isVerticalView()) {
        length = pageSize.width;
        p = -offset.x / length;
    } else {
        length = pageSize.height;
        p = fillOrder_ == kHPageViewFillBottomUp ? -offset.y / length
                                                 : (getContentSize().height + offset.y) / length - 1.0f;
    }
    if (p < 0.0f) p = 0.0f;
    const float b = std::floor(p);
    float target;
    // The view lies before the current page, so the user went back. With page 3 current and pages
    // 320 wide, an offset of -600 gives p = 1.875, only 40 units back, below 53.3, and stays at 3;
    // -560 is 80 units back and goes to 2.
    if (b + 1.0f < static_cast<float>(currentPage_)) {
        const float candidate = b + 2.0f;
        target = (b + 1.0f - p) * length > length / 6.0f ? candidate - 1.0f : candidate;
    } else {
        const float candidate = b + 1.0f;
        // Going on, from page 2 an offset of -400 gives p = 1.25, which is 80 units past the page
        // and over 53.3, so page 3 is chosen. A target past the end is limited by didMoveToPage.
        target = (p - b) * length > length / 6.0f ? candidate + 1.0f : candidate;
    }
    didMoveToPage(static_cast<unsigned int>(std::max(1.0f, target)), true);
}

// ---- Cells under points ----

unsigned int HPageView::indexFromOffset(eng::Point point) const {
    const unsigned int count = cellCount();
    if (count == 0) return kNone;
    const eng::Size pageSize = getViewSize();
    // Mirrors the point instead of the slots, so the search below can treat both fill orders
    // alike. The point is a copy, so the caller's value stays as it was.
    if (isVerticalView() && fillOrder_ == kHPageViewFillTopDown) point.y = getContentSize().height - point.y;
    // Nothing lies left of or below the content.
    if (point.x < 0.0f || point.y < 0.0f) return kNone;
    unsigned int page;
    if (!isVerticalView()) {
        page = static_cast<unsigned int>(point.x / pageSize.width);
        // The remainder is taken in whole units, 440.7 on pages 320 wide becoming 120, and the
        // lower limit of 1 prevents a division by zero.
        point.x = static_cast<float>(static_cast<long>(point.x) % std::max(1L, static_cast<long>(pageSize.width)));
    } else {
        page = static_cast<unsigned int>(point.y / pageSize.height);
        point.y = static_cast<float>(static_cast<long>(point.y) % std::max(1L, static_cast<long>(pageSize.height)));
    }
    if (page + 1 > pageCount_) return kNone;
    const float gx = gapX();
    const float gy = gapY();
    const unsigned int per = perPage();
    for (unsigned int k = 0; k < per; ++k) {
        const unsigned int column = k % columns_;
        const unsigned int row = k / columns_;
        const float slotY = isVerticalView() ? static_cast<float>(row) * (gy + cellSize_.height) + gy
                                             : pageSize.height - static_cast<float>(row + 1) * (gy + cellSize_.height);
        const eng::Rect slot(static_cast<float>(column) * (gx + cellSize_.width) + gx, slotY, cellSize_.width,
                             cellSize_.height);
        if (slot.containsPoint(point)) {
            const unsigned int index = page * per + k;
            // The last page may have slots without a cell; these give kNone, as do the gaps
            // between slots.
            return index < count ? index : kNone;
        }
    }
    return kNone;
}

// ---- Touch ----

void HPageView::setTouchedCell(eng::Node* cell) {
    // The cell is held while it is watched, as it may be removed from the view meanwhile. Clearing
    // it can free the cell, so callers that go on using it take a ScopedRetain first.
    eng::safeAssign(touchedCell_, cell);
}

void HPageView::setTapTouch(eng::Touch* touch) {
    // In double-touch mode a single tap is reported only after the waiting time, when the touch
    // itself is long over, so it is held until then.
    eng::safeAssign(tapTouch_, touch);
}

void HPageView::forgetTouchedIfRemoved(eng::Node* cell) {
    if (cell && cell == touchedCell_) {
        // The timers are stopped along with the cell, or a later tick would act on a touch whose
        // cell is gone.
        stopLongTouch();
        stopDoubleTouch();
        setTouchedCell(nullptr);
    }
}

void HPageView::stopLongTouch() {
    unschedule(schedule_selector(HPageView::updateTimeForLongTouch));
    longTouchTime_ = 0.0f;
}

void HPageView::stopDoubleTouch() {
    unschedule(schedule_selector(HPageView::updateTimeForDoubletouch));
    doubleTouchTime_ = 0.0f;
    tapCount_ = 0;
}

// Runs each frame while a finger rests on a cell. When the data source's time is reached, the
// touch becomes a drag: the cell is forgotten here, and further moves go to the data source
// instead of scrolling.
void HPageView::updateTimeForLongTouch(float dt) {
    longTouchTime_ += dt;
    if (!dataSource_) return;
    if (longTouchTime_ < dataSource_->setTimeForLongtouched()) return;
    stopLongTouch();
    if (!touchedCell_) return;
    eng::ScopedRetain hold(this);
    eng::Node* cell = touchedCell_;
    eng::ScopedRetain holdCell(cell);
    setTouchedCell(nullptr);
    dragMode_ = true;
    dataSource_->tableCellUnhighlight(this, cell);
    // The pointer is tested again before each call, since the callback before it may have detached
    // the data source.
    if (dataSource_) dataSource_->PageCellLongTouched(this, cell);
    if (dataSource_) dataSource_->didLongTouchedMoveToPoint(this, touchStart_);
}

void HPageView::updateTimeForDoubletouch(float dt) {
    doubleTouchTime_ += dt;
    if (!dataSource_) return;
    eng::ScopedRetain hold(this);
    // Lifting the first tap counts one and touching the same cell again counts two, so a double
    // tap is reported on the next frame, without waiting for the second lift.
    if (tapCount_ >= 2) {
        stopDoubleTouch();
        eng::Node* cell = touchedCell_;
        eng::ScopedRetain holdCell(cell);
        setTouchedCell(nullptr);
        if (cell) dataSource_->PagetCellDoubleTouched(this, cell);
        return;
    }
    // Until this time has passed a second tap may still follow, so in this mode a single tap is
    // reported late.
    if (doubleTouchTime_ < dataSource_->setTimeForDoubleTouched()) return;
    stopDoubleTouch();
    eng::Node* cell = touchedCell_;
    eng::ScopedRetain holdCell(cell);
    eng::Touch* touch = tapTouch_;
    eng::ScopedRetain holdTouch(touch);
    setTouchedCell(nullptr);
    setTapTouch(nullptr);
    if (cell && reportSingleTap) dataSource_->PageCellTouched(this, cell, touch);
}

bool HPageView::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    eng::ScopedRetain hold(this);
    if (inertiaRunning_) {
        // A new drag ends the glide where it is.
        inertiaRunning_ = false;
        scrollStopped = true;
        updateData(0.0f);
    }
    const bool tracked = HScrollView::onTouchBegan(touch, event);
    // Only a lone finger picks a cell; a second one leaves the touched cell and its timers as they
    // are.
    if (!isShownInTree() || trackedTouchCount() != 1 || !isTracked(touch)) return tracked;
    touchStart_ = touch->getLocation();
    const unsigned int index = indexFromOffset(getContainer()->convertTouchToNodeSpace(touch));
    eng::Node* cell = index == kNone ? nullptr : cellAt(index);
    if (cell) {
        if (doubleTouchMode) {
            if (!touchedCell_) {
                setTouchedCell(cell);
            } else if (touchedCell_ == cell) {
                ++tapCount_;
            } else {
                // A tap on another cell starts a new count, so two quick taps on neighbours never
                // make a double tap.
                stopDoubleTouch();
                setTouchedCell(cell);
            }
        } else {
            setTouchedCell(cell);
            if (dataSource_) dataSource_->tableCellHighlight(this, cell);
        }
    }
    if (touchedCell_ && dataSource_) {
        longTouchTime_ = 0.0f;
        schedule(schedule_selector(HPageView::updateTimeForLongTouch));
        dataSource_->PageCellTouchedBegan(this, touchedCell_);
    }
    return tracked;
}

void HPageView::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    if (!isShownInTree() || !isTracked(touch)) return;
    eng::ScopedRetain hold(this);
    if (dragMode_) {
        if (dataSource_) dataSource_->didLongTouchedMoveToPoint(this, touch->getLocation());
        // While a cell is being dragged the view itself must not scroll, so the base class does
        // not see the move.
        return;
    }
    HScrollView::onTouchMoved(touch, event);
    if (swipeToDrag && isTouchMoved() && dataSource_) {
        const eng::Point d = touch->getLocation() - touchStart_;
        // A vertical move is handled apart because it would divide by zero. 40 across and 30 up is
        // 36.9 degrees and goes on scrolling; 30 across and 40 up is 53.1 degrees and starts the
        // drag.
        const float degrees = d.x == 0.0f ? 90.0f : std::fabs(std::atan(d.y / d.x)) * 180.0f / kPi;
        if (degrees >= kSwipeDegrees) {
            touchStart_ = touch->getLocation();
            // Setting the full time makes the direct call below fire the long touch at once.
            // touchStart_ was updated just before because that call reports it as the drag's
            // starting point.
            longTouchTime_ = dataSource_->setTimeForLongtouched();
            updateTimeForLongTouch(0.0f);
            // Takes back the scrolling this gesture has already caused, so the drag begins on an
            // aligned page.
            setContentOffset(pageOffset(currentPage_), false);
        }
    }
    if (touchedCell_ && isTouchMoved()) {
        eng::Node* cell = touchedCell_;
        eng::ScopedRetain holdCell(cell);
        if (dataSource_) dataSource_->tableCellUnhighlight(this, cell);
        stopLongTouch();
        // A moved finger is no tap: the count starts again.
        stopDoubleTouch();
        if (!doubleTouchMode) setTouchedCell(nullptr);
    }
}

void HPageView::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    if (!isShownInTree() || !isTracked(touch)) {
        if (isTracked(touch)) {
            // Hidden meanwhile: the touch ends without a report.
            dragMode_ = false;
            stopLongTouch();
            setTouchedCell(nullptr);
        }
        HScrollView::onTouchEnded(touch, event);
        return;
    }
    eng::ScopedRetain hold(this);
    // A finger lifted outside the view counts as moved, so it never makes a tap.
    const bool moved = isTouchMoved() || !getViewRect().containsPoint(touch->getLocation());
    if (dragMode_) {
        dragMode_ = false;
        // The drag state is cleared before the report, so the data source may change cells or
        // start something new in its callback.
        dropIndex = -1;
        resetTouchTracking();
        if (dataSource_) dataSource_->didLongTouchedEndToPoint(this, touch->getLocation());
        return;
    }
    if (touchedCell_ && !moved && !inertiaRunning_ && dataSource_) {
        eng::Node* cell = touchedCell_;
        eng::ScopedRetain holdCell(cell);
        if (!doubleTouchMode) {
            const int index = getIndexAtCell(cell);
            // Index 7 with 6 cells to a page lies on page 2; 0 stands for a cell that is no longer
            // in the list.
            const unsigned int page = index < 0 ? 0u : static_cast<unsigned int>(index) / perPage() + 1;
            if (index < 0) {
                // Removed from the view since it was touched: nothing to report.
            } else if (page != currentPage_ && pageScroll_) {
                // Part of a neighbouring page can be in sight, and a tap on one of its cells turns
                // to that page instead of reporting a tap.
                didMoveToPage(page, true);
            } else if (reportSingleTap) {
                dataSource_->PageCellTouched(this, cell, touch);
            }
            if (dataSource_) dataSource_->tableCellUnhighlight(this, cell);
            stopLongTouch();
            setTouchedCell(nullptr);
        } else {
            ++tapCount_;
            setTapTouch(touch);
            schedule(schedule_selector(HPageView::updateTimeForDoubletouch));
            stopLongTouch();
        }
    }
    if (!doubleTouchMode) setTouchedCell(nullptr);
    stopLongTouch();
    if (trackedTouchCount() == 1) {
        if (moved && pageScroll_) {
            // With paging on, the base class is not given the end of the touch: the view snaps to
            // a page instead of gliding freely.
            resetTouchTracking();
            willMoveToPage();
        } else if (moved) {
            // Must be set before the base call, because ScorllViewDidScrollStoped settles the page
            // only while this flag is set.
            inertiaRunning_ = true;
            HScrollView::onTouchEnded(touch, event);
        } else {
            inertiaRunning_ = false;
            resetTouchTracking();
        }
    } else {
        resetTouchTracking();
        if (pageScroll_) willMoveToPage();
    }
}

void HPageView::onTouchCancelled(eng::Touch* touch, eng::Event* event) {
    eng::ScopedRetain hold(this);
    HScrollView::onTouchCancelled(touch, event);
    if (touchedCell_ && dataSource_) stopLongTouch();
    setTouchedCell(nullptr);
    // Counted after the base class has handled the cancel, so a drag goes on as long as another
    // tracked finger is down.
    if (dragMode_ && trackedTouchCount() == 0) dragMode_ = false;
}

// ---- Drag feedback ----

bool HPageView::didMoveViewOut(const eng::Point& point) {
    // boundingBox is expressed in the parent's space, so the point has to be brought there before
    // the test.
    const eng::Point local = getParent() ? getParent()->convertToNodeSpace(point) : point;
    return !boundingBox().containsPoint(local);
}

void HPageView::slideTo(eng::Node* cell, unsigned int slot, float seconds) {
    // Only the newest slide may run; two at once would both set the cell's position.
    cell->stopAllActions();
    cell->runAction(eng::MoveTo::create(seconds, offsetFromIndex(slot)));
}

// Opens a gap under a dragged cell by sliding the cells from that slot onwards one slot further.
// Only positions change: the cell list stays as it is, and dropIndex remembers where the gap is.
void HPageView::willMoveToView(const eng::Point& point) {
    const unsigned int per = perPage();
    const unsigned int first = per * (currentPage_ > 0 ? currentPage_ - 1 : 0);
    const unsigned int last = std::min(first + per, cellCount());
    if (didMoveViewOut(point)) {
        if (dropIndex >= 0) {
            // The finger left the view, so the cells moved for the gap go back to their own slots.
            for (unsigned int i = std::max(first, static_cast<unsigned int>(dropIndex)); i < last; ++i)
                slideTo(cellAt(i), i, 0.1f);
            dropIndex = -1;
        }
        return;
    }
    eng::Point p = getContainer()->convertToNodeSpace(point);
    const eng::Size pageSize = getViewSize();
    // Negative values are turned away before the casts to unsigned below.
    if (p.x < 0.0f || p.y < 0.0f) return;
    unsigned int page;
    if (!isVerticalView()) {
        page = static_cast<unsigned int>(p.x / pageSize.width);
        p.x = std::fmod(p.x, pageSize.width);
    } else {
        if (fillOrder_ == kHPageViewFillTopDown) p.y = getContentSize().height - p.y;
        if (p.y < 0.0f) return;
        page = static_cast<unsigned int>(p.y / pageSize.height);
        p.y = std::fmod(p.y, pageSize.height);
    }
    const float gx = gapX();
    const float gy = gapY();
    for (unsigned int k = 0; k < per; ++k) {
        const unsigned int column = k % columns_;
        const unsigned int row = k / columns_;
        const eng::Rect slot(static_cast<float>(column) * (gx + cellSize_.width) + gx,
                             pageSize.height - static_cast<float>(row + 1) * (gy + cellSize_.height), cellSize_.width,
                             cellSize_.height);
        if (!slot.containsPoint(p)) continue;
        const int next = static_cast<int>(page * per + k);
        // Still over the same slot: starting the slides again on each move would keep the cells
        // from arriving.
        if (next == dropIndex) return;
        const unsigned int pageFirst = page * per;
        const unsigned int pageLast = std::min(pageFirst + per, cellCount());
        for (unsigned int i = pageFirst; i < pageLast; ++i) {
            // Closes the old gap first, then opens the new one. With 6 cells and the gap going
            // from slot 2 to 4, cells 2 to 5 are sent home, and 4 and 5 are at once redirected to
            // slots 5 and 6.
            if (dropIndex >= 0 && i >= static_cast<unsigned int>(dropIndex)) slideTo(cellAt(i), i, 0.1f);
            if (i >= static_cast<unsigned int>(next)) slideTo(cellAt(i), i + 1, 0.1f);
        }
        dropIndex = next;
        return;
    }
}

// Ends a drag by sliding the current page's cells back to their own slots. With hide set, the
// target cell is made invisible and stays so until a reload or an exchange shows it again.
void HPageView::didCellMoveToIndex(int index, const eng::Point& point, bool hide) {
    (void)point;
    const unsigned int count = cellCount();
    if (count == 0) return;
    // The last cell at most: an index out of range names the last one, never one past the end.
    const unsigned int target = index < 0 || static_cast<unsigned int>(index) >= count ? count - 1
                                                                                        : static_cast<unsigned int>(index);
    if (hide) cellAt(target)->setVisible(false);
    const unsigned int per = perPage();
    const unsigned int first = per * (currentPage_ > 0 ? currentPage_ - 1 : 0);
    const unsigned int last = std::min(first + per, count);
    for (unsigned int i = first; i < last; ++i) slideTo(cellAt(i), i, 0.2f);
}

// ---- Adding and removing ----

void HPageView::addcellFromArrayToPage(eng::Array* cells) {
    if (!cells) return;
    const bool wasEmpty = cellCount() == 0;
    for (eng::Ref* cell : *cells) cells_->addObject(cell);
    updateContentSize();
    // Only a view that was empty needs its first page placed now; otherwise later pages are filled
    // when they come near.
    if (wasEmpty) {
        reloadDataAtPage(1);
        if (!isVerticalView() && clipMargin.width > 0.0f) reloadDataAtPage(2);
    }
}

void HPageView::addCellToPage(eng::Node* cell) {
    if (!cell || cells_->containsObject(cell)) return;
    cells_->addObject(cell);
    const unsigned int count = cellCount();
    const unsigned int per = perPage();
    // The number of pages grows only when the new cell is the first on its page: with 6 to a page,
    // the 7th cell gives 7 % 6 = 1. With one cell to a page the remainder is always 0, hence the
    // separate test.
    if (per == 1 || (count % per == 1 && count > per)) updateContentSize();
    const unsigned int index = count - 1;
    // A cell beyond the current page is not placed yet; loading its page does that.
    if (index / per + 1 <= currentPage_) {
        if (cell->getParent() != getContainer()) {
            if (cell->getParent()) cell->removeFromParentAndCleanup(false);
            placeInContainer(cell);
        }
        cell->setPosition(offsetFromIndex(index));
        placedCells_.insert(index);
        loadedPages_.insert(currentPage_);
        if (dataSource_) dataSource_->reloadDataForCell(this, cell);
    }
}

void HPageView::addCellToPageAtIndex(eng::Node* cell, unsigned int index) {
    if (!cell || cells_->containsObject(cell)) return;
    index = std::min(index, cellCount());
    cells_->insertObject(cell, index);
    std::set<unsigned int> placed;
    // Placed indexes from the insertion point on move up by one: inserting at 2 turns 0 to 5 into
    // 0, 1, 3, 4, 5 and 6. Index 2 itself stays out, so the reload below fills the new cell.
    for (unsigned int i : placedCells_) placed.insert(i < index ? i : i + 1);
    placedCells_.swap(placed);
    const unsigned int per = perPage();
    // The shift may push the last placed cell onto the next page: index 6 with 6 to a page is on
    // page 2, which is then recorded as loaded so it can be unloaded later.
    if (!placedCells_.empty() && *placedCells_.rbegin() % per == 0) loadedPages_.insert(*placedCells_.rbegin() / per + 1);
    const unsigned int count = cellCount();
    if (per == 1 || (count % per == 1 && count > per)) updateContentSize();
    if (index / per + 1 <= currentPage_) {
        reloadDataAtPage(currentPage_);
        if (currentPage_ + 1 <= pageCount_) reloadDataAtPage(currentPage_ + 1);
    }
}

void HPageView::exchangeCellAtIndex(unsigned int a, unsigned int b) {
    const unsigned int count = cellCount();
    if (a == b || a >= count || b >= count) return;
    cells_->exchangeObjectAtIndex(a, b);
    // placedCells_ names slots, not cells, so it stays right after the exchange. Two placed cells
    // only swap positions and keep their content. If one was placed, the cell that now has its
    // index must be filled and the other one emptied.
    const bool placedA = placedCells_.count(a) > 0;
    const bool placedB = placedCells_.count(b) > 0;
    if (placedA && placedB) {
        for (unsigned int i : {a, b}) {
            eng::Node* cell = cellAt(i);
            if (cell->getParent() == getContainer()) {
                cell->setPosition(offsetFromIndex(i));
                cell->setVisible(true);
            }
        }
    } else if (placedA != placedB) {
        const unsigned int placed = placedA ? a : b;
        const unsigned int other = placedA ? b : a;
        eng::Node* shown = cellAt(placed);
        if (shown->getParent() != getContainer()) {
            if (shown->getParent()) shown->removeFromParentAndCleanup(false);
            placeInContainer(shown);
        }
        shown->setVisible(true);
        shown->setPosition(offsetFromIndex(placed));
        if (dataSource_) dataSource_->reloadDataForCell(this, shown);
        eng::Node* hidden = cellAt(other);
        hidden->removeAllChildrenWithCleanup(true);
        if (hidden->getParent() == getContainer()) getContainer()->removeChild(hidden, true);
    }
    reloadDataAtPage(currentPage_);
}

// The index must be below the cell count, which both callers check. The touched cell, container,
// list, placed indexes and page count are brought into line in turn before the remaining cells
// move up.
void HPageView::removeAt(unsigned int index) {
    eng::Node* cell = cellAt(index);
    // The list may hold the last reference, and the cell is still used while it is being taken
    // out.
    eng::ScopedRetain hold(cell);
    forgetTouchedIfRemoved(cell);
    if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
    cells_->removeObjectAtIndex(index);
    std::set<unsigned int> placed;
    for (unsigned int i : placedCells_)
        if (i != index) placed.insert(i < index ? i : i - 1);
    placedCells_.swap(placed);
    const unsigned int per = perPage();
    const unsigned int pages = std::max(1u, (cellCount() + per - 1) / per);
    if (pages < pageCount_) {
        // Uses the old page count to name the page that disappears, so it must come before
        // updateContentSize changes it.
        loadedPages_.erase(pageCount_);
        updateContentSize();
        if (currentPage_ > pageCount_) didMoveToPage(pageCount_, false);
    }
    if (index / per + 1 <= currentPage_) {
        // The cells behind the gap have new indexes but still stand in their old slots; loading
        // the page again moves them and fills the one that came in from the next page.
        reloadDataAtPage(currentPage_);
        if (currentPage_ + 1 <= pageCount_) reloadDataAtPage(currentPage_ + 1);
    }
}

void HPageView::removeCellAtIndex(unsigned int index) {
    if (index >= cellCount()) return;
    removeAt(index);
}

void HPageView::removeCellFromPage(eng::Node* cell) {
    const int index = getIndexAtCell(cell);
    if (index >= 0) removeAt(static_cast<unsigned int>(index));
}

void HPageView::removeCellFromArrayAndPage(eng::Array* cells) {
    if (!cells) return;
    for (eng::Ref* cell : *cells) removeCellFromPage(static_cast<eng::Node*>(cell));
}

void HPageView::removeAllCell() {
    if (touchedCell_) forgetTouchedIfRemoved(touchedCell_);
    cells_->removeAllObjects();
    // Empties the container completely, so children that are not cells go as well.
    getContainer()->removeAllChildrenWithCleanup(true);
    placedCells_.clear();
    loadedPages_.clear();
    setContentOffset(eng::Point(0.0f, 0.0f), false);
    updateContentSize();
}

void HPageView::reloadAllData() {
    if (touchedCell_) forgetTouchedIfRemoved(touchedCell_);
    // Both sets are cleared before the offset changes, because reloadDataAtPage does not fill an
    // index it still finds in placedCells_. The cells stay in cells_ and, unlike in
    // clearDataAtPage, keep their own children, so the data source may be handed a cell that still
    // has its old content.
    placedCells_.clear();
    loadedPages_.clear();
    getContainer()->removeAllChildrenWithCleanup(true);
    if (isVerticalView() && fillOrder_ == kHPageViewFillTopDown)
        setContentOffset(eng::Point(0.0f, minContainerOffset().y), false);
    else
        setContentOffset(eng::Point(0.0f, 0.0f), false);
    updateContentSize();
}
