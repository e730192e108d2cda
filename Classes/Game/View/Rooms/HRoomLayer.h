#pragma once

#include "Game/CommonUI/Base/HScreenLayer.h"
#include "Game/View/Rooms/HRoomWndDelegate.h"

class HFriendVo;
class Room;

// Base of every room screen; its delegate is the room mediator.
class HRoomLayer : public HScreenLayer<HRoomWndDelegate> {
public:
    // Also marks the player as back in the hall.
    void removeUI() override;

    // The screen's buttons: forwarded to the delegate when there is one.
    virtual void onExitRoom();
    virtual void onReady();
    virtual void onCancel();
    virtual void onStart();

    // Refreshes, empty here.
    virtual void onAddUser(int seat, unsigned int userId) { (void)seat, (void)userId; }
    virtual void onRemoveUser(int seat) { (void)seat; }
    virtual void onContextUpdate(Room* room) { (void)room; }
    virtual void UpdateDeckCard() {}
    virtual void ResetGameUI(Room* room) { (void)room; }
    virtual void onUpdateEnergy(int current, int daily) { (void)current, (void)daily; }
    virtual void onUpdateFuBenNubAndFuBenMengPiaoNub() {}
    virtual void onUpdataStartBatter() {}
    virtual void updateFriendStatus(HFriendVo* friendVo) { (void)friendVo; }
};
