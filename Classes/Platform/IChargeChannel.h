#pragma once

#include "engine/base/Ref.h"

class ByteArray;
class ChargeInfo;

namespace eng {
class Array;
class String;
}  // namespace eng

// One payment channel (one store). The current offer is held without a
// reference of its own: the offer list or the site service's selected offer
// keeps it alive.
class IChargeChannel : public eng::Ref {
public:
    virtual bool requestCharge(int offerId);
    virtual int getType() = 0;
    virtual eng::String* getIconFile() = 0;
    // A purchase message for this channel, the reader after the channel type.
    virtual bool onRecv(ByteArray* message);
    virtual void handleUrl(void* url);
    virtual ChargeInfo* getChargeInfo(int offerId);
    virtual eng::Array* getChargeInfoList();
    virtual void setChargeInfo(ChargeInfo* offer);
    virtual ChargeInfo* getChargeInfo();
    virtual bool isCanCharge();
    virtual void verifyCharge(eng::String* data, eng::String* signature);

protected:
    ChargeInfo* m_pChargeInfo = nullptr;
};
