#include "Game/View/Hall/JostSliderView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Touch.h"

JostSliderView* JostSliderView::create() {
    return eng::initAndAutorelease(new JostSliderView(), &JostSliderView::init);
}

JostSliderView::~JostSliderView() {
    for (eng::String* picture : {slider_, background_, left_, right_})
        if (picture) picture->release();
}

void JostSliderView::keep(eng::String*& field, eng::String* picture) {
    if (picture) picture->retain();
    if (field) field->release();
    field = picture;
}

void JostSliderView::setslider(eng::String* picture) { keep(slider_, picture); }
void JostSliderView::setsliderBackground(eng::String* picture) { keep(background_, picture); }
void JostSliderView::setexpandButton(eng::String* picture) { keep(left_, picture); }
void JostSliderView::setexpandButtonR(eng::String* picture) { keep(right_, picture); }

namespace {
eng::Sprite* spriteOf(eng::String* picture) {
    return picture && picture->length() > 0 ? eng::Sprite::create(picture->str()) : nullptr;
}
float widthOf(eng::Node* node) { return node ? node->getContentSize().width : 0.0f; }
}  // namespace

void JostSliderView::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    track_ = spriteOf(background_);
    thumb_ = spriteOf(slider_);
    if (left_) {
        leftButton_ = spriteOf(left_);
        rightButton_ = right_ ? spriteOf(right_) : spriteOf(left_);
        if (rightButton_ && !right_) rightButton_->setFlipX(true);
    }
    const float trackWidth = widthOf(track_);
    const float row = widthOf(leftButton_) + trackWidth + widthOf(rightButton_);
    float x = (getContentSize().width - row) / 2;
    if (leftButton_) {
        leftButton_->setPosition(x + widthOf(leftButton_) / 2, kTrackY);
        addChild(leftButton_, 1, kLeftButtonTag);
        x += widthOf(leftButton_);
    }
    const float trackLeft = x;
    if (track_) {
        track_->setPosition(x + trackWidth / 2, kTrackY);
        addChild(track_, 0);
        x += trackWidth;
    }
    if (rightButton_) {
        rightButton_->setPosition(x + widthOf(rightButton_) / 2, kTrackY);
        addChild(rightButton_, 1, kRightButtonTag);
    }
    const float knob = widthOf(thumb_);
    start_ = trackLeft + knob / 2;
    end_ = start_ + std::max(0.0f, trackWidth - knob);
    knobX_ = start_;
    if (thumb_) {
        thumb_->setPosition(knobX_, kTrackY);
        addChild(thumb_, 2);
    }
    float height = 40.0f;
    for (eng::Node* part : {static_cast<eng::Node*>(track_), static_cast<eng::Node*>(thumb_),
                            static_cast<eng::Node*>(leftButton_), static_cast<eng::Node*>(rightButton_)})
        if (part) height = std::max(height, part->getContentSize().height);
    // Touches on the row belong to the slider.
    setModeDialog(true, eng::Rect((getContentSize().width - row) / 2, kTrackY - height / 2, row, height));
}

void JostSliderView::removeUI() {
    if (isShowUI()) HBaseLayer::removeUI();
    track_ = nullptr;
    thumb_ = nullptr;
    leftButton_ = nullptr;
    rightButton_ = nullptr;
    dragging_ = false;
    eng::log("removeUI");
}

float JostSliderView::getPercent() const {
    const float way = end_ - start_;
    if (!(way > 0.0f)) return 0.0f;
    return std::clamp((knobX_ - start_) / way, 0.0f, 1.0f);
}

void JostSliderView::moveKnob(float x) {
    knobX_ = std::isnan(x) ? start_ : std::clamp(x, start_, end_);
    if (thumb_) thumb_->setPosition(knobX_, kTrackY);
    if (delegate_) delegate_->jostSliderView(this, getPercent());
}

void JostSliderView::setPercent(float value) {
    const float fraction = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    moveKnob(start_ + (end_ - start_) * fraction);
}

void JostSliderView::step(int direction, eng::Sprite* button) {
    moveKnob(knobX_ + direction * 0.1f * (end_ - start_));
    if (!button || !button->getTexture()) return;
    removeChildByTag(kPressedTag, true);
    eng::Sprite* pressed = eng::Sprite::createWithTexture(button->getTexture());
    if (!pressed) return;
    pressed->setFlipX(button->isFlipX());
    pressed->setColor(eng::Color3B(129, 129, 129));
    pressed->setPosition(button->getPosition());
    addChild(pressed, 3, kPressedTag);
    pressed->runAction(eng::Sequence::create(eng::DelayTime::create(0.1f), eng::RemoveSelf::create(), nullptr));
}

void JostSliderView::onEnter() {
    HBaseLayer::onEnter();
    resetTouchOrder();
}

bool JostSliderView::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)event;
    dragging_ = false;
    if (!touch || !isShowUI() || !isTouchEnabled()) return false;
    const eng::Point at = convertToNodeSpace(touch->getLocation());
    if (!getModeRect().containsPoint(at)) return false;
    auto on = [&at](eng::Node* node) { return node && node->boundingBox().containsPoint(at); };
    if (on(thumb_)) {
        dragging_ = true;
    } else if (on(track_)) {
        dragging_ = true;
        moveKnob(at.x);
    }
    downX_ = at.x;
    downKnobX_ = knobX_;
    return true;
}

void JostSliderView::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (!dragging_ || !touch || !isTouchEnabled()) return;
    moveKnob(downKnobX_ + convertToNodeSpace(touch->getLocation()).x - downX_);
}

void JostSliderView::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    (void)event;
    const bool dragged = dragging_;
    dragging_ = false;
    if (dragged || !touch || !isShowUI() || !isTouchEnabled()) return;
    const eng::Point at = convertToNodeSpace(touch->getLocation());
    if (leftButton_ && leftButton_->boundingBox().containsPoint(at)) step(-1, leftButton_);
    else if (rightButton_ && rightButton_->boundingBox().containsPoint(at)) step(1, rightButton_);
}
