/*
 * Keeps one site service alive and runs its default flows: the start check with its update tip,
 * the binary log-in record and the account requests over HTTP. An account method starts its
 * address with accountUrl, appends encoded parameters and passes it to sendAccountRequest, which
 * deals with the outcome and then hands the answer code to the caller's handler. selectServer
 * stores the site id that the log-in, bind and bind-check addresses carry as sid, so it has to run
 * before them for a chosen server to count.
 */
#include "Platform/CSiteService.h"

#include <cstring>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Settings/HConfig.h"
#include "Game/View/Login/HLoginLayer.h"
#include "HIGameApp.h"
#include "Net/HSocketProxy.h"
#include "Platform/CChargeService.h"
#include "Platform/PlatformNative.h"
#include "Platform/SiteServiceAndroid.h"
#include "Platform/platformInterface.h"
#include "Update/CCAppConfig.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"

namespace {

// Owned by this file: made in shareSiteService and cleared by the destructor, so it does not
// dangle after a direct release() either.
CSiteService* g_shared = nullptr;

// The last text field starts at byte 166 and is 32 bytes wide: 166 + 32 = 198.
const int kLoginRecordBytes = 198;

void notify(const char* name, void* body = nullptr) {
    if (mvc::Facade* facade = mvc::Facade::getInstance()) facade->sendNotification(name, body);
}

// Copies at most size - 1 bytes, so in a zero-filled record the field keeps its closing zero: a
// 40-byte name in the 33-byte field keeps 32 bytes. The caller must see that at + size stays
// within the record.
void putText(std::string& record, std::size_t at, std::size_t size, const std::string& text) {
    std::memcpy(&record[at], text.data(), std::min(text.size(), size - 1));
}

std::string decimal(int value) { return std::to_string(value); }

}  // namespace

// There is no lock, so first calls must not race. g_shared is set before the platform handlers are
// installed, because the log-in handler's task calls this method again and has to find the same
// object.
CSiteService* CSiteService::shareSiteService() {
    if (!g_shared) {
        g_shared = new SiteServiceAndroid();
        ISiteService::setShared(g_shared);
        PlatformNative::install();
    }
    return g_shared;
}

// The destructor clears g_shared, so a second call in a row does nothing.
void CSiteService::purgeSiteService() {
    if (g_shared) g_shared->release();
}

CSiteService::~CSiteService() {
    // Another instance that is destroyed leaves the shared one registered.
    if (g_shared == this) {
        g_shared = nullptr;
        ISiteService::setShared(nullptr);
    }
}

// Deletes at once, whatever references are held; the pointer from shareSiteService must not be
// used afterwards.
void CSiteService::release() { delete this; }

bool CSiteService::init() {
    // The login screen may run the start flow again: the chosen site id stays.
    if (!m_bInitialised) m_iSid = 0;
    // Set before the update check, so a run that ends in the update tip counts as the first one,
    // and the next run keeps m_iSid.
    m_bInitialised = true;
    if (CCAppConfig::shareAppConfig()->isAutoupdate()) return true;
    showUpdateTip();
    return false;
}

// Builds from back to front. A missing background is skipped, while a missing panel or button
// picture ends the building with what has been added so far.
void CSiteService::showUpdateTip() {
    eng::Node* root = HBaseLayer::getRootNode();
    if (!root) {
        eng::log("CSiteService: no root node for the update tip");
        return;
    }
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    if (eng::Sprite* background = eng::Sprite::create("Login_Bg2.jpg")) {
        background->setPosition(window.width / 2, window.height / 2);
        root->addChild(background);
    }
    eng::Sprite* panel = eng::Sprite::create("tower_alert_background.png");
    if (!panel) {
        eng::log("CSiteService: no update tip panel");
        return;
    }
    panel->setPosition(window.width / 2, window.height / 2);
    root->addChild(panel);
    // The labels and the button are children of the panel, so their places count from its corner:
    // on a 400 by 300 panel the title is at (200, 274) and the text at (200, 210).
    const eng::Size size = panel->getContentSize();
    const eng::Color3B white(255, 255, 255);
    HCommonFun::addLabelInNode(panel, 0, -1, eng::Point(size.width / 2, 0.9f * size.height + 4),
                               HLocalizedStringGetter::getStringByKey("Prompt"), "Arial", 26, 0, white);
    HCommonFun::addLabelInNode(panel, 0, -1, eng::Point(size.width / 2, 0.7f * size.height),
                               HLocalizedStringGetter::getStringByKey("UpdateTip"), "Arial", 26, 0, white);
    eng::Sprite* normal = eng::Sprite::create("deck_btn_sure.png");
    eng::Sprite* pressed = eng::Sprite::create("deck_btn_sure.png");
    if (!normal || !pressed) return;
    // Both states use the same picture; the tint to about half brightness sets the pressed one
    // apart.
    pressed->setColor(eng::Color3B(129, 129, 129));
    // The handler holds a bare this, so the service must outlive the button.
    eng::MenuItemSprite* ok =
        eng::MenuItemSprite::create(normal, pressed, nullptr, [this](eng::Ref* sender) { onUpdateTipOk(sender); });
    ok->setPosition(size.width / 2, normal->getContentSize().height / 2 + 42);
    eng::Menu* menu = eng::Menu::createWithItem(ok);
    menu->setPosition(0, 0);
    panel->addChild(menu);
}

// With a download address the platform takes over and the tip stays on the screen; without one, OK
// ends the main loop.
void CSiteService::onUpdateTipOk(eng::Ref* sender) {
    (void)sender;
    const std::string address = CCAppConfig::shareAppConfig()->getDownPath();
    if (!address.empty()) {
        platformInterface::DownLoadApp(address.c_str());
    } else {
        eng::Director::getInstance()->end();
    }
}

// Fixed layout: the pair 2, 9 in bytes 0 and 2, the user name in 4 to 36, the password in 37 to
// 153, the server id in 158 to 161 and a text in 166 to 197. Bytes that are not written stay zero.
std::string CSiteService::defaultLoginRecord() {
    HConfig* config = HConfig::getInstance();
    std::string record(kLoginRecordBytes, '\0');
    record[0] = 2;
    record[2] = 9;
    putText(record, 4, 33, config->GetUserName());
    putText(record, 37, 117, config->GetPassWord());
    // Lowest byte first, written one by one so that the host's byte order does not matter: id 1000
    // (0x3E8) gives E8 03 00 00. The unsigned type keeps the shifts well defined for a negative
    // id.
    const uint32_t server = static_cast<uint32_t>(config->getSelectServer().serverid);
    record[158] = static_cast<char>(server & 0xff);
    record[159] = static_cast<char>((server >> 8) & 0xff);
    record[160] = static_cast<char>((server >> 16) & 0xff);
    record[161] = static_cast<char>((server >> 24) & 0xff);
    putText(record, 166, 32, "Qiv");
    return record;
}

// The wait animation opens before the connection is looked up. After a send nothing here closes
// it.
void CSiteService::sendLogin() {
    notify("HDialogWaitOpen_E");
    const std::string record = defaultLoginRecord();
    mvc::Facade* facade = mvc::Facade::getInstance();
    auto* proxy = facade ? dynamic_cast<HSocketProxy*>(facade->retrieveProxy(HSocketProxy::NAME)) : nullptr;
    if (!proxy || !proxy->hasSocket()) {
        // Nothing will answer: the wait goes at once.
        eng::log("sendLogin: no connection for the log-in record");
        notify("HDialogWaitClose_E");
        return;
    }
    proxy->SendData(record.data(), static_cast<int>(record.size()));
}

// The id is stored before the view opens, since loginOnPlatform reads it when it builds the
// address.
void CSiteService::selectServer(const server_item& server) {
    m_iSid = server.serverid;
    openLoginView();
}

void CSiteService::openLoginView() { HLoginView::placeOnLoginScreen(); }

void CSiteService::openBindForm() { HRegisterView::openBindForm(); }

void CSiteService::onLoginGameServerSuccess(bool success) {
    if (!success) return;
    // Next frame, once the socket proxy has taken the log-in as done.
    eng::Director::getInstance()->runOnMainThread([] {
        // Looked up when the task runs, not when it is posted: the application object may be gone
        // by then.
        if (!g_pGameApp) return;
        if (CChargeService* charge = g_pGameApp->getChargeService()) charge->sendKeptVerifies();
    });
}

// ---- Account interface ---------------------------------------------------------

void CSiteService::_addHttpRequestType(std::string& url, const char* key, const char* value) {
    // A null value leaves the whole parameter out, while an empty one gives "key=". The separator
    // is skipped after '?' or '&', so the first parameter follows "ClientAPI.aspx?" directly. The
    // key is appended as it is and must need no encoding.
    if (!key || !value) return;
    if (url.empty() || (url.back() != '?' && url.back() != '&')) url += '&';
    url += key;
    url += '=';
    static const char kHex[] = "0123456789ABCDEF";
    for (const char* c = value; *c; ++c) {
        // Unsigned, because a byte above 127 could be negative as a plain char, and byte >> 4
        // would then index outside kHex.
        const unsigned char byte = static_cast<unsigned char>(*c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            byte == '-' || byte == '_' || byte == '.' || byte == '~') {
            url += static_cast<char>(byte);
        } else {
            // Works byte by byte: a space (0x20) becomes %20, and a two-byte UTF-8 character such
            // as C3 A9 becomes %C3%A9.
            url += '%';
            url += kHex[byte >> 4];
            url += kHex[byte & 15];
        }
    }
}

// The result ends in the acttype value, so the next parameter brings its own '&'. Without a
// platform address it starts at the slash.
std::string CSiteService::accountUrl(const char* actType) {
    eng::String* base = CCAppConfig::shareAppConfig()->getPlatformUrl();
    std::string url = base ? base->getCString() : "";
    url += "/ClientAPI.aspx?";
    _addHttpRequestType(url, "acttype", actType);
    return url;
}

void CSiteService::sendAccountRequest(const std::string& url, const char* what, std::function<void(int)> handle) {
    // The address holds the password: only the request's kind is logged.
    const std::string name = std::string("ClientAPI ") + what;
    // The callback captures copies of handle and name, because it runs after this method has
    // returned.
    m_requests.start(url, name, [handle, name](const AccountRequests::Result& result) {
        switch (result.outcome) {
            case AccountRequests::Outcome::Failed:
                notify("FLOAT_MESSAGE", eng::String::create(HLocalizedStringGetter::getStringByKey("AccountNetFail")));
                break;
            case AccountRequests::Outcome::Malformed:
                // Logged only: the player gets no message for this outcome.
                eng::log("%s: the answer is not an account answer", name.c_str());
                break;
            case AccountRequests::Outcome::Answered:
                if (result.code != 1) notify("FLOAT_MESSAGE", eng::String::create(result.message));
                break;
        }
        // Runs after each of the outcomes, failures included, so a caller can end its wait here.
        // An empty handler is allowed.
        if (handle) handle(result.code);
    });
}

// The site ids are read now, so choosing another server later does not change a request under way.
// The result true says nothing about the account; the answer comes through done.
bool CSiteService::loginOnPlatform(const char* name, const char* password, int loginIndex, AccountDone done) {
    std::string url = accountUrl("1");
    _addHttpRequestType(url, "siteid", decimal(CCAppConfig::shareAppConfig()->getSite()).c_str());
    _addHttpRequestType(url, "username", name);
    _addHttpRequestType(url, "userpwd", password);
    _addHttpRequestType(url, "sid", decimal(m_iSid).c_str());
    _addHttpRequestType(url, "loginindex", decimal(loginIndex).c_str());
    sendAccountRequest(url, "log-in", std::move(done));
    return true;
}

// Asks about the device, not about a name: the uuid is the key, together with the site and server
// ids.
void CSiteService::checkIsBindToPlatform() {
    std::string url = accountUrl("7");
    _addHttpRequestType(url, "uuid", HConfig::getInstance()->GetDeviceUUID());
    _addHttpRequestType(url, "siteid", decimal(CCAppConfig::shareAppConfig()->getSite()).c_str());
    _addHttpRequestType(url, "sid", decimal(m_iSid).c_str());
    sendAccountRequest(url, "bind check", [this](int code) {
        // Other codes, such as 0 after a network failure, open nothing; the wait animation still
        // closes below.
        if (code == 1 || code == -1) {
            openLoginView();
        } else if (code == -2) {
            openBindForm();
        }
        notify("HDialogWaitClose_E");
    });
}

// Sends the same device and server parameters as checkIsBindToPlatform, plus the name and password
// to tie to them.
bool CSiteService::bindToPlatform(const char* name, const char* password, AccountDone done) {
    std::string url = accountUrl("8");
    _addHttpRequestType(url, "username", name);
    _addHttpRequestType(url, "userpwd", password);
    _addHttpRequestType(url, "uuid", HConfig::getInstance()->GetDeviceUUID());
    _addHttpRequestType(url, "siteid", decimal(CCAppConfig::shareAppConfig()->getSite()).c_str());
    _addHttpRequestType(url, "sid", decimal(m_iSid).c_str());
    sendAccountRequest(url, "bind", std::move(done));
    return true;
}

// Carries neither site nor server id, so it does not depend on selectServer.
bool CSiteService::registForPlatform(const char* name, const char* password, AccountDone done) {
    std::string url = accountUrl("9");
    _addHttpRequestType(url, "username", name);
    _addHttpRequestType(url, "userpwd", password);
    sendAccountRequest(url, "register", std::move(done));
    return true;
}
