/*
 * Covers the window with a fading dim layer and a looping frame animation, and can add a line of
 * text. showUI builds the children afresh and removeUI destroys them, so nothing carries over from
 * one showing to the next. Missing pictures reduce the animation, but the window stays modal.
 */
#include "Game/CommonUI/Dialogs/HWaitAnimateLayer.h"

#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"

namespace {

constexpr int kSpinnerFrames = 12;
constexpr float kSpinnerFrameDelay = 0.17f;

}  // namespace

HWaitAnimateLayer* HWaitAnimateLayer::create() {
    return eng::initAndAutorelease(new HWaitAnimateLayer(), &HWaitAnimateLayer::init);
}

bool HWaitAnimateLayer::init() {
    if (!HBaseLayer::init()) return false;
    // Set at creation, so the priority is in place before the first showUI.
    setTouchPriority(kWaitAnimateTouchPriority);
    return true;
}

void HWaitAnimateLayer::showUI() {
    // Opening again while shown adds no second dim layer or spinner.
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setModeDialog(true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();

    // Starts fully transparent so that the fade below runs from 0 up to 100 of 255, about 39
    // percent black.
    eng::LayerColor* dim = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), win.width, win.height);
    dim->setPosition(eng::Point(0.0f, 0.0f));
    addChild(dim);
    dim->runAction(eng::FadeTo::create(0.2f, 100));

    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    // The sheet must be loaded first, since the sprite and the animation frames are looked up by
    // name in this cache.
    frames->addSpriteFramesWithFile("WaitingEffect.plist");
    eng::Sprite* spinner = eng::Sprite::createWithSpriteFrameName("zairu_1.png");
    if (!spinner) return;
    spinner->setPosition(eng::Point(win.width / 2.0f, win.height / 2.0f));
    spinner->setColor(eng::Color3B(200, 200, 200));
    addChild(spinner);
    eng::Array* steps = eng::Array::create();
    for (int i = 1; i <= kSpinnerFrames; ++i) {
        const std::string name = "zairu_" + std::to_string(i) + ".png";
        // A missing frame is skipped and shortens the loop: 12 frames take 12 x 0.17 = 2.04 s, 11
        // take 1.87 s.
        if (eng::SpriteFrame* frame = frames->spriteFrameByName(name)) steps->addObject(frame);
    }
    // Without any frame the spinner stays as a still picture.
    if (steps->count() == 0) return;
    eng::Animation* animation = eng::Animation::createWithSpriteFrames(steps, kSpinnerFrameDelay);
    spinner->runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
}

void HWaitAnimateLayer::showLabel(eng::String* text) {
    if (!text) return;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    HCommonFun::addLabelInNode(this, 1, kLabelTag, eng::Point(win.width / 2.0f, win.height * 0.35f), text, "Arial",
                               26.0f, 20, eng::Color3B(255, 255, 255));
}

void HWaitAnimateLayer::removeUI() {
    if (!isShowUI()) return;
    // Takes the label along with the dim layer and spinner; otherwise the next showUI would add
    // its children on top of the old ones.
    removeAllChildrenWithCleanup(true);
    HBaseLayer::removeUI();
}
