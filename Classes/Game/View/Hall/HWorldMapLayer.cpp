/*
 * Draws one of two world maps and turns touches on its icons into scene choices for the delegate.
 * buildMap places the icons from a fixed table, works out which are unlocked and reports the
 * newest one at once; touchMap then handles later touches against that result. Rows are counted
 * from 0 within the shown map, and offset_ turns a row into the scene index the delegate gets.
 * highlight_ is a plain pointer to a child sprite, so it has to be cleared whenever that child is
 * removed.
 */
#include "Game/View/Hall/HWorldMapLayer.h"

#include <cmath>
#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Scenes/ITrigger.h"
#include "Game/Config/Scenes/PathPoint.h"
#include "Game/Config/Scenes/ScenesInfo.h"
#include "Game/Model/Objects/Hero.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Dictionary.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/scene/Touch.h"

namespace {

struct MapIcon {
    int minLevel;  // hero level + 1
    const char* picture;
    float x;
    float y;
};

// The row number is part of the data: row i plus the map's offset is the scene index. Rows have to
// stay in scene order with rising levels, because touchMap takes every row up to lastUnlocked_ as
// unlocked.
const MapIcon kFirstMap[] = {
    {1, "WorldMap_Section_01", 518, 476},  {5, "WorldMap_Section_02", 310, 514},
    {10, "WorldMap_Section_03", 220, 420}, {15, "WorldMap_Section_04", 432, 380},
    {20, "WorldMap_Section_05", 714, 446}, {25, "WorldMap_Section_06", 636, 246},
    {30, "WorldMap_Section_07", 494, 218}, {35, "WorldMap_Section_08", 296, 196},
    {40, "WorldMap_Section_09", 630, 132}, {45, "WorldMap_Section_10", 786, 180},
};
const MapIcon kSecondMap[] = {
    {50, "WorldMap_Section_11", 180, 480},
    {55, "WorldMap_Section_12", 375, 478},
    {60, "WorldMap_Section_13", 220, 300},
    {65, "WorldMap_Section_14", 127, 370},
};

// Equals the number of rows in the first map, so row 0 of the second map is scene index 10. It
// also serves as the mark that the second map is shown.
constexpr int kSecondOffset = 10;
constexpr int kFurthestTrigger = 59;
constexpr int kLevel = 33;
constexpr int kNextMapType = 3;

float distance(const eng::Point& a, const eng::Point& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

const MapIcon* iconsOf(int offset) { return offset == kSecondOffset ? kSecondMap : kFirstMap; }

// Makes a slightly larger twin that shows as a rim when placed behind the icon. It is not added to
// any node; the caller does that, and has to expect null.
eng::Sprite* copyOf(eng::Sprite* icon) {
    eng::Sprite* copy = eng::Sprite::createWithTexture(icon->getTexture());
    if (!copy) return nullptr;
    copy->setPosition(icon->getPosition());
    copy->setScale(1.05f);
    return copy;
}

}  // namespace

bool HWorldMapLayer::init() {
    setFullScreen(true);
    lastUnlocked_ = 0;
    selected_ = 0;
    highlight_ = nullptr;
    offset_ = 0;
    return HBaseLayer::init();
}

int HWorldMapLayer::iconCount() const {
    return offset_ == kSecondOffset ? static_cast<int>(sizeof(kSecondMap) / sizeof(kSecondMap[0]))
                                    : static_cast<int>(sizeof(kFirstMap) / sizeof(kFirstMap[0]));
}

int HWorldMapLayer::reachedScene() {
    const int furthest = Hero::getInstance()->getPropNum(kFurthestTrigger);
    // The scene number is the part above the last five digits, for example 300105 / 100000 = 3.
    int reached = furthest / 100000;
    if (reached < 1) reached = 1;
    ConfigDataCenter* data = ConfigDataCenter::current();
    ScenesInfo* scene = data ? data->getSceneInfo(reached) : nullptr;
    if (!scene) return reached;
    // Looks at the trigger after the furthest one, and falls back to the furthest itself when no
    // such id exists in the scene.
    ITrigger* trigger = scene->getTrigger(furthest + 1);
    if (!trigger) trigger = scene->getTrigger(furthest);
    // Only a repeatable trigger leads on to the check of the next path point; otherwise the scene
    // from the division stands.
    if (!trigger || !trigger->getRepeat()) return reached;
    PathPoint* point = scene->getPathPoint(trigger->getGraphIndex() + 1);
    eng::Dictionary* triggers = point ? point->getTriggersDictionary() : nullptr;
    if (!triggers) return reached;
    ITrigger* highest = nullptr;
    for (const eng::Dictionary::Element& element : *triggers) {
        auto* candidate = dynamic_cast<ITrigger*>(element.object);
        if (candidate && (!highest || candidate->getID() >= highest->getID())) highest = candidate;
    }
    // The trigger with the highest id at the next point decides: if it is of the next-map type,
    // scene 3 becomes 4.
    if (highest && highest->getType() == kNextMapType) ++reached;
    return reached;
}

// Sets up only the dialog and its close button. The map itself comes from showMapUI or
// showNewMapUI, called afterwards.
void HWorldMapLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setVisible(true);
    setModeDialog(true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
        "task_btn_close_n.png", nullptr, nullptr, this, static_cast<eng::SEL_MenuHandler>(&HWorldMapLayer::onExitMenu));
    if (!close) return;
    const eng::Size size = close->getContentSize();
    close->setPosition(win.width - size.width / 2, win.height - size.height / 2);
    eng::Menu* menu = eng::Menu::createWithItem(close);
    menu->setPosition(0, 0);
    addChild(menu, 10, kCloseMenuTag);
}

void HWorldMapLayer::removeUI() {
    if (!isShowUI()) return;
    // The base class removes the layer's content, so the pointer would otherwise outlive its
    // sprite.
    highlight_ = nullptr;
    HBaseLayer::removeUI();
}

void HWorldMapLayer::showMapUI() { buildMap(0); }

void HWorldMapLayer::showNewMapUI() { buildMap(kSecondOffset); }

void HWorldMapLayer::buildMap(int offset) {
    // Covers the background and the glow but stops short of kCloseMenuTag, so the close button
    // from showUI survives a rebuild.
    offset_ = offset;
    // A show rebuilds the map from scratch.
    for (int tag = kBackgroundTag; tag <= kGlowTag; ++tag) removeChildByTag(tag, true);
    // Ten is the row count of the larger map, so changing to the shorter one leaves no old icons
    // behind.
    for (int i = 0; i < 10; ++i) removeChildByTag(kIconTagBase + i, true);
    // The highlight carries no tag and can be removed only through its pointer.
    if (highlight_) highlight_->removeFromParentAndCleanup(true);
    highlight_ = nullptr;

    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (eng::Sprite* background =
            eng::Sprite::create(offset == kSecondOffset ? "WorldMap_Section_Bg_New.jpg" : "WorldMap_Section_Bg.jpg")) {
        background->setPosition(win.width / 2, win.height / 2);
        addChild(background, 0, kBackgroundTag);
    }
    const int level = Hero::getInstance()->getPropNum(kLevel) + 1;
    const int reached = reachedScene();
    const MapIcon* icons = iconsOf(offset);
    lastUnlocked_ = -1;
    for (int i = 0; i < iconCount(); ++i) {
        // Both conditions must hold. On the first map at level 12, rows 0 to 2 pass the level
        // test, but with reached = 2 only rows 0 and 1 are unlocked, so lastUnlocked_ ends at 1.
        const bool unlocked = level >= icons[i].minLevel && offset + i < reached;
        if (unlocked) lastUnlocked_ = i;
        const std::string picture = std::string(icons[i].picture) + (unlocked ? "" : "b") + ".png";
        eng::Sprite* icon = eng::Sprite::create(picture.c_str());
        if (!icon) continue;
        icon->setPosition(icons[i].x, icons[i].y);
        addChild(icon, 1, kIconTagBase + i);
    }
    // With nothing unlocked this asks for tag 99, which no child here uses, so no glow is made.
    if (auto* icon = dynamic_cast<eng::Sprite*>(getChildByTag(kIconTagBase + lastUnlocked_))) {
        if (eng::Sprite* glow = copyOf(icon)) {
            glow->setColor(eng::Color3B(255, 255, 0));
            glow->runAction(eng::RepeatForever::create(
                eng::Sequence::create(eng::FadeTo::create(1.0f, 225), eng::FadeTo::create(1.0f, 0), nullptr)));
            icon->getParent()->addChild(glow, icon->getZOrder() - 1, kGlowTag);
        }
    }
    selected_ = lastUnlocked_;
    if (level < icons[0].minLevel) {
        lastUnlocked_ = -1;
        return;
    }
    // Opens the newest unlocked scene without waiting for a touch: row 1 of the second map is
    // reported as 11.
    if (lastUnlocked_ >= 0 && reached > offset && getDelegate()) getDelegate()->onSelectMap(lastUnlocked_ + offset);
}

void HWorldMapLayer::onExitMenu(eng::Ref* sender) {
    (void)sender;
    // The layer does not close itself; removing it is left to the delegate.
    if (getDelegate()) getDelegate()->onExit();
    HSoundHelper::playSoundEffect(28);
}

bool HWorldMapLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)event;
    touchMap(touch->getLocation(), 1);
    // Claims the touch, so that the move, end and cancel calls follow.
    return true;
}

void HWorldMapLayer::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    (void)event;
    touchMap(touch->getLocation(), 1);
}

void HWorldMapLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    (void)event;
    touchMap(touch->getLocation(), 2);
}

void HWorldMapLayer::onTouchCancelled(eng::Touch* touch, eng::Event* event) {
    (void)event;
    touchMap(touch->getLocation(), 3);
}

// Shared handler for all touch phases: kind 1 is a press or move, 2 a release and 3 a cancel. A
// press or move over an icon selects it, and a release over the selected icon opens its scene.
void HWorldMapLayer::touchMap(const eng::Point& at, int kind) {
    if (!isShowUI()) return;
    const eng::Point point = convertToNodeSpace(at);
    // A cancel skips the search and goes straight to the clean-up at the end.
    for (int i = 0; i <= lastUnlocked_ && kind != 3; ++i) {
        auto* icon = dynamic_cast<eng::Sprite*>(getChildByTag(kIconTagBase + i));
        if (!icon || distance(icon->getPosition(), point) >= kHitRadius) continue;
        if (kind == 1) {
            // Keeps the highlight from being rebuilt on each small move. The icon selected by
            // buildMap therefore gets no highlight on its first touch, but releasing on it still
            // opens it.
            if (i == selected_) return;
            if (highlight_) highlight_->removeFromParentAndCleanup(true);
            highlight_ = nullptr;
            selected_ = i;
            if ((highlight_ = copyOf(icon))) icon->getParent()->addChild(highlight_, icon->getZOrder() - 1);
            return;
        }
        if (i == selected_) {
            if (highlight_) highlight_->removeFromParentAndCleanup(true);
            highlight_ = nullptr;
            const int furthest = Hero::getInstance()->getPropNum(kFurthestTrigger);
            // Allows scenes up to one past the furthest trigger's own: 300105 gives 3, so index 3,
            // which is scene 4, still opens.
            if (furthest / 100000 >= offset_ + i && getDelegate()) getDelegate()->onSelectMap(offset_ + i);
        }
        break;
    }
    // Reached with a highlight when the finger has left the icons or the touch was cancelled. The
    // sprite fades out and removes itself, so the pointer is given up at once.
    if (highlight_) {
        eng::Sprite* fading = highlight_;
        fading->runAction(eng::Sequence::create(eng::FadeTo::create(0.1f, 0), eng::RemoveSelf::create(), nullptr));
    }
    highlight_ = nullptr;
    // No row matches -1, so the next icon touched counts as newly selected.
    selected_ = -1;
}
