/*
 * Turns a minus and a plus picture into a stepper that repeats while held. A touch near a picture
 * marks that side pressed and starts the frame updates, which call the side's handler in growing
 * bursts until the touch ends or is cancelled. The handler receives the picture as sender, so one
 * method can serve both sides.
 */
#include "Game/View/Shop/SarvTouchLayer.h"

#include <algorithm>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Touch.h"

SarvTouchLayer* SarvTouchLayer::create() {
    auto* layer = new SarvTouchLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    return eng::autoreleased(layer);
}

bool SarvTouchLayer::init() {
    if (!HBaseLayer::init()) return false;
    minus_ = eng::Sprite::create("tower_icon_sub.png");
    if (minus_) {
        minus_->setPosition(-40, 0);
        addChild(minus_, 1, kMinusTag);
    }
    plus_ = eng::Sprite::create("tower_icon_add.png");
    if (plus_) {
        plus_->setPosition(40, 0);
        addChild(plus_, 1, kPlusTag);
    }
    // The touches near either picture belong to the stepper.
    eng::Rect area(-40 - kGrow, -kGrow, 80 + 2 * kGrow, 2 * kGrow);
    // Widens the area to cover each loaded picture plus the margin. A plus picture 60 wide and
    // centred on x 40 reaches 70, so the right edge becomes 70 + kGrow. The boxes are in this
    // layer's coordinates, as is the area.
    for (eng::Sprite* sprite : {minus_, plus_}) {
        if (!sprite) continue;
        const eng::Rect box = sprite->boundingBox();
        const float minX = std::min(area.getMinX(), box.getMinX() - kGrow);
        const float minY = std::min(area.getMinY(), box.getMinY() - kGrow);
        const float maxX = std::max(area.getMaxX(), box.getMaxX() + kGrow);
        const float maxY = std::max(area.getMaxY(), box.getMaxY() + kGrow);
        area = eng::Rect(minX, minY, maxX - minX, maxY - minY);
    }
    HBaseLayer::showUI();
    setModeDialog(true, area);
    setTouchEnabled(true);
    return true;
}

// The target is kept as a plain pointer with no reference taken here, so it must outlive the
// stepper or be cleared with null.
void SarvTouchLayer::setPlusCallback(eng::Ref* target, Handler handler) {
    plusTarget_ = target;
    plusHandler_ = handler;
}

void SarvTouchLayer::setMinusCallback(eng::Ref* target, Handler handler) {
    minusTarget_ = target;
    minusHandler_ = handler;
}

// Converts two opposite corners to world space, the space the touch test compares in. Taking
// minimum and absolute difference keeps the size positive if a parent mirrors the node.
eng::Rect SarvTouchLayer::getSpriteRect(eng::Sprite* sprite) const {
    if (!sprite) return eng::Rect();
    const eng::Rect box = sprite->boundingBox();
    const eng::Point low = convertToWorldSpace(eng::Point(box.getMinX(), box.getMinY()));
    const eng::Point high = convertToWorldSpace(eng::Point(box.getMaxX(), box.getMaxY()));
    return eng::Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                     std::abs(high.y - low.y));
}

void SarvTouchLayer::onEnter() {
    HBaseLayer::onEnter();
    // Ahead of the box it sits in, whose modal rect would take the touch first.
    resetTouchOrder();
}

bool SarvTouchLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)event;
    if (!touch || touchId_ != -1) return false;
    touchId_ = touch->getID();
    const eng::Point at = touch->getLocation();
    auto near = [this, &at](eng::Sprite* sprite) {
        if (!sprite) return false;
        const eng::Rect box = getSpriteRect(sprite);
        return eng::Rect(box.getMinX() - kGrow, box.getMinY() - kGrow, box.size.width + 2 * kGrow,
                         box.size.height + 2 * kGrow)
            .containsPoint(at);
    };
    plusPressed_ = near(plus_);
    // Where the two widened boxes overlap, plus wins, so at most one side is pressed.
    minusPressed_ = !plusPressed_ && near(minus_);
    if (!plusPressed_ && !minusPressed_) return false;
    // Each press starts its acceleration from the beginning.
    steps_ = 0;
    pressedMs_ = 0.0f;
    scheduleUpdate();
    return true;
}

void SarvTouchLayer::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    (void)touch;
    (void)event;
}

void SarvTouchLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    (void)event;
    // A different finger lifting must not stop the press being followed.
    if (!touch || touch->getID() != touchId_) return;
    if (plusPressed_ || minusPressed_) stop();
    touchId_ = -1;
}

void SarvTouchLayer::onTouchCancelled(eng::Touch* touch, eng::Event* event) { onTouchEnded(touch, event); }

void SarvTouchLayer::stop() {
    unscheduleUpdate();
    plusPressed_ = false;
    minusPressed_ = false;
}

void SarvTouchLayer::update(float dt) {
    if (!plusPressed_ && !minusPressed_) return;
    pressedMs_ += dt * 1000.0f;
    // Integer division rounds toward zero, so at 16 ms (16 - 100) / 100 is 0 and the first frame
    // already acts once. At 200 ms it is 1 and gives two calls, at 300 ms it is 2 and gives three:
    // six steps by then.
    const int due = (static_cast<int>(pressedMs_) - 100) / 100;
    if (due < steps_) return;
    ++steps_;
    // The pressed flags are tested before each call, so a stop from within a handler ends the
    // burst.
    for (int i = 0; i < steps_ && (plusPressed_ || minusPressed_); ++i) action();
}

void SarvTouchLayer::action() {
    if (plusPressed_ && plusTarget_ && plusHandler_) (plusTarget_->*plusHandler_)(plus_);
    if (minusPressed_ && minusTarget_ && minusHandler_) (minusTarget_->*minusHandler_)(minus_);
}
