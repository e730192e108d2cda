#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Touch.h"

namespace eng {
class Node;
}  // namespace eng

class HScrollView;

enum HScrollViewDirection {
    kHScrollViewDirectionHorizontal = 0,
    kHScrollViewDirectionVertical = 1,
    kHScrollViewDirectionBoth = 2,
};

// Movement reports of a scroll view; every operation is empty by default.
class HScrollViewDelegate {
public:
    virtual ~HScrollViewDelegate() = default;
    // The container moved (also every frame of an animated move or of the inertia).
    virtual void scrollViewDidScroll(HScrollView* view) { (void)view; }
    virtual void scrollViewDidZoom(HScrollView* view) { (void)view; }
    // An animated scroll ended, or a relocation found the container inside its bounds.
    virtual void ScorllViewDidScrollStoped(HScrollView* view) { (void)view; }
};

// A clipped, draggable viewport: a layer of fixed view size holding one moving container whose position is
// the scroll offset. One finger drags with inertia and bounce, two fingers pinch; drawing and touches are
// limited to the view's world-space box widened by clipMargin.
//
// Touches arrive through the base layer's hooks, so a scroll view needs a layer behind it that claims the
// touch (a modal screen) to see the moves and the end. Touches are ignored while the view or any ancestor
// is hidden. Main thread only.
class HScrollView : public HBaseLayer {
public:
    // A 200 x 200 view with a container of its own.
    static HScrollView* create();
    // A null container: one of its own.
    static HScrollView* create(const eng::Size& viewSize, eng::Node* container);
    HScrollView();
    ~HScrollView() override;

    bool init() override;
    virtual bool initWithViewSize(const eng::Size& size, eng::Node* container);

    eng::Node* getContainer() const { return container_; }
    // Null is ignored. Replaces every child of the view.
    void setContainer(eng::Node* container);
    // Also the view's own content size.
    void setViewSize(const eng::Size& size);
    eng::Size getViewSize() const { return viewSize_; }
    // The container's content size; setting it also recomputes the insets.
    virtual eng::Size getContentSize() const override;
    void setContentSize(const eng::Size& size) override;
    virtual void setDirection(HScrollViewDirection direction) { direction_ = direction; }
    HScrollViewDirection getDirection() const { return direction_; }
    virtual float getScollDeacce() { return deaccelerate_; }
    virtual void setScollDeacce(float factor) { deaccelerate_ = factor; }
    void setDelegate(HScrollViewDelegate* delegate) { delegate_ = delegate; }
    HScrollViewDelegate* getDelegate() const { return delegate_; }
    void setBounceable(bool bounce) { bounceable_ = bounce; }
    bool isBounceable() const { return bounceable_; }
    void setClippingToBounds(bool clipping) { clippingToBounds_ = clipping; }
    bool isClippingToBounds() const { return clippingToBounds_; }
    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }

    eng::Point getContentOffset() const;
    // Without animation the container is placed at once (no clamping) and scrollViewDidScroll is reported;
    // animated: setContentOffsetInDuration(offset, 0.15).
    void setContentOffset(const eng::Point& offset, bool animated = false);
    // Stops the container's actions, moves it over the time and reports every frame; at the end
    // scrollStopped is set (with a delegate), then scrollViewDidScroll and ScorllViewDidScrollStoped.
    void setContentOffsetInDuration(const eng::Point& offset, float seconds);
    // A 0.15 s move reported every frame, with no end reports.
    void setScolltoOffset(const eng::Point& offset);
    // Clamps the container into its offsets (animated or not); inside already: ScorllViewDidScrollStoped.
    void relocateContainer(bool animated);
    eng::Point minContainerOffset() const;
    eng::Point maxContainerOffset() const;
    void updateInset();
    // One step of the inertia without the dragging test.
    virtual void autoFixPosition();
    void deaccelerateScrolling(float dt);

    float getZoomScale() const;
    void setZoomScale(float scale);
    void setZoomScale(float scale, bool animated);
    float getMinScale() const { return minScale_; }
    float getMaxScale() const { return maxScale_; }

    // The view's box in world space, clipMargin included: the touch and clip rectangle.
    eng::Rect getViewRect() const;
    // With clipping on, the view rect: what lies outside it takes no touch.
    bool getTouchClipRect(eng::Rect* worldRect) const override;
    // Whether the node's bounding box meets the visible part of the container.
    bool isNodeVisible(eng::Node* node) const;

    void setTouchEnabled(bool enabled) override;
    void pause(eng::Ref* sender);
    void resume(eng::Ref* sender);

    // addChild(node) and addChild(node, z) keep the node's own z-order and tag and go to the container;
    // the four-argument form with onView set (or the container itself) goes to the view at zOrder + 1.
    void addChild(eng::Node* child) override;
    void addChild(eng::Node* child, int zOrder) override;
    void addChild(eng::Node* child, int zOrder, int tag) override;
    virtual void addChild(eng::Node* child, int zOrder, int tag, bool onView);

    void visit() override;

    // Tracks a touch inside the view rect and inside every clipping ancestor.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    // Widens the clip and touch rectangle: half its width on each side, all its height below.
    eng::Size clipMargin;
    // Set when an animated scroll ends while a delegate is set; never cleared here.
    bool scrollStopped = false;
    // False: touches are tracked but a drag never moves the container.
    bool touchScrollEnabled = true;

protected:
    // Tracked touches (at most two matter).
    unsigned int trackedTouchCount() const { return trackedCount_; }
    bool isTracked(eng::Touch* touch) const { return indexOfTouch(touch) != kNotTracked; }
    // The view and every ancestor are visible.
    bool isShownInTree() const;
    // onTouchBegan; when it tracks the touch as the only one and inContainer is set, also the touch in the
    // container's space (from the point kept in the view's space: no second walk up the tree) and true.
    bool beginTouch(eng::Touch* touch, eng::Point* inContainer, bool* converted);
    void stopAnimatedMove();
    // Forgets every tracked touch and the drag, starting no glide.
    void resetTouchTracking();
    eng::Point minInset() const { return minInset_; }
    eng::Point maxInset() const { return maxInset_; }
    eng::Point getScrollDistance() const { return scrollDistance_; }
    // Called when an animated move has ended (setContentOffsetInDuration).
    virtual void stoppedAnimatedScroll(eng::Node* node);
    // Visits the container inside the view's transform and clip; a subclass may leave out what the clip hides.
    virtual void visitContainer(eng::Node* container) { container->visit(); }

private:
    void performedAnimatedScroll(float dt);
    void quietScrollEnded(eng::Node* node);
    void zoomStep(float dt);
    float touchDistanceInContainer() const;
    // Where the view is in the tree, from one walk up: its world transform and the product of the scales
    // on the way (getViewRect's).
    struct TreePlace {
        eng::AffineTransform toWorld;
        float scaleX;
        float scaleY;
    };
    // False when the view or an ancestor is hidden (isShownInTree); otherwise fills `place`.
    bool placeInTree(TreePlace* place) const;
    // getViewRect() for the place found.
    eng::Rect viewRectAt(const TreePlace& place) const;
    static constexpr unsigned int kNotTracked = ~0u;
    // Index of a tracked touch in tracked_; kNotTracked when it is not tracked.
    unsigned int indexOfTouch(const eng::Touch* touch) const {
        for (unsigned int i = 0; i < trackedCount_; ++i)
            if (tracked_[i] == touch) return i;
        return kNotTracked;
    }
    // Retains the touch.
    void track(eng::Touch* touch);
    // Releases the touch at the index; the later ones move up.
    void untrack(unsigned int index);
    void untrackAll();
    eng::Point touchMidPoint() const;
    void deaccelerateStep();

    float deaccelerate_ = 0.95f;
    HScrollViewDelegate* delegate_ = nullptr;
    HScrollViewDirection direction_ = kHScrollViewDirectionBoth;
    bool dragging_ = false;
    eng::Node* container_ = nullptr;
    bool touchMoved_ = false;
    eng::Point maxInset_;
    eng::Point minInset_;
    bool bounceable_ = true;
    bool clippingToBounds_ = true;
    eng::Point scrollDistance_;
    eng::Point touchPoint_;
    float touchLength_ = 0.0f;
    // Tracked touches, in the order they began (retained). A fourth is never taken: a touch begins only
    // while at most two are tracked.
    static constexpr unsigned int kMostTracked = 3;
    eng::Touch* tracked_[kMostTracked] = {};
    unsigned int trackedCount_ = 0;
    // Set by initWithViewSize: before it the view tracks nothing.
    bool tracking_ = false;
    eng::Size viewSize_;
    float minScale_ = 1.0f;
    float maxScale_ = 1.0f;
    // Animated zoom in progress.
    float zoomFrom_ = 1.0f;
    float zoomTo_ = 1.0f;
    float zoomElapsed_ = 0.0f;
};
