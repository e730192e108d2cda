#pragma once

#include <string>

#include "engine/ui/MenuItemLabel.h"

namespace eng {

// A label menu item that makes its own LabelTTF. New items take the shared
// default font ("Arial", 32) unless given their own.
class MenuItemFont : public MenuItemLabel {
public:
    static MenuItemFont* create(const std::string& text);
    static MenuItemFont* create(const std::string& text, Ref* target, SEL_MenuHandler selector);
    static MenuItemFont* create(const std::string& text, const Callback& callback);
    bool initWithString(const std::string& text, Ref* target, SEL_MenuHandler selector);

    static void setFontSize(float size);
    static float fontSize();
    static void setFontName(const std::string& name);
    static const std::string& fontName();

    // This item's font.
    void setFontSizeObj(float size);
    float fontSizeObj() const { return fontSize_; }
    void setFontNameObj(const std::string& name);
    const std::string& fontNameObj() const { return fontName_; }

protected:
    MenuItemFont() = default;

private:
    void applyFont();

    std::string fontName_;
    float fontSize_ = 0.0f;
};

}  // namespace eng
