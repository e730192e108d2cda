#pragma once

class ByteArray;
class ChargeInfo;
class IChargeChannel;

namespace eng {
class Array;
class String;
}  // namespace eng

// The recharge service as its users see it: the offers the server sells, the
// payment channels and the routing of the server's purchase replies.
class IChargeService {
public:
    virtual ~IChargeService() = default;

    // The result of the channel of that type; 0 when there is none.
    virtual int requestCharge(int channelType, int offerId) = 0;
    virtual eng::Array* getChannels() = 0;
    // A purchase reply (5, 21), the reader after the sub id.
    virtual void onRecv(ByteArray* message) = 0;
    virtual IChargeChannel* getChannel(int channelType) = 0;
    // Asks the server for the goods list; false when it cannot be sent (no log-in connection).
    virtual bool requestGoodsList() = 0;
    virtual void requestVerify(int channelType, eng::String* data, eng::String* signature) = 0;
    virtual void handleUrl(void* url) = 0;
    virtual ChargeInfo* getChargeInfo(int offerId) = 0;
    virtual eng::Array* getChargeInfoList() = 0;
    virtual void addChannel(IChargeChannel* channel) = 0;
    virtual void setLock(int channelType) = 0;
    virtual void setUnit(const char* unit) = 0;
    virtual void verifyCharge(int channelType, eng::String* data, eng::String* signature) {
        (void)channelType;
        (void)data;
        (void)signature;
    }
};
