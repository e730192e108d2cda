#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Login/HSettingLayer.h"

// The settings panel's mediator. "ShowSettingLayer_E" and "UpdateSettingEnergy_E" carry a pointer to
// the current energy (an int).
class HSettingMediator : public HBaseMediator, public HSettingDelegate {
public:
    static constexpr const char* NAME = "HSettingMediator";

    explicit HSettingMediator(HSettingLayer* layer);

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;

    void onBuyEnergy() override;
    void onLogOut() override;

private:
    HSettingLayer* layer() const { return static_cast<HSettingLayer*>(getViewComponent()); }
};
