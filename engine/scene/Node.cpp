#include "engine/scene/Node.h"

#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Touch.h"

namespace eng {

namespace {

unsigned long long nextOrderOfArrival = 1;

const Color3B kWhite(255, 255, 255);

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

uint8_t multiply(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(static_cast<unsigned>(a) * b / 255u);
}

Color3B multiply(const Color3B& a, const Color3B& b) {
    return Color3B(multiply(a.r, b.r), multiply(a.g, b.g), multiply(a.b, b.b));
}

// What updateDisplayedColor and updateDisplayedOpacity make of a node's real value.
Color3B displayedFrom(const Color3B& real, const Color3B& parent) {
    return parent == kWhite ? real : multiply(real, parent);
}
uint8_t displayedFrom(uint8_t real, uint8_t parent) {
    return parent == 255 ? real : multiply(real, parent);
}

Scheduler* scheduler() {
    return Director::getInstance()->getScheduler();
}
ActionManager* actionManager() {
    return Director::getInstance()->getActionManager();
}

// A node's child list: made by the node itself, so it is born retained once and never autoreleased. A
// child is listed once, so it may be looked for from either end.
class ChildList final : public Array {
public:
    ChildList() = default;

    std::size_t size() const { return objects_.size(); }
    Node* at(std::size_t index) const { return static_cast<Node*>(objects_[index]); }

    // Whether a child of this z-order goes last and fits without growing the list.
    bool hasRoomBehind(int zOrder) const {
        const std::size_t count = objects_.size();
        return count < objects_.capacity() && (count == 0 || at(count - 1)->getZOrder() <= zOrder);
    }
    // Retains the child, put last; hasRoomBehind said it fits.
    void append(Node* child) {
        child->retain();
        if (objects_.size() == objects_.capacity()) __builtin_unreachable();
        objects_.push_back(child);
    }

    // Retains the child.
    void insertAt(Node* child, std::size_t index) {
        child->retain();
        if (index == objects_.size() && objects_.size() < objects_.capacity())
            objects_.push_back(child);
        else
            insertGrowing(child, index);
    }

    // npos when absent. Children often leave in a row (a table hands its cells back in turn), so the place
    // before the last one that left from inside the list is tried first; then both ends at once.
    std::size_t find(const Node* child) const {
        Ref* const* data = objects_.data();
        const std::size_t count = objects_.size();
        if (hint_ < count && data[hint_] == child) return hint_;
        std::size_t low = 0;
        std::size_t high = count;
        while (low < high) {
            if (data[low] == child) return low;
            if (data[--high] == child) return high;
            ++low;
        }
        return npos;
    }

    // Takes the child out and releases it; nothing when it is not listed.
    void remove(Node* child) {
        if (take(child)) child->release();
    }

    // Takes the child out, leaving the list's reference to the caller; false when it is not listed. The
    // last child is tried first: taking it moves no other (nor the hint).
    bool take(const Node* child) {
        if (!objects_.empty() && objects_.back() == child) {
            objects_.pop_back();
            return true;
        }
        const std::size_t index = find(child);
        if (index == npos) return false;
        objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(index));
        left(index);
        return true;
    }

    // As Array::moveObject, for indexes known to be in range.
    void move(std::size_t from, std::size_t to) {
        moveInRange(from, to);
        left(from);
    }

    // The children stamped from `first` on (each listed once here) after the others, in the order of the
    // last turn each has in `turns`, whose stamps they carry.
    void moveToBack(Node* const* turns, std::size_t count, unsigned long long first, const Node* parent) {
        Ref** data = objects_.data();
        const std::size_t size = objects_.size();
        std::size_t kept = 0;
        for (std::size_t i = 0; i < size; ++i) {
            if (static_cast<Node*>(data[i])->getOrderOfArrival() < first) data[kept++] = data[i];
        }
        hint_ = 0;
        // Every turn a different child: they follow in the order given.
        if (size - kept == count) {
            for (std::size_t i = 0; i < count; ++i) data[kept + i] = turns[i];
            return;
        }
        for (std::size_t i = 0; i < count; ++i) {
            Node* child = turns[i];
            if (child && child->getParent() == parent && child->getOrderOfArrival() == first + i) data[kept++] = child;
        }
    }

private:
    [[gnu::noinline]] void insertGrowing(Node* child, std::size_t index) {
        objects_.insert(objects_.begin() + static_cast<std::ptrdiff_t>(index), child);
    }
    void left(std::size_t index) { hint_ = index > 0 ? index - 1 : 0; }

    // Where find looks first.
    std::size_t hint_ = 0;
};

ChildList* listOf(Array* children) {
    return static_cast<ChildList*>(children);
}

// A node out of the tree: displayed as its own colour and opacity again.
[[gnu::noinline]] void showWhiteAndOpaque(Node* node) {
    node->updateDisplayedColor(Color3B(255, 255, 255));
    node->updateDisplayedOpacity(255);
}

constexpr std::size_t kInlineSnapshot = 16;

// The walk of forEachInSnapshot, kept out of line so that a childless node's life cycle stays short.
template <typename Visit>
[[gnu::noinline]] void walkSnapshot(const Array* children, std::size_t count, Visit visit) {
    if (count > kInlineSnapshot) {
        for (Ref* obj : *children)
            visit(static_cast<Node*>(obj));
        return;
    }
    Node* snapshot[kInlineSnapshot];
    for (std::size_t i = 0; i < count; ++i) {
        snapshot[i] = static_cast<Node*>(children->objectAtIndex(i));
        snapshot[i]->retain();
    }
    for (std::size_t i = 0; i < count; ++i)
        visit(snapshot[i]);
    for (std::size_t i = 0; i < count; ++i)
        snapshot[i]->release();
}

// Calls visit on each child of a snapshot of the list, every one retained until the end, as a range-for
// over the array does; a short list is copied on the stack instead of the heap.
template <typename Visit>
inline void forEachInSnapshot(const Array* children, Visit visit) {
    if (!children) return;
    const std::size_t count = children->count();
    if (count > 0) walkSnapshot(children, count, visit);
}

}  // namespace

Node* Node::create() {
    Node* node = new Node();
    node->markDefaultHooks();
    return autoreleased(node);
}

void Node::releaseHeld() {
    if (wasTimedOrActed()) {
        if (Director* director = Director::peekInstance()) {
            if (Scheduler* s = director->getScheduler()) s->unscheduleAllForTarget(this);
            if (ActionManager* m = director->getActionManager()) m->removeAllActionsFromTarget(this);
        }
    }
    if (children_) {
        for (Ref* obj : *children_)
            static_cast<Node*>(obj)->setParent(nullptr);
        children_->release();
    }
    safeRelease(userObject_);
}

Array* Node::emptyChildren() {
    // Never freed: nodes may outlive static destruction.
    static Array* const empty = new ChildList();
    return empty;
}

// --- children ---------------------------------------------------------------

void Node::addChild(Node* child) {
    if (!child) {
        log("Node::addChild: null child");
        return;
    }
    addChild(child, child->zOrder_, child->tag_);
}

void Node::addChild(Node* child, int zOrder) {
    if (!child) {
        log("Node::addChild: null child");
        return;
    }
    addChild(child, zOrder, child->tag_);
}

inline void Node::joinAsDefaultBareLeaf(Node* child) const {
    // Its default hooks: the displayed values and the running flag (there is nothing to pass on or resume).
    child->displayedColor_ =
        cascadeColor_ ? displayedFrom(child->realColor_, displayedColor_) : child->realColor_;
    child->displayedOpacity_ =
        cascadeOpacity_ ? displayedFrom(child->realOpacity_, displayedOpacity_) : child->realOpacity_;
    if (running_) child->running_ = true;
}

void Node::addChild(Node* child, int zOrder, int tag) {
    // A bare leaf with the default hooks that goes behind every child, in a list with room: no call.
    ChildList* list = listOf(children_);
    if (child && child != this && !child->parent_ && child->isDefaultBareLeaf() && list &&
        list->hasRoomBehind(zOrder)) {
        child->tag_ = tag;
        child->zOrder_ = zOrder;
        child->orderOfArrival_ = nextOrderOfArrival++;
        list->append(child);
        child->parent_ = this;
        joinAsDefaultBareLeaf(child);
        return;
    }
    insertChild(child, zOrder, tag);
}

[[gnu::noinline]] void Node::insertChild(Node* child, int zOrder, int tag) {
    if (!child) {
        log("Node::addChild: null child");
        return;
    }
    if (child == this) {
        log("Node::addChild: a node cannot be its own child");
        return;
    }
    if (child->parent_) {
        log("Node::addChild: child already has a parent");
        return;
    }
    // Only a node with children can be an ancestor of this one.
    if (child->getChildrenCount() > 0) {
        for (Node* up = parent_; up; up = up->parent_) {
            if (up == child) {
                log("Node::addChild: child is an ancestor of this node");
                return;
            }
        }
    }
    child->tag_ = tag;
    child->zOrder_ = zOrder;
    child->orderOfArrival_ = nextOrderOfArrival++;
    if (!children_) children_ = new ChildList();
    ChildList* list = listOf(children_);
    // After every child of the same or a lower z-order.
    std::size_t index = list->size();
    while (index > 0 && list->at(index - 1)->zOrder_ > zOrder)
        --index;
    list->insertAt(child, index);
    child->parent_ = this;
    if (child->isDefaultBareLeaf()) {
        joinAsDefaultBareLeaf(child);
        return;
    }
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : kWhite);
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

Node* Node::getChildByTag(int tag) const {
    if (!children_) return nullptr;
    std::size_t count = children_->count();
    for (std::size_t i = 0; i < count; ++i) {
        Node* child = static_cast<Node*>(children_->objectAtIndex(i));
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

inline void Node::detachChild(Node* child, bool cleanup, unsigned int callerHolds) {
    // The default hooks of a bare leaf call nothing that could reach the tree: the list's reference is
    // handed straight to the release, and the displayed values go back to its own (seen only when it lives
    // on).
    if (child->parent_ == this && child->isDefaultBareLeaf()) {
        if (running_) child->running_ = false;
        child->parent_ = nullptr;
        child->displayedColor_ = child->realColor_;
        child->displayedOpacity_ = child->realOpacity_;
        if (listOf(children_)->take(child)) child->release();
        return;
    }
    detachWithHooks(child, cleanup, callerHolds);
}

[[gnu::noinline]] void Node::detachWithHooks(Node* child, bool cleanup, unsigned int callerHolds) {
    child->retain();
    if (running_ && child->running_) child->onExit();
    if (cleanup) child->cleanup();
    if (child->parent_ == this) {
        child->parent_ = nullptr;
        listOf(children_)->remove(child);
        // A child held by nothing but this call and its caller dies with their releases: its displayed values
        // are seen by no one, nor by its children when it passes none down.
        const bool passesDown = child->children_ && child->children_->count() > 0 &&
                                (child->cascadeColor_ || child->cascadeOpacity_);
        if (child->retainCount() > callerHolds + 1 || passesDown) showWhiteAndOpaque(child);
    }
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (!child) {
        log("Node::removeChildByTag: no child with tag %d", tag);
        return;
    }
    removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // The children's callbacks may add or remove children meanwhile; those
    // added stay.
    if (!children_) return;
    // One child: detachChild holds it through its callbacks, as the snapshot would.
    if (children_->count() == 1) {
        detachChild(listOf(children_)->at(0), cleanup);
        return;
    }
    forEachInSnapshot(children_, [this, cleanup](Node* child) {
        if (child->parent_ == this) detachChild(child, cleanup, 1);
    });
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this) {
        log("Node::reorderChild: not a child of this node");
        return;
    }
    // In place: as a removal and insertChild, after every other child of the same or a lower z-order.
    ChildList* list = listOf(children_);
    const std::size_t from = list ? list->find(child) : Array::npos;
    child->zOrder_ = zOrder;
    child->orderOfArrival_ = nextOrderOfArrival++;
    if (from == Array::npos) {
        log("Node::reorderChild: child missing from the list");
        return;
    }
    std::size_t to = list->size() - 1;
    while (to > 0) {
        const std::size_t before = to - 1 < from ? to - 1 : to;
        if (list->at(before)->zOrder_ <= zOrder) break;
        --to;
    }
    list->move(from, to);
}

void Node::reorderChildrenInTurn(Node* const* children, std::size_t count) {
    ChildList* list = listOf(children_);
    if (!list) return;
    // The turn of children[i] takes stamp first + i; a turn for a node that is not a child changes nothing.
    const unsigned long long first = nextOrderOfArrival;
    nextOrderOfArrival += count;
    bool inOnePass = true;
    int zOrder = 0;
    bool any = false;
    for (std::size_t i = 0; i < count; ++i) {
        Node* child = children[i];
        if (!child || child->parent_ != this) continue;
        if (!any) {
            zOrder = child->zOrder_;
            any = true;
        } else if (child->zOrder_ != zOrder) {
            inOnePass = false;
            break;
        }
        child->orderOfArrival_ = first + i;
    }
    if (!any) return;
    // Each goes behind every other child when none has a higher z-order: the list is in z-order, so when the
    // last one has none (a child is listed, so the list has a last one).
    if (inOnePass) inOnePass = list->at(list->size() - 1)->zOrder_ <= zOrder;
    if (!inOnePass) {
        for (std::size_t i = 0; i < count; ++i)
            if (children[i] && children[i]->parent_ == this) reorderChild(children[i], children[i]->zOrder_);
        return;
    }
    list->moveToBack(children, count, first, this);
}

void Node::setZOrder(int zOrder) {
    if (parent_)
        parent_->reorderChild(this, zOrder);
    else
        zOrder_ = zOrder;
}

// --- life cycle -------------------------------------------------------------

void Node::onEnter() {
    running_ = true;
    if (!isBareLeaf()) enterSubtree();
}

[[gnu::noinline]] void Node::enterSubtree() {
    forEachInSnapshot(children_, [this](Node* child) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    });
    resumeSchedulerAndActions();
}

void Node::onEnterTransitionDidFinish() {
    forEachInSnapshot(children_, [this](Node* child) {
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    });
}

void Node::onExit() {
    if (isBareLeaf())
        running_ = false;
    else
        exitSubtree();
}

[[gnu::noinline]] void Node::exitSubtree() {
    pauseSchedulerAndActions();
    running_ = false;
    forEachInSnapshot(children_, [this](Node* child) {
        if (child->parent_ == this && child->running_) child->onExit();
    });
}

void Node::cleanup() {
    if (!isBareLeaf()) cleanupSubtree();
}

[[gnu::noinline]] void Node::cleanupSubtree() {
    stopAllActions();
    unscheduleAllSelectors();
    forEachInSnapshot(children_, [this](Node* child) {
        if (child->parent_ == this) child->cleanup();
    });
}

// --- geometry ---------------------------------------------------------------

void Node::setPosition(const Point& position) {
    position_ = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Point& anchor) {
    anchorPoint_ = anchor;
    anchorPointInPoints_ = Point(contentSize_.width * anchor.x, contentSize_.height * anchor.y);
    markTransformDirty();
}

void Node::ignoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorPointForPosition_ = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    // The same size leaves the transform as it is (a sprite refilled with its own rect).
    if (size == contentSize_) return;
    contentSize_ = size;
    anchorPointInPoints_ = Point(size.width * anchorPoint_.x, size.height * anchorPoint_.y);
    markTransformDirty();
}

void Node::setScale(float scale) {
    scaleX_ = scaleY_ = scale;
    linearDirty_ = true;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
    linearDirty_ = true;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
    linearDirty_ = true;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    linearDirty_ = true;
    markTransformDirty();
}

void Node::rebuildLinear() const {
    // parent = T(position [+ anchor when ignored]) * R(clockwise) * S * T(-anchor).
    // The rotation and scale part is kept while only the position moves.
    float c = 1.0f, s = 0.0f;
    if (rotation_ != 0.0f) {
        float radians = rotation_ * kDegreesToRadians;
        c = std::cos(radians);
        s = std::sin(radians);
    }
    transform_.a = c * scaleX_;
    transform_.b = -s * scaleX_;
    transform_.c = s * scaleY_;
    transform_.d = c * scaleY_;
    linearDirty_ = false;
}

AffineTransform Node::parentToNodeTransform() const {
    return nodeToParentTransform().invert();
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        t = t.concat(p->nodeToParentTransform());
    return t;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().invert();
}

Point Node::convertToNodeSpace(const Point& worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Point Node::convertToWorldSpace(const Point& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Point Node::convertToNodeSpaceAR(const Point& worldPoint) const {
    return convertToNodeSpace(worldPoint) - anchorPointInPoints_;
}

bool Node::isInsideAncestorClipping(const Point& worldPoint) const {
    Rect clip;
    for (const Node* node = parent_; node; node = node->parent_)
        if (node->getTouchClipRect(&clip) && !clip.containsPoint(worldPoint)) return false;
    return true;
}

Point Node::convertToWorldSpaceAR(const Point& nodePoint) const {
    return convertToWorldSpace(nodePoint + anchorPointInPoints_);
}

Point Node::convertTouchToNodeSpace(const Touch* touch) const {
    if (!touch) {
        log("Node::convertTouchToNodeSpace: null touch");
        return Point();
    }
    return convertToNodeSpace(touch->getLocation());
}

Point Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    if (!touch) {
        log("Node::convertTouchToNodeSpaceAR: null touch");
        return Point();
    }
    return convertToNodeSpaceAR(touch->getLocation());
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0.0f, 0.0f, contentSize_.width, contentSize_.height));
}

// --- drawing ----------------------------------------------------------------

void Node::transform() {
    Director::getInstance()->multiplyMatrix(parentTransform());
}

void Node::visit() {
    if (!visible_) return;
    Director* director = Director::getInstance();
    // Kept here rather than on the director's stack: one copy, no vector.
    const AffineTransform saved = director->getCurrentTransform();
    director->loadMatrix(parentTransform().concat(saved));
    if (!children_) {
        draw();
        director->loadMatrix(saved);
        return;
    }
    std::size_t i = 0;
    for (; i < children_->count(); ++i) {
        Node* child = static_cast<Node*>(children_->objectAtIndex(i));
        if (child->zOrder_ >= 0) break;
        child->visit();
    }
    draw();
    for (; i < children_->count(); ++i) {
        // The children a few places on: the lines their visit and draw read
        // (the next one's children list is known by now).
        if (i + 2 < children_->count()) {
            const char* ahead = reinterpret_cast<const char*>(children_->objectAtIndex(i + 2));
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 128);
            __builtin_prefetch(ahead + 192);
            __builtin_prefetch(static_cast<Node*>(children_->objectAtIndex(i + 1))->children_);
        }
        static_cast<Node*>(children_->objectAtIndex(i))->visit();
    }
    director->loadMatrix(saved);
}

// --- colour and opacity -----------------------------------------------------

Color3B Node::inheritedColor() const {
    return parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B(255, 255, 255);
}

uint8_t Node::inheritedOpacity() const {
    return parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255;
}

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    updateDisplayedColor(inheritedColor());
}

void Node::setOpacity(uint8_t opacity) {
    realOpacity_ = opacity;
    updateDisplayedOpacity(inheritedOpacity());
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_ = displayedFrom(realColor_, parentColor);
    updateColor();
    if (cascadeColor_) passColorToChildren(displayedColor_);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    displayedOpacity_ = displayedFrom(realOpacity_, parentOpacity);
    updateColor();
    if (cascadeOpacity_) passOpacityToChildren(displayedOpacity_);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColor_ == enabled) return;
    cascadeColor_ = enabled;
    passColorToChildren(enabled ? displayedColor_ : Color3B(255, 255, 255));
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascadeOpacity_ == enabled) return;
    cascadeOpacity_ = enabled;
    passOpacityToChildren(enabled ? displayedOpacity_ : 255);
}

void Node::passColorToChildren(const Color3B& color) {
    if (!children_) return;
    for (Ref* obj : *children_)
        static_cast<Node*>(obj)->updateDisplayedColor(color);
}

void Node::passOpacityToChildren(uint8_t opacity) {
    if (!children_) return;
    for (Ref* obj : *children_)
        static_cast<Node*>(obj)->updateDisplayedOpacity(opacity);
}

// --- actions ----------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Node::runAction: null action");
        return nullptr;
    }
    actionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    if (!wasTimedOrActed()) return;
    actionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (action) actionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (!wasTimedOrActed()) return;
    actionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    if (!wasTimedOrActed()) return nullptr;
    return actionManager()->getActionByTag(tag, const_cast<Node*>(this));
}

unsigned int Node::numberOfRunningActions() const {
    if (!wasTimedOrActed()) return 0;
    return actionManager()->numberOfRunningActionsInTarget(const_cast<Node*>(this));
}

// --- timers -----------------------------------------------------------------

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler()->scheduleUpdateForTarget(this, priority, !running_);
}

void Node::unscheduleUpdate() {
    if (!wasTimedOrActed()) return;
    scheduler()->unscheduleUpdateForTarget(this);
}

void Node::schedule(SEL_SCHEDULE selector, float interval) {
    scheduler()->scheduleSelector(selector, this, interval, kRepeatForever, 0.0f, !running_);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay) {
    scheduler()->scheduleSelector(selector, this, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) {
    scheduler()->scheduleSelector(selector, this, 0.0f, 0, delay, !running_);
}

void Node::unschedule(SEL_SCHEDULE selector) {
    if (!wasTimedOrActed()) return;
    scheduler()->unscheduleSelector(selector, this);
}

bool Node::isScheduled(SEL_SCHEDULE selector) const {
    if (!wasTimedOrActed()) return false;
    return scheduler()->isScheduled(selector, const_cast<Node*>(this));
}

void Node::unscheduleAllSelectors() {
    if (!wasTimedOrActed()) return;
    scheduler()->unscheduleAllForTarget(this);
}

void Node::pauseSchedulerAndActions() {
    if (!wasTimedOrActed()) return;
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    if (!wasTimedOrActed()) return;
    scheduler()->resumeTarget(this);
    actionManager()->resumeTarget(this);
}

}  // namespace eng
