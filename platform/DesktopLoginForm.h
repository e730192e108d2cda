#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/EditBox.h"

namespace eng {
class LabelTTF;
class LayerColor;
class MenuItem;
}  // namespace eng

// The desktop's stand-in for the publisher's log-in screen: a modal form over
// the running scene with the account name, the token or password, OK and
// Cancel. OK reports the two texts through the native log-in callback and
// closes the form; with an empty name or token it stays open and says what is
// missing. Cancel reports the cancel and closes it. It takes every touch while
// it is open, and the keys the host hands it: Escape is Cancel, Return is OK,
// Tab moves between the fields. Each field shows its frame (lit while it has
// the keyboard) and, while editing, a blinking caret after its text.
class DesktopLoginForm : public eng::Layer, public eng::EditBoxDelegate {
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

    enum class Key { Escape, Return, Tab };
    // A key for the open form; false (nothing done) when no form is open, so
    // the key goes on to the game.
    static bool keyPressed(Key key);

    bool init() override;
    // Claims every touch, so nothing under the form sees it.
    bool ccTouchBegan(eng::Touch* touch, eng::Event* event) override;

    eng::EditBox* nameBox() const { return name_; }
    eng::EditBox* tokenBox() const { return token_; }
    eng::MenuItem* okButton() const { return ok_; }
    eng::MenuItem* cancelButton() const { return cancel_; }
    // The frame around a field, the caret and the line that says what is missing.
    eng::LayerColor* frameOf(const eng::EditBox* box) const;
    eng::LayerColor* caret() const { return caret_; }
    eng::LabelTTF* messageLabel() const { return message_; }

    void confirm();
    void cancel();
    // The keyboard to the next field (the account name when none has it).
    void focusNext();

    void editBoxEditingDidBegin(eng::EditBox* editBox) override;
    void editBoxEditingDidEnd(eng::EditBox* editBox) override;
    void editBoxTextChanged(eng::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(eng::EditBox* editBox) override;

private:
    DesktopLoginForm() = default;
    void close();
    eng::EditBox* addField(eng::Node* panel, const std::string& caption, float y,
                           const std::string& placeholder, eng::LayerColor** frame);
    // Frames lit for the field with the keyboard; the caret after its text.
    void refreshFocus();
    void blink(float dt);

    std::string title_;
    eng::EditBox* name_ = nullptr;
    eng::EditBox* token_ = nullptr;
    eng::MenuItem* ok_ = nullptr;
    eng::MenuItem* cancel_ = nullptr;
    eng::LayerColor* nameFrame_ = nullptr;
    eng::LayerColor* tokenFrame_ = nullptr;
    eng::LayerColor* caret_ = nullptr;
    eng::LabelTTF* message_ = nullptr;
    bool caretOn_ = true;
};
