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

eng::LabelTTF* label(const std::string& text, float x, float y) {
    eng::LabelTTF* item = eng::LabelTTF::create(text, kFont, kFontSize);
    item->setAnchorPoint(eng::Point(1.0f, 0.5f));
    item->setPosition(x, y);
    return item;
}

eng::EditBox* field(float x, float y, const std::string& placeholder) {
    eng::EditBox* box = eng::EditBox::create(kField, nullptr);
    box->setAnchorPoint(eng::Point(0.0f, 0.5f));
    box->setPosition(x, y);
    box->setFont(kFont, kFontSize);
    box->setPlaceHolder(placeholder);
    box->setTouchPriority(DesktopLoginForm::kTouchPriority - 1);
    return box;
}

}  // namespace

DesktopLoginForm* DesktopLoginForm::open(const std::string& title) {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) {
        eng::log("DesktopLoginForm: no running scene to show the log-in on");
        return nullptr;
    }
    if (DesktopLoginForm* old = current()) old->removeFromParentAndCleanup(true);
    auto* form = new DesktopLoginForm();
    form->title_ = title;
    if (!form->init()) {
        form->release();
        return nullptr;
    }
    form->autorelease();
    scene->addChild(form, kZOrder, kTag);
    return form;
}

DesktopLoginForm* DesktopLoginForm::current() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    return scene ? dynamic_cast<DesktopLoginForm*>(scene->getChildByTag(kTag)) : nullptr;
}

bool DesktopLoginForm::init() {
    if (!eng::Layer::init()) return false;
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 160), window.width, window.height));

    eng::LayerColor* panel = eng::LayerColor::create(eng::Color4B(40, 44, 60, 255), kPanel.width, kPanel.height);
    panel->setPosition((window.width - kPanel.width) / 2, (window.height - kPanel.height) / 2);
    addChild(panel);

    eng::LabelTTF* heading = eng::LabelTTF::create(title_, kFont, kFontSize);
    heading->setPosition(kPanel.width / 2, kPanel.height - 36);
    panel->addChild(heading);

    const float fieldX = 140.0f;
    panel->addChild(label("Account", fieldX - 10, 190));
    name_ = field(fieldX, 190, "account name");
    panel->addChild(name_);
    panel->addChild(label("Token", fieldX - 10, 130));
    token_ = field(fieldX, 130, "token or password");
    token_->setInputFlag(eng::EditBoxInputFlag::Password);
    panel->addChild(token_);

    ok_ = eng::MenuItemFont::create("OK", [this](eng::Ref*) { confirm(); });
    ok_->setPosition(kPanel.width / 2 - 90, 50);
    cancel_ = eng::MenuItemFont::create("Cancel", [this](eng::Ref*) { cancel(); });
    cancel_->setPosition(kPanel.width / 2 + 90, 50);
    eng::Menu* menu = eng::Menu::create();
    menu->addChild(ok_);
    menu->addChild(cancel_);
    menu->setPosition(0, 0);
    menu->setTouchPriority(kTouchPriority - 1);
    panel->addChild(menu);

    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    return true;
}

bool DesktopLoginForm::ccTouchBegan(eng::Touch* touch, eng::Event* event) {
    (void)touch;
    (void)event;
    return true;
}

void DesktopLoginForm::confirm() {
    const std::string name = name_->getText();
    const std::string token = token_->getText();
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
    autorelease();
    removeFromParentAndCleanup(true);
}
