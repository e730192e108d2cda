/*
 * Keeps a layer's touch and keypad registrations in step with its enabled flags and its running
 * state. The setters store the new value first and reach the dispatchers only while the layer
 * runs; otherwise onEnter picks the stored values up later. Removal looks the dispatchers up
 * through helpers that may return null, so a layer can still be destroyed when there is no
 * director.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace eng {

namespace {

TouchDispatcher* touchDispatcher() {
    // Teardown asks for an existing director and accepts null, unlike the registering paths, which
    // use getInstance and do not check.
    Director* director = Director::peekInstance();
    return director ? director->getTouchDispatcher() : nullptr;
}

KeypadDispatcher* keypadDispatcher() {
    Director* director = Director::peekInstance();
    return director ? director->getKeypadDispatcher() : nullptr;
}

}  // namespace

Layer* Layer::create() {
    return initAndAutorelease(new Layer(), &Layer::init);
}

Layer::Layer() = default;

Layer::~Layer() {
    // Runs whatever the flags say, since the dispatchers do not retain the layer and must not keep
    // its address.
    if (TouchDispatcher* touch = touchDispatcher()) touch->removeDelegate(this);
    if (KeypadDispatcher* keypad = keypadDispatcher()) keypad->removeDelegate(this);
}

bool Layer::init() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        unregisterTouch();
}

void Layer::setTouchPriority(int priority) {
    if (touchPriority_ == priority) return;
    touchPriority_ = priority;
    reregisterTouch();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallowsTouches_ == swallows) return;
    swallowsTouches_ = swallows;
    reregisterTouch();
}

void Layer::reregisterTouch() {
    // A layer that is not registered has nothing to refresh; onEnter will pass on the new priority
    // and swallow flag.
    if (!touchEnabled_ || !isRunning()) return;
    // Removed first because both values are handed over only when the delegate is added.
    unregisterTouch();
    registerWithTouchDispatcher();
}

void Layer::unregisterTouch() {
    if (TouchDispatcher* touch = touchDispatcher()) touch->removeDelegate(this);
}

void Layer::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, touchPriority_,
                                                                       swallowsTouches_);
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    KeypadDispatcher* keypad = Director::getInstance()->getKeypadDispatcher();
    if (enabled)
        keypad->addDelegate(this);
    else
        keypad->removeDelegate(this);
}

bool Layer::ccTouchBegan(Touch* touch, Event* event) {
    (void)touch;
    (void)event;
    return false;
}

void Layer::ccTouchMoved(Touch* touch, Event* event) {
    (void)touch;
    (void)event;
}

void Layer::ccTouchEnded(Touch* touch, Event* event) {
    (void)touch;
    (void)event;
}

void Layer::ccTouchCancelled(Touch* touch, Event* event) {
    (void)touch;
    (void)event;
}

void Layer::onEnter() {
    // Registration comes before Node::onEnter, which enters the children. A child layer with the
    // keypad enabled is therefore added later and gets each key before its parent.
    if (touchEnabled_) registerWithTouchDispatcher();
    if (keypadEnabled_) Director::getInstance()->getKeypadDispatcher()->addDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    if (touchEnabled_) unregisterTouch();
    if (keypadEnabled_) {
        if (KeypadDispatcher* keypad = keypadDispatcher()) keypad->removeDelegate(this);
    }
    Node::onExit();
}

}  // namespace eng
