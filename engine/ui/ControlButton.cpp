/*
 * A push button made of a title node and one background sprite per state. Setters and touches
 * change a few flags, from which a single state is derived; the layout step then applies that
 * state's title, colour and background and recomputes the size, at once and not on a later frame.
 * Touch handling follows one press from began to ended or cancelled and turns it into control
 * events, which are sent to the registered targets. Those actions may change the button or its
 * registrations, so flags are updated before events go out.
 */
#include "engine/ui/ControlButton.h"

#include <algorithm>

#include "engine/text/LabelTTF.h"
#include "engine/base/Log.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/scene/Touch.h"

namespace eng {

namespace {

// Added on both sides of the title when no preferred size applies: a title of 100 x 20 gets a
// background of 124 x 32.
constexpr float kMarginH = 12.0f;
constexpr float kMarginV = 6.0f;
constexpr float kZoom = 1.1f;

}  // namespace

ControlButton* ControlButton::create() {
    return create(static_cast<Node*>(nullptr), nullptr);
}

ControlButton* ControlButton::create(Scale9Sprite* background) {
    return create(nullptr, background);
}

ControlButton* ControlButton::create(Node* title, Scale9Sprite* background) {
    return initAndAutorelease(new ControlButton(), &ControlButton::initWithLabelAndBackgroundSprite, title,
                              background);
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize) {
    LabelTTF* label = LabelTTF::create(title, fontName, fontSize);
    if (!label) return nullptr;
    return create(label, nullptr);
}

bool ControlButton::init() {
    return initWithLabelAndBackgroundSprite(nullptr, nullptr);
}

bool ControlButton::initWithLabelAndBackgroundSprite(Node* title, Scale9Sprite* background) {
    if (!Layer::init()) return false;
    // needsLayout writes state titles only into a LabelTTF, so this empty one lets a title set
    // later appear.
    if (!title) title = LabelTTF::create("", "Arial", 30.0f);
    if (!title) return false;
    if (title->getParent()) {
        log("ControlButton: the title already has a parent");
        return false;
    }
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    setTouchPriority(-128);
    setTouchEnabled(true);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);

    titleLabel_ = title;
    addChild(title, 1);
    title->setAnchorPoint(Point(0.5f, 0.5f));
    // The label's own text and colour become the Normal entries before needsLayout runs, which
    // would otherwise overwrite them with the blank defaults.
    if (LabelTTF* ttf = dynamic_cast<LabelTTF*>(title)) {
        titles_[slot(ControlState::Normal)] = ttf->getString();
        hasTitle_[slot(ControlState::Normal)] = true;
    }
    titleColors_[slot(ControlState::Normal)] = title->getColor();
    hasTitleColor_[slot(ControlState::Normal)] = true;
    if (background) setBackgroundSpriteForState(background, ControlState::Normal);
    needsLayout();
    return true;
}

ControlButton::~ControlButton() = default;

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, ControlState state) {
    Scale9Sprite*& entry = backgrounds_[slot(state)];
    if (entry == sprite) return;
    // A sprite that is already this button's child is accepted, because one sprite may serve
    // several states.
    if (sprite && sprite->getParent() && sprite->getParent() != this) {
        log("ControlButton: the background already has a parent");
        return;
    }
    Scale9Sprite* old = entry;
    entry = sprite;
    if (sprite && !sprite->getParent()) {
        addChild(sprite, -1);
        sprite->setAnchorPoint(Point(0.5f, 0.5f));
    }
    // The entry has been replaced by now, so the search tells whether another state still uses the
    // old sprite. If A serves Normal and Selected, replacing it for Selected keeps A as a child;
    // replacing it for Normal too removes it.
    if (old && std::find(std::begin(backgrounds_), std::end(backgrounds_), old) == std::end(backgrounds_)) {
        if (shownBackground_ == old) shownBackground_ = nullptr;
        removeChild(old, true);
    }
    needsLayout();
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(ControlState state) const {
    Scale9Sprite* sprite = backgrounds_[slot(state)];
    return sprite ? sprite : backgrounds_[slot(ControlState::Normal)];
}

void ControlButton::setTitleForState(const std::string& title, ControlState state) {
    titles_[slot(state)] = title;
    hasTitle_[slot(state)] = true;
    needsLayout();
}

std::string ControlButton::getTitleForState(ControlState state) const {
    // The flag, not the text, marks a title as set, so an empty title given for a state shows as
    // blank instead of falling back to Normal.
    if (hasTitle_[slot(state)]) return titles_[slot(state)];
    return titles_[slot(ControlState::Normal)];
}

void ControlButton::setTitleColorForState(const Color3B& color, ControlState state) {
    titleColors_[slot(state)] = color;
    hasTitleColor_[slot(state)] = true;
    needsLayout();
}

Color3B ControlButton::getTitleColorForState(ControlState state) const {
    if (hasTitleColor_[slot(state)]) return titleColors_[slot(state)];
    return titleColors_[slot(ControlState::Normal)];
}

void ControlButton::setTitleLabel(Node* label) {
    if (!label) {
        log("ControlButton: null title");
        return;
    }
    if (label == titleLabel_) return;
    if (label->getParent()) {
        log("ControlButton: the title already has a parent");
        return;
    }
    if (titleLabel_) removeChild(titleLabel_, true);
    titleLabel_ = label;
    addChild(label, 1);
    label->setAnchorPoint(Point(0.5f, 0.5f));
    // The stored titles and colours stay in force: a LabelTTF passed in here has its own text
    // replaced by the title of the current state.
    needsLayout();
}

void ControlButton::setPreferredSize(const Size& size) {
    preferredSize_ = Size(std::max(0.0f, size.width), std::max(0.0f, size.height));
    needsLayout();
}

ControlState ControlButton::getState() const {
    // The order is the precedence: a selected button that is being pressed keeps its Selected
    // look, though setHighlighted may still zoom it.
    if (!enabled_) return ControlState::Disabled;
    if (selected_) return ControlState::Selected;
    if (highlighted_) return ControlState::Highlighted;
    return ControlState::Normal;
}

void ControlButton::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Forgets the press in progress, so the end of that touch sends no event.
    if (!enabled) pushed_ = false;
    needsLayout();
}

void ControlButton::setSelected(bool selected) {
    selected_ = selected;
    needsLayout();
}

void ControlButton::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    bool zoom = highlighted && zoomOnTouchDown_;
    // The zoom multiplies whatever scale the button has, so it must be applied once per change:
    // 2.0 becomes 2.2 and returns to 2.0. Without zoomed_, a repeated call would compound the
    // factor.
    if (zoom != zoomed_) {
        float factor = zoom ? kZoom : 1.0f / kZoom;
        setScaleX(getScaleX() * factor);
        setScaleY(getScaleY() * factor);
        zoomed_ = zoom;
    }
    needsLayout();
}

void ControlButton::needsLayout() {
    ControlState state = getState();
    Size titleSize;
    if (titleLabel_) {
        if (LabelTTF* ttf = dynamic_cast<LabelTTF*>(titleLabel_)) {
            std::string title = getTitleForState(state);
            if (ttf->getString() != title) ttf->setString(title);
        }
        titleLabel_->setColor(getTitleColorForState(state));
        Size size = titleLabel_->getContentSize();
        // The title counts at its scaled size: a label 100 wide at scale 0.5 takes up 50.
        titleSize = Size(size.width * titleLabel_->getScaleX(), size.height * titleLabel_->getScaleY());
    }
    // Both parts must be positive for the preferred size to count; (200, 0) still sizes the
    // background from the title.
    Size backgroundSize = (preferredSize_.width > 0.0f && preferredSize_.height > 0.0f)
                              ? preferredSize_
                              : Size(titleSize.width + 2 * kMarginH, titleSize.height + 2 * kMarginV);
    Scale9Sprite* shown = getBackgroundSpriteForState(state);
    for (Scale9Sprite* sprite : backgrounds_)
        if (sprite) sprite->setVisible(sprite == shown);
    shownBackground_ = shown;
    // Only the visible sprite is resized. The others get their size when their state comes up,
    // since the state setters all end here.
    if (shown) shown->setContentSize(backgroundSize);

    // A title larger than the background widens the button but not the sprite: a preferred size of
    // 80 x 40 with a title of 120 x 20 gives a content size of 120 x 40, centred on (60, 20).
    Size size(std::max(backgroundSize.width, titleSize.width),
              std::max(backgroundSize.height, titleSize.height));
    setContentSize(size);
    Point centre(size.width / 2, size.height / 2);
    if (titleLabel_) titleLabel_->setPosition(centre);
    for (Scale9Sprite* sprite : backgrounds_)
        if (sprite) sprite->setPosition(centre);
}

void ControlButton::addTargetWithActionForControlEvents(Ref* target, SEL_ControlHandler action,
                                                        unsigned int events) {
    if (!target || !action) {
        log("ControlButton: null target or action");
        return;
    }
    // The same target and action pair is merged into one entry, so registering it twice for an
    // event does not call it twice.
    for (Handler& handler : handlers_) {
        if (handler.target == target && handler.action == action) {
            handler.events |= events;
            return;
        }
    }
    handlers_.push_back(Handler{target, action, events});
}

void ControlButton::removeTargetWithActionForControlEvents(Ref* target, SEL_ControlHandler action,
                                                           unsigned int events) {
    // A null action matches all actions of the target. Only the given event bits are cleared, and
    // an entry goes once it has none left.
    for (Handler& handler : handlers_)
        if (handler.target == target && (!action || handler.action == action)) handler.events &= ~events;
    handlers_.erase(
        std::remove_if(handlers_.begin(), handlers_.end(), [](const Handler& h) { return h.events == 0; }),
        handlers_.end());
}

void ControlButton::sendActionsForControlEvents(unsigned int events) {
    // An action may drop the last outside reference to the button; this one keeps it alive until
    // the loop is done.
    retain();
    // Events go out one bit at a time from the lowest: 5 sends 1, then 4. The test for 0 ends the
    // loop when the shift runs past the top bit.
    for (unsigned int bit = 1; bit != 0 && bit <= events; bit <<= 1) {
        if (!(events & bit)) continue;
        // Actions may change the registrations.
        std::vector<Handler> handlers = handlers_;
        for (const Handler& handler : handlers) {
            if (!(handler.events & bit)) continue;
            // An earlier action may have removed this handler and its target may be gone, so the
            // copy's pointer is only compared until the entry is found in the current list.
            // Handlers added meanwhile are not called for this bit.
            bool live = std::any_of(handlers_.begin(), handlers_.end(), [&](const Handler& h) {
                return h.target == handler.target && h.action == handler.action && (h.events & bit);
            });
            if (!live) continue;
            Ref* target = handler.target;
            // Keeps the target alive through its own action, which may release it.
            target->retain();
            (target->*handler.action)(this, static_cast<ControlEvent>(bit));
            target->release();
        }
    }
    release();
}

bool ControlButton::hasVisibleAncestors() const {
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

bool ControlButton::isTouchInside(Touch* touch) const {
    if (!touch) return false;
    // Testing in node space takes scale and rotation into account, so a zoomed button also has a
    // larger touch area: at 100 wide it reaches 55 from the centre, not 50.
    Point local = convertToNodeSpace(touch->getLocation());
    Size size = getContentSize();
    return Rect(0.0f, 0.0f, size.width, size.height).containsPoint(local);
}

bool ControlButton::ccTouchBegan(Touch* touch, Event* event) {
    (void)event;
    // A press already being held refuses further touches, so one finger at a time drives the
    // button.
    if (!enabled_ || pushed_ || !hasVisibleAncestors() || !isTouchInside(touch)) return false;
    if (!isInsideAncestorClipping(touch->getLocation())) return false;
    pushed_ = true;
    setHighlighted(true);
    sendActionsForControlEvents(ControlEvent::TouchDown);
    return true;
}

void ControlButton::ccTouchMoved(Touch* touch, Event* event) {
    (void)event;
    // A selected button drops its highlight on a move and sends no drag events, but keeps the
    // press, so the end of the touch is still reported.
    if (!enabled_ || !pushed_ || selected_) {
        if (highlighted_) setHighlighted(false);
        return;
    }
    bool inside = isTouchInside(touch);
    // highlighted_ remembers whether the touch was inside at the previous move. Leaving gives
    // DragExit, staying out DragOutside, coming back DragEnter and staying in DragInside.
    if (inside && !highlighted_) {
        setHighlighted(true);
        sendActionsForControlEvents(ControlEvent::DragEnter);
    } else if (inside) {
        sendActionsForControlEvents(ControlEvent::DragInside);
    } else if (highlighted_) {
        setHighlighted(false);
        sendActionsForControlEvents(ControlEvent::DragExit);
    } else {
        sendActionsForControlEvents(ControlEvent::DragOutside);
    }
}

void ControlButton::ccTouchEnded(Touch* touch, Event* event) {
    (void)event;
    if (!pushed_) return;
    pushed_ = false;
    // Must be tested before the highlight goes, because unzooming shrinks the touch area: a
    // release 53 from the centre of a zoomed button 100 wide still counts as inside.
    bool inside = isTouchInside(touch);
    setHighlighted(false);
    if (!enabled_) return;
    sendActionsForControlEvents(inside ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

void ControlButton::ccTouchCancelled(Touch* touch, Event* event) {
    (void)touch;
    (void)event;
    if (!pushed_) return;
    // Cleared before the event goes out, so an action sees the press as over. TouchCancel replaces
    // both TouchUp events, wherever the touch was.
    pushed_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(ControlEvent::TouchCancel);
}

}  // namespace eng
