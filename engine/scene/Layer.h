#pragma once

#include "engine/scene/KeypadDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/TouchDispatcher.h"

namespace eng {

enum class TouchMode { OneByOne };

// Window-sized node (anchor (0.5, 0.5), positioned by its lower-left corner)
// that can take touches and the back/menu keys.
//
// Touch and keypad registration only exists while the layer is running:
// onEnter registers when enabled (touch through the virtual
// registerWithTouchDispatcher), onExit and the destructor unregister.
// Enabling or disabling while running registers or unregisters at once.
class Layer : public Node, public TargetedTouchDelegate, public KeypadDelegate {
public:
    static Layer* create();
    Layer();
    ~Layer() override;
    bool init() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Default 0. Changing it while registered registers the layer again.
    virtual void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    // Only one-by-one (targeted) touches exist.
    void setTouchMode(TouchMode mode) { touchMode_ = mode; }
    TouchMode getTouchMode() const { return touchMode_; }
    // Default true. Changing it while registered registers the layer again.
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }
    // Default: a targeted delegate at the touch priority with the swallow flag.
    virtual void registerWithTouchDispatcher();

    virtual void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    // Default: no claim.
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;
    void keyBackClicked() override {}
    void keyMenuClicked() override {}

    void onEnter() override;
    void onExit() override;

private:
    void unregisterTouch();
    void reregisterTouch();

    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
    bool swallowsTouches_ = true;
    int touchPriority_ = 0;
    TouchMode touchMode_ = TouchMode::OneByOne;
};

}  // namespace eng
