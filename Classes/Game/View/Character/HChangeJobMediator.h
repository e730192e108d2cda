/*
 * Declares the mediator that is also the screen's delegate, so a single object receives both the
 * notifications and the player's decisions.
 */
#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Character/HChangeJobLayer.h"

// Mediator of the character creation and job change screen.
class HChangeJobMediator : public HBaseMediator, public HChangeJobLayerDelegate {
public:
    static constexpr const char* NAME = "HChangeJobMediator";

    explicit HChangeJobMediator(HChangeJobLayer* layer) : HBaseMediator(NAME, layer) {}

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;

    void onExit() override;
    void OnChangeJobWithIndex(int index) override;
    void onCreateActor(const std::string& name, int sex, int job) override;

    unsigned int getItemUid() const { return itemUid_; }

private:
    // Rewritten whenever the show notification opens the screen; 0 means no item, and the job
    // request then goes out without a uid.
    unsigned int itemUid_ = 0;
};
