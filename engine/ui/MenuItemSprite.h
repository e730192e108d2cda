#pragma once

#include "engine/ui/MenuItem.h"

namespace eng {

// A menu item drawn by up to three nodes (normally sprites): normal, selected
// and disabled. The images are children of the item placed at its lower-left
// corner; the item takes the normal image's content size. Only one image
// shows at a time: the disabled one while disabled (the normal one when there
// is none), the selected one while selected (likewise), else the normal one.
// Colour and opacity cascade to the images.
class MenuItemSprite : public MenuItem {
public:
    // Null (with a log line) without a normal image.
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Ref* target, SEL_MenuHandler selector);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                  SEL_MenuHandler selector);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, const Callback& callback);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                              SEL_MenuHandler selector);

    // Each replaces the image of that state (null removes it). The normal
    // image also sets the item's content size.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;
    void updateImagesVisibility();

private:
    void replaceImage(Node*& slot, Node* image);

    Node* normal_ = nullptr;
    Node* selectedImage_ = nullptr;
    Node* disabled_ = nullptr;
};

}  // namespace eng
