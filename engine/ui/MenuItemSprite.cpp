/*
 * Switches between up to three child nodes by showing one and hiding the others. The three image
 * setters share replaceImage, which swaps the child in one slot. Every change of image or state
 * then ends in updateImagesVisibility, which works out the visible node afresh from the slots and
 * the item's flags.
 */
#include "engine/ui/MenuItemSprite.h"

#include "engine/base/Log.h"

namespace eng {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
    return create(normal, selected, disabled, nullptr, nullptr);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Ref* target, SEL_MenuHandler selector) {
    return create(normal, selected, nullptr, target, selector);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       SEL_MenuHandler selector) {
    return initAndAutorelease(new MenuItemSprite(), &MenuItemSprite::initWithNormalSprite, normal, selected,
                              disabled, target, selector);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       const Callback& callback) {
    return withCallback(create(normal, selected, disabled, nullptr, nullptr), callback);
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                                          SEL_MenuHandler selector) {
    if (!normal) {
        log("MenuItemSprite: no normal image");
        return false;
    }
    if (!initWithTarget(target, selector)) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// Swaps the child held in one slot; slot refers to the member itself, so assigning it updates the
// item. A null image just empties the slot. A refused image changes nothing, because the parent
// check comes before the old child is removed.
void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    // The image already in the slot has this item as its parent, so without this return it would
    // be refused with a log line.
    if (slot == image) return;
    if (image) {
        if (image->getParent()) {
            log("MenuItemSprite: the image already has a parent");
            return;
        }
        addChild(image);
        image->setAnchorPoint(Point(0.0f, 0.0f));
        image->setPosition(Point(0.0f, 0.0f));
    }
    if (slot) removeChild(slot, true);
    slot = image;
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    // After a refusal normal_ still holds the old image, so the content size stays with it.
    // Removing the image also keeps the last size.
    if (normal_ == image && image) setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selectedImage_, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image);
}

void MenuItemSprite::selected() {
    // The base call goes first because updateImagesVisibility reads isSelected() and isEnabled().
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    Node* shown = normal_;
    if (!isEnabled()) {
        // A disabled item without a disabled image shows the normal one even while selected, since
        // the selected image is considered only for enabled items.
        if (disabled_) shown = disabled_;
    } else if (isSelected() && selectedImage_) {
        shown = selectedImage_;
    }
    for (Node* image : {normal_, selectedImage_, disabled_})
        if (image) image->setVisible(image == shown);
}

}  // namespace eng
