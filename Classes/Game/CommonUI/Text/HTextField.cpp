/*
 * Turns a control button into a text input. A tap reaches changeKeyboardState, which asks the
 * input object to leave the input method and, if that fails, to attach to it. While attached, the
 * input object edits the string of a label inside the button through insertText and
 * deleteBackward, and that label is the only store of the text. The field owns the input object,
 * which keeps a plain pointer back to it, so the field has to live longer.
 */
#include "Game/CommonUI/Text/HTextField.h"

#include "Game/CommonUI/Text/HTextFieldImplAndroid.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Scale9Sprite.h"

namespace {

constexpr float kLabelFontSize = 25.0f;

bool isContinuation(unsigned char c) {
    return c >= 0x80 && c <= 0xBF;
}

// At most `room` bytes of text, cut before a character that would not fit whole.
std::size_t fittingBytes(const std::string& text, std::size_t room) {
    if (text.size() <= room) return text.size();
    // text[room] is the first byte left out. If it continues a character, the cut moves back to
    // that character's first byte: for the bytes 61 C3 A9 and room 2, text[2] is A9, so the cut
    // becomes 1 and only the "a" stays.
    std::size_t cut = room;
    while (cut > 0 && isContinuation(static_cast<unsigned char>(text[cut]))) --cut;
    return cut;
}

}  // namespace

// ---- The input ----

HTextFieldImplAndroid::HTextFieldImplAndroid(HTextField* field) : field_(field) {
    const eng::Size size = field_->getPreferredSize();
    // A 200 by 100 field gets a 180 by 68 label hung from the middle of its top edge, leaving 10
    // on each side and 32 below.
    label_ = eng::LabelTTF::create("", "default font", kLabelFontSize,
                                   eng::Size(size.width - 20.0f, size.height - 32.0f), eng::TextHAlignment::Left);
    if (!label_) return;
    // A reference of its own, released in the destructor, so the pointer does not depend on the
    // field keeping its child.
    label_->retain();
    label_->setAnchorPoint(eng::Point(0.5f, 1.0f));
    label_->setPosition(eng::Point(size.width / 2.0f, size.height));
    field_->addChild(label_);
}

HTextFieldImplAndroid::~HTextFieldImplAndroid() {
    if (!label_) return;
    label_->removeFromParentAndCleanup(true);
    label_->release();
}

bool HTextFieldImplAndroid::openKeyboard() {
    if (!attachWithIME()) return false;
    if (eng::GLView* view = eng::GLView::getInstance()) view->setIMEKeyboardState(true);
    return true;
}

bool HTextFieldImplAndroid::closeKeyboard() {
    if (!detachWithIME()) return false;
    if (eng::GLView* view = eng::GLView::getInstance()) view->setIMEKeyboardState(false);
    return true;
}

std::string HTextFieldImplAndroid::getText() const {
    return label_ ? label_->getString() : std::string();
}

void HTextFieldImplAndroid::setText(const char* text) {
    if (label_) label_->setString(text ? text : "");
}

void HTextFieldImplAndroid::setFont(const char* name, float size) {
    if (!label_) return;
    if (name) label_->setFontName(name);
    label_->setFontSize(size);
}

void HTextFieldImplAndroid::insertText(const char* text, std::size_t len) {
    if (!text || !label_) return;
    std::string typed(text, len);
    // Everything from the first newline on is dropped: "ab\ncd" appends "ab" and closes the
    // keyboard.
    const std::size_t newline = typed.find('\n');
    const bool enter = newline != std::string::npos;
    if (enter) typed.resize(newline);
    if (!typed.empty()) {
        std::string current = label_->getString();
        if (maxBytes_ > 0) {
            // The limit counts bytes, not characters. setText does not apply it, so the label may
            // already be longer; the comparison then gives room 0 where the unsigned subtraction
            // would wrap to a huge number.
            const std::size_t room = current.size() < maxBytes_ ? maxBytes_ - current.size() : 0;
            typed.resize(fittingBytes(typed, room));
        }
        if (!typed.empty()) label_->setString(current + typed);
    }
    if (enter) closeKeyboard();
}

void HTextFieldImplAndroid::deleteBackward() {
    if (!label_) return;
    std::string text = label_->getString();
    if (text.empty()) return;
    eng::utf8PopBack(text);
    label_->setString(text);
}

// ---- The field ----

HTextField* HTextField::create(const eng::Size& size, eng::Scale9Sprite* background) {
    return eng::initAndAutorelease(new HTextField(), &HTextField::initWithSize, size, background);
}

HTextField::~HTextField() {
    if (!impl_) return;
    // Detaches from the input method first, so that it is not left attached to a deleted object.
    impl_->closeKeyboard();
    delete impl_;
}

bool HTextField::initWithSize(const eng::Size& size, eng::Scale9Sprite* background) {
    if (!initWithBackgroundSprite(background)) return false;
    setZoomOnTouchDown(false);
    setPreferredSize(size);
    setPosition(eng::Point(0.0f, 0.0f));
    addTargetWithActionForControlEvents(this, cccontrol_selector(HTextField::touchUpInside),
                                        eng::ControlEvent::TouchUpInside);
    // Must follow setPreferredSize, because the input object's constructor reads that size to lay
    // out its label.
    impl_ = createSystemTextField(this);
    return true;
}

HTextFieldImplAndroid* HTextField::createSystemTextField(HTextField* field) {
    return new HTextFieldImplAndroid(field);
}

void HTextField::touchUpInside(eng::Ref* sender, eng::ControlEvent event) {
    (void)sender;
    (void)event;
    changeKeyboardState();
}

void HTextField::setFont(const char* name, int size) {
    if (impl_) impl_->setFont(name, 0.8f * static_cast<float>(size));
}

void HTextField::setText(const char* text) {
    if (impl_) impl_->setText(text);
}

std::string HTextField::getText() const {
    return impl_ ? impl_->getText() : std::string();
}

void HTextField::changeKeyboardState() {
    if (!impl_) return;
    // The result of the detach serves as the open or closed state, so no separate flag has to be
    // kept in step.
    if (impl_->closeKeyboard()) return;
    impl_->openKeyboard();
}

void HTextField::setMaxBytes(std::size_t bytes) {
    if (impl_) impl_->setMaxBytes(bytes);
}
