/*
 * Cycles through a list of menu items, with one attached as a child at a time. subItems_ holds
 * them all, selectedIndex_ names the current one and shown_ is the one attached. Changes of index
 * go through setSelectedIndex, and showSelected then brings the child into line with the index.
 * State changes are applied to the toggle first and then passed on to the sub-items.
 */
#include "engine/ui/MenuItemToggle.h"

#include <cstdarg>

#include "engine/base/Log.h"

namespace eng {

MenuItemToggle::MenuItemToggle() : subItems_(Array::create()) {
    // Paired with the release in the destructor, so the array lasts as long as the toggle.
    subItems_->retain();
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

MenuItemToggle::~MenuItemToggle() {
    subItems_->release();
}

MenuItemToggle* MenuItemToggle::create() {
    // The cast picks the Array overload, as a bare null would fit the MenuItem list overload
    // equally well.
    return createWithTarget(nullptr, nullptr, static_cast<Array*>(nullptr));
}

MenuItemToggle* MenuItemToggle::create(MenuItem* item) {
    MenuItemToggle* toggle = create();
    if (toggle && item) toggle->addSubItem(item);
    return toggle;
}

MenuItemToggle* MenuItemToggle::createWithTarget(Ref* target, SEL_MenuHandler selector, MenuItem* item, ...) {
    va_list args;
    va_start(args, item);
    Array* items = menuItemArray(item, args);
    va_end(args);
    return createWithTarget(target, selector, items);
}

MenuItemToggle* MenuItemToggle::createWithTarget(Ref* target, SEL_MenuHandler selector, Array* items) {
    return initAndAutorelease(new MenuItemToggle(), &MenuItemToggle::initWithTarget, target, selector, items);
}

MenuItemToggle* MenuItemToggle::createWithCallback(const Callback& callback,
                                                   std::initializer_list<MenuItem*> items) {
    MenuItemToggle* toggle = create();
    if (!toggle) return nullptr;
    toggle->setCallback(callback);
    for (MenuItem* item : items)
        toggle->addSubItem(item);
    return toggle;
}

bool MenuItemToggle::initWithTarget(Ref* target, SEL_MenuHandler selector, Array* items) {
    // The qualified name is needed because this class's three-argument initWithTarget hides the
    // base one.
    if (!MenuItem::initWithTarget(target, selector)) return false;
    subItems_->removeAllObjects();
    selectedIndex_ = 0;
    if (items) {
        for (Ref* object : *items) {
            MenuItem* item = dynamic_cast<MenuItem*>(object);
            if (item)
                addSubItem(item);
            else
                log("MenuItemToggle: a sub-item is not a menu item");
        }
    }
    return true;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) {
        log("MenuItemToggle: null sub-item");
        return;
    }
    subItems_->addObject(item);
    // An item added to a disabled toggle is disabled too.
    item->setEnabled(isEnabled());
    // Only the first item needs showing. The index is still 0 then, because setSelectedIndex
    // refuses every index while the list is empty.
    if (subItems_->count() == 1) showSelected();
}

MenuItem* MenuItemToggle::selectedItem() const {
    // The unchecked cast needs the array to hold nothing but MenuItem objects. addSubItem ensures
    // that for its own additions; code that changes the array through getSubItems must do the
    // same.
    return static_cast<MenuItem*>(subItems_->objectAtIndex(selectedIndex_));
}

void MenuItemToggle::setSelectedIndex(unsigned int index) {
    if (index >= subItems_->count()) {
        log("MenuItemToggle: index %u out of range (%zu sub-items)", index, subItems_->count());
        return;
    }
    // With nothing shown, the same index still goes on, so that showSelected can try again.
    if (index == selectedIndex_ && shown_) return;
    selectedIndex_ = index;
    showSelected();
}

void MenuItemToggle::showSelected() {
    MenuItem* item = selectedItem();
    if (shown_ == item) return;
    if (shown_) {
        // The detached item stays in subItems_, so a later index can show it again.
        removeChild(shown_, false);
        shown_ = nullptr;
    }
    if (!item) return;
    if (item->getParent()) {
        log("MenuItemToggle: the sub-item already has a parent");
        return;
    }
    addChild(item, 0);
    shown_ = item;
    Size size = item->getContentSize();
    setContentSize(size);
    // For a sub-item of 80 by 40 this is (40, 20).
    item->setPosition(Point(size.width / 2, size.height / 2));
}

void MenuItemToggle::activate() {
    // Checked before the index moves, so a disabled toggle keeps its sub-item.
    if (!isEnabled()) return;
    std::size_t count = subItems_->count();
    // With three sub-items, index 2 goes to 3 % 3 = 0. The count check also avoids a remainder by
    // zero.
    if (count > 0) setSelectedIndex(static_cast<unsigned int>((selectedIndex_ + 1) % count));
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = selectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = selectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Reaches the hidden sub-items too, so they are in the right state when their turn comes.
    for (Ref* object : *subItems_)
        static_cast<MenuItem*>(object)->setEnabled(enabled);
}

}  // namespace eng
