#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Social/HGuildHallLayer.h"

namespace eng {
class Array;
}

// Opens and closes the guild hall, hands it the guild results and re-posts the rest on the engine's
// notification centre for the guild's sub-screens.
class HGuildHallMediator : public HBaseMediator, public HGuildHallLayerDelegate {
public:
    static constexpr const char* NAME = "QivGuildHallMediator";

    explicit HGuildHallMediator(HGuildHallLayer* layer) : HBaseMediator(NAME, layer) {}

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;
    void onRegister() override;
    void onRemove() override;

    void Exit() override;

    // The notice list on the root node, filled with the notices; an open one is refilled.
    static void showNoticeBoxViewWithList(eng::Array* notices);
    // Every guild screen on the root node outside the window: the create panel and the notice list.
    static void closeRootGuildScreens();

private:
    HGuildHallLayer* hall() const { return static_cast<HGuildHallLayer*>(getViewComponent()); }
};
