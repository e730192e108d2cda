#pragma once

#include <cstdarg>
#include <functional>

#include "engine/scene/Node.h"

namespace eng {

class Array;

// A tappable entry of a Menu. activate() calls the target's selector and the
// callback (each when set) with the item as the sender. The target is not
// retained: it is normally the layer that owns the menu.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create();
    static MenuItem* create(Ref* target, SEL_MenuHandler selector);
    static MenuItem* create(const Callback& callback);
    bool initWithTarget(Ref* target, SEL_MenuHandler selector);
    bool initWithCallback(const Callback& callback);

    // Calls the handlers when the item is enabled. The item (and its menu)
    // may be removed by them.
    virtual void activate();
    // The finger is on the item / left it.
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selected_; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    void setTarget(Ref* target, SEL_MenuHandler selector);
    void setCallback(const Callback& callback) { callback_ = callback; }

    // The content rect in the parent's space, ignoring scale and rotation.
    Rect rect() const;

protected:
    MenuItem();

    // For the create functions that take a callback.
    template <typename T>
    static T* withCallback(T* item, const Callback& callback) {
        if (item) item->setCallback(callback);
        return item;
    }

private:
    Ref* target_ = nullptr;
    SEL_MenuHandler selector_ = nullptr;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// For null-terminated item lists: the items from first up to the null that
// ends args, in an autoreleased array.
Array* menuItemArray(MenuItem* first, va_list args);

}  // namespace eng
