#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Hall/HPortLayer.h"

// Mediator of the port: builds the island list, keeps the running expedition across showings and talks
// to the server.
class HPortMediator : public HBaseMediator, public HPortLayerDelegate {
public:
    static constexpr const char* NAME = "HPortMediator";

    explicit HPortMediator(HPortLayer* layer) : HBaseMediator(NAME, layer) {}

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;

    void onExit() override;
    void showDeckManager() override;
    void expeditionStartWithIsland(int island, int amount) override;
    void expeditionEnd() override;

    int getIsland() const { return island_; }
    // Minutes of the running expedition now: the server's figure plus the time since it came.
    int getMinutes() const;

    static eng::Array* buildIslandInfos();

private:
    void updateDeckWithShowPoint(bool flag);

    int island_ = 0;
    int minutes_ = 0;
    std::chrono::steady_clock::time_point since_;
};
