#pragma once

#include <string>

#include "engine/scene/Layer.h"

namespace eng {
class EditBox;
class MenuItem;
}  // namespace eng

// The desktop's stand-in for the publisher's log-in screen: a modal form over
// the running scene with the account name, the token or password, OK and
// Cancel. OK reports the two texts through the native log-in callback;
// Cancel reports the cancel. Either closes the form. It takes every touch
// while it is open.
class DesktopLoginForm : public eng::Layer {
public:
    static constexpr int kTag = 0x10cf;
    static constexpr int kZOrder = 100000;
    // Touch priority of the form's blocker; its fields and buttons sit just before it.
    static constexpr int kTouchPriority = -1000;

    // Opens a form titled `title` on the running scene (replacing an open one);
    // null when no scene runs.
    static DesktopLoginForm* open(const std::string& title);
    // The form open on the running scene, or null.
    static DesktopLoginForm* current();

    bool init() override;
    // Claims every touch, so nothing under the form sees it.
    bool ccTouchBegan(eng::Touch* touch, eng::Event* event) override;

    eng::EditBox* nameBox() const { return name_; }
    eng::EditBox* tokenBox() const { return token_; }
    eng::MenuItem* okButton() const { return ok_; }
    eng::MenuItem* cancelButton() const { return cancel_; }

    void confirm();
    void cancel();

private:
    DesktopLoginForm() = default;
    void close();

    std::string title_;
    eng::EditBox* name_ = nullptr;
    eng::EditBox* token_ = nullptr;
    eng::MenuItem* ok_ = nullptr;
    eng::MenuItem* cancel_ = nullptr;
};
