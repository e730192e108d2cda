/*
 * Gives a payment channel defaults that start no purchase, ignore replies and offer no list, so a
 * concrete channel overrides just what its store needs. The current offer is null until
 * setChargeInfo is called and can be set back to null.
 */
#include "Platform/IChargeChannel.h"

bool IChargeChannel::requestCharge(int offerId) {
    (void)offerId;
    return false;
}

bool IChargeChannel::onRecv(ByteArray* message) {
    (void)message;
    return true;
}

void IChargeChannel::handleUrl(void* url) { (void)url; }

ChargeInfo* IChargeChannel::getChargeInfo(int offerId) {
    (void)offerId;
    return nullptr;
}

eng::Array* IChargeChannel::getChargeInfoList() { return nullptr; }

void IChargeChannel::setChargeInfo(ChargeInfo* offer) { m_pChargeInfo = offer; }

ChargeInfo* IChargeChannel::getChargeInfo() { return m_pChargeInfo; }

bool IChargeChannel::isCanCharge() { return true; }

void IChargeChannel::verifyCharge(eng::String* data, eng::String* signature) {
    (void)data;
    (void)signature;
}
