#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Character/SmithyQianghuaBuyStoneLayer.h"

// Mediator of the strengthening-stone purchase popup: "ShowSmithyQianghuaBuyStone_E" (body: a pointer to the
// strengthen level, or none) opens it, buying goes out as a trade request.
class SmithyQianghuaBuyStoneMediator : public HBaseMediator, public SmithyQianghuaBuyStoneLayerDelegate {
public:
    static constexpr const char* NAME = "SmithyQianghuaBuyStoneMediator";

    explicit SmithyQianghuaBuyStoneMediator(SmithyQianghuaBuyStoneLayer* layer) : HBaseMediator(NAME, layer) {}

    void onRegister() override;
    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;
    void Exit() override;
    void OnBuyWithSellID(int sellId, int quantity) override;
};
