#pragma once

#include <string>

#include "engine/ui/MenuItem.h"

namespace eng {

// A menu item showing a label node (normally a LabelTTF) at its lower-left
// corner; the item takes the label's content size. Disabled, the label shows
// the disabled colour (default (126, 126, 126)); selected, the item grows to
// 1.2 times its scale. Colour and opacity cascade to the label.
class MenuItemLabel : public MenuItem {
public:
    // Null (with a log line) without a label.
    static MenuItemLabel* create(Node* label);
    static MenuItemLabel* create(Node* label, Ref* target, SEL_MenuHandler selector);
    static MenuItemLabel* create(Node* label, const Callback& callback);
    bool initWithLabel(Node* label, Ref* target, SEL_MenuHandler selector);

    // Replaces the label (a null label is refused with a log line).
    void setLabel(Node* label);
    Node* getLabel() const { return label_; }
    // Changes the text of a LabelTTF label and takes its new size.
    void setString(const std::string& text);

    void setDisabledColor(const Color3B& color);
    Color3B getDisabledColor() const { return disabledColor_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemLabel() = default;

private:
    Node* label_ = nullptr;
    Color3B disabledColor_ = Color3B(126, 126, 126);
    Color3B enabledColor_ = Color3B(255, 255, 255);
    float originalScaleX_ = 1.0f;
    float originalScaleY_ = 1.0f;
    bool zoomed_ = false;
};

}  // namespace eng
