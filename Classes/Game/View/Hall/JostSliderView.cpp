#include "Game/View/Hall/JostSliderView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Touch.h"
#include "engine/ui/ProgressTimer.h"

JostSliderView* JostSliderView::create() {
    return eng::initAndAutorelease(new JostSliderView(), &JostSliderView::init);
}

void JostSliderView::setslider(eng::String* picture) { sliderPicture_ = picture ? picture->getCString() : ""; }
void JostSliderView::setsliderBackground(eng::String* picture) {
    backgroundPicture_ = picture ? picture->getCString() : "";
}
void JostSliderView::setexpandButton(eng::String* picture) { expandPicture_ = picture ? picture->getCString() : ""; }

float JostSliderView::trackWidth() const {
    const float width = track_ ? track_->getContentSize().width : 0.0f;
    return width > 0.0f ? width : getContentSize().width;
}

float JostSliderView::trackLeft() const { return (getContentSize().width - trackWidth()) / 2; }

void JostSliderView::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    const float centre = getContentSize().width / 2;
    if (!backgroundPicture_.empty() && (track_ = eng::Sprite::create(backgroundPicture_))) {
        track_->setPosition(centre, kTrackY);
        addChild(track_, 0);
    }
    if (!expandPicture_.empty()) {
        if (eng::Sprite* picture = eng::Sprite::create(expandPicture_)) {
            fill_ = eng::ProgressTimer::create(picture);
            fill_->setType(eng::ProgressTimer::Type::Bar);
            fill_->setMidpoint(eng::Point(0, 0.5f));
            fill_->setBarChangeRate(eng::Point(1, 0));
            fill_->setPosition(centre, kTrackY);
            addChild(fill_, 1);
        }
    }
    if (!sliderPicture_.empty() && (thumb_ = eng::Sprite::create(sliderPicture_))) addChild(thumb_, 2);
    const float height = std::max(thumb_ ? thumb_->getContentSize().height : 0.0f, 40.0f);
    // Touches on the track (and the thumb's height around it) belong to the slider.
    setModeDialog(true, eng::Rect(trackLeft(), kTrackY - height / 2, trackWidth(), height));
    place();
}

void JostSliderView::removeUI() {
    if (!isShowUI()) return;
    HBaseLayer::removeUI();
    track_ = nullptr;
    fill_ = nullptr;
    thumb_ = nullptr;
    dragging_ = false;
}

void JostSliderView::setPercent(float value) {
    value_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    place();
}

void JostSliderView::place() {
    if (thumb_) thumb_->setPosition(trackLeft() + value_ * trackWidth(), kTrackY);
    if (fill_) fill_->setPercentage(value_ * 100.0f);
}

void JostSliderView::moveTo(eng::Touch* touch) {
    const float width = trackWidth();
    if (width <= 0.0f) return;
    const eng::Point at = convertToNodeSpace(touch->getLocation());
    setPercent((at.x - trackLeft()) / width);
    if (delegate_) delegate_->jostSliderView(this, value_);
}

void JostSliderView::onEnter() {
    HBaseLayer::onEnter();
    resetTouchOrder();
}

bool JostSliderView::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)event;
    dragging_ = false;
    if (!touch || !isShowUI() || !isTouchEnabled()) return false;
    if (!getModeRect().containsPoint(convertToNodeSpace(touch->getLocation()))) return false;
    dragging_ = true;
    moveTo(touch);
    return true;
}

void JostSliderView::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (dragging_ && touch && isTouchEnabled()) moveTo(touch);
}
