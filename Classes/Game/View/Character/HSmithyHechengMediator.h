#pragma once

#include <string>
#include <vector>

#include "Game/View/Character/HSmithyPageMediator.h"
#include "Game/View/Character/SmithyHechengLayer.h"

// Mediator of the smithy's synthesis page: container changes to its list, the synthesis request and its
// result, the money labels.
class HSmithyHechengMediator : public HSmithyPageMediator<SmithyHechengLayer>, public SmithyHechengLayerDelegate {
public:
    static constexpr const char* NAME = "HSmithyHechengMediator";

    explicit HSmithyHechengMediator(SmithyHechengLayer* page) : HSmithyPageMediator<SmithyHechengLayer>(NAME, page) {}

    void onRegister() override;
    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;

    void OnCompoundWithData(ByteArray* block) override;
    IThing* GetEquipmentByUID(unsigned int uid) override;
    void OnResult(int result, unsigned int uid);
};
