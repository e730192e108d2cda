#pragma once

#include <string>

#include "Platform/IChargeChannel.h"

// The Google Play store channel (type 5). A purchase: requestCharge starts the
// store helper; once it is ready the server is asked for an order token; the
// token reply starts the store purchase; the store's receipt goes to the
// server for verification.
class SNSGooglePayChannel : public IChargeChannel {
public:
    static constexpr int kType = 5;

    // An autoreleased channel without a current offer.
    static SNSGooglePayChannel* create();

    bool requestCharge(int offerId) override;
    int getType() override { return kType; }
    eng::String* getIconFile() override;
    // Operation 0 is the order token; other operations are ignored.
    bool onRecv(ByteArray* message) override;
    void handleUrl(void* url) override { (void)url; }

    void PayCharge(int offerId, eng::String* token);
    void onRecvToken(ByteArray* message);
    void sendRequest();
    void sendRequestVerify(eng::String* data, eng::String* signature);
    void _startupGooglePayIabHelper();

    int getRequestedId() const { return m_ID; }

    // The price as the store helper gets it: two decimals.
    static std::string priceText(float price);

private:
    SNSGooglePayChannel() = default;

    int m_ID = 0;
};
