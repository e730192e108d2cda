/*
 * Turns picture file names into sprites and passes them to initWithNormalSprite, which sets up the
 * item. The create overloads lead to the one taking three names, a target and a selector, which
 * runs initWithNormalImage on a new item. Only the normal picture is required.
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"

namespace eng {

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile) {
    return create(normalFile, selectedFile, disabledFile, nullptr, nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     Ref* target, SEL_MenuHandler selector) {
    return create(normalFile, selectedFile, "", target, selector);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Ref* target, SEL_MenuHandler selector) {
    return initAndAutorelease(new MenuItemImage(), &MenuItemImage::initWithNormalImage, normalFile,
                              selectedFile, disabledFile, target, selector);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, const Callback& callback) {
    // The item is built without a target or selector and gets its callback afterwards. A failed
    // create passes through withCallback as null.
    return withCallback(create(normalFile, selectedFile, disabledFile, nullptr, nullptr), callback);
}

bool MenuItemImage::initWithNormalImage(const std::string& normalFile, const std::string& selectedFile,
                                        const std::string& disabledFile, Ref* target,
                                        SEL_MenuHandler selector) {
    if (normalFile.empty()) {
        log("MenuItemImage: no normal picture");
        return false;
    }
    // Sprite::create logs a picture it cannot load.
    Node* normal = Sprite::create(normalFile);
    // The normal picture is loaded first, so a failure ends here before the other two are tried.
    if (!normal) return false;
    // A null sprite leaves its slot empty, and updateImagesVisibility then falls back to the
    // normal image for that state.
    Node* selected = selectedFile.empty() ? nullptr : Sprite::create(selectedFile);
    Node* disabled = disabledFile.empty() ? nullptr : Sprite::create(disabledFile);
    return initWithNormalSprite(normal, selected, disabled, target, selector);
}

}  // namespace eng
