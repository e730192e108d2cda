/*
 * Keeps one label node as a child and changes its colour and the item's scale as the item's state
 * changes. setLabel installs the node, and initWithLabel goes through it too. Two saved values
 * make the changes reversible: the label's enabled colour, and the item's scale from before it was
 * selected. Both must be saved before the changed value is applied.
 */
#include "engine/ui/MenuItemLabel.h"

#include "engine/text/LabelTTF.h"
#include "engine/base/Log.h"

namespace eng {

namespace {

constexpr float kSelectedZoom = 1.2f;

}  // namespace

MenuItemLabel* MenuItemLabel::create(Node* label) {
    return create(label, nullptr, nullptr);
}

MenuItemLabel* MenuItemLabel::create(Node* label, Ref* target, SEL_MenuHandler selector) {
    return initAndAutorelease(new MenuItemLabel(), &MenuItemLabel::initWithLabel, label, target, selector);
}

MenuItemLabel* MenuItemLabel::create(Node* label, const Callback& callback) {
    return withCallback(create(label, nullptr, nullptr), callback);
}

bool MenuItemLabel::initWithLabel(Node* label, Ref* target, SEL_MenuHandler selector) {
    if (!label) {
        log("MenuItemLabel: no label");
        return false;
    }
    if (!initWithTarget(target, selector)) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setLabel(label);
    // setLabel returns nothing and refuses a label that already has a parent, so this comparison
    // is what makes such an init fail.
    return label_ == label;
}

void MenuItemLabel::setLabel(Node* label) {
    if (!label) {
        log("MenuItemLabel: no label");
        return;
    }
    if (label == label_) return;
    if (label->getParent()) {
        log("MenuItemLabel: the label already has a parent");
        return;
    }
    // Reached only once the new label is accepted, so a refused one leaves the old label in place.
    // The old label gets its enabled colour back before it leaves, as others may still hold it.
    if (label_) {
        if (!isEnabled()) label_->setColor(enabledColor_);
        removeChild(label_, true);
    }
    label_ = label;
    addChild(label);
    label->setAnchorPoint(Point(0.0f, 0.0f));
    label->setPosition(Point(0.0f, 0.0f));
    // Read before the disabled colour is applied, or that colour would be saved as the enabled
    // one.
    enabledColor_ = label->getColor();
    if (!isEnabled()) label->setColor(disabledColor_);
    setContentSize(label->getContentSize());
}

void MenuItemLabel::setString(const std::string& text) {
    // The cast gives null for a missing label as well as for another node type.
    LabelTTF* ttf = dynamic_cast<LabelTTF*>(label_);
    if (!ttf) {
        log("MenuItemLabel: the label does not take a text");
        return;
    }
    ttf->setString(text);
    setContentSize(ttf->getContentSize());
}

void MenuItemLabel::setDisabledColor(const Color3B& color) {
    disabledColor_ = color;
    if (label_ && !isEnabled()) label_->setColor(color);
}

void MenuItemLabel::selected() {
    // Without the zoomed_ check, a second call would save the enlarged scale as the original: 0.5
    // grows to 0.6, and 0.6 would then be restored.
    if (isEnabled() && !zoomed_) {
        originalScaleX_ = getScaleX();
        originalScaleY_ = getScaleY();
        setScaleX(originalScaleX_ * kSelectedZoom);
        setScaleY(originalScaleY_ * kSelectedZoom);
        zoomed_ = true;
    }
    MenuItem::selected();
}

void MenuItemLabel::unselected() {
    // Tests zoomed_ and not isEnabled(), so an item disabled while selected still returns to its
    // scale.
    if (zoomed_) {
        setScaleX(originalScaleX_);
        setScaleY(originalScaleY_);
        zoomed_ = false;
    }
    MenuItem::unselected();
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Disabling twice must not save the disabled colour as the enabled one, so only a real change
    // touches the label. The base call comes last because isEnabled() has to give the old state
    // here.
    if (enabled != isEnabled() && label_) {
        if (enabled) {
            label_->setColor(enabledColor_);
        } else {
            enabledColor_ = label_->getColor();
            label_->setColor(disabledColor_);
        }
    }
    MenuItem::setEnabled(enabled);
}

}  // namespace eng
