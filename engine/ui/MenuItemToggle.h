#pragma once

#include <initializer_list>

#include "engine/base/Array.h"
#include "engine/ui/MenuItem.h"

namespace eng {

// A menu item that shows one of its sub-items at a time. activate() moves to
// the next sub-item (wrapping) before the handlers run, so they read the new
// selected index. The shown sub-item is the toggle's only child, centred, and
// the toggle takes its size. Selection and enabling reach the sub-items.
class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* create();
    static MenuItemToggle* create(MenuItem* item);
    // Null-terminated list of sub-items.
    static MenuItemToggle* createWithTarget(Ref* target, SEL_MenuHandler selector, MenuItem* item, ...);
    static MenuItemToggle* createWithTarget(Ref* target, SEL_MenuHandler selector, Array* items);
    static MenuItemToggle* createWithCallback(const Callback& callback,
                                              std::initializer_list<MenuItem*> items);
    bool initWithTarget(Ref* target, SEL_MenuHandler selector, Array* items);
    ~MenuItemToggle() override;

    // Null items are refused with a log line.
    void addSubItem(MenuItem* item);
    Array* getSubItems() const { return subItems_; }

    // An index out of range is refused with a log line.
    void setSelectedIndex(unsigned int index);
    unsigned int getSelectedIndex() const { return selectedIndex_; }
    // Null without sub-items.
    MenuItem* selectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemToggle();

private:
    void showSelected();

    Array* subItems_;
    unsigned int selectedIndex_ = 0;
    MenuItem* shown_ = nullptr;
};

}  // namespace eng
