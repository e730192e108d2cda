// The bind and register form and the opening story of the login screen.
#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Settings/HStoredPassword.h"
#include "Game/View/Login/HLoginLayer.h"
#include "HIGameApp.h"
#include "Platform/CSiteService.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"

namespace {

void notify(const char* name, eng::Ref* body = nullptr) {
    if (mvc::Facade* facade = mvc::Facade::getInstance()) facade->sendNotification(name, body);
}

CSiteService* accountService() {
    return g_pGameApp ? dynamic_cast<CSiteService*>(g_pGameApp->getSiteService()) : nullptr;
}

}  // namespace

// ---- Bind and register form ----------------------------------------------------------------------

HRegisterView* HRegisterView::create() { return eng::initAndAutorelease(new HRegisterView(), &HRegisterView::init); }

void HRegisterView::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setModeDialog(true);
}

void HRegisterView::showUI(REGISTER_TYPE mode) {
    if (isShowUI()) return;
    showUI();
    mode_ = mode;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (eng::Sprite* background = eng::Sprite::create("Login_zhucedi.jpg")) {
        background->setPosition(win.width / 2, win.height / 2);
        addChild(background, 0);
    }
    nameBox_ = HLoginLayer::makeBox(542, 462, kBoxLength, false, nullptr, "Login_denglu2.png");
    passwordBox_ = HLoginLayer::makeBox(542, 368, kBoxLength, true, nullptr);
    confirmBox_ = HLoginLayer::makeBox(542, 268, kBoxLength, true, nullptr);
    for (eng::EditBox* box : {nameBox_, passwordBox_, confirmBox_})
        if (box) addChild(box, 1);

    HCommonFun::addStrokeLabelInNode(
        this, 1, kTitleTag, eng::Point(win.width / 2, win.height - 77),
        HLocalizedStringGetter::getStringByKey(mode == REGISTER_TYPE_REGISTER ? "newUsersResg" : "oldUsersbind"),
        "Arial", 24, 0, eng::Color3B(227, 193, 142), eng::TextHAlignment::Center, eng::TextVAlignment::Center, 1,
        eng::Color3B(0, 0, 0));
    HCommonFun::addLabelInNode(this, 1, -1, eng::Point(544, 416), HLocalizedStringGetter::getStringByKey("ResgTip1"),
                               "Arial", 20, 0, eng::Color3B(255, 153, 0));
    HCommonFun::addLabelInNode(this, 1, -1, eng::Point(544, 318), HLocalizedStringGetter::getStringByKey("ResgTip2"),
                               "Arial", 20, 0, eng::Color3B(255, 153, 0));

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(win.width / 2, 0.1f * win.height);
    if (eng::MenuItemSprite* action = HCommonFun::getScaleMenuItemSprite(
            mode == REGISTER_TYPE_REGISTER ? "Login_ajzhuce.png" : "Login_ajbangding.png", nullptr, nullptr, this,
            static_cast<eng::SEL_MenuHandler>(&HRegisterView::_onHandle))) {
        action->setPosition(0, 0);
        menu->addChild(action);
    }
    addChild(menu, 1);

    if (mode == REGISTER_TYPE_REGISTER) {
        if (eng::MenuItemSprite* back =
                HCommonFun::getScaleMenuItemSprite("Login_ajfanhui.png", nullptr, nullptr, this,
                                                   static_cast<eng::SEL_MenuHandler>(&HRegisterView::_onExitMenu))) {
            const eng::Size size = back->getContentSize();
            back->setPosition(0, 0);
            eng::Menu* backMenu = eng::Menu::create();
            backMenu->setPosition(size.width / 2, win.height - size.height / 2);
            backMenu->addChild(back);
            addChild(backMenu, 1);
        }
    }
    if (!getParent()) {
        if (eng::Node* root = getRootNode()) root->addChild(this, 2);
    }
}

void HRegisterView::removeUI() {
    if (!isShowUI()) return;
    HBaseLayer::removeUI();
    nameBox_ = passwordBox_ = confirmBox_ = nullptr;
    removeFromParentAndCleanup(true);
}

const char* HRegisterView::firstFault(const std::string& name, const std::string& password,
                                      const std::string& confirmation) {
    const auto badLength = [](const std::string& text) {
        return text.size() < static_cast<size_t>(kMinLength) || text.size() > static_cast<size_t>(kBoxLength);
    };
    if (name.empty()) return "UsersNameIsNo";
    if (badLength(name)) return "ResgTip1";
    if (password.empty()) return "newUsersResg";
    if (badLength(password)) return "ResgTip2";
    if (password != confirmation) return "ResgTip3";
    return nullptr;
}

bool HRegisterView::_check() {
    const auto text = [](eng::EditBox* box) { return box ? box->getText() : std::string(); };
    const char* fault = firstFault(text(nameBox_), text(passwordBox_), text(confirmBox_));
    if (!fault) return true;
    notify("FLOAT_MESSAGE", eng::String::create(HLocalizedStringGetter::getStringByKey(fault)));
    return false;
}

void HRegisterView::_onHandle(eng::Ref* sender) {
    (void)sender;
    if (!_check()) return;
    CSiteService* site = accountService();
    notify("HDialogWaitOpen_E");
    const std::string name = nameBox_ ? nameBox_->getText() : std::string();
    const std::string password = passwordBox_ ? passwordBox_->getText() : std::string();
    bool started = false;
    if (site) {
        // The form may be gone when the answer comes: the answer finds the form again by itself.
        retain();
        auto done = [this, name, password](int code) {
            onAnswer(code, name, password);
            release();
        };
        started = mode_ == REGISTER_TYPE_BIND ? site->bindToPlatform(name.c_str(), password.c_str(), done)
                                              : site->registForPlatform(name.c_str(), password.c_str(), done);
        if (!started) release();
    }
    if (!started) {
        eng::log("register form: no account request was started");
        notify("HDialogWaitClose_E");
    }
}

void HRegisterView::onAnswer(int code, const std::string& name, const std::string& password) {
    if (code == 1) {
        eng::UserDefault::getInstance()->setStringForKey("LOGINNAME", name);
        if (mode_ == REGISTER_TYPE_BIND) {
            removeUI();
            HLoginView::placeOnLoginScreen();
        } else {
            HStoredPassword::write(password);
            if (HLoginLayer* login = HLoginLayer::current()) {
                if (auto* view = dynamic_cast<HBaseLayer*>(login->getChildByTag(HLoginLayer::kLoginViewTag))) {
                    view->removeUI();
                    view->showUI();
                }
            }
            removeUI();
        }
    }
    notify("HDialogWaitClose_E");
}

void HRegisterView::_onExitMenu(eng::Ref* sender) {
    (void)sender;
    removeUI();
}

void HRegisterView::openBindForm() {
    HRegisterView* form = HRegisterView::create();
    if (!form) return;
    form->showUI(REGISTER_TYPE_BIND);
}

// ---- Opening story -------------------------------------------------------------------------------

HLoginOPLayer* HLoginOPLayer::create() { return eng::initAndAutorelease(new HLoginOPLayer(), &HLoginOPLayer::init); }

void HLoginOPLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setContentSize(win);
    setModeDialog(true);
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), win.width, win.height), 0);

    label_ = eng::LabelTTF::create("", "Arial-Bold", 32);
    label_->setAnchorPoint(eng::Point(0.5f, 1.0f));
    label_->setColor(eng::Color3B(255, 246, 0));
    label_->setPosition(480, 210);
    addChild(label_, 10);

    if (eng::Sprite* picture = eng::Sprite::create("op_1.jpg")) {
        picture->setPosition(win.width / 2, 0);
        addChild(picture, 1, kPictureTag);
    }
    if (eng::Sprite* backdrop = eng::Sprite::create("op_wenzidi.png")) {
        backdrop->setPosition(win.width / 2, 0.3f * win.height - 40);
        addChild(backdrop, 2, kBackdropTag);
    }
    eng::Menu* skipMenu = eng::Menu::create();
    skipMenu->setPosition(win.width - 80, win.height - 60);
    if (eng::MenuItemSprite* skip = HCommonFun::getScaleMenuItemSprite(
            "aj_skip.png", nullptr, nullptr, this, static_cast<eng::SEL_MenuHandler>(&HLoginOPLayer::onSkip))) {
        skip->setPosition(0, 0);
        skipMenu->addChild(skip);
    }
    addChild(skipMenu, 2);

    page_ = 0;
    showText();
}

void HLoginOPLayer::showText() {
    text_ = HLocalizedStringGetter::getStringByKey(eng::String::createWithFormat("op_str_%d", page_)->getCString());
    shown_ = text_.size();
    if (label_) label_->setString(text_);
    schedule(schedule_selector(HLoginOPLayer::onPageTimer), kPageSeconds);
}

void HLoginOPLayer::onPageTimer(float dt) {
    (void)dt;
    eng::Node* root = getRootNode();
    if (root && root->getChildByTag(100)) return;
    endPage();
}

void HLoginOPLayer::endPage() {
    unschedule(schedule_selector(HLoginOPLayer::onPageTimer));
    runAction(eng::Sequence::createWithTwoActions(eng::DelayTime::create(0.5f), eng::CallFunc::create([this] {
                                                      if (page_ == 0) scrollFirstPicture();
                                                      else fadePage();
                                                  })));
}

void HLoginOPLayer::scrollFirstPicture() {
    eng::Node* picture = getChildByTag(kPictureTag);
    if (!picture) {
        afterScroll();
        return;
    }
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    picture->runAction(eng::Sequence::createWithTwoActions(
        eng::MoveTo::create(1.0f, eng::Point(win.width / 2, win.height)), eng::CallFunc::create([this] { afterScroll(); })));
}

void HLoginOPLayer::afterScroll() {
    page_ = 1;
    showText();
}

void HLoginOPLayer::fadePage() {
    if (label_) label_->runAction(eng::FadeOut::create(0.8f));
    if (eng::Node* backdrop = getChildByTag(kBackdropTag)) backdrop->runAction(eng::FadeOut::create(0.8f));
    eng::Node* picture = getChildByTag(kPictureTag);
    if (!picture) {
        afterFade();
        return;
    }
    picture->runAction(
        eng::Sequence::createWithTwoActions(eng::FadeOut::create(1.0f), eng::CallFunc::create([this] { afterFade(); })));
}

void HLoginOPLayer::afterFade() {
    if (label_) label_->setOpacity(255);
    if (eng::Node* backdrop = getChildByTag(kBackdropTag)) backdrop->setOpacity(255);
    if (page_ >= kLastPage) {
        removeUI();
        return;
    }
    ++page_;
    if (eng::Node* old = getChildByTag(kPictureTag)) old->removeFromParentAndCleanup(true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (eng::Sprite* picture = eng::Sprite::create(eng::String::createWithFormat("op_%d.jpg", page_)->getCString())) {
        picture->setPosition(win.width / 2, win.height / 2);
        addChild(picture, 1, kPictureTag);
    }
    showText();
}

void HLoginOPLayer::onSkip(eng::Ref* sender) {
    (void)sender;
    removeUI();
}

void HLoginOPLayer::removeUI() {
    if (!isShowUI()) return;
    unscheduleAllSelectors();
    stopAllActions();
    HBaseLayer::removeUI();
    label_ = nullptr;
    removeFromParentAndCleanup(true);
}
