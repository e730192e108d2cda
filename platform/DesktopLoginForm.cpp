/*
 * Shows a log-in form over the running scene and reports the outcome through NativeCallbacks.
 * open() builds the form and adds it to the scene under a fixed tag, by which current() finds it
 * again, so no separate pointer to it is kept. Edit box events, a timer and the Tab key all lead
 * to refreshFocus(), which redraws the field frames and the caret from the boxes' editing state.
 * OK and Return end in confirm(), Cancel and Escape in cancel(), and both remove the form before
 * they call out.
 */
#include "platform/DesktopLoginForm.h"

#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemFont.h"
#include "platform/NativeCallbacks.h"

namespace {

const char* const kFont = "Arial";
const float kFontSize = 24.0f;
const eng::Size kPanel(520.0f, 300.0f);
const eng::Size kField(360.0f, 44.0f);

const eng::Color3B kFrameColor(110, 118, 150);
const eng::Color3B kFrameLitColor(255, 200, 80);
const float kFrameWidth = 2.0f;
const float kTextInset = 5.0f;  // where the edit box puts its text
const float kCaretBlink = 0.5f;

// Anchored at the middle of its right edge, so captions of different lengths all end at the same
// x.
eng::LabelTTF* label(const std::string& text, float x, float y) {
    eng::LabelTTF* item = eng::LabelTTF::create(text, kFont, kFontSize);
    item->setAnchorPoint(eng::Point(1.0f, 0.5f));
    item->setPosition(x, y);
    return item;
}

}  // namespace

// Returns null when there is no scene or the form cannot be built. Otherwise the scene holds the
// form, and the caller gets a pointer it does not own.
DesktopLoginForm* DesktopLoginForm::open(const std::string& title) {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) {
        eng::log("DesktopLoginForm: no running scene to show the log-in on");
        return nullptr;
    }
    // Only one form may carry the tag, or current() could find the old one.
    if (DesktopLoginForm* old = current()) old->removeFromParentAndCleanup(true);
    auto* form = new DesktopLoginForm();
    // Has to be set before init(), which puts it into the heading.
    form->title_ = title;
    if (!form->init()) {
        form->release();
        return nullptr;
    }
    form->autorelease();
    scene->addChild(form, kZOrder, kTag);
    form->name_->openKeyboard();
    return form;
}

DesktopLoginForm* DesktopLoginForm::current() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    // The cast also gives null when some other node happens to use the same tag.
    return scene ? dynamic_cast<DesktopLoginForm*>(scene->getChildByTag(kTag)) : nullptr;
}

bool DesktopLoginForm::init() {
    if (!eng::Layer::init()) return false;
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    // Black at an alpha of 160 out of 255, about 63 percent, dims the scene but leaves it visible.
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 160), window.width, window.height));

    eng::LayerColor* panel =
        eng::LayerColor::create(eng::Color4B(40, 44, 60, 255), kPanel.width, kPanel.height);
    panel->setPosition((window.width - kPanel.width) / 2, (window.height - kPanel.height) / 2);
    addChild(panel);

    eng::LabelTTF* heading = eng::LabelTTF::create(title_, kFont, kFontSize);
    heading->setPosition(kPanel.width / 2, kPanel.height - 36);
    panel->addChild(heading);

    name_ = addField(panel, "Account", 190, "account name", &nameFrame_);
    token_ = addField(panel, "Token", 130, "token or password", &tokenFrame_);
    token_->setInputFlag(eng::EditBoxInputFlag::Password);

    caret_ = eng::LayerColor::create(eng::Color4B(255, 255, 255, 255), 2.0f, kFontSize + 4.0f);
    caret_->setVisible(false);
    // Order 2 puts the caret above the edit boxes, which addField() adds at 1.
    panel->addChild(caret_, 2);

    message_ = eng::LabelTTF::create("", kFont, 20.0f);
    message_->setColor(eng::Color3B(255, 110, 90));
    message_->setPosition(kPanel.width / 2, 88);
    panel->addChild(message_);

    ok_ = eng::MenuItemFont::create("OK", [this](eng::Ref*) { confirm(); });
    ok_->setPosition(kPanel.width / 2 - 90, 44);
    cancel_ = eng::MenuItemFont::create("Cancel", [this](eng::Ref*) { cancel(); });
    cancel_->setPosition(kPanel.width / 2 + 90, 44);
    eng::Menu* menu = eng::Menu::create();
    menu->addChild(ok_);
    menu->addChild(cancel_);
    menu->setPosition(0, 0);
    // The buttons share the edit boxes' priority, one below the form's own, because the form
    // claims each touch it is offered.
    menu->setTouchPriority(kTouchPriority - 1);
    panel->addChild(menu);

    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    schedule(schedule_selector(DesktopLoginForm::blink), kCaretBlink);
    return true;
}

// Coordinates are relative to the panel, and y is the middle of the row. The coloured frame is
// handed back through the last parameter so that refreshFocus() can recolour it.
eng::EditBox* DesktopLoginForm::addField(eng::Node* panel, const std::string& caption, float y,
                                         const std::string& placeholder, eng::LayerColor** frame) {
    // The field's left edge: with a width of 360 it ends at 500, leaving 20 of the panel's 520.
    const float x = 140.0f;
    panel->addChild(label(caption, x - 10, y));
    *frame = eng::LayerColor::create(eng::Color4B(kFrameColor.r, kFrameColor.g, kFrameColor.b, 255),
                                     kField.width + 2 * kFrameWidth, kField.height + 2 * kFrameWidth);
    (*frame)->setPosition(x - kFrameWidth, y - kField.height / 2 - kFrameWidth);
    panel->addChild(*frame);
    eng::LayerColor* fill =
        eng::LayerColor::create(eng::Color4B(22, 24, 34, 255), kField.width, kField.height);
    // Covers all but a 2 unit border of the frame added just before it. For y = 190 the fill runs
    // from 168 to 212 and the frame from 166 to 214.
    fill->setPosition(x, y - kField.height / 2);
    panel->addChild(fill);

    eng::EditBox* box = eng::EditBox::create(kField, nullptr);
    box->setAnchorPoint(eng::Point(0.0f, 0.5f));
    box->setPosition(x, y);
    box->setFont(kFont, kFontSize);
    box->setPlaceHolder(placeholder);
    box->setTouchPriority(kTouchPriority - 1);
    box->setDelegate(this);
    panel->addChild(box, 1);
    return box;
}

eng::LayerColor* DesktopLoginForm::frameOf(const eng::EditBox* box) const {
    if (box == name_) return nameFrame_;
    if (box == token_) return tokenFrame_;
    return nullptr;
}

// True means the key was used up, which holds for each key passed in while a form is open.
bool DesktopLoginForm::keyPressed(Key key) {
    DesktopLoginForm* form = current();
    if (!form) return false;
    // The form may close: keep it until the key is handled.
    form->retain();
    switch (key) {
        case Key::Escape:
            form->cancel();
            break;
        case Key::Return:
            // Goes through the button, whose callback is confirm(), so the key and a click share
            // one path.
            form->ok_->activate();
            break;
        case Key::Tab:
            form->focusNext();
            break;
    }
    form->release();
    return true;
}

void DesktopLoginForm::focusNext() {
    // With neither field being edited, the account field comes first.
    eng::EditBox* next = name_->isEditing() ? token_ : name_;
    next->openKeyboard();
    refreshFocus();
}

// Works only from the current state of the boxes and caretOn_, so it can be called after any
// change, in any order.
void DesktopLoginForm::refreshFocus() {
    const eng::EditBox* boxes[] = {name_, token_};
    eng::EditBox* editing = nullptr;
    for (const eng::EditBox* box : boxes) {
        frameOf(box)->setColor(box->isEditing() ? kFrameLitColor : kFrameColor);
        if (box->isEditing()) editing = const_cast<eng::EditBox*>(box);
    }
    if (!editing) {
        caret_->setVisible(false);
        return;
    }
    // Right after the shown text; at the start while the placeholder shows.
    const float textWidth =
        editing->getText().empty() ? 0.0f : editing->getTextLabel()->getContentSize().width;
    // For the empty account field this gives x = 140 + 5 + 0 + 1 = 146. The caret is 28 high, so
    // it starts at y = 190 - 14 = 176 and is centred on the row.
    caret_->setPosition(editing->getPositionX() + kTextInset + textWidth + 1.0f,
                        editing->getPositionY() - caret_->getContentSize().height / 2);
    caret_->setVisible(caretOn_);
}

void DesktopLoginForm::blink(float dt) {
    (void)dt;
    caretOn_ = !caretOn_;
    refreshFocus();
}

void DesktopLoginForm::editBoxEditingDidBegin(eng::EditBox* editBox) {
    (void)editBox;
    // Shows the caret at once instead of leaving it hidden until the next blink.
    caretOn_ = true;
    refreshFocus();
}

void DesktopLoginForm::editBoxEditingDidEnd(eng::EditBox* editBox) {
    (void)editBox;
    refreshFocus();
}

void DesktopLoginForm::editBoxTextChanged(eng::EditBox* editBox, const std::string& text) {
    (void)editBox;
    (void)text;
    // A complaint about an empty field no longer applies once the user types.
    message_->setString("");
    caretOn_ = true;
    refreshFocus();
}

void DesktopLoginForm::editBoxReturn(eng::EditBox* editBox) {
    (void)editBox;
    ok_->activate();
}

bool DesktopLoginForm::ccTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)touch;
    (void)event;
    // Claiming the touch keeps presses beside the fields and buttons with the form.
    return true;
}

void DesktopLoginForm::confirm() {
    // Copied before close(), because the fields go away with the form.
    const std::string name = name_->getText();
    const std::string token = token_->getText();
    // Refused inside the form: the keyboard goes to the empty field.
    if (name.empty() || token.empty()) {
        message_->setString(name.empty() ? "Please enter the account name." : "Please enter the token.");
        (name.empty() ? name_ : token_)->openKeyboard();
        refreshFocus();
        return;
    }
    // By the time the callback runs the form has left the scene, so current() does not find it and
    // a new one can be opened.
    close();
    NativeCallbacks::login(name.c_str(), token.c_str());
}

void DesktopLoginForm::cancel() {
    close();
    NativeCallbacks::loginCancelled();
}

void DesktopLoginForm::close() {
    // The form may be deleted here: keep it until the caller has returned.
    retain();
    // The extra reference is given up only when the autorelease pool is next emptied, so confirm()
    // and cancel() can finish although the scene has let go of the form.
    autorelease();
    removeFromParentAndCleanup(true);
}
