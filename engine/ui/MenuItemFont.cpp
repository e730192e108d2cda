/*
 * Builds menu items whose label is made from a text and a font. Two shared defaults, a name and a
 * size, are copied into each item by initWithString, so changing them affects items made later and
 * leaves existing ones alone. The create functions all end in initWithString. The per-item setters
 * store their value first and then push it to the label through applyFont.
 */
#include "engine/ui/MenuItemFont.h"

#include "engine/text/LabelTTF.h"
#include "engine/base/Log.h"

namespace eng {

namespace {

std::string& defaultFontName() {
    static std::string name = "Arial";
    return name;
}

float& defaultFontSize() {
    static float size = 32.0f;
    return size;
}

}  // namespace

void MenuItemFont::setFontSize(float size) {
    // The negated comparison also refuses NaN, which compares false with everything; size <= 0
    // would let it through.
    if (!(size > 0.0f)) {
        log("MenuItemFont: bad font size %g", static_cast<double>(size));
        return;
    }
    defaultFontSize() = size;
}

float MenuItemFont::fontSize() {
    return defaultFontSize();
}

void MenuItemFont::setFontName(const std::string& name) {
    defaultFontName() = name;
}

const std::string& MenuItemFont::fontName() {
    return defaultFontName();
}

MenuItemFont* MenuItemFont::create(const std::string& text) {
    return create(text, nullptr, nullptr);
}

MenuItemFont* MenuItemFont::create(const std::string& text, Ref* target, SEL_MenuHandler selector) {
    return initAndAutorelease(new MenuItemFont(), &MenuItemFont::initWithString, text, target, selector);
}

MenuItemFont* MenuItemFont::create(const std::string& text, const Callback& callback) {
    return withCallback(create(text, nullptr, nullptr), callback);
}

bool MenuItemFont::initWithString(const std::string& text, Ref* target, SEL_MenuHandler selector) {
    fontName_ = defaultFontName();
    fontSize_ = defaultFontSize();
    LabelTTF* label = LabelTTF::create(text, fontName_, fontSize_);
    if (!label) return false;
    return initWithLabel(label, target, selector);
}

void MenuItemFont::setFontSizeObj(float size) {
    if (!(size > 0.0f)) {
        log("MenuItemFont: bad font size %g", static_cast<double>(size));
        return;
    }
    fontSize_ = size;
    applyFont();
}

void MenuItemFont::setFontNameObj(const std::string& name) {
    fontName_ = name;
    applyFont();
}

// setLabel can put a node of another type in place of the LabelTTF. The cast then gives null and
// the new font is only stored.
void MenuItemFont::applyFont() {
    LabelTTF* label = dynamic_cast<LabelTTF*>(getLabel());
    if (!label) return;
    label->setFontName(fontName_);
    label->setFontSize(fontSize_);
    // The label's size depends on its font, so the item's content size is taken again after both
    // changes.
    setContentSize(label->getContentSize());
}

}  // namespace eng
