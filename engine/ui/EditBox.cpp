/*
 * Turns a button into a one-line text field driven by the IME. A tap reaches onTap, which attaches
 * the box; the IME then calls back through didAttachWithIME, insertText, deleteBackward and
 * didDetachWithIME, and these forward to the delegate. The string in text_ is the single source of
 * truth, and refreshLabels copies it to the labels after a change. Delegate calls may release the
 * box, so the code retains it around them.
 */
#include "engine/ui/EditBox.h"

#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/text/LabelTTF.h"
#include "engine/base/Log.h"
#include "engine/ui/Scale9Sprite.h"

namespace eng {

namespace {

constexpr float kLabelInset = 5.0f;
constexpr float kDefaultFontSize = 20.0f;

// Without a director or a view the request is dropped silently, so editing can still start and end
// with no window.
void setKeyboardState(bool open) {
    Director* director = Director::peekInstance();
    GLView* view = director ? director->getOpenGLView() : nullptr;
    if (view) view->setIMEKeyboardState(open);
}

}  // namespace

EditBox* EditBox::create(const Size& size, Scale9Sprite* background, Scale9Sprite* pressed,
                         Scale9Sprite* disabled) {
    EditBox* box =
        initAndAutorelease(new EditBox(), &EditBox::initWithSizeAndBackgroundSprite, size, background);
    if (!box) return nullptr;
    if (pressed) box->setBackgroundSpriteForState(pressed, ControlState::Highlighted);
    if (disabled) box->setBackgroundSpriteForState(disabled, ControlState::Disabled);
    return box;
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* background) {
    // The test is written as a negated "greater than" so that a NaN side is refused too; every
    // comparison with NaN is false.
    if (!(size.width > 0.0f && size.height > 0.0f)) {
        log("EditBox: bad size %gx%g", static_cast<double>(size.width), static_cast<double>(size.height));
        return false;
    }
    // Both labels are made before the base is initialised. Later code takes a non-null textLabel_
    // to mean that the placeholder label exists as well.
    textLabel_ = LabelTTF::create("", "Arial", kDefaultFontSize);
    placeholderLabel_ = LabelTTF::create("", "Arial", kDefaultFontSize);
    if (!textLabel_ || !placeholderLabel_) return false;
    if (!initWithLabelAndBackgroundSprite(nullptr, background)) return false;
    setZoomOnTouchDown(false);
    setPreferredSize(size);
    setPosition(Point(0.0f, 0.0f));
    for (LabelTTF* label : {textLabel_, placeholderLabel_}) {
        // With this anchor a label's position marks the middle of its left edge, so longer text
        // grows to the right and the inset stays fixed.
        label->setAnchorPoint(Point(0.0f, 0.5f));
        addChild(label, 2);
    }
    textLabel_->setColor(fontColor_);
    placeholderLabel_->setColor(placeholderColor_);
    addTargetWithActionForControlEvents(this, cccontrol_selector(EditBox::onTap),
                                        ControlEvent::TouchUpInside);
    refreshLabels();
    needsLayout();
    return true;
}

namespace {
// A plain counter with no locking. The constructor raises it, so a box whose initialisation fails
// still counts until it is destroyed.
std::size_t g_liveEditBoxes = 0;
}  // namespace

EditBox::EditBox() { ++g_liveEditBoxes; }

std::size_t EditBox::liveCount() { return g_liveEditBoxes; }

EditBox::~EditBox() {
    --g_liveEditBoxes;
    // Leaving the IME here would call back into a half-destroyed box.
    IMEDispatcher::getInstance()->removeDelegate(this);
}

// The base runs first because it settles the content size used here. For a box 40 points high both
// labels land at (5, 20). The null test covers a layout that runs before the labels exist.
void EditBox::needsLayout() {
    ControlButton::needsLayout();
    Size size = getContentSize();
    for (LabelTTF* label : {textLabel_, placeholderLabel_})
        if (label) label->setPosition(Point(kLabelInset, size.height / 2));
}

void EditBox::refreshLabels() {
    if (!textLabel_) return;
    // The mask counts characters, not bytes: "né" takes three bytes in UTF-8 but shows two stars.
    // Only the label is masked; text_ and what the delegate receives stay in clear.
    if (inputFlag_ == EditBoxInputFlag::Password)
        textLabel_->setString(std::string(utf8Length(text_), '*'));
    else
        textLabel_->setString(text_);
    placeholderLabel_->setString(placeholder_);
    textLabel_->setVisible(!text_.empty());
    placeholderLabel_->setVisible(text_.empty());
}

// The maximum length is not applied here. If the new text exceeds it, the text stays whole and
// insertText adds nothing until deletions bring it below the limit.
void EditBox::setText(const std::string& text) {
    text_ = text;
    refreshLabels();
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refreshLabels();
}

void EditBox::setFont(const std::string& fontName, float fontSize) {
    setFontName(fontName);
    setFontSize(fontSize);
}

// Name and size go straight to the label and are not stored, so a call before initialisation has
// no effect. Colours are kept in a field and applied when the labels are created.
void EditBox::setFontName(const std::string& fontName) {
    if (textLabel_) textLabel_->setFontName(fontName);
}

void EditBox::setFontSize(float fontSize) {
    if (textLabel_) textLabel_->setFontSize(fontSize);
}

void EditBox::setFontColor(const Color3B& color) {
    fontColor_ = color;
    if (textLabel_) textLabel_->setColor(color);
}

void EditBox::setPlaceholderFont(const std::string& fontName, float fontSize) {
    setPlaceholderFontName(fontName);
    setPlaceholderFontSize(fontSize);
}

void EditBox::setPlaceholderFontName(const std::string& fontName) {
    if (placeholderLabel_) placeholderLabel_->setFontName(fontName);
}

void EditBox::setPlaceholderFontSize(float fontSize) {
    if (placeholderLabel_) placeholderLabel_->setFontSize(fontSize);
}

void EditBox::setPlaceholderFontColor(const Color3B& color) {
    placeholderColor_ = color;
    if (placeholderLabel_) placeholderLabel_->setColor(color);
}

void EditBox::setInputFlag(EditBoxInputFlag flag) {
    inputFlag_ = flag;
    refreshLabels();
}

void EditBox::setEnabled(bool enabled) {
    // Editing ends before the base changes the flag, so isEnabled() still returns true inside
    // editBoxEditingDidEnd.
    if (!enabled && isEditing()) closeKeyboard();
    ControlButton::setEnabled(enabled);
}

bool EditBox::openKeyboard() {
    if (isEditing()) return false;
    // Attaching is refused while the box is disabled, through canAttachWithIME. The keyboard state
    // and the delegate call are left to didAttachWithIME.
    return attachWithIME();
}

bool EditBox::closeKeyboard() {
    if (!isEditing()) return false;
    return detachWithIME();
}

void EditBox::onTap(Ref* sender, ControlEvent event) {
    (void)sender;
    (void)event;
    openKeyboard();
}

void EditBox::didAttachWithIME() {
    setKeyboardState(true);
    if (delegate_) {
        // Keeps the box alive if the delegate drops the last reference to it. Nothing may touch a
        // member after the matching release.
        retain();
        delegate_->editBoxEditingDidBegin(this);
        release();
    }
}

// Runs however the editing ends, so work common to every ending belongs here and not in
// closeKeyboard.
void EditBox::didDetachWithIME() {
    setKeyboardState(false);
    if (delegate_) {
        retain();
        delegate_->editBoxEditingDidEnd(this);
        release();
    }
}

// Takes no reference itself, so callers must hold one across the call. The delegate gets a
// reference to text_ itself: calling setText from the hook changes the string it was handed.
void EditBox::textChanged() {
    refreshLabels();
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

// Appends what precedes the first newline and drops the rest. With a limit of 5 and "abc" present,
// "defg\n" leaves room for 2, so the text becomes "abcde" and Enter is then handled. When there is
// no room, the delegate hears of no change.
void EditBox::insertText(const char* text, std::size_t len) {
    if (!text || len == 0) return;
    std::string input(text, len);
    std::size_t newline = input.find('\n');
    bool enter = newline != std::string::npos;
    if (enter) input.resize(newline);
    // The delegate may drop the last reference to the box.
    retain();
    if (!input.empty()) {
        if (maxLength_ > 0) {
            std::size_t have = utf8Length(text_);
            std::size_t limit = static_cast<std::size_t>(maxLength_);
            // The comparison comes before the subtraction because the sizes are unsigned: 7
            // characters against a limit of 5 would wrap to a huge room.
            std::size_t room = have >= limit ? 0 : limit - have;
            input = utf8Prefix(input, room);
        }
        if (!input.empty()) {
            text_ += input;
            textChanged();
        }
    }
    // Editing is tested again because editBoxTextChanged may have closed the keyboard. Detaching
    // comes before the delegate_ test, so editBoxReturn follows editBoxEditingDidEnd and goes to
    // the delegate set at that moment, if any.
    if (enter && isEditing() && detachWithIME() && delegate_) delegate_->editBoxReturn(this);
    release();
}

// Deleting from an empty box reports nothing. Otherwise a multi-byte character goes as a whole, so
// text_ is not left ending in a partial sequence.
void EditBox::deleteBackward() {
    if (text_.empty()) return;
    utf8PopBack(text_);
    retain();
    textChanged();
    release();
}

void EditBox::onExit() {
    if (isEditing()) closeKeyboard();
    ControlButton::onExit();
}

}  // namespace eng
