/*
 * Joins the game's screens to the device services for log-in, payment, support and sharing. init()
 * must come first for payments: it registers the store channel with the charge service, then
 * starts the event proxy that carries the log-in. Payment state is the selected offer:
 * showCharge() stores it and requests a charge from the store channel, while onPayType() requests
 * the same offer from the channel the player picked. The remaining calls mostly go straight to
 * PlatformBridge or out as facade notifications.
 */
#include "Platform/SiteServiceAndroid.h"

#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Shop/ChargeInfo.h"
#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Objects/Hero.h"
#include "HIGameApp.h"
#include "Platform/CChargeService.h"
#include "Platform/SNSGooglePayChannel.h"
#include "Platform/SiteServiceProxy.h"
#include "Platform/platformInterface.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"
#include "facade/Facade.h"
#include "platform/PlatformBridge.h"

#ifndef VULD_SOCIAL_PAGE_URL
#error "VULD_SOCIAL_PAGE_URL is a build setting"
#endif

namespace {

const int kRechargeMarkProperty = 106;

// Null while there is no game application object, so callers test the result before using it.
CChargeService* chargeService() { return g_pGameApp ? g_pGameApp->getChargeService() : nullptr; }

}  // namespace

SiteServiceAndroid::SiteServiceAndroid() = default;

eng::Array* SiteServiceAndroid::getChargeInfos() {
    // Made on first use, so a service made outside a frame leaves nothing in the autorelease pool.
    if (!m_pChargeInfos) eng::safeAssign(m_pChargeInfos, eng::Array::create());
    return m_pChargeInfos;
}

// Each member holds its own reference, taken by safeAssign in its setter, and gives it back here.
SiteServiceAndroid::~SiteServiceAndroid() {
    eng::safeRelease(m_pEventProxy);
    eng::safeRelease(m_pChargeInfos);
    eng::safeRelease(m_pSelectChargeInfo);
}

void SiteServiceAndroid::setEventProxy(SiteServiceProxy* proxy) { eng::safeAssign(m_pEventProxy, proxy); }

void SiteServiceAndroid::setChargeInfos(eng::Array* offers) { eng::safeAssign(m_pChargeInfos, offers); }

void SiteServiceAndroid::setSelectChargeInfo(ChargeInfo* offer) { eng::safeAssign(m_pSelectChargeInfo, offer); }

const char* SiteServiceAndroid::socialPageUrl() { return VULD_SOCIAL_PAGE_URL; }

// The charge service may be missing; that costs the store channel and the money unit but does not
// stop the start. The result is then the proxy's initSDK() result.
bool SiteServiceAndroid::init() {
    if (!CSiteService::init()) return false;
    if (CChargeService* charge = chargeService()) {
        // A second start flow keeps the one store channel.
        if (!charge->getChannel(SNSGooglePayChannel::kType)) charge->addChannel(SNSGooglePayChannel::create());
        charge->setUnit(HLocalizedStringGetter::getStringByKey("Yuan"));
    } else {
        eng::log("SiteServiceAndroid: no charge service for the store channel");
    }
    // A proxy set earlier, through setEventProxy() or by LoginSelect(), is kept rather than
    // replaced, so its log-in type survives.
    if (!m_pEventProxy) setEventProxy(SiteServiceProxy::create());
    return m_pEventProxy->initSDK();
}

void SiteServiceAndroid::sendLogin() {
    eng::log("sendLogin");
    if (m_pEventProxy) {
        m_pEventProxy->sendLogin();
    } else {
        eng::log("sendLogin: the site service has not started");
    }
}

void SiteServiceAndroid::selectServer(const server_item& server) { CSiteService::selectServer(server); }

// The order of the images is the index that onClickPlatformButton() receives: the first is 0, the
// second 1.
eng::Array* SiteServiceAndroid::getPlatformButtons() {
    eng::Array* buttons = eng::Array::create();
    buttons->addObject(eng::String::create("GameHall_gm.png"));
    buttons->addObject(eng::String::create("GameHall_zenth.png"));
    return buttons;
}

std::string SiteServiceAndroid::supportText() {
    Hero* hero = Hero::getInstance();
    eng::String* name = hero->getName();
    // The name may be null, and passing null to %s is undefined, so an empty text stands in. The
    // level is printed one higher than it is held: a getLevel() of 9 reads "Level:10". The
    // characters are copied into the returned string, so the caller does not depend on the
    // temporary eng::String.
    return eng::String::createWithFormat("ServerID:%d AccountID:%d Role Name:%s Level:%d Recharge:%d",
                                         HConfig::getInstance()->getSelectServer().serverid, hero->getUserDBID(),
                                         name ? name->getCString() : "", hero->getLevel() + 1,
                                         hero->getPropNum(kRechargeMarkProperty))
        ->getCString();
}

void SiteServiceAndroid::onClickPlatformButton(int index) {
    switch (index) {
        case 0:
            PlatformBridge::get()->sendEmail(supportText());
            break;
        case 1: {
            // The page covers the whole window, from the origin to the full window size.
            const eng::Size window = eng::Director::getInstance()->getWinSize();
            platformInterface::showWebView(socialPageUrl(), 0, 0, window.width, window.height);
            break;
        }
        case 2:
            PlatformBridge::get()->friendListInviteList(std::to_string(Hero::getInstance()->getActorDBID()));
            break;
        default:
            break;
    }
}

// May run before init(), so it makes the proxy itself when there is none; init() later finds that
// one and starts its SDK.
void SiteServiceAndroid::LoginSelect(int choice) {
    if (!m_pEventProxy) setEventProxy(SiteServiceProxy::create());
    m_pEventProxy->LoginSelect(choice);
}

void SiteServiceAndroid::onFreeGold(const char* text) { PlatformBridge::get()->onFreeGold(text ? text : ""); }

void SiteServiceAndroid::onFacebookShare(const char* text) {
    PlatformBridge::get()->onFacebookShare(text ? text : "");
}

bool SiteServiceAndroid::C2JExit() { return PlatformBridge::get()->nExit(); }

void SiteServiceAndroid::SDKLoginSuc() {
    eng::log("SDKLoginSuc: LOGIN_C");
    if (mvc::Facade* facade = mvc::Facade::getInstance()) facade->sendNotification("LOGIN_C");
}

// A null offer clears the selection and the channel's offer, and no charge is requested.
void SiteServiceAndroid::showCharge(ChargeInfo* offer) {
    setSelectChargeInfo(offer);
    eng::log("showCharge");
    CChargeService* charge = chargeService();
    if (!charge) return;
    // The channel gets the offer before the request below, which passes nothing but the offer's
    // id.
    if (IChargeChannel* channel = charge->getChannel(SNSGooglePayChannel::kType)) channel->setChargeInfo(offer);
    if (m_pSelectChargeInfo) charge->requestCharge(SNSGooglePayChannel::kType, m_pSelectChargeInfo->m_id);
}

// Relies on the selection left by showCharge() or setSelectChargeInfo(); without one the choice is
// ignored.
void SiteServiceAndroid::onPayType(int type) {
    if (!m_pSelectChargeInfo) return;
    if (CChargeService* charge = chargeService()) charge->requestCharge(type, m_pSelectChargeInfo->m_id);
}
