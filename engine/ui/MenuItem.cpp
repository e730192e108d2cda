/*
 * Holds an item's enabled and selected flags and runs its handlers when it is activated. An item
 * can carry a target with a selector, a callback, or both; activate calls the target first.
 */
#include "engine/ui/MenuItem.h"

#include "engine/base/Array.h"

namespace eng {

MenuItem::MenuItem() {
    setAnchorPoint(Point(0.5f, 0.5f));
}

MenuItem* MenuItem::create() {
    return create(nullptr, nullptr);
}

MenuItem* MenuItem::create(Ref* target, SEL_MenuHandler selector) {
    return initAndAutorelease(new MenuItem(), &MenuItem::initWithTarget, target, selector);
}

MenuItem* MenuItem::create(const Callback& callback) {
    return initAndAutorelease(new MenuItem(), &MenuItem::initWithCallback, callback);
}

bool MenuItem::initWithTarget(Ref* target, SEL_MenuHandler selector) {
    if (!init()) return false;
    setTarget(target, selector);
    enabled_ = true;
    selected_ = false;
    return true;
}

// Goes through initWithTarget with nulls, so the item starts enabled and unselected, with the
// callback as its only handler.
bool MenuItem::initWithCallback(const Callback& callback) {
    if (!initWithTarget(nullptr, nullptr)) return false;
    callback_ = callback;
    return true;
}

void MenuItem::setTarget(Ref* target, SEL_MenuHandler selector) {
    target_ = target;
    selector_ = selector;
}

void MenuItem::activate() {
    if (!enabled_) return;
    // The handlers may drop the last outside reference to the item.
    retain();
    // Copies are taken first, so a handler that changes the target or callback affects the next
    // activation, not this one. Likewise enabled_ is read once: a selector that disables the item
    // does not stop the callback.
    Ref* target = target_;
    SEL_MenuHandler selector = selector_;
    Callback callback = callback_;
    if (target && selector) {
        target->retain();
        (target->*selector)(this);
        target->release();
    }
    if (callback) callback(this);
    release();
}

void MenuItem::selected() {
    selected_ = true;
}

void MenuItem::unselected() {
    selected_ = false;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

// Reads up to the first null, so a null first argument gives an empty array without touching args.
// The caller still owns args and must end it.
Array* menuItemArray(MenuItem* first, va_list args) {
    Array* items = Array::create();
    for (MenuItem* item = first; item; item = va_arg(args, MenuItem*))
        items->addObject(item);
    return items;
}

// The box in the parent's coordinates, ignoring scale and rotation. Size 100 x 40, anchor (0.5,
// 0.5) and position (200, 100) give an origin of (150, 80).
Rect MenuItem::rect() const {
    Size size = getContentSize();
    Point anchor = getAnchorPoint();
    Point position = getPosition();
    return Rect(position.x - size.width * anchor.x, position.y - size.height * anchor.y, size.width,
                size.height);
}

}  // namespace eng
