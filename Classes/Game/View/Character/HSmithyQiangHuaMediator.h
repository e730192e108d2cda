#pragma once

#include <string>
#include <vector>

#include "Game/View/Character/HSmithyPageMediator.h"
#include "Game/View/Character/SmithyQiangHuaLayer.h"

// Mediator of the smithy's strengthen page: the container changes go to its two lists, the strengthen
// request and its result, the money labels.
class HSmithyQiangHuaMediator : public HSmithyPageMediator<SmithyQiangHuaLayer>, public SmithyQiangHuaLayerDelegate {
public:
    static constexpr const char* NAME = "HSmithyQiangHuaMediator";

    explicit HSmithyQiangHuaMediator(SmithyQiangHuaLayer* page) : HSmithyPageMediator<SmithyQiangHuaLayer>(NAME, page) {}

    void onRegister() override;
    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;

    void OnStrengthenWithData(ByteArray* block) override;
    IThing* GetEquipmentByUID(unsigned int uid) override;
    void OnBuyStuff(int level) override;
    // The toast of a result, then the page's own handling.
    void OnResult(int detail, int result);
};
