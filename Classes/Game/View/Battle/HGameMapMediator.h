#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Battle/HGameMapLayer.h"

// Mediator of the battle board screen: shows and closes it, keeps its grid and name plates current and
// creates the battle bar with its mediator when the board opens.
class HGameMapMediator : public HBaseMediator, public HGameMapLayerDelegate {
public:
    static constexpr const char* NAME = "HGameMapMediator";

    explicit HGameMapMediator(HGameMapLayer* layer) : HBaseMediator(NAME, layer) {}

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;

    void onExit() override;
    Map* getMap() override;
    int getTeamCreatureCount(int side) override;
    Creature* getCreature(int side, int slot) override;
    int getSelfTeamID() override;
    // The bar goes with the screen's children, so its mediator goes first.
    void onRemoveUI() override { removeControlMediator(); }

    HGameMapLayer* layer() const { return static_cast<HGameMapLayer*>(getViewComponent()); }
    // Removes the bar's mediator (clearing the bar's delegate, stopping it and taking it off the screen).
    static void removeControlMediator();
};
