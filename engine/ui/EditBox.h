#pragma once

#include <cstddef>
#include <string>

#include "engine/ui/ControlButton.h"
#include "engine/scene/IMEDispatcher.h"

namespace eng {

class EditBox;
class LabelTTF;

// Keyboard kinds; recorded for the host, the text itself is not filtered.
enum class EditBoxInputMode {
    Any = 0,
    EmailAddress = 1,
    Numeric = 2,
    PhoneNumber = 3,
    Url = 4,
    Decimal = 5,
    SingleLine = 6
};
enum class EditBoxInputFlag {
    Password = 0,
    Sensitive = 1,
    InitialCapsWord = 2,
    InitialCapsSentence = 3,
    InitialCapsAllCharacters = 4
};
enum class KeyboardReturnType { Default = 0, Done = 1, Send = 2, Search = 3, Go = 4 };

// Told what happens in an edit box; every hook does nothing by default.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* editBox) { (void)editBox; }
    virtual void editBoxEditingDidEnd(EditBox* editBox) { (void)editBox; }
    virtual void editBoxTextChanged(EditBox* editBox, const std::string& text) {
        (void)editBox;
        (void)text;
    }
    virtual void editBoxReturn(EditBox* editBox) { (void)editBox; }
};

// A one-line text input over a nine-slice background. A tap (touch up
// inside) attaches it to the IME, turns the view's keyboard state on and
// calls editBoxEditingDidBegin. Typed text is appended up to the maximum
// length (counted in UTF-8 characters; 0 = none) and reported with
// editBoxTextChanged; delete backward removes one whole character. Enter
// ("\n"), another delegate taking the IME, disabling the box or the box
// leaving the scene end the editing: the keyboard state goes off and
// editBoxEditingDidEnd runs, followed, for Enter only, by editBoxReturn.
// setText changes the text without calling the delegate.
//
// Inside, one label shows the text (one '*' per character with the password
// flag) in the font colour, or, while the text is empty, another shows the
// placeholder in its colour; both sit 5 points from the left edge, centred
// vertically. The delegate is not retained.
class EditBox : public ControlButton, public IMEDelegate {
public:
    // The background may be null; pressed and disabled are optional.
    static EditBox* create(const Size& size, Scale9Sprite* background, Scale9Sprite* pressed = nullptr,
                           Scale9Sprite* disabled = nullptr);
    bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* background);
    ~EditBox() override;
    // Edit boxes alive in the process (main thread), for searches that look for one.
    static std::size_t liveCount();

    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }

    void setFont(const std::string& fontName, float fontSize);
    void setFontName(const std::string& fontName);
    void setFontSize(float fontSize);
    void setFontColor(const Color3B& color);
    Color3B getFontColor() const { return fontColor_; }
    void setPlaceholderFont(const std::string& fontName, float fontSize);
    void setPlaceholderFontName(const std::string& fontName);
    void setPlaceholderFontSize(float fontSize);
    void setPlaceholderFontColor(const Color3B& color);
    Color3B getPlaceholderFontColor() const { return placeholderColor_; }

    // A value below 1 means no limit. Text already there is kept.
    void setMaxLength(int maxLength) { maxLength_ = maxLength; }
    int getMaxLength() const { return maxLength_; }
    void setInputFlag(EditBoxInputFlag flag);
    EditBoxInputFlag getInputFlag() const { return inputFlag_; }
    void setInputMode(EditBoxInputMode mode) { inputMode_ = mode; }
    EditBoxInputMode getInputMode() const { return inputMode_; }
    void setReturnType(KeyboardReturnType type) { returnType_ = type; }
    KeyboardReturnType getReturnType() const { return returnType_; }

    // Disabling ends the editing.
    void setEnabled(bool enabled) override;

    // Starts / ends editing as a tap / Enter would (closeKeyboard does not
    // call editBoxReturn). True when the state changed.
    bool openKeyboard();
    bool closeKeyboard();
    bool isEditing() const { return isAttachedWithIME(); }

    // What the box shows: the text label (masked with the password flag) and
    // the placeholder label.
    LabelTTF* getTextLabel() const { return textLabel_; }
    LabelTTF* getPlaceholderLabel() const { return placeholderLabel_; }

    bool canAttachWithIME() override { return isEnabled(); }
    void didAttachWithIME() override;
    void didDetachWithIME() override;
    void insertText(const char* text, std::size_t len) override;
    void deleteBackward() override;
    std::string getContentText() override { return text_; }

    void onExit() override;
    void needsLayout() override;

protected:
    EditBox();

private:
    void onTap(Ref* sender, ControlEvent event);
    void refreshLabels();
    void textChanged();

    EditBoxDelegate* delegate_ = nullptr;
    std::string text_;
    std::string placeholder_;
    int maxLength_ = 0;
    EditBoxInputFlag inputFlag_ = EditBoxInputFlag::InitialCapsAllCharacters;
    EditBoxInputMode inputMode_ = EditBoxInputMode::Any;
    KeyboardReturnType returnType_ = KeyboardReturnType::Default;
    Color3B fontColor_ = Color3B(255, 255, 255);
    Color3B placeholderColor_ = Color3B(128, 128, 128);
    LabelTTF* textLabel_ = nullptr;
    LabelTTF* placeholderLabel_ = nullptr;
};

}  // namespace eng
