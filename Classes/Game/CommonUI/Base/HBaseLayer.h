#pragma once

#include <cstdint>
#include <cstring>

#include "engine/base/Geometry.h"
#include "engine/scene/LayerColor.h"

namespace eng {
class Event;
class Node;
class Touch;
}  // namespace eng

// Touch priority of every screen: just before the engine's menus (-128), so a screen sees a touch first
// and drives the menu under the finger itself.
constexpr int kScreenTouchPriority = -129;

// Root-node tags and z-orders this class uses.
constexpr int kRootTagSnapshot = 1101;
constexpr int kRootZOrderSnapshot = -2;
constexpr int kRootTagCardDetail = 103301;

// Base of every screen, popup and panel: a transparent colour layer with a show/remove life cycle, a
// process-wide stack of full-screen windows, a count of visible windows, a modal mode and a touch
// arbitration that finds the menu or edit box under the finger and drives it.
//
// Window stack: showing a full-screen window hides every other full-screen window and puts it on top;
// removing the top window makes one of the rest visible again (the most recently shown one, unless an
// older one has a strictly higher z-order), and that window becomes the top; removing a window below
// the top only hides it. The visible-window count is the number of full-screen windows on the stack
// plus the shown windows of screen type 1.
//
// Touch: a screen claims a touch only through one of its menus or edit boxes, or through its modal rect;
// a layer that is hidden, has a hidden ancestor, or has touch off claims nothing. Every layer whose
// touch-began entry saw a touch also gets that touch's moves and its end through the layer that claimed
// it (the touch chain, kept per touch); when no layer claimed the touch, they still get its end or cancel
// once the finger leaves. A menu or edit box takes a touch only inside every clipping ancestor.
//
// Main thread only.
class HBaseLayer : public eng::LayerColor {
public:
    static HBaseLayer* create();
    HBaseLayer();
    ~HBaseLayer() override;

    // Colour (100, 0, 0) at opacity 0; the modal rect becomes the window; content size (0, 0).
    bool init() override;

    // Touch hooks, empty here; the result of onTouchBegan is not used.
    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual void onTouchCancelled(eng::Touch* touch, eng::Event* event);

    // Subclasses build their contents after the base showUI (guarded by isShowUI) and tear them down by
    // calling the base removeUI, which removes every child. Both do nothing when called twice.
    virtual void showUI();
    virtual void removeUI();
    bool isShowUI() const { return shown_; }

    virtual eng::Point getEnterPos() const { return enterPos_; }
    virtual void setEnterPos(const eng::Point& pos) { enterPos_ = pos; }
    // Length of the entering slide; above 0 showUI also draws the windows it hides into the snapshot.
    virtual float getEnterTime() const { return enterTime_; }
    virtual void setEnterTime(float seconds) { enterTime_ = seconds; }
    // The menu or edit box that took the current touch; the setter retains it.
    virtual eng::Layer* getTouchedMenu() const { return touchedMenu_; }
    virtual void setTouchedMenu(eng::Layer* menu);
    // 1: counts as a visible window although it is not full-screen.
    virtual int getScreenType() const { return screenType_; }
    virtual void setScreenType(int type) { screenType_ = type; }

    // Set by a subclass before its base showUI to make the layer a member of the window stack.
    void setFullScreen(bool fullScreen) { fullScreen_ = fullScreen; }
    bool isFullScreen() const { return fullScreen_; }

    // Modal: a touch that begins inside the modal rect (node space) is claimed.
    void setModeDialog(bool modal, const eng::Rect& rect);
    void setModeDialog(bool modal);
    bool isModeDialog() const { return modal_; }
    eng::Rect getModeRect() const { return modalRect_; }

    // Registers again, ahead of the other layers of the same priority.
    void resetTouchOrder();

    // The menu or edit box in the node's subtree (child order, depth first) that accepts the touch when
    // offered its touch-began entry; null when none does.
    static eng::Layer* getTouchedMenu(eng::Node* node, eng::Touch* touch, eng::Event* event);

    void onEnter() override;
    // Turns touch off (a layer out of the scene takes no touches); entering again while shown turns it
    // back on.
    void onExit() override;
    void removeFromParentAndCleanup(bool cleanup) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    // At the layer's touch priority (kScreenTouchPriority unless changed), swallowing what it claims.
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void ccTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void ccTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void ccTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    // Callbacks for action sequences: cleanup exactly when data is not null.
    static void removeFromParentAndCleanup(eng::Node* node, void* data);
    static void removeAllChildrenWithCleanup(eng::Node* node, void* data);

    // The node every screen, dialog and popup is added to (retained).
    static eng::Node* getRootNode();
    static void setRootNode(eng::Node* node);
    // Full-screen windows on the stack plus shown windows of screen type 1.
    static int getWndVisibleCount();
    // Full-screen windows on the stack, the hidden ones below the top included.
    static int getVisibleFullScreenWnds();
    // removeUI on every shown screen on the root node (in child order) and then on every window still
    // counted, so the count ends at 0. Does nothing without a root node.
    static void removeRootUI();
    // Forgets the root node, the stack, the counted windows and the touch chains without touching the
    // layers (tests and shutdown).
    static void resetWindowState();

protected:
    // node->nodeToWorldTransform(), a parent that only moves taken as the translation it is (no product).
    static eng::AffineTransform worldTransformOf(const eng::Node* node) {
        eng::AffineTransform t = node->nodeToParentTransform();
        for (const eng::Node* parent = node->getParent(); parent; parent = parent->getParent())
            intoParent(t, parent->nodeToParentTransform());
        return t;
    }
    // t followed by a parent's transform `up`: a translation when the parent only moves.
    static void intoParent(eng::AffineTransform& t, const eng::AffineTransform& up) {
        if (movesOnly(up)) {
            t.tx += up.tx;
            t.ty += up.ty;
        } else {
            t = t.concat(up);
        }
    }
    // toWorld.invert().apply(world), without the inversion when toWorld only moves.
    static eng::Point worldToNode(const eng::AffineTransform& toWorld, const eng::Point& world) {
        if (movesOnly(toWorld)) return eng::Point(world.x - toWorld.tx, world.y - toWorld.ty);
        return toWorld.invert().apply(world);
    }
    // t.a == 1 && t.b == 0 && t.c == 0 && t.d == 1 on the bits, without a branch per field (either zero
    // counts: an unturned node's b is -0).
    static bool movesOnly(const eng::AffineTransform& t) {
        std::uint32_t a, b, c, d;
        std::memcpy(&a, &t.a, sizeof a);
        std::memcpy(&b, &t.b, sizeof b);
        std::memcpy(&c, &t.c, sizeof c);
        std::memcpy(&d, &t.d, sizeof d);
        constexpr std::uint32_t kOne = 0x3f800000u;
        return ((a ^ kOne) | (d ^ kOne) | ((b | c) << 1)) == 0;
    }

private:
    enum class Phase { Moved, Ended, Cancelled };

    bool isShownOnScreen() const;
    void drawSnapshot(float enterTime);
    // Moves, ends or cancels reach the other layers of the touch's chain when this layer is its last
    // entry; an end or cancel also drops the chain.
    void forwardToChain(Phase phase, eng::Touch* touch, eng::Event* event);
    void finishTouch(Phase phase, eng::Touch* touch, eng::Event* event);
    // The rarer parts of the touch entries, kept out of their way: a menu or edit box under the finger
    // takes the touch; the modal rect test; the end of a touch a control holds.
    [[gnu::noinline]] bool beginOnControl(eng::Touch* touch, eng::Event* event);
    [[gnu::noinline]] bool isInModalRect(const eng::Touch* touch) const;
    [[gnu::noinline]] void finishOnControl(Phase phase, eng::Touch* touch, eng::Event* event);

    bool modal_ = false;
    eng::Rect modalRect_;
    bool shown_ = false;
    bool fullScreen_ = false;
    eng::Point enterPos_;
    float enterTime_ = 0.0f;
    eng::Layer* touchedMenu_ = nullptr;
    int touchedMenuTouchId_ = -1;
    int screenType_ = 0;
    // What the last showUI did, so removeUI undoes exactly that.
    bool onStack_ = false;
    bool counted_ = false;
    bool touchBeforeExit_ = false;
};
