/*
 * Keeps a tab's picture names and turns them into sprites on request. Each getter creates a sprite
 * anew on every call, and gives null when its name is unset, so callers must handle a missing
 * picture.
 */
#include "Game/CommonUI/Views/HTabInfo.h"

#include <string>

#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"

namespace {

eng::Sprite* spriteOf(const eng::String* name) {
    return name ? eng::Sprite::create(name->getCString()) : nullptr;
}

}  // namespace

HTabInfo* HTabInfo::create() {
    return eng::initAndAutorelease(new HTabInfo(), &HTabInfo::init);
}

HTabInfo* HTabInfo::create(const char* normal, const char* selected, const char* disabled, int tag) {
    HTabInfo* info = create();
    if (!info) return nullptr;
    if (normal) info->setNormalPic(eng::String::create(normal));
    if (selected) info->setSelectedPic(eng::String::create(selected));
    if (disabled) info->setDisablePic(eng::String::create(disabled));
    info->tag_ = tag;
    return info;
}

HTabInfo::~HTabInfo() {
    eng::safeRelease(selectedPic_);
    eng::safeRelease(normalPic_);
    eng::safeRelease(disablePic_);
}

eng::Sprite* HTabInfo::getNormalSprite() const {
    eng::Sprite* sprite = spriteOf(normalPic_);
    // Compares the text, not the pointers, so two strings that both hold "tab.png" match. Without
    // the tint the normal and selected states would then look the same.
    if (sprite && selectedPic_ && std::string(normalPic_->getCString()) == selectedPic_->getCString())
        sprite->setColor(eng::Color3B(100, 100, 100));
    return sprite;
}

eng::Sprite* HTabInfo::getSelectedSprite() const {
    return spriteOf(selectedPic_);
}

eng::Sprite* HTabInfo::getDisableSprite() const {
    return spriteOf(disablePic_);
}
