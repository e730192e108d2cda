#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/NodeAllocation.h"

namespace eng {

class Action;
class Touch;

constexpr int kNodeTagInvalid = -1;

// Scene-graph node.
//
// A node's position is the place of its anchor point in the parent, in design
// points (origin bottom-left, y up); with ignoreAnchorPointForPosition the
// position is the place of its lower-left corner instead (rotation and scale
// still turn about the anchor). Rotation is in degrees, clockwise.
//
// Children are retained and kept sorted by z-order, then by arrival (a
// reorder counts as a new arrival): getChildren() is always in drawing order
// and never null. Timers and actions of a node run only while it is running
// (between onEnter and onExit); cleanup() stops them for good. A node may
// remove itself from its parent from inside its own callbacks.
//
// Colour and opacity: every node has a real colour and opacity and the
// displayed ones it draws with. A node with cascading enabled passes its
// displayed values down: a child's displayed value is its real value times
// the cascading parent's displayed value / 255 (per channel).
class alignas(64) Node : public Ref {
public:
    static Node* create();
    Node() = default;
    // What a node holds (timers, actions, children, the user object) is let go out of line.
    ~Node() override {
        if (wasTimedOrActed() || children_ || userObject_) releaseHeld();
    }
    // Line-aligned blocks from plain malloc: the library's aligned allocation splits a block on every
    // call, a large share of the cost of making and freeing a node.
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return nodeblocks::detail::takeBlock(size, static_cast<std::size_t>(alignment));
    }
    static void operator delete(void* pointer, std::align_val_t) noexcept {
        nodeblocks::detail::giveBlock(pointer);
    }
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    virtual bool init() { return true; }

    // Children. A null child, a child that already has a parent, or the node
    // itself is refused with a log line. addChild(child) keeps the child's own
    // z-order and tag.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // Null when no child has the tag (the first one in child order otherwise).
    Node* getChildByTag(int tag) const;
    // A node's own list is made when its first child arrives; before that this is one shared empty
    // array, which callers only read.
    Array* getChildren() const { return children_ ? children_ : emptyChildren(); }
    unsigned int getChildrenCount() const {
        return children_ ? static_cast<unsigned int>(children_->count()) : 0u;
    }
    Node* getParent() const { return parent_; }
    // Set by addChild and the removals; not for general use.
    void setParent(Node* parent) { parent_ = parent; }

    // Cleanup stops the child's actions and timers, recursively.
    virtual void removeChild(Node* child, bool cleanup);
    void removeChild(Node* child) { removeChild(child, true); }
    // Logs when no child has the tag.
    void removeChildByTag(int tag, bool cleanup);
    void removeChildByTag(int tag) { removeChildByTag(tag, true); }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // New z-order; the child moves behind its new siblings of that z-order.
    virtual void reorderChild(Node* child, int zOrder);
    // As reorderChild(child, child->getZOrder()) for each child in turn (nodes that are not children are
    // skipped), in one pass over the list when they share a z-order no other child exceeds.
    void reorderChildrenInTurn(Node* const* children, std::size_t count);

    // Life cycle. onEnter resumes the node's timers and actions, onExit pauses
    // them; both reach every child. cleanup() stops them, for every child too.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // Geometry.
    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    Point getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Point(x, position_.y)); }
    void setPositionY(float y) { setPosition(Point(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    // Normalised: (0, 0) lower-left, (1, 1) upper-right.
    virtual void setAnchorPoint(const Point& anchor);
    Point getAnchorPoint() const { return anchorPoint_; }
    Point getAnchorPointInPoints() const { return anchorPointInPoints_; }
    virtual void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
    virtual void setContentSize(const Size& size);
    virtual Size getContentSize() const { return contentSize_; }
    virtual void setScale(float scale);
    // scaleX (callers that set both axes the same).
    float getScale() const { return scaleX_; }
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // Also reorders the node in its parent.
    virtual void setZOrder(int zOrder);
    int getZOrder() const { return zOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    // Retained.
    void setUserObject(Ref* object) { safeAssign(userObject_, object); }
    Ref* getUserObject() const { return userObject_; }
    // Arrival stamp used to order children of equal z-order.
    unsigned long long getOrderOfArrival() const { return orderOfArrival_; }

    // Transforms and conversions. "World" is the space of the tree's root
    // (the running scene's parent space).
    AffineTransform nodeToParentTransform() const { return parentTransform(); }
    AffineTransform parentToNodeTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    // The same, with node points measured from the anchor point.
    Point convertToNodeSpaceAR(const Point& worldPoint) const;
    Point convertToWorldSpaceAR(const Point& nodePoint) const;
    Point convertTouchToNodeSpace(const Touch* touch) const;
    Point convertTouchToNodeSpaceAR(const Touch* touch) const;
    // The content rect in the parent's space.
    Rect boundingBox() const;

    // Clipping. A node that clips its subtree's drawing to a rectangle also clips the touches its subtree
    // takes: it returns true and the rectangle in world space. Nodes do not clip by default.
    virtual bool getTouchClipRect(Rect* worldRect) const {
        (void)worldRect;
        return false;
    }
    // Whether a world point lies inside the clip rectangle of every ancestor that clips (the node's own
    // clipping is not counted). Every touchable widget asks this before it takes a touch.
    bool isInsideAncestorClipping(const Point& worldPoint) const;

    // Drawing. visit() does nothing for an invisible node; otherwise it saves
    // the director's matrix, applies transform(), visits the children of
    // negative z-order, draws, visits the others and restores the matrix. draw()
    // finds the node's world transform in Director::getCurrentTransform().
    virtual void visit();
    virtual void draw() {}
    // Multiplies the director's current matrix by nodeToParentTransform().
    void transform();

    // Colour and opacity.
    virtual void setColor(const Color3B& color);
    Color3B getColor() const { return realColor_; }
    Color3B getDisplayedColor() const { return displayedColor_; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return realOpacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    // Recomputes the displayed value from the parent's displayed value (255 /
    // white when the parent does not cascade) and passes it on when cascading.
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);

    // Actions, through the director's action manager; an action run on a
    // node that is not running starts paused. runAction returns the action.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    // Null when none has the tag.
    Action* getActionByTag(int tag) const;
    unsigned int numberOfRunningActions() const;

    // Timers, through the director's scheduler; paused while not running.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(SEL_SCHEDULE selector) { schedule(selector, 0.0f); }
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    bool isScheduled(SEL_SCHEDULE selector) const;
    // Timers and the update. The whole-node calls (this one, the pause and resume, stopAllActions) and the
    // look-ups by tag or selector on the node cost nothing for a node never given a timer, an update or an
    // action.
    void unscheduleAllSelectors();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

protected:
    // Called when the displayed colour or opacity changed; drawing nodes
    // refresh their vertex colours here.
    virtual void updateColor() {}
    // For the factories of a class that overrides none of the life-cycle and colour hooks (onEnter,
    // onEnterTransitionDidFinish, onExit, cleanup, updateDisplayedColor, updateDisplayedOpacity,
    // updateColor), on a node they made of exactly that class: addChild and the removals then do the hooks'
    // work in place for it while it is a bare leaf.
    void markDefaultHooks() { defaultHooks_ = true; }
    // For constructors, on a node still of zero size: as setAnchorPoint(anchor) then setContentSize(size)
    // for a size that is not a zero one with a negative zero (those leave the size as it is).
    void initAnchorAndSize(const Point& anchor, const Size& size) {
        anchorPoint_ = anchor;
        contentSize_ = size;
        anchorPointInPoints_ = Point(size.width * anchor.x, size.height * anchor.y);
        transformDirty_ = true;
    }
    // The parent's displayed values as they reach this node.
    Color3B inheritedColor() const;
    uint8_t inheritedOpacity() const;

private:
    static Array* emptyChildren();
    void releaseHeld();
    // A bare leaf that runs the default hooks: they only set its running flag and displayed values.
    bool isDefaultBareLeaf() const { return defaultHooks_ && isBareLeaf(); }
    // callerHolds: references the caller itself keeps on the child until after this returns.
    void detachChild(Node* child, bool cleanup, unsigned int callerHolds = 0);
    // addChild's checks and insertion for any child.
    void insertChild(Node* child, int zOrder, int tag);
    void joinAsDefaultBareLeaf(Node* child) const;
    // detachChild for any child: its hooks are called.
    void detachWithHooks(Node* child, bool cleanup, unsigned int callerHolds);
    // No children and never given a timer or an action: the life cycle has nothing to pass on or pause.
    bool isBareLeaf() const { return (!children_ || children_->count() == 0) && !wasTimedOrActed(); }
    // The life cycle of any other node.
    void enterSubtree();
    void exitSubtree();
    void cleanupSubtree();
    void markTransformDirty() { transformDirty_ = true; }
    const AffineTransform& parentTransform() const {
        if (transformDirty_) rebuildTransform();
        return transform_;
    }
    void rebuildTransform() const {
        if (linearDirty_) rebuildLinear();
        Point origin = position_;
        if (ignoreAnchorPointForPosition_) origin += anchorPointInPoints_;
        const Point& ap = anchorPointInPoints_;
        transform_.tx = origin.x - (transform_.a * ap.x + transform_.c * ap.y);
        transform_.ty = origin.y - (transform_.b * ap.x + transform_.d * ap.y);
        transformDirty_ = false;
    }
    // The rotation and scale part of transform_.
    void rebuildLinear() const;
    void passColorToChildren(const Color3B& color);
    void passOpacityToChildren(uint8_t opacity);

    // What every frame reads comes first and fills the object's first cache
    // line (the class is aligned to one): flags, children, position, anchor
    // and transform.
    bool visible_ = true;
    bool ignoreAnchorPointForPosition_ = false;
    mutable bool transformDirty_ = true;
    // The rotation or a scale changed since transform_'s linear part was made (a new node's is made: no
    // rotation, scale 1).
    mutable bool linearDirty_ = false;
    // Set by markDefaultHooks.
    bool defaultHooks_ = false;
    // Null until the first child arrives.
    Array* children_ = nullptr;
    Point position_;
    Point anchorPointInPoints_;
    // The linear part as rebuildLinear makes it for no rotation and scale 1.
    mutable AffineTransform transform_ = AffineTransform::make(1.0f, -0.0f, 0.0f, 1.0f, 0.0f, 0.0f);

    Node* parent_ = nullptr;
    Point anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    bool running_ = false;
    bool cascadeColor_ = false;
    bool cascadeOpacity_ = false;
    int zOrder_ = 0;
    int tag_ = kNodeTagInvalid;
    unsigned long long orderOfArrival_ = 0;
    void* userData_ = nullptr;
    Ref* userObject_ = nullptr;
    Color3B realColor_ = Color3B(255, 255, 255);
    uint8_t realOpacity_ = 255;
    // Last, next to the drawing fields of subclasses.
    Color3B displayedColor_ = Color3B(255, 255, 255);
    uint8_t displayedOpacity_ = 255;
};

}  // namespace eng
