#pragma once

#include <string>

#include "engine/ui/MenuItemSprite.h"

namespace eng {

// A sprite menu item built from picture files. An empty name means no image
// for that state; a normal picture that cannot be loaded makes create fail
// (null); a missing selected or disabled picture is left out.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile = "");
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile, Ref* target,
                                 SEL_MenuHandler selector);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, Ref* target, SEL_MenuHandler selector);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, const Callback& callback);
    bool initWithNormalImage(const std::string& normalFile, const std::string& selectedFile,
                             const std::string& disabledFile, Ref* target, SEL_MenuHandler selector);

protected:
    MenuItemImage() = default;
};

}  // namespace eng
