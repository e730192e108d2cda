#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Hall/HSectionMapLayer.h"

namespace eng {
class Array;
}

// Mediator of the chapter map: rebuilds it for every opened scene, enables stages from the server's
// trigger changes, keeps the energy values and forwards the stage, sweep and deck events.
class HSectionMapMediator : public HBaseMediator, public HSectionMapLayerDelegate {
public:
    static constexpr const char* NAME = "HSectionMapMediator";

    explicit HSectionMapMediator(HSectionMapLayer* layer);
    ~HSectionMapMediator() override;

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;

    void onExit() override;
    void onBackToWorld() override;
    void onOpenSectionAtTriggetID(int triggerId) override;
    void onOpenScene(int sceneId) override;
    ScenesInfo* getCurSceneInfo() override;
    Deck* getDeckInfo() override;
    void showDeckManager() override;
    void onBuyEnergy() override;
    void onSweepTrigger(int clickValue, int count) override;
    int getCurEnergy() override { return currentEnergy_; }
    int getDayEnergy() override { return dayEnergy_; }
    void OnSelectTrigger(int triggerId) override;

    eng::Array* getTriggerChanges() const { return changes_; }

private:
    HSectionMapLayer* layer() const { return static_cast<HSectionMapLayer*>(getViewComponent()); }
    void onTriggerChange(eng::Ref* body);

    eng::Array* changes_ = nullptr;
    int pendingTrigger_ = -1;
    int currentEnergy_ = 0;
    int dayEnergy_ = 0;
};
