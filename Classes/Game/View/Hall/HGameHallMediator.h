#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Hall/HGameHallLayer.h"

// Mediator of the game hall: shows and removes the hall, turns building, toolbar and menu choices into
// the notifications that open the features, and keeps the energy, chat and mail badges.
class ByteArray;
class RoomInviteVo;

class HGameHallMediator : public HBaseMediator, public HGameHallLayerDelegate {
public:
    static constexpr const char* NAME = "HGameHallMediator";
    // Delayed badge refreshes on the hall, each under its own action tag.
    static constexpr int kTaskBadgeTag = 1102;
    static constexpr int kPrestigeBadgeTag = 1103;

    explicit HGameHallMediator(HGameHallLayer* layer) : HBaseMediator(NAME, layer) {}

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;

    void onBuildMenu(int id) override;
    void onToolbarMenu(int id) override;
    void onActivityToolbar(int tag) override;
    void onBuyEnergy() override;
    void onRechargeListLayer() override;
    virtual void onChat();

    int getCurrentEnergy() const { return currentEnergy_; }
    int getDayEnergy() const { return dayEnergy_; }
    int getUnreadChat() const { return unreadChat_; }
    float getInviteWait() const { return inviteWait_; }

private:
    HGameHallLayer* hall() const { return static_cast<HGameHallLayer*>(getViewComponent()); }
    void enterHall();
    void leaveHall(bool logout);
    void setBadge(int id, int count, bool flag);
    void onLevelUp();
    void onBannerList(ByteArray* body);
    void onInvite(RoomInviteVo* invite);
    void dropInvite();
    void runLater(int tag, std::function<void()> call);
    void taskBadge();
    void prestigeBadge();

    int currentEnergy_ = 0;
    int dayEnergy_ = 0;
    int unreadChat_ = 0;
    float inviteWait_ = 0;
};
