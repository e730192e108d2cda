/*
 * Routes purchases between the game, the registered charge channels and the server. Calls carrying
 * a channel type go to the first channel of that type; server messages enter at onRecv(), which
 * passes them to a channel or, when none matches, reads the goods list itself. Purchase
 * verifications wait in m_kept until sendKeptVerifies() finds a logged-in connection. m_iLock,
 * when it names a registered channel, overrides the choice of channel for incoming messages and
 * for the offer list.
 */
#include "Platform/CChargeService.h"

#include "Game/Config/Shop/ChargeInfo.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "Platform/IChargeChannel.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "facade/Facade.h"

namespace {

const int kGoodsListOperation = 1;
// id, price, gold, type[32], name[32], description[64]
const int kOfferBytes = 4 + 4 + 4 + 32 + 32 + 64;

HSocketProxy* socketProxy() {
    mvc::Facade* facade = mvc::Facade::getInstance();
    return facade ? dynamic_cast<HSocketProxy*>(facade->retrieveProxy(HSocketProxy::NAME)) : nullptr;
}

// Copies the text, so a kept verification does not depend on the lifetime of the String objects;
// null becomes empty.
std::string text(eng::String* value) { return value ? value->getCString() : std::string(); }

}  // namespace

CChargeService* CChargeService::create() { return eng::autoreleased(new CChargeService()); }

// The two lists are made on first use, so a service made outside a frame
// leaves nothing in the autorelease pool.
CChargeService::CChargeService() = default;

eng::Array* CChargeService::getChannels() {
    if (!m_pChannels) eng::safeAssign(m_pChannels, eng::Array::create());
    return m_pChannels;
}

eng::Array* CChargeService::getChargeInfos() {
    if (!m_pChargeInfos) eng::safeAssign(m_pChargeInfos, eng::Array::create());
    return m_pChargeInfos;
}

CChargeService::~CChargeService() {
    eng::safeRelease(m_pChannels);
    eng::safeRelease(m_pChargeInfos);
    eng::safeRelease(m_pMoneyUnit);
}

void CChargeService::setChannels(eng::Array* channels) { eng::safeAssign(m_pChannels, channels); }

void CChargeService::setChargeInfos(eng::Array* offers) { eng::safeAssign(m_pChargeInfos, offers); }

void CChargeService::setMoneyUnit(eng::String* unit) { eng::safeAssign(m_pMoneyUnit, unit); }

void CChargeService::setUnit(const char* unit) { setMoneyUnit(eng::String::create(unit ? unit : "")); }

void CChargeService::addChannel(IChargeChannel* channel) {
    if (channel) getChannels()->addObject(channel);
}

// Reads the member rather than getChannels(), so a lookup never creates the list. Of two channels
// with one type, the earlier in the list wins.
IChargeChannel* CChargeService::getChannel(int channelType) {
    if (!m_pChannels) return nullptr;
    for (eng::Ref* object : *m_pChannels) {
        auto* channel = dynamic_cast<IChargeChannel*>(object);
        if (channel && channel->getType() == channelType) return channel;
    }
    return nullptr;
}

// 0 stands both for an unknown channel and for a channel that turned the request down.
int CChargeService::requestCharge(int channelType, int offerId) {
    IChargeChannel* channel = getChannel(channelType);
    return channel ? (channel->requestCharge(offerId) ? 1 : 0) : 0;
}

// Searches the service's own offers even while a channel is locked, unlike getChargeInfoList().
ChargeInfo* CChargeService::getChargeInfo(int offerId) {
    for (eng::Ref* object : *getChargeInfos()) {
        auto* offer = dynamic_cast<ChargeInfo*>(object);
        if (offer && offer->m_id == offerId) return offer;
    }
    return nullptr;
}

eng::Array* CChargeService::getChargeInfoList() {
    if (IChargeChannel* locked = getChannel(m_iLock)) return locked->getChargeInfoList();
    return getChargeInfos();
}

void CChargeService::handleUrl(void* url) {
    if (!m_pChannels) return;
    for (eng::Ref* object : *m_pChannels) {
        if (auto* channel = dynamic_cast<IChargeChannel*>(object)) channel->handleUrl(url);
    }
}

void CChargeService::verifyCharge(int channelType, eng::String* data, eng::String* signature) {
    if (IChargeChannel* channel = getChannel(channelType)) channel->verifyCharge(data, signature);
}

// True means only that the request was handed to the proxy; the offers arrive later through
// onRecv().
bool CChargeService::requestGoodsList() {
    HSocketProxy* proxy = connectedProxy();
    if (!proxy) {
        eng::log("CChargeService: no log-in connection for the goods list");
        return false;
    }
    proxy->sendRequstChargeGoodsList();
    return true;
}

HSocketProxy* CChargeService::connectedProxy() {
    HSocketProxy* proxy = socketProxy();
    if (!proxy || !proxy->hasSocket() || !proxy->isLoggedIn() || proxy->isReconnecting()) return nullptr;
    return proxy;
}

// Queued first, then sent with the rest, so verifications kept from earlier go out before this
// one.
void CChargeService::requestVerify(int channelType, eng::String* data, eng::String* signature) {
    m_kept.push_back({channelType, text(data), text(signature)});
    sendKeptVerifies();
    if (!m_kept.empty()) eng::log("CChargeService: no connection, the purchase verification is kept");
}

void CChargeService::sendKeptVerifies() {
    HSocketProxy* proxy = connectedProxy();
    if (!proxy) return;
    // Swapped out before sending, so a call made during a send cannot send the same entries twice.
    std::vector<KeptVerify> kept;
    kept.swap(m_kept);
    for (const KeptVerify& verify : kept)
        proxy->sendRequestVerify(verify.channel, verify.data, verify.signature);
}

void CChargeService::onRecv(ByteArray* message) {
    if (!message) return;
    if (message->leftLength() < 4) {
        eng::log("CChargeService: purchase message without a channel");
        return;
    }
    const int type = message->readInt();
    // The channel number is read even under a lock, to move past it: with m_iLock 3, a message for
    // 7 goes to channel 3, which gets the bytes after the number.
    IChargeChannel* channel = getChannel(m_iLock >= 0 ? m_iLock : type);
    if (channel) {
        channel->onRecv(message);
        return;
    }
    if (message->leftLength() < 4) return;
    if (message->readInt() == kGoodsListOperation) readGoodsList(message);
}

void CChargeService::readGoodsList(ByteArray* message) {
    int count = message->leftLength() >= 4 ? message->readInt() : 0;
    if (count < 0) count = 0;
    // Bounds the count by the bytes present: an offer takes 140, so 300 bytes left hold 2 and a
    // count of 5 is cut to 2.
    const int whole = message->leftLength() / kOfferBytes;
    if (count > whole) {
        eng::log("CChargeService: goods list holds %d of %d offers", whole, count);
        count = whole;
    }
    eng::Array* offers = eng::Array::createWithCapacity(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        ChargeInfo* offer = ChargeInfo::create();
        offer->m_id = message->readInt();
        // The price comes in hundredths: 1250 becomes 12.5.
        offer->m_money = static_cast<float>(message->readInt() * 0.01);
        offer->m_gold = message->readInt();
        offer->setType(eng::String::create(message->readMultiByte(32, "utf-8", "euc-jp")));
        offer->setName(eng::String::create(message->readMultiByte(32, "utf-8", "euc-jp")));
        offer->setDesc(eng::String::create(message->readMultiByte(64, "utf-8", "euc-jp")));
        // Offers take the unit set at this moment; a later setMoneyUnit() does not revisit those
        // already built.
        if (m_pMoneyUnit) offer->setUnit(m_pMoneyUnit);
        offers->addObject(offer);
    }
    // A later list replaces the earlier one, so no offer is listed twice.
    setChargeInfos(offers);
    // Sent after the new list is in place, so a listener that reads getChargeInfos() gets these
    // offers; an empty list is announced too.
    if (mvc::Facade* facade = mvc::Facade::getInstance()) {
        facade->sendNotification("HDialogWaitClose_E");
        facade->sendNotification("ShowHVipLayer_E");
    }
}
