#pragma once

#include <string>
#include <vector>

#include "Platform/IChargeService.h"
#include "engine/base/Ref.h"

class HSocketProxy;

// Purchase of game currency with real money: the recharge offers the server
// sells (its goods list), the payment channels, and the routing of the
// server's purchase replies (5, 21) to the channel they belong to. One object,
// made by the application object. Main thread only.
class CChargeService : public eng::Ref, public IChargeService {
public:
    // A new autoreleased service with no channel and no offer.
    static CChargeService* create();
    ~CChargeService() override;

    int requestCharge(int channelType, int offerId) override;
    eng::Array* getChannels() override;
    // Goes to the channel of the lock's type (or of the type read) when there
    // is one; else operation 1 is the goods list, which replaces the offers.
    void onRecv(ByteArray* message) override;
    IChargeChannel* getChannel(int channelType) override;
    bool requestGoodsList() override;
    // A verify request that cannot go out now (no logged-in connection) is
    // kept and sent by sendKeptVerifies.
    void requestVerify(int channelType, eng::String* data, eng::String* signature) override;
    void handleUrl(void* url) override;
    ChargeInfo* getChargeInfo(int offerId) override;
    eng::Array* getChargeInfoList() override;
    void addChannel(IChargeChannel* channel) override;
    void setLock(int channelType) override { m_iLock = channelType; }
    void setUnit(const char* unit) override;
    void verifyCharge(int channelType, eng::String* data, eng::String* signature) override;

    void setChannels(eng::Array* channels);
    eng::Array* getChargeInfos();
    void setChargeInfos(eng::Array* offers);
    eng::String* getMoneyUnit() const { return m_pMoneyUnit; }
    void setMoneyUnit(eng::String* unit);
    int getLock() const { return m_iLock; }

    // Sends the verify requests kept while there was no connection, oldest
    // first; those that still cannot go out stay kept.
    void sendKeptVerifies();
    std::size_t keptVerifyCount() const { return m_kept.size(); }

protected:
    CChargeService();

private:
    struct KeptVerify {
        int channel;
        std::string data;
        std::string signature;
    };

    void readGoodsList(ByteArray* message);
    // The socket proxy when it has a logged-in connection, else null.
    static HSocketProxy* connectedProxy();

    int m_iLock = -1;
    eng::Array* m_pChannels = nullptr;
    eng::Array* m_pChargeInfos = nullptr;
    eng::String* m_pMoneyUnit = nullptr;
    std::vector<KeptVerify> m_kept;
};
