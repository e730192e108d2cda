#pragma once

#include <cstddef>

#include "engine/base/Array.h"
#include "engine/scene/Layer.h"

namespace eng {

class MenuItem;

// Touch priority of menus; screens sit just before them at -129.
constexpr int kMenuHandlerPriority = -128;

// A layer of menu items, touch enabled at kMenuHandlerPriority (changeable
// with setTouchPriority), that swallows the touches it claims.
//
// Waiting, a touch that begins on an enabled, visible item (with the menu
// and all its ancestors visible, the touch inside every clipping ancestor and
// the menu enabled) selects the item and
// puts the menu in the tracking state. Moves select the item under the touch
// (unselecting the previous one; off every item nothing is selected). The end
// unselects and activates the selected item, if any, and the menu waits
// again; a cancel only unselects. The touch entries may be called from
// outside (a layer that forwards its touches into a menu it found).
//
// Like the window it fills by default, the menu is positioned by its origin
// (at the window centre at first), so items at (0, 0) sit at the menu's
// position.
class Menu : public Layer {
public:
    enum class State { Waiting, TrackingTouch };

    static Menu* create();
    // Null-terminated list of items.
    static Menu* create(MenuItem* item, ...);
    static Menu* createWithItem(MenuItem* item);
    // Non-items in the array are refused with a log line.
    static Menu* createWithArray(Array* items);
    bool init() override;
    bool initWithArray(Array* items);

    ~Menu() override;
    // Menus alive in the process (main thread), for searches that look for one.
    static std::size_t liveCount();

    // Removing the selected item drops the touch being tracked.
    void removeChild(Node* child, bool cleanup) override;
    using Node::removeChild;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    // Items in a column centred on the menu's origin, the first on top, with
    // padding points between them (5 by default). Item scale counts.
    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding);
    // Items in a row centred on the menu's origin, the first on the left.
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    State getState() const { return state_; }
    bool isTrackingTouch() const { return state_ == State::TrackingTouch; }
    MenuItem* getSelectedItem() const { return selectedItem_; }

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;
    // Drops a touch being tracked (the item is unselected).
    void onExit() override;

    // The topmost enabled, visible item child under the touch; null when none.
    MenuItem* itemForTouch(Touch* touch) const;

protected:
    Menu();

private:
    void setSelectedItem(MenuItem* item);
    // Items in a column (vertical) or a row centred on the origin.
    void alignItemsInLine(float padding, bool vertical);
    void dropTracking();

    State state_ = State::Waiting;
    MenuItem* selectedItem_ = nullptr;
    bool enabled_ = true;
};

}  // namespace eng
