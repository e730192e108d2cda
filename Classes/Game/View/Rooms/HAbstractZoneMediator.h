/*
 * Defines the hooks through which zone screens take part in rooms, searches, energy and world boss
 * updates. Apart from Exit they do nothing here, so a derived mediator overrides just what its
 * screen supports.
 */
#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"

class CreateRoomVO;
class Room;

// Base of the zone mediators, registered under NAME while the hero is in a zone; the view may be null.
class HAbstractZoneMediator : public HBaseMediator {
public:
    static constexpr const char* NAME = "HAbstractZoneMediator";

    explicit HAbstractZoneMediator(void* view = nullptr) : HBaseMediator(NAME, view) {}

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;
    // Empty, so a derived mediator that needs set-up or clean-up must override this pair itself.
    void onRegister() override {}
    void onRemove() override {}

    // The base handleNotification does not call the three room hooks; a derived class that lists
    // rooms has to dispatch to them.
    virtual void onAddRoom(Room* room) { (void)room; }
    virtual void onModifyRoom(Room* room) { (void)room; }
    virtual void onRemoveRoom(Room* room) { (void)room; }
    // Sends "REQ_LEAVE_ZONE".
    virtual void Exit();
    virtual void QuickStartWithVO(CreateRoomVO* vo) { (void)vo; }
    virtual void CreateRoomWithVO(CreateRoomVO* vo) { (void)vo; }
    virtual void SearchWithVO(CreateRoomVO* vo) { (void)vo; }
    virtual void FindRoom(int roomId, const std::string& password) { (void)roomId, (void)password; }
    virtual void onUpdateEnergy(int current, int daily) { (void)current, (void)daily; }
    virtual void onWorldBossUpdateHarm() {}
    virtual void onWorldBossUpdateRankList() {}
};
