#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"

namespace eng {
class String;
}

class HWaitAnimateDelegate;

// Touch priority of the wait animation: before every screen (-129) and the engine's menus, after the
// tutorial overlay (-133) and the exit dialog (-134), so the screens under it, also those shown after
// it, take no touch while it is up.
constexpr int kWaitAnimateTouchPriority = -132;

// The modal wait animation: a dimmed window with a spinner and an optional text that swallows every
// touch while shown. No time-out and no nesting count: one removeUI closes it whatever opened it.
class HWaitAnimateLayer : public HBaseLayer {
public:
    // Tag of the text label.
    static constexpr int kLabelTag = 110;

    static HWaitAnimateLayer* create();
    bool init() override;

    // Dim layer fading to opacity 100 in 0.2 s and the spinner "zairu_1.png" .. "zairu_12.png" at 0.17 s a
    // frame, repeated; modal over the whole window.
    void showUI() override;
    void removeUI() override;
    // A white "Arial" 26 label, 20 characters wide, at (width / 2, 0.35 x height), replacing the earlier
    // one; nothing for a null text.
    void showLabel(eng::String* text);

    HWaitAnimateDelegate* getDelegate() const { return delegate_; }
    void setDelegate(HWaitAnimateDelegate* delegate) { delegate_ = delegate; }

private:
    HWaitAnimateDelegate* delegate_ = nullptr;
};
