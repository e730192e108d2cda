#pragma once

#include <string>
#include <vector>

#include "Game/View/Character/HSmithyPageMediator.h"
#include "Game/View/Character/SmithyQiangHuaLayer.h"

// Mediator of the smithy's strengthen page.
class HSmithyQiangHuaMediator : public HSmithyPageMediator<SmithyQiangHuaLayer>, public SmithyQiangHuaLayerDelegate {
public:
    static constexpr const char* NAME = "HSmithyQiangHuaMediator";

    explicit HSmithyQiangHuaMediator(SmithyQiangHuaLayer* page) : HSmithyPageMediator<SmithyQiangHuaLayer>(NAME, page) {}

    std::vector<std::string> listNotificationInterests() override { return {"ShowSmithQiangHuaLayer_E", "RemoveHSmithQiangHuaLayer_E"}; }
    void handleNotification(mvc::Notification* notification) override;
};
