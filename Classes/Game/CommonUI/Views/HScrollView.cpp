/*
 * Implements a clipped viewport that scrolls by moving one container node; the container's
 * position is itself the scroll offset. A touch drag moves the container and leaves its last step
 * in scrollDistance_, which the scheduled glide then shrinks frame by frame until it is slow or
 * past the insets. The glide hands over to relocateContainer, which brings the container back
 * within its offsets or reports that scrolling stopped. Animated moves pair a tagged action on the
 * container with a scheduled callback on the view that reports each frame, so the two have to be
 * stopped together.
 */
#include "Game/CommonUI/Views/HScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/ScopedRetain.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Touch.h"

namespace {

// Share of the view size by which a glide may overshoot: a view 200 wide lets the container run 40
// past either end.
constexpr float kBoundsFactor = 0.2f;
// Finger travel, in inches, below which a touch is not yet a drag. At 160 dpi and a view scale of
// 1 this is 160 / 32 = 5 points.
constexpr float kMoveInch = 1.0f / 32.0f;
// Shared by the offset animations and the animated zoom.
constexpr float kAnimationSeconds = 0.15f;
// Action tag of the container's animated moves.
constexpr int kMoveActionTag = 0x53C1;

float pointDistance(const eng::Point& a, const eng::Point& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

HScrollView* HScrollView::create() {
    return eng::initAndAutorelease(new HScrollView(), &HScrollView::init);
}

HScrollView* HScrollView::create(const eng::Size& viewSize, eng::Node* container) {
    return eng::initAndAutorelease(new HScrollView(), &HScrollView::initWithViewSize, viewSize, container);
}

HScrollView::HScrollView() = default;

HScrollView::~HScrollView() {
    // Tracked touches are retained, so any still held must be released here.
    untrackAll();
}

bool HScrollView::init() {
    return initWithViewSize(eng::Size(200.0f, 200.0f), nullptr);
}

bool HScrollView::initWithViewSize(const eng::Size& size, eng::Node* container) {
    if (!HBaseLayer::init()) return false;
    container_ = container;
    if (!container_) {
        eng::Layer* layer = eng::Layer::create();
        if (!layer) return false;
        layer->ignoreAnchorPointForPosition(false);
        layer->setAnchorPoint(eng::Point(0.0f, 0.0f));
        container_ = layer;
    }
    setViewSize(size);
    setTouchEnabled(true);
    tracking_ = true;
    delegate_ = nullptr;
    bounceable_ = true;
    clippingToBounds_ = true;
    direction_ = kHScrollViewDirectionBoth;
    container_->setPosition(eng::Point(0.0f, 0.0f));
    touchLength_ = 0.0f;
    // container_ must be set before this call: the overload compares the child with it to attach
    // it to the view instead of inside the container.
    addChild(container_);
    minScale_ = maxScale_ = 1.0f;
    return true;
}

void HScrollView::setContainer(eng::Node* container) {
    if (!container) return;
    removeAllChildrenWithCleanup(true);
    container_ = container;
    container_->ignoreAnchorPointForPosition(false);
    container_->setAnchorPoint(eng::Point(0.0f, 0.0f));
    addChild(container_);
    setViewSize(viewSize_);
}

void HScrollView::setViewSize(const eng::Size& size) {
    viewSize_ = size;
    // Calls the base version by name, because this class's setContentSize resizes the container,
    // not the view.
    eng::Node::setContentSize(size);
}

// Reports the container's size, so code here that needs the size of the viewport reads viewSize_
// instead.
eng::Size HScrollView::getContentSize() const {
    return container_ ? container_->getContentSize() : eng::Size();
}

void HScrollView::setContentSize(const eng::Size& size) {
    if (!container_) return;
    container_->setContentSize(size);
    updateInset();
}

// Caches the limits at which deaccelerateStep ends a glide. With a view 200 wide and content 500
// wide at scale 1, x offsets run from -300 to 0 and the insets from -340 to 40. setContentSize
// calls this; setViewSize does not.
void HScrollView::updateInset() {
    if (!container_) return;
    const eng::Point maxOffset = maxContainerOffset();
    const eng::Point minOffset = minContainerOffset();
    maxInset_ = eng::Point(maxOffset.x + viewSize_.width * kBoundsFactor,
                           maxOffset.y + viewSize_.height * kBoundsFactor);
    minInset_ = eng::Point(minOffset.x - viewSize_.width * kBoundsFactor,
                           minOffset.y - viewSize_.height * kBoundsFactor);
}

// At offset 0 the container's lower left corner lies on the view's.
eng::Point HScrollView::maxContainerOffset() const {
    return eng::Point(0.0f, 0.0f);
}

// The offset that brings the content's far edge to the view's far edge: view 200 and content 500
// give -300 at scale 1 and -800 at scale 2. Content smaller than the view gives a positive value,
// which relocateContainer has to handle.
eng::Point HScrollView::minContainerOffset() const {
    if (!container_) return eng::Point(0.0f, 0.0f);
    const eng::Size content = container_->getContentSize();
    return eng::Point(viewSize_.width - content.width * container_->getScaleX(),
                      viewSize_.height - content.height * container_->getScaleY());
}

eng::Point HScrollView::getContentOffset() const {
    return container_ ? container_->getPosition() : eng::Point();
}

void HScrollView::setContentOffset(const eng::Point& offset, bool animated) {
    if (!container_) return;
    if (animated) {
        setContentOffsetInDuration(offset, kAnimationSeconds);
        return;
    }
    // A running animated move is not stopped here and would set the position again on its next
    // frame; beginTouch therefore calls stopAnimatedMove before a drag places the container.
    container_->setPosition(offset);
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

// Stopping the action also drops the callback at the end of its sequence, which would have ended
// the per-frame reports, so they are unscheduled here.
void HScrollView::stopAnimatedMove() {
    if (container_) container_->stopActionByTag(kMoveActionTag);
    unschedule(schedule_selector(HScrollView::performedAnimatedScroll));
}

void HScrollView::setContentOffsetInDuration(const eng::Point& offset, float seconds) {
    if (!container_) return;
    // Stops every action on the container, including ones started elsewhere, not just the tagged
    // move.
    container_->stopAllActions();
    eng::Action* move = eng::Sequence::createWithTwoActions(
        eng::MoveTo::create(seconds, offset),
        eng::CallFuncN::create(this, callfuncN_selector(HScrollView::stoppedAnimatedScroll)));
    move->setTag(kMoveActionTag);
    container_->runAction(move);
    schedule(schedule_selector(HScrollView::performedAnimatedScroll));
}

// Stops just the tagged move, so other actions on the container keep running, unlike
// setContentOffsetInDuration.
void HScrollView::setScolltoOffset(const eng::Point& offset) {
    if (!container_) return;
    container_->stopActionByTag(kMoveActionTag);
    eng::Action* move = eng::Sequence::createWithTwoActions(
        eng::MoveTo::create(kAnimationSeconds, offset),
        eng::CallFuncN::create(this, callfuncN_selector(HScrollView::quietScrollEnded)));
    move->setTag(kMoveActionTag);
    container_->runAction(move);
    schedule(schedule_selector(HScrollView::performedAnimatedScroll));
}

void HScrollView::performedAnimatedScroll(float dt) {
    (void)dt;
    // A drag reports its own moves through setContentOffset, so the frame reports end once one is
    // under way.
    if (dragging_) {
        unschedule(schedule_selector(HScrollView::performedAnimatedScroll));
        return;
    }
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void HScrollView::stoppedAnimatedScroll(eng::Node* node) {
    (void)node;
    // Unscheduled before the delegate is called, so that an animated scroll the delegate starts
    // keeps its own frame reports.
    unschedule(schedule_selector(HScrollView::performedAnimatedScroll));
    if (!delegate_) return;
    eng::ScopedRetain hold(this);  // a delegate may remove the view
    scrollStopped = true;
    delegate_->scrollViewDidScroll(this);
    // Tested again because the report just made may have cleared the delegate.
    if (delegate_) delegate_->ScorllViewDidScrollStoped(this);
}

void HScrollView::quietScrollEnded(eng::Node* node) {
    (void)node;
    unschedule(schedule_selector(HScrollView::performedAnimatedScroll));
}

// The two axes clamp in a different order, which matters when the content is smaller than the
// view. With a view of 200 and content of 150 the minimum is 50 and the maximum 0: x ends at 0,
// against the left edge, while y ends at 50, against the top. An axis outside the scroll direction
// is left as it is.
void HScrollView::relocateContainer(bool animated) {
    if (!container_) return;
    const eng::Point minOffset = minContainerOffset();
    const eng::Point maxOffset = maxContainerOffset();
    const eng::Point old = container_->getPosition();
    eng::Point p = old;
    if (direction_ == kHScrollViewDirectionHorizontal || direction_ == kHScrollViewDirectionBoth)
        p.x = std::min(std::max(p.x, minOffset.x), maxOffset.x);
    if (direction_ == kHScrollViewDirectionVertical || direction_ == kHScrollViewDirectionBoth)
        p.y = std::max(std::min(p.y, maxOffset.y), minOffset.y);
    // Exact comparison is enough, since clamping returns a coordinate already in range unchanged.
    // No animation will run in this case, so the stop is reported directly.
    if (p.x == old.x && p.y == old.y) {
        if (delegate_) delegate_->ScorllViewDidScrollStoped(this);
        return;
    }
    setContentOffset(p, animated);
}

void HScrollView::deaccelerateScrolling(float dt) {
    (void)dt;
    if (dragging_) {
        unschedule(schedule_selector(HScrollView::deaccelerateScrolling));
        return;
    }
    deaccelerateStep();
}

void HScrollView::autoFixPosition() {
    deaccelerateStep();
}

void HScrollView::deaccelerateStep() {
    if (!container_) return;
    eng::Point p = container_->getPosition() + scrollDistance_;
    const eng::Point lo = minInset_;
    const eng::Point hi = maxInset_;
    scrollDistance_ = scrollDistance_ * deaccelerate_;
    setContentOffset(p, false);
    // Read again because the delegate, called by setContentOffset, may have moved the container.
    p = container_->getPosition();
    const bool slow = std::fabs(scrollDistance_.x) <= 1.0f && std::fabs(scrollDistance_.y) <= 1.0f;
    const bool outside = p.x <= lo.x || p.x >= hi.x || p.y <= lo.y || p.y >= hi.y;
    if (slow || outside) {
        unschedule(schedule_selector(HScrollView::deaccelerateScrolling));
        // Pulls the container back if it overshot; if it rests within its offsets, this reports
        // the stop.
        relocateContainer(true);
    }
}

float HScrollView::getZoomScale() const {
    return container_ ? container_->getScale() : 1.0f;
}

void HScrollView::setZoomScale(float scale) {
    if (!container_ || container_->getScale() == scale) return;
    eng::Point center;
    // A touchLength_ of 0 means no pinch is in progress, and the middle of the view is the point
    // to keep still.
    if (touchLength_ == 0.0f)
        center = convertToWorldSpace(eng::Point(viewSize_.width * 0.5f, viewSize_.height * 0.5f));
    else
        center = touchPoint_;
    // Must be taken before the scale changes: it records which point of the container lies under
    // the centre.
    const eng::Point oldCenter = container_->convertToNodeSpace(center);
    // The lower limit is applied last. With both limits at 1, a request for 2 ends at 1.
    container_->setScale(std::max(minScale_, std::min(maxScale_, scale)));
    const eng::Point newCenter = container_->convertToWorldSpace(oldCenter);
    if (delegate_) delegate_->scrollViewDidZoom(this);
    // Scaling moved that container point away from the centre, and this shifts it back. For an
    // unscaled view at the world origin with its container at 0 and the centre at 100, going from
    // 1 to 2 puts the point at 200, so the container moves by -100.
    setContentOffset(container_->getPosition() + (center - newCenter), false);
}

void HScrollView::setZoomScale(float scale, bool animated) {
    if (!animated) {
        // A zoom still running would overwrite the scale on its next step.
        unschedule(schedule_selector(HScrollView::zoomStep));
        setZoomScale(scale);
        return;
    }
    zoomFrom_ = getZoomScale();
    zoomTo_ = scale;
    zoomElapsed_ = 0.0f;
    schedule(schedule_selector(HScrollView::zoomStep));
}

void HScrollView::zoomStep(float dt) {
    zoomElapsed_ += dt;
    // Capped at 1 so that a late frame does not overshoot: 0.2 s elapsed of 0.15 s still ends at
    // zoomTo_.
    const float t = std::min(1.0f, zoomElapsed_ / kAnimationSeconds);
    setZoomScale(zoomFrom_ + (zoomTo_ - zoomFrom_) * t);
    if (t >= 1.0f) unschedule(schedule_selector(HScrollView::zoomStep));
}

// The origin goes through the full transform, but the size is multiplied by the scales alone, so
// the box stays axis-aligned. A 200 x 100 view with a clipMargin of 20 x 10 covers x from -10 to
// 210 and y from -10 to 100 in its own space.
eng::Rect HScrollView::getViewRect() const {
    float sx = 1.0f;
    float sy = 1.0f;
    for (const eng::Node* node = this; node; node = node->getParent()) {
        sx *= node->getScaleX();
        sy *= node->getScaleY();
    }
    const eng::Point origin = convertToWorldSpace(eng::Point(-clipMargin.width * 0.5f, -clipMargin.height));
    return eng::Rect(origin.x, origin.y, (viewSize_.width + clipMargin.width) * sx,
                     (viewSize_.height + clipMargin.height) * sy);
}

// Writes to place only on success. The walk goes outward from the view, so t maps the view's space
// to that of the ancestor reached so far.
bool HScrollView::placeInTree(TreePlace* place) const {
    if (!isVisible()) return false;
    // As worldTransformOf and getViewRect's scale loop, in one walk.
    eng::AffineTransform t = nodeToParentTransform();
    float sx = getScaleX();
    float sy = getScaleY();
    for (const eng::Node* parent = getParent(); parent; parent = parent->getParent()) {
        if (!parent->isVisible()) return false;
        sx *= parent->getScaleX();
        sy *= parent->getScaleY();
        intoParent(t, parent->nodeToParentTransform());
    }
    place->toWorld = t;
    place->scaleX = sx;
    place->scaleY = sy;
    return true;
}

eng::Rect HScrollView::viewRectAt(const TreePlace& place) const {
    const eng::Point origin = place.toWorld.apply(eng::Point(-clipMargin.width * 0.5f, -clipMargin.height));
    return eng::Rect(origin.x, origin.y, (viewSize_.width + clipMargin.width) * place.scaleX,
                     (viewSize_.height + clipMargin.height) * place.scaleY);
}

bool HScrollView::getTouchClipRect(eng::Rect* worldRect) const {
    if (!clippingToBounds_) return false;
    if (worldRect) *worldRect = getViewRect();
    return true;
}

// The node should be a direct child of the container, because its bounding box is compared in the
// container's space. At offset -100 and scale 2, a view 200 wide shows the container from x = 50
// over a width of 100.
bool HScrollView::isNodeVisible(eng::Node* node) const {
    if (!node || !container_) return false;
    const eng::Point offset = getContentOffset();
    const float scale = getZoomScale();
    const eng::Rect viewRect(-offset.x / scale, -offset.y / scale, viewSize_.width / scale,
                             viewSize_.height / scale);
    return viewRect.intersectsRect(node->boundingBox());
}

void HScrollView::setTouchEnabled(bool enabled) {
    HBaseLayer::setTouchEnabled(enabled);
    if (!enabled) {
        // A touchMoved_ left set would make beginTouch refuse the next touch. A glide or animated
        // move already running goes on.
        dragging_ = false;
        touchMoved_ = false;
        untrackAll();
    }
}

// Reaches the container and its direct children; the view's own scheduled steps, such as the
// glide, are not paused here.
void HScrollView::pause(eng::Ref* sender) {
    (void)sender;
    if (!container_) return;
    container_->pauseSchedulerAndActions();
    for (eng::Ref* child : *container_->getChildren()) static_cast<eng::Node*>(child)->pauseSchedulerAndActions();
}

void HScrollView::resume(eng::Ref* sender) {
    (void)sender;
    if (!container_) return;
    for (eng::Ref* child : *container_->getChildren())
        static_cast<eng::Node*>(child)->resumeSchedulerAndActions();
    container_->resumeSchedulerAndActions();
}

void HScrollView::addChild(eng::Node* child) {
    if (!child) return;
    addChild(child, child->getZOrder(), child->getTag(), false);
}

void HScrollView::addChild(eng::Node* child, int zOrder) {
    if (!child) return;
    addChild(child, zOrder, child->getTag(), false);
}

// Attaches the child to the view itself, with its z-order and anchor untouched, unlike the one-
// and two-argument forms.
void HScrollView::addChild(eng::Node* child, int zOrder, int tag) {
    HBaseLayer::addChild(child, zOrder, tag);
}

void HScrollView::addChild(eng::Node* child, int zOrder, int tag, bool onView) {
    if (!child) return;
    // With the anchor at the lower left corner, a position of 0 lines up with the container's
    // origin. Children placed on the view keep their own anchor.
    if (!onView) {
        child->ignoreAnchorPointForPosition(false);
        child->setAnchorPoint(eng::Point(0.0f, 0.0f));
    }
    // The added 1 lifts a z-order of -1 to 0, so visit draws that child after draw(). With no
    // container and onView unset, the child is attached nowhere.
    if (child == container_ || onView)
        HBaseLayer::addChild(child, zOrder + 1, tag);
    else if (container_)
        container_->addChild(child, zOrder, tag);
}

void HScrollView::visit() {
    if (!isVisible()) return;
    eng::Director* director = eng::Director::getInstance();
    director->pushMatrix();
    transform();
    eng::GLView* glView = eng::GLView::getInstance();
    const bool clip = clippingToBounds_ && glView;
    if (clip) glView->setScissorInPoints(getViewRect());
    eng::Array* children = getChildren();
    std::size_t i = 0;
    // Relies on the children being in z-order: the loop stops at the first one that is not
    // negative, and the second loop carries on from there after draw().
    for (; i < children->count(); ++i) {
        auto* child = static_cast<eng::Node*>(children->objectAtIndex(i));
        if (child->getZOrder() >= 0) break;
        if (child == container_)
            visitContainer(child);
        else
            child->visit();
    }
    draw();
    for (; i < children->count(); ++i) {
        auto* child = static_cast<eng::Node*>(children->objectAtIndex(i));
        if (child == container_)
            visitContainer(child);
        else
            child->visit();
    }
    if (clip) glView->disableScissor();
    director->popMatrix();
}

// ---- Touch ----

bool HScrollView::isShownInTree() const {
    for (const eng::Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

void HScrollView::track(eng::Touch* touch) {
    touch->retain();
    tracked_[trackedCount_++] = touch;
}

void HScrollView::untrack(unsigned int index) {
    // Kept aside because the shift below overwrites its slot before the release.
    eng::Touch* touch = tracked_[index];
    for (unsigned int i = index + 1; i < trackedCount_; ++i) tracked_[i - 1] = tracked_[i];
    tracked_[--trackedCount_] = nullptr;
    touch->release();
}

// Removes from the end, so nothing has to be shifted.
void HScrollView::untrackAll() {
    while (trackedCount_ > 0) untrack(trackedCount_ - 1);
}

eng::Point HScrollView::touchMidPoint() const {
    const eng::Point pa = convertTouchToNodeSpace(tracked_[0]);
    const eng::Point pb = convertTouchToNodeSpace(tracked_[1]);
    return eng::Point((pa.x + pb.x) * 0.5f, (pa.y + pb.y) * 0.5f);
}

// Measured in the container's space, so the result shrinks as the container grows: fingers 100
// apart in the view are 50 apart at scale 2. Needs two tracked touches.
float HScrollView::touchDistanceInContainer() const {
    return pointDistance(container_->convertTouchToNodeSpace(tracked_[0]),
                         container_->convertTouchToNodeSpace(tracked_[1]));
}

bool HScrollView::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)event;
    return beginTouch(touch, nullptr, nullptr);
}

// The first touch starts a drag and the second turns it into a pinch; a third is tracked but
// changes no gesture state.
bool HScrollView::beginTouch(eng::Touch* touch, eng::Point* inContainer, bool* converted) {
    if (converted) *converted = false;
    if (!container_ || !tracking_) return false;
    // Once a drag has passed the threshold, further fingers are refused, so a pinch has to start
    // before that.
    if (trackedCount_ > 2 || touchMoved_) return false;
    // Nothing moves the view during the test and the conversion: one walk for both.
    TreePlace place;
    if (!placeInTree(&place)) return false;
    const eng::Point location = touch->getLocation();
    if (!viewRectAt(place).containsPoint(location)) return false;
    if (!isInsideAncestorClipping(location)) return false;
    if (!isTracked(touch)) track(touch);
    if (trackedCount_ == 1) {
        touchPoint_ = worldToNode(place.toWorld, location);
        touchMoved_ = false;
        dragging_ = true;
        // Clears the speed left from a glide that this touch interrupts.
        scrollDistance_ = eng::Point(0.0f, 0.0f);
        touchLength_ = 0.0f;
        // A new drag takes the container from a running move or glide.
        stopAnimatedMove();
        unschedule(schedule_selector(HScrollView::deaccelerateScrolling));
        if (inContainer && converted) {
            *inContainer = worldToNode(container_->nodeToParentTransform(), touchPoint_);
            *converted = true;
        }
    } else if (trackedCount_ == 2) {
        touchPoint_ = touchMidPoint();
        touchLength_ = touchDistanceInContainer();
        // Switches onTouchMoved from its drag branch to its pinch branch.
        dragging_ = false;
    }
    return true;
}

void HScrollView::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (!container_ || !isTracked(touch)) return;
    if (trackedCount_ == 1 && dragging_) {
        // Nothing moves the view before the point goes back to world space: one walk for both ways.
        TreePlace place;
        if (!placeInTree(&place)) return;
        const eng::AffineTransform& toWorld = place.toWorld;
        const eng::Point newPoint = worldToNode(toWorld, touch->getLocation());
        // touchPoint_ is in the view's space, so moving the container does not disturb the
        // difference.
        eng::Point move = newPoint - touchPoint_;
        float distance;
        if (direction_ == kHScrollViewDirectionHorizontal)
            distance = move.x;
        else if (direction_ == kHScrollViewDirectionVertical)
            distance = move.y;
        else
            distance = std::hypot(move.x, move.y);
        // Tested until the drag is recognised. touchPoint_ stays at the start meanwhile, so the
        // first accepted move covers the whole travel. At 320 dpi and a view scale of 2 the
        // threshold is again 5 points. A single-axis view counts travel along its axis alone.
        if (!touchMoved_) {
            float scale = 1.0f;
            int dpi = 160;
            if (eng::GLView* glView = eng::GLView::getInstance()) {
                scale = (glView->getScaleX() + glView->getScaleY()) * 0.5f;
                dpi = glView->getDPI();
            }
            if (std::fabs(distance * scale / static_cast<float>(dpi)) < kMoveInch) return;
        }
        touchMoved_ = true;
        touchPoint_ = newPoint;
        // Returns after the flags are updated, so isTouchMoved still reports the drag.
        if (!touchScrollEnabled) return;
        // With the finger outside the view the container stays put, but touchPoint_ has followed
        // it, so coming back causes no jump.
        if (viewRectAt(place).containsPoint(toWorld.apply(newPoint))) {
            if (direction_ == kHScrollViewDirectionHorizontal)
                move = eng::Point(move.x, 0.0f);
            else if (direction_ == kHScrollViewDirectionVertical)
                move = eng::Point(0.0f, move.y);
            // The last step of the drag becomes the first step of the glide.
            scrollDistance_ = move;
            setContentOffset(container_->getPosition() + move, false);
        }
    } else if (trackedCount_ == 2 && !dragging_) {
        if (!isShownInTree()) return;
        // Fingers that began at one point give no scale to compare with.
        if (touchLength_ <= 0.0f) return;
        const float length = touchDistanceInContainer();
        // The ratio does not build up between events. If touchLength_ is 100 at scale 1 and the
        // fingers spread to 150, the scale becomes 1.5 where the limits allow it; the same fingers
        // then measure 100 again, a ratio of 1.
        setZoomScale(getZoomScale() * length / touchLength_);
    }
}

void HScrollView::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (!tracking_) return;
    // Hidden: the touch is dropped without a glide, so the next touch is not refused.
    const unsigned int index = isShownInTree() ? indexOfTouch(touch) : kNotTracked;
    if (index != kNotTracked) {
        // Has to come before the touch is untracked and the flags are cleared, as it depends on
        // both.
        if (trackedCount_ == 1 && touchMoved_ && touchScrollEnabled)
            schedule(schedule_selector(HScrollView::deaccelerateScrolling));
        untrack(index);
    }
    // Must be false by the first glide step, or deaccelerateScrolling would unschedule itself.
    dragging_ = false;
    touchMoved_ = false;
    // One finger lifting ends the whole gesture; those still down have to begin again to be
    // tracked.
    untrackAll();
    touchLength_ = 0.0f;
}

void HScrollView::resetTouchTracking() {
    untrackAll();
    dragging_ = false;
    touchMoved_ = false;
    touchLength_ = 0.0f;
}

void HScrollView::onTouchCancelled(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (!tracking_) return;
    const unsigned int index = indexOfTouch(touch);
    if (index != kNotTracked) untrack(index);
    // Unlike onTouchEnded, other touches stay tracked, and the gesture state is cleared when the
    // last one goes. No glide starts.
    if (trackedCount_ == 0) {
        dragging_ = false;
        touchMoved_ = false;
        touchLength_ = 0.0f;
    }
}
