/*
 * Builds two screens out of engine nodes: the login screen with the game's own account boxes, and
 * the platform log-in view that can be laid over it. The login screen fills its boxes from stored
 * values, and its log-in button saves them again before handing control to the delegate. Child
 * tags tie the parts together: the server list and the platform view are found, replaced or left
 * alone by their tag on the login screen. The box and menu pointers are set between showUI and
 * removeUI only, so code that reads or writes the boxes tests them first.
 */
#include "Game/View/Login/HLoginLayer.h"

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/Config/Settings/HConfig.h"
#include "Game/Config/Settings/HStoredPassword.h"
#include "Game/View/Login/HLoginMediator.h"
#include "Game/View/Login/HServerListLayer.h"
#include "HIGameApp.h"
#include "Platform/ISiteService.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/Scale9Sprite.h"
#include "facade/Facade.h"

namespace {

// Null before the application object exists or when it has no site service; callers test the
// result and fall back to the game's own behaviour.
ISiteService* siteService() { return g_pGameApp ? g_pGameApp->getSiteService() : nullptr; }

}  // namespace

// Creates the box but adds it to no parent, so the caller must call addChild. Null when the engine
// cannot make the box.
eng::EditBox* HLoginLayer::makeBox(float x, float y, int maxLength, bool password, eng::EditBoxDelegate* delegate,
                                   const char* picture) {
    eng::EditBox* box = eng::EditBox::create(eng::Size(300, 45), picture ? eng::Scale9Sprite::create(picture) : nullptr);
    if (!box) return nullptr;
    box->setPosition(x, y);
    box->setMaxLength(maxLength);
    box->setReturnType(eng::KeyboardReturnType::Done);
    if (password) {
        box->setInputFlag(eng::EditBoxInputFlag::Password);
        box->setInputMode(eng::EditBoxInputMode::SingleLine);
    }
    box->setDelegate(delegate);
    return box;
}

HLoginLayer* HLoginLayer::create() { return eng::initAndAutorelease(new HLoginLayer(), &HLoginLayer::init); }

bool HLoginLayer::init() {
    if (!HBaseLayer::init()) return false;
    setFullScreen(true);
    return true;
}

// The static_cast holds because HLoginMediator's constructor takes an HLoginLayer as its view
// component; another view registered under that name would break it.
HLoginLayer* HLoginLayer::current() {
    mvc::Facade* facade = mvc::Facade::getInstance();
    mvc::Mediator* mediator = facade ? facade->retrieveMediator(HLoginMediator::NAME) : nullptr;
    return mediator ? static_cast<HLoginLayer*>(mediator->getViewComponent()) : nullptr;
}

void HLoginLayer::showUI() {
    // A second call while shown would add another set of children and overwrite the pointers to
    // the first.
    if (isShowUI()) return;
    HBaseLayer::showUI();
    ISiteService* site = siteService();
    // Without a site service custom log-in stays enabled.
    const bool customDisabled = site ? site->disableCustomLogin() : false;
    const eng::Size win = eng::Director::getInstance()->getWinSize();

    if (eng::Sprite* background = eng::Sprite::create(customDisabled ? "Login_Bg2.jpg" : "Login_Bg.jpg")) {
        background->setPosition(win.width / 2, win.height / 2);
        addChild(background, 0);
    }

    loginMenu_ = eng::Menu::create();
    // The menu carries the position and its button sits at the menu's origin, so moving the menu
    // moves the button.
    loginMenu_->setPosition(win.width / 2, 0.1f * win.height);
    if (eng::MenuItemSprite* login = HCommonFun::getScaleMenuItemSprite(
            "Login_Login_Btn.png", nullptr, nullptr, this, static_cast<eng::SEL_MenuHandler>(&HLoginLayer::onLoginMenu))) {
        login->setTag(kLoginButtonTag);
        login->setPosition(0, 0);
        loginMenu_->addChild(login);
    }
    addChild(loginMenu_, 1);

    nameBox_ = makeBox(win.width / 2 + 45, win.height / 2 - 38, kNameLength, false, this);
    passwordBox_ = makeBox(win.width / 2 + 45, win.height / 2 - 132, kPasswordLength, true, this);
    if (nameBox_) {
        // The last name and password that onLoginMenu saved come back here.
        nameBox_->setText(eng::UserDefault::getInstance()->getStringForKey("LOGINNAME"));
        addChild(nameBox_, 1);
    }
    if (passwordBox_) {
        passwordBox_->setText(HStoredPassword::read());
        addChild(passwordBox_, 1);
    }
    // The settings take over the boxes' texts at once, so they hold an account even before the
    // button is pressed. A box that could not be made counts as empty text.
    HConfig::getInstance()->SetUserName(getUserName().c_str(), getPassword().c_str());

    // The tag must stand for one list only, as onServerListMenu uses it to tell whether a list is
    // open.
    if (eng::Node* old = getChildByTag(kServerListTag)) old->removeFromParentAndCleanup(true);
    addServerList();

    eng::Menu* serverMenu = eng::Menu::create();
    serverMenu->setPosition(0.9f * win.width, 0.9f * win.height);
    if (eng::MenuItemSprite* select =
            HCommonFun::getScaleMenuItemSprite("Login_ServerSelect_Btn.png", nullptr, nullptr, this,
                                               static_cast<eng::SEL_MenuHandler>(&HLoginLayer::onServerListMenu))) {
        select->setTag(kServerSelectTag);
        select->setPosition(0, 0);
        serverMenu->addChild(select);
    }
    serverMenu->setVisible(false);
    addChild(serverMenu, 1);

    // The controls are built in either case and only hidden here, so the getters still return
    // objects. The account put into the settings above is cleared again, which is why this block
    // has to come after that call.
    if (customDisabled) {
        loginMenu_->setVisible(false);
        if (nameBox_) nameBox_->setVisible(false);
        if (passwordBox_) passwordBox_->setVisible(false);
        HConfig::getInstance()->SetUserName("", "");
    }
}

void HLoginLayer::addServerList() {
    HServerListLayer* list = HServerListLayer::create();
    if (!list) return;
    list->showUI();
    addChild(list, kServerListZOrder, kServerListTag);
}

void HLoginLayer::removeUI() {
    if (!isShowUI()) return;
    HBaseLayer::removeUI();
    // These pointers are borrowed from the node tree and go with the interface. Once null, the
    // text getters return empty strings and the setters do nothing until the next showUI. The
    // delegate stays set.
    nameBox_ = nullptr;
    passwordBox_ = nullptr;
    loginMenu_ = nullptr;
    eng::log("HLoginLayer removeUI");
}

// Saves the account before the delegate starts the log-in, so it is remembered whether or not the
// server accepts it. HLoginMediator::onLogin then reads the same boxes again.
void HLoginLayer::onLoginMenu(eng::Ref* sender) {
    (void)sender;
    eng::UserDefault::getInstance()->setStringForKey("LOGINNAME", getUserName());
    HStoredPassword::write(getPassword());
    if (delegate_) delegate_->onLogin();
}

void HLoginLayer::onServerListMenu(eng::Ref* sender) {
    (void)sender;
    // Keeps a second list from opening. Choosing a server detaches the list from this screen,
    // which frees the tag for the next one.
    if (getChildByTag(kServerListTag)) return;
    addServerList();
}

void HLoginLayer::onShowLoginOP() {
    HLoginOPLayer* story = HLoginOPLayer::create();
    if (!story) return;
    addChild(story, kStoryZOrder);
    story->showUI();
}

std::string HLoginLayer::getUserName() const { return nameBox_ ? nameBox_->getText() : std::string(); }
std::string HLoginLayer::getPassword() const { return passwordBox_ ? passwordBox_->getText() : std::string(); }
void HLoginLayer::setUserName(const std::string& name) {
    if (nameBox_) nameBox_->setText(name);
}
void HLoginLayer::setPassword(const std::string& password) {
    if (passwordBox_) passwordBox_->setText(password);
}

void HLoginLayer::editBoxEditingDidBegin(eng::EditBox* box) {
    (void)box;
    eng::log("login box: editing begins");
}
void HLoginLayer::editBoxEditingDidEnd(eng::EditBox* box) {
    (void)box;
    eng::log("login box: editing ends");
}
void HLoginLayer::editBoxTextChanged(eng::EditBox* box, const std::string& text) {
    (void)text;
    // The text itself may be a password.
    eng::log("login box: text changed (%s box)", box == passwordBox_ ? "password" : "name");
}
void HLoginLayer::editBoxReturn(eng::EditBox* box) {
    (void)box;
    eng::log("login box: return");
}

// ---- Platform log-in view ------------------------------------------------------------------------

HLoginView* HLoginView::create() { return eng::initAndAutorelease(new HLoginView(), &HLoginView::init); }

void HLoginView::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (eng::Sprite* background = eng::Sprite::create("Login_Bg.jpg")) {
        background->setPosition(win.width / 2, win.height / 2);
        addChild(background, 0);
    }
    // Each tag is the value onBtEvent later passes to the site service, so picture and tag must
    // stay paired. On a screen 640 high the buttons lie at y 217 and 141.
    const struct {
        const char* picture;
        int tag;
        float y;
    } buttons[] = {{"Login_denglu1.png", kPublisherTag, 0.1f * win.height + 153},
                   {"Login_denglu2.png", kSocialTag, 0.1f * win.height + 77}};
    for (const auto& button : buttons) {
        eng::MenuItemSprite* item = HCommonFun::getScaleMenuItemSprite(
            button.picture, nullptr, nullptr, this, static_cast<eng::SEL_MenuHandler>(&HLoginView::onBtEvent));
        // A missing picture drops that button alone; the other one is still made.
        if (!item) continue;
        item->setTag(button.tag);
        item->setPosition(0, 0);
        eng::Menu* menu = eng::Menu::create();
        menu->setPosition(win.width / 4 + 248, button.y);
        menu->addChild(item);
        addChild(menu, 1);
    }
}

void HLoginView::removeUI() {
    if (!isShowUI()) return;
    HBaseLayer::removeUI();
}

// The cast also covers a null sender, which ends the call without effect.
void HLoginView::onBtEvent(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    if (ISiteService* site = siteService()) site->LoginSelect(node->getTag());
}

void HLoginView::placeOnLoginScreen() {
    HLoginLayer* login = HLoginLayer::current();
    if (!login) {
        eng::log("HLoginView: no login screen to open the platform log-in view on");
        return;
    }
    // Only one platform view may hold the tag, so the old one is shut down and detached before its
    // successor is made. Its z-order 6 puts the view above a server list at 5.
    if (auto* old = dynamic_cast<HBaseLayer*>(login->getChildByTag(HLoginLayer::kLoginViewTag))) {
        old->removeUI();
        old->removeFromParentAndCleanup(true);
    }
    HLoginView* view = HLoginView::create();
    if (!view) return;
    view->showUI();
    login->addChild(view, HLoginLayer::kLoginViewZOrder, HLoginLayer::kLoginViewTag);
}
