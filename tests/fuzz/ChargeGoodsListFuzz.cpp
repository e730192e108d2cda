// The server's purchase replies (5, 21) as the socket proxy hands them to the charge service: the
// goods list, and the order token for the store channel.
#include <string>

#include "Game/Config/Shop/ChargeInfo.h"
#include "Net/ByteArray.h"
#include "Platform/CChargeService.h"
#include "Platform/SNSGooglePayChannel.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "facade/Facade.h"
#include "fuzz/FuzzTarget.h"

namespace {

class Service : public CChargeService {};

// id, price, gold and the three text fields.
constexpr int kOfferBytes = 12 + 32 + 32 + 64;

}  // namespace

VULD_FUZZ_TARGET(ChargeGoodsList) {
    eng::LogCapture quiet;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        Service* service = new Service();
        SNSGooglePayChannel* store = SNSGooglePayChannel::create();
        service->addChannel(store);
        service->setUnit("Gold");
        ByteArray reader(bytes.data(), static_cast<int>(bytes.size()), false);
        service->onRecv(&reader);
        VULD_FUZZ_CHECK(ChargeGoodsList, reader.getPosition() <= static_cast<int>(bytes.size()));
        const std::size_t whole = size >= 12 ? (size - 12) / kOfferBytes : 0;
        eng::Array* offers = service->getChargeInfoList();
        VULD_FUZZ_CHECK(ChargeGoodsList, offers->count() <= whole);
        for (eng::Ref* object : *offers) {
            auto* offer = static_cast<ChargeInfo*>(object);
            VULD_FUZZ_CHECK(ChargeGoodsList, offer->getType() && offer->getName() && offer->getDesc());
            VULD_FUZZ_CHECK(ChargeGoodsList, std::string(offer->getUnit()->getCString()) == "Gold");
            SNSGooglePayChannel::priceText(offer->m_money);
        }
        service->release();
    }
    mvc::Facade::destroyInstance();
    eng::AutoreleasePool::getInstance()->drain();
    return 0;
}
