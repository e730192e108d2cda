#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Battle/HBattleControlLayer.h"

namespace eng {
class Array;
}
class HMapGridLayer;

// Connects the battle bar with the battle: the bar's delegate, forwarding the player's actions to the
// battle proxy or as notifications to the battle command, and applying the battle notifications to the bar.
class HBattleControlMediator : public HBaseMediator, public HBattleControlLayerDelegate {
public:
    static constexpr const char* NAME = "HBattleControlMediator";

    explicit HBattleControlMediator(HBattleControlLayer* bar) : HBaseMediator(NAME, bar) {}

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;
    // Clears the bar's delegate, stops the bar and takes it off the screen.
    void onRemove() override;

    void onExit() override;
    void onRootOut(bool on) override;
    void onSurrender() override;
    void onAutoEnd(bool on) override;
    void onTurnEnd() override;
    void onAI(bool on) override;
    void onShuffle(bool accept) override;
    void onSelectedCard(int cardId, int cooldown, int cardNo) override;
    bool onMapClicked(const eng::Point& point) override;
    void flyCardEnd(int cardId) override;
    void showMapTouchedEffect(const eng::Point& point) override;
    void onShowChatUI() override {}
    int getWaitTime() override;

    HBattleControlLayer* bar() const { return static_cast<HBattleControlLayer*>(getViewComponent()); }
    // The skill preview of the card at the cell (a copy of the points), null when the card has no skill.
    eng::Array* getSkillAreaByCardID(int cardId, int x, int y) const;

private:
    static HMapGridLayer* grid();

    int lastX_ = -1;
    int lastY_ = -1;
    int selectedCardId_ = 0;
    int heroTeam_ = 0;
};
