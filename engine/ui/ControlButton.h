#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace eng {

class Scale9Sprite;

// What happened to a control; registrations take a bit mask of these.
enum class ControlEvent : unsigned int {
    TouchDown = 1u << 0,
    DragInside = 1u << 1,
    DragOutside = 1u << 2,
    DragEnter = 1u << 3,
    DragExit = 1u << 4,
    TouchUpInside = 1u << 5,
    TouchUpOutside = 1u << 6,
    TouchCancel = 1u << 7,
    ValueChanged = 1u << 8,
};

constexpr unsigned int operator|(ControlEvent a, ControlEvent b) {
    return static_cast<unsigned int>(a) | static_cast<unsigned int>(b);
}
constexpr unsigned int operator|(unsigned int a, ControlEvent b) {
    return a | static_cast<unsigned int>(b);
}

enum class ControlState { Normal, Highlighted, Disabled, Selected };

using SEL_ControlHandler = void (Ref::*)(Ref* sender, ControlEvent event);
#define cccontrol_selector(_SELECTOR) static_cast<eng::SEL_ControlHandler>(&_SELECTOR)

// A button over a nine-slice background, one background and one title text
// and colour per state (each falling back to the normal state's). Touch
// enabled at -128 and swallowing; the touch entries may also be called from
// outside.
//
// Layout: the background takes the preferred size when one is set (both
// sides > 0), else the title's size plus a margin of 12 x 6 points on each
// side; the button's content size is the larger of background and title, and
// both sit at its centre. The button is positioned by its anchor point
// (0.5, 0.5). While highlighted it is zoomed to 1.1 unless zoom on touch
// down is off.
//
// Touch: a touch that begins inside an enabled button whose ancestors are all
// visible highlights it and sends TouchDown; moves send DragEnter/Inside/
// Exit/Outside; the end sends TouchUpInside or TouchUpOutside; a cancel sends
// TouchCancel. Targets are not retained.
class ControlButton : public Layer {
public:
    static ControlButton* create();
    static ControlButton* create(Scale9Sprite* background);
    // The title is normally a LabelTTF (its text becomes the normal title).
    static ControlButton* create(Node* title, Scale9Sprite* background);
    static ControlButton* create(const std::string& title, const std::string& fontName, float fontSize);
    // A null title gets an empty "Arial" 30 label; the background may be null.
    bool initWithLabelAndBackgroundSprite(Node* title, Scale9Sprite* background);
    // An empty title over the background.
    bool initWithBackgroundSprite(Scale9Sprite* background) {
        return initWithLabelAndBackgroundSprite(nullptr, background);
    }
    bool init() override;
    ~ControlButton() override;

    void setBackgroundSpriteForState(Scale9Sprite* sprite, ControlState state);
    // The state's own background, else the normal one (may be null).
    Scale9Sprite* getBackgroundSpriteForState(ControlState state) const;
    // The background showing now.
    Scale9Sprite* getBackgroundSprite() const { return shownBackground_; }
    void setTitleForState(const std::string& title, ControlState state);
    std::string getTitleForState(ControlState state) const;
    void setTitleColorForState(const Color3B& color, ControlState state);
    Color3B getTitleColorForState(ControlState state) const;
    Node* getTitleLabel() const { return titleLabel_; }
    // Replaces the title node (null is refused with a log line).
    void setTitleLabel(Node* label);

    // (0, 0) clears it.
    void setPreferredSize(const Size& size);
    Size getPreferredSize() const { return preferredSize_; }
    void setZoomOnTouchDown(bool zoom) { zoomOnTouchDown_ = zoom; }
    bool getZoomOnTouchDown() const { return zoomOnTouchDown_; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    bool isPushed() const { return pushed_; }
    // Disabled, else selected, else highlighted, else normal.
    ControlState getState() const;

    // events is a mask of ControlEvent bits. Adding the same target, action
    // and event twice registers it once.
    void addTargetWithActionForControlEvents(Ref* target, SEL_ControlHandler action, unsigned int events);
    void addTargetWithActionForControlEvents(Ref* target, SEL_ControlHandler action, ControlEvent event) {
        addTargetWithActionForControlEvents(target, action, static_cast<unsigned int>(event));
    }
    // A null action removes every action of the target for those events.
    void removeTargetWithActionForControlEvents(Ref* target, SEL_ControlHandler action, unsigned int events);
    // Calls the registered actions, lowest event bit first, each in order of
    // registration. The button may be removed by them.
    void sendActionsForControlEvents(unsigned int events);
    void sendActionsForControlEvents(ControlEvent event) {
        sendActionsForControlEvents(static_cast<unsigned int>(event));
    }

    bool isTouchInside(Touch* touch) const;
    // Takes a touch inside the button and inside every clipping ancestor.
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

    // Lays the title and backgrounds out again for the current state.
    virtual void needsLayout();

protected:
    ControlButton() = default;

private:
    struct Handler {
        Ref* target;
        SEL_ControlHandler action;
        unsigned int events;
    };
    static int slot(ControlState state) { return static_cast<int>(state); }
    bool hasVisibleAncestors() const;

    Node* titleLabel_ = nullptr;
    Scale9Sprite* backgrounds_[4] = {nullptr, nullptr, nullptr, nullptr};
    Scale9Sprite* shownBackground_ = nullptr;
    std::string titles_[4];
    bool hasTitle_[4] = {false, false, false, false};
    Color3B titleColors_[4];
    bool hasTitleColor_[4] = {false, false, false, false};
    Size preferredSize_;
    bool zoomOnTouchDown_ = true;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool pushed_ = false;
    bool zoomed_ = false;
    std::vector<Handler> handlers_;
};

}  // namespace eng
