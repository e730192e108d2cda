/*
 * Takes a store purchase through the platform bridge and the game server. requestCharge starts the
 * bridge; once the platform reports success, sendRequest asks the server for an order token, whose
 * reply reaches onRecv and leads to the store purchase in PayCharge. The finished purchase goes to
 * the charge service for verification. The offer must be set with setChargeInfo before
 * requestCharge and still be set when the token arrives.
 */
#include "Platform/SNSGooglePayChannel.h"

#include <cstdio>

#include "Game/Config/Shop/ChargeInfo.h"
#include "HIGameApp.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "Platform/CChargeService.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "platform/PlatformBridge.h"

namespace {

const int kTokenOperation = 0;
const int kTokenBytes = 128;

HSocketProxy* socketProxy() {
    mvc::Facade* facade = mvc::Facade::getInstance();
    return facade ? dynamic_cast<HSocketProxy*>(facade->retrieveProxy(HSocketProxy::NAME)) : nullptr;
}

std::string productType(ChargeInfo* offer) {
    return offer && offer->getType() ? offer->getType()->getCString() : std::string();
}

}  // namespace

SNSGooglePayChannel* SNSGooglePayChannel::create() { return eng::autoreleased(new SNSGooglePayChannel()); }

eng::String* SNSGooglePayChannel::getIconFile() { return eng::String::create("RechargeVIP_ajVIPchongzhi_2.png"); }

std::string SNSGooglePayChannel::priceText(float price) {
    // 4.9 gives "4.90". Even the largest float, 39 digits before the point, fits in the 64 bytes.
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(price));
    return text;
}

bool SNSGooglePayChannel::requestCharge(int offerId) {
    // Kept because the token request goes out later, from sendRequest, which takes no offer id.
    m_ID = offerId;
    eng::log("m_ID = %d", m_ID);
    _startupGooglePayIabHelper();
    return true;
}

void SNSGooglePayChannel::_startupGooglePayIabHelper() {
    ChargeInfo* offer = getChargeInfo();
    if (!offer) {
        eng::log("SNSGooglePayChannel: no offer to pay for");
        return;
    }
    // An offer without a type gives an empty product type, which is still passed on.
    const std::string type = productType(offer);
    const std::string price = priceText(offer->m_money);
    eng::log("payForGooglePay type = %s price = %s", type.c_str(), price.c_str());
    PlatformBridge::get()->payForGooglePay(type, price);
}

void SNSGooglePayChannel::sendRequest() {
    eng::log("SNSGooglePayChannel: order token for offer %d", m_ID);
    if (HSocketProxy* proxy = socketProxy()) proxy->sendRequestToken(m_ID, getType(), "RMB");
}

void SNSGooglePayChannel::sendRequestVerify(eng::String* data, eng::String* signature) {
    // Through the service, which keeps the request while there is no connection.
    if (g_pGameApp) {
        if (CChargeService* service = g_pGameApp->getChargeService()) {
            service->requestVerify(getType(), data, signature);
            return;
        }
    }
    eng::log("SNSGooglePayChannel: no charge service, the verification cannot be sent");
}

bool SNSGooglePayChannel::onRecv(ByteArray* message) {
    // readInt takes 4 bytes, so a shorter rest is not read.
    if (!message || message->leftLength() < 4) {
        eng::log("SNSGooglePayChannel: purchase reply without an operation");
        return true;
    }
    const int operation = message->readInt();
    eng::log("onRecv:%d", operation);
    // Other operations are logged and the rest of their message stays unread.
    if (operation == kTokenOperation) onRecvToken(message);
    return true;
}

void SNSGooglePayChannel::onRecvToken(ByteArray* message) {
    // The token field has a fixed width, so a reply with 127 bytes left is dropped whole and no
    // purchase starts.
    if (message->leftLength() < kTokenBytes) {
        eng::log("SNSGooglePayChannel: order token reply is short");
        return;
    }
    eng::String* token = eng::String::create(message->readMultiByte(kTokenBytes, "utf-8", "euc-jp"));
    ChargeInfo* offer = getChargeInfo();
    if (!offer) return;
    eng::log("PayCharge");
    PayCharge(offer->m_id, token);
}

// The product comes from the current offer, not from offerId. A null token is passed on as an
// empty text.
void SNSGooglePayChannel::PayCharge(int offerId, eng::String* token) {
    (void)offerId;
    const std::string type = productType(getChargeInfo());
    eng::log("GooglePayPuchase type = %s", type.c_str());
    PlatformBridge::get()->googlePayPuchase(type, token ? token->getCString() : "");
}
