/*
 * Scrolls a row of item views sideways, snaps to one of them and keeps only the views in sight
 * attached. Drags and animated moves change nothing but the container's x; update notices the
 * change each frame and layout then fetches views from the adaptor, places them and reports a new
 * current index. Item i sits at i times the item width, so the container stands at minus that
 * value when i is current. In loop mode the index runs on past both ends, and loopIndex folds it
 * back wherever a real item is needed.
 */
#include "Game/CommonUI/Views/HPageListView.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "Game/CommonUI/Views/HPageView.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/ScopedRetain.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Touch.h"

namespace {

constexpr float kTapDistance = 30.0f;
constexpr float kStepSeconds = 0.1f;
constexpr float kEaseAbove = 0.3f;
constexpr float kEaseRate = 2.5f;

}  // namespace

// ---- Index arithmetic ----

int loopIndex(int index, int count) {
    if (count <= 0) return 0;
    // For a count of 5, -1 becomes 5 - 1 = 4. A negative multiple such as -5 becomes 5 here, and
    // the remainder below turns it into 0.
    if (index < 0) index = count - ((-index) % count);
    return index % count;
}

// The place of an item inside the container: index 3 with width 100 gives x 300.
eng::Point getIndexOfOffsetV(const eng::Size& itemSize, int index) {
    return eng::Point(itemSize.width * static_cast<float>(index), 0.0f);
}

// The container position that brings the item to the list's origin: index 3 with width 100 gives x
// -300.
eng::Point getOffsetOfIndexV(const eng::Size& itemSize, int index) {
    return getIndexOfOffsetV(itemSize, index) * -1.0f;
}

int getCurrentIndex(const eng::Point& point, const eng::Size& itemSize) {
    if (itemSize.width <= 0.0f) return 0;
    // Rounds to the nearest item, working on the magnitude so that both directions round alike.
    // With width 100, a container at -240 gives 2, at -250 gives 3, and at 120 gives -1.
    const float magnitude = std::floor(std::fabs(std::floor(point.x)) / itemSize.width + 0.5f);
    const int n = static_cast<int>(magnitude);
    return -point.x < 0.0f ? -n : n;
}

int getLeftIndex(const eng::Point& point, const eng::Size& itemSize, const eng::Size& viewSize) {
    // The visible stretch reaches half the view to either side of the origin. With the container
    // at -300, width 100 and a view of 400, the left index is 1 and getRightIndex gives 5.
    return getCurrentIndex(eng::Point(point.x + viewSize.width / 2.0f, 0.0f), itemSize);
}

int getRightIndex(const eng::Point& point, const eng::Size& itemSize, const eng::Size& viewSize) {
    return getCurrentIndex(eng::Point(point.x - viewSize.width / 2.0f, 0.0f), itemSize);
}

int getSelectIndexV(const eng::Point& touchPoint, const eng::Point& containerPosition, const eng::Size& itemSize) {
    // The added half width makes the rounding act as a floor. With the container at -300 and width
    // 100, a touch at 90 gives -340 and thus item 3, as do touches from 0 up to just below 100.
    return getCurrentIndex(eng::Point(containerPosition.x - touchPoint.x + itemSize.width / 2.0f, 0.0f), itemSize);
}

// ---- Adaptors and the indicator ----

HArrayAdaptor::~HArrayAdaptor() {
    eng::safeRelease(items_);
}

void HArrayAdaptor::setItemArray(eng::Array* items) {
    eng::safeAssign(items_, items);
}

eng::Ref* HArrayAdaptor::getItem(int index) {
    if (!items_ || items_->count() == 0) return nullptr;
    // The index may lie outside the array in loop mode, so it is folded before the lookup.
    return items_->objectAtIndex(static_cast<std::size_t>(loopIndex(index, static_cast<int>(items_->count()))));
}

int HArrayAdaptor::getItemCount() {
    return items_ ? static_cast<int>(items_->count()) : 0;
}

int HArrayAdaptor::getIndexOf(eng::Ref* item) {
    if (!items_) return -1;
    const std::size_t index = items_->indexOfObject(item);
    return index == eng::Array::npos ? -1 : static_cast<int>(index);
}

// The list is no page view: the data source gets a null view from a list.
eng::Node* HDataSourceAdaptor::getView(int index) {
    auto* node = dynamic_cast<eng::Node*>(getItem(index));
    if (!node) return nullptr;
    // An empty child marks a node as filled. getView runs for each visible item on every layout,
    // and the marker limits the data source to filling the node once.
    if (!node->getChildByTag(kFilledTag)) {
        node->addChild(eng::Node::create(), 1, kFilledTag);
        if (dataSource_) dataSource_->reloadDataForCell(nullptr, node);
    }
    return node;
}

void HDataSourceAdaptor::onSelectItem(eng::Node* view, int index) {
    (void)index;
    (void)list_;
    if (dataSource_) dataSource_->PageCellTouched(nullptr, view, nullptr);
}

HIconSubscript* HIconSubscript::create(int count, const char* picture) {
    auto* dots = new HIconSubscript();
    dots->init();
    dots->count_ = std::max(0, count);
    for (int i = 0; i < dots->count_; ++i) {
        eng::Sprite* dot = eng::Sprite::create(picture ? picture : "");
        if (!dot) continue;
        const float w = dot->getContentSize().width;
        // Dots stand one and a half widths apart around dot count / 2. Five dots of width 10 sit
        // at -30, -15, 0, 15 and 30; four sit at -30 to 15.
        dot->setPosition(eng::Point(std::floor(static_cast<float>(i - dots->count_ / 2) * w * 1.5f), 0.0f));
        dots->addChild(dot, 0, i);
    }
    return eng::autoreleased(dots);
}

void HIconSubscript::onChangeCurrent(eng::Node* view, int current, int previous) {
    (void)view;
    (void)previous;
    // The list passes its unfolded index, so -1 with five dots lights the one tagged 4.
    const int on = loopIndex(current, count_);
    for (eng::Ref* child : *getChildren()) {
        auto* dot = static_cast<eng::Node*>(child);
        dot->setColor(dot->getTag() == on ? eng::Color3B(255, 255, 255) : eng::Color3B(100, 100, 100));
    }
}

// ---- The list ----

HPageListView* HPageListView::create(const eng::Size& itemSize, const eng::Size& viewSize) {
    return eng::initAndAutorelease(new HPageListView(), &HPageListView::initWithSize, itemSize, viewSize);
}

HPageListView::~HPageListView() {
    unscheduleUpdate();
    eng::safeRelease(container_);
    eng::safeRelease(subscript_);
    // The list owns its adaptor: one handed to setAdaptor is deleted here or when another replaces
    // it, so the caller must not delete it.
    delete adaptor_;
}

bool HPageListView::initWithSize(const eng::Size& itemSize, const eng::Size& viewSize) {
    if (!HBaseLayer::init()) return false;
    itemSize_ = itemSize;
    setContentSize(viewSize);
    container_ = eng::Node::create();
    container_->retain();
    container_->setAnchorPoint(eng::Point(0.0f, 0.5f));
    addChild(container_);
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

int HPageListView::itemCount() const {
    return adaptor_ ? std::max(0, adaptor_->getItemCount()) : 0;
}

void HPageListView::setAdaptor(HAdaptor* adaptor) {
    if (adaptor != adaptor_) {
        container_->removeAllChildrenWithCleanup(true);
        delete adaptor_;
        adaptor_ = adaptor;
    }
    // Passing the same adaptor again works as a refresh after its items changed: the dots are
    // rebuilt for the new count and the next update lays out the items.
    needsUpdate_ = true;
    if (!adaptor_) return;
    setSubscript(HIconSubscript::create(itemCount(), "MenuIcon_fanyedian_2.png"));
    if (current_ < 0) moveToItem(0, false);
}

void HPageListView::setSubscript(HPageSubscript* subscript) {
    if (subscript != subscript_) {
        if (subscript) {
            // The list's own reference, besides the one held as parent; it is released when the
            // subscript is replaced or the list destroyed.
            subscript->retain();
            subscript->setAnchorPoint(eng::Point(0.5f, 0.0f));
            subscript->setPosition(eng::Point(0.0f, -getContentSize().height / 2.0f));
            addChild(subscript);
        }
        if (subscript_) {
            subscript_->removeFromParentAndCleanup(true);
            subscript_->release();
        }
        subscript_ = subscript;
    }
    // Forced although the index is the same, so that the new subscript marks the current item at
    // once. The adaptor is told as well.
    setCurrentIndex(current_, true);
}

void HPageListView::moveToItem(int index, bool animated, float duration) {
    const int count = itemCount();
    // Without loop mode index 7 of five items becomes 4. In loop mode it stays as given, so going
    // on from the last item scrolls forward to the first instead of running back through the row.
    if (!loop_ && count > 0) index = std::max(0, std::min(index, count - 1));
    moveToX(-(itemSize_.width * static_cast<float>(index)), animated, duration);
}

void HPageListView::moveToX(float x, bool animated, float duration) {
    if (!animated) {
        container_->setPosition(eng::Point(x, 0.0f));
        return;
    }
    if (duration <= 0.0f && itemSize_.width > 0.0f)
        duration = (std::fabs(std::floor(x - container_->getPositionX())) / itemSize_.width + 1.0f) * kStepSeconds;
    container_->stopAllActions();
    eng::ActionInterval* move = eng::MoveTo::create(duration, eng::Point(x, 0.0f));
    if (duration > kEaseAbove) move = eng::EaseOut::create(move, kEaseRate);
    container_->runAction(move);
}

void HPageListView::setCurrentIndex(int index, bool force) {
    if (!force && index == current_) return;
    const int previous = current_;
    // Stored before the callbacks run, so they see the new index when they ask the list. The hold
    // below keeps the list alive if one of them lets go of it.
    current_ = index;
    eng::Node* view = adaptor_ && itemCount() > 0 ? adaptor_->getView(index) : nullptr;
    eng::ScopedRetain hold(this);
    if (adaptor_) adaptor_->onChangeCurrent(view, index, previous);
    if (subscript_) subscript_->onChangeCurrent(view, index, previous);
}

eng::Node* HPageListView::getItemView(int index) {
    return adaptor_ && itemCount() > 0 ? adaptor_->getView(index) : nullptr;
}

int HPageListView::getIndexOfView(eng::Node* view) {
    return adaptor_ ? adaptor_->getIndexOfView(view) : 0;
}

void HPageListView::setLoopMode(bool loop) {
    if (loop == loop_) return;
    loop_ = loop;
    needsUpdate_ = true;
    // The index may have run past the ends: 7 of five items becomes 2, whose place is within the
    // row.
    if (!loop) moveToItem(loopIndex(current_, itemCount()), false);
}

void HPageListView::update(float dt) {
    if (touching_) touchSeconds_ += dt;
    // Comparing positions covers dragging, running actions and direct jumps alike, so none of them
    // has to request a layout.
    if (needsUpdate_ || container_->getPositionX() != lastPosition_.x) layout();
}

void HPageListView::layout() {
    const int count = itemCount();
    if (count > 0) {
        const eng::Point position = container_->getPosition();
        const eng::Size view = getContentSize();
        int current = ::getCurrentIndex(position, itemSize_);
        int left = getLeftIndex(position, itemSize_, view);
        int right = getRightIndex(position, itemSize_, view);
        if (!loop_) {
            current = std::max(0, std::min(current, count - 1));
            left = std::max(0, std::min(left, count - 1));
            right = std::max(0, std::min(right, count - 1));
        }
        // Each item once, also when fewer items than the view spans wrap around.
        std::set<int> shown;
        // shown holds folded indexes and order the unfolded ones that give the positions. With
        // three items and a range of -1 to 3, order becomes -1, 0, 1, as 2 and 3 fold to items
        // already taken.
        std::vector<int> order;
        for (int i = left; i <= right; ++i)
            if (shown.insert(loopIndex(i, count)).second) order.push_back(i);
        // Gathered first and removed afterwards, because removing a child changes the array this
        // loop walks.
        std::vector<eng::Node*> gone;
        for (eng::Ref* child : *container_->getChildren()) {
            auto* node = static_cast<eng::Node*>(child);
            if (!shown.count(adaptor_->getIndexOfView(node))) gone.push_back(node);
        }
        for (eng::Node* node : gone) container_->removeChild(node, true);
        for (int i : order) {
            eng::Node* item = adaptor_->getView(i);
            if (!item) continue;
            // A view that is already in the container is only moved, which in loop mode may carry
            // it from one end of the row to the other.
            if (item->getParent() != container_) {
                if (item->getParent()) item->removeFromParentAndCleanup(false);
                container_->addChild(item);
            }
            item->setPosition(getIndexOfOffsetV(itemSize_, i));
        }
        // The current index stands still while a finger is down, so onTouchEnded counts a swipe
        // from the item where the drag began.
        if (!touching_) setCurrentIndex(current, false);
    }
    needsUpdate_ = false;
    lastPosition_ = container_->getPosition();
}

bool HPageListView::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)event;
    // While one touch is tracked, a touch with another id is refused, so a second finger cannot
    // pull the row as well.
    if (trackedTouch_ == -1) trackedTouch_ = touch->getID();
    if (trackedTouch_ != touch->getID() || !enabled_) return false;
    touching_ = true;
    touchSeconds_ = 0.0;
    touchStart_ = touch->getLocation();
    return true;
}

void HPageListView::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (trackedTouch_ != touch->getID() || !enabled_) return;
    // The row follows the finger one to one; the next update sees the new position and brings in
    // the views.
    container_->setPositionX(container_->getPositionX() + touch->getDelta().x);
}

void HPageListView::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (trackedTouch_ != touch->getID()) return;
    // The adaptor's selection callback may release the list, and members are still written after
    // it.
    eng::ScopedRetain hold(this);
    const eng::Point d = touch->getLocation() - touchStart_;
    const int count = itemCount();
    if (std::hypot(d.x, d.y) < kTapDistance) {
        const int index = getSelectIndexV(convertTouchToNodeSpace(touch), container_->getPosition(), itemSize_);
        const float listY = convertToWorldSpace(eng::Point(0.0f, 0.0f)).y;
        // The row is centred on the list's origin line, so with items 200 high a tap counts up to
        // 100 above or below it.
        if (count > 0 && std::fabs(touch->getLocation().y - listY) <= itemSize_.height / 2.0f) {
            // A tap on the current item selects it; a tap on another one only scrolls to it.
            if (index == current_) {
                if (adaptor_) adaptor_->onSelectItem(adaptor_->getView(index), index);
            } else if (enabled_) {
                moveToItem(index, true);
            }
        }
    } else if (enabled_ && count > 0) {
        // A drag of less than a sixth of an item, 50 for a width of 300, slides back to the
        // current item.
        if (std::fabs(d.x) >= itemSize_.width / 6.0f) {
            // Frame time of at least a millisecond; never more items than the list has.
            const double ms = std::max(1.0, touchSeconds_ * 1000.0);
            // The square root of the speed, rounded, is the number of items to pass: 200 in 50 ms
            // gives 2. A slow drag of 100 in 500 ms gives 0 and so returns to the current item.
            int n = static_cast<int>(std::floor(std::sqrt(std::fabs(std::floor(d.x)) / ms) + 0.5));
            n = std::min(n, count);
            // Dragging left pulls in the items with higher indexes.
            moveToItem(d.x <= 0.0f ? current_ + n : current_ - n, true);
        } else {
            moveToItem(current_, true);
        }
    }
    // From here on layout may change the current index again, following the row as it moves to its
    // target.
    touching_ = false;
    trackedTouch_ = -1;
}

void HPageListView::onTouchCancelled(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (trackedTouch_ != touch->getID()) return;
    // A cancelled touch neither selects nor scrolls; it only frees the list for the next touch.
    touching_ = false;
    trackedTouch_ = -1;
}
