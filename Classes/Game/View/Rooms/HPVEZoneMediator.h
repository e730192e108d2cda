#pragma once

#include "Game/View/Rooms/HAbstractZoneMediator.h"
#include "Game/View/Rooms/HPVEZoneLayer.h"

class HPVEZoneLayer;

// The dungeon list's mediator, registered as the zone mediator while the hero is in the team-dungeon
// zone.
class HPVEZoneMediator : public HAbstractZoneMediator, public HPVEZoneLayerDelegate {
public:
    explicit HPVEZoneMediator(HPVEZoneLayer* layer);
    ~HPVEZoneMediator() override;

    // The zone screen opener of the team-dungeon zone: makes the list and its mediator, registers the
    // mediator, shows the list and, for a pending dungeon (id above 0), enters it.
    static void openZoneScreen(int entryDungeon, int entryMode);

    // Makes itself the screen's delegate and asks for the bag container to be opened.
    void onRegister() override;
    // The screen runs removeUI and leaves its parent.
    void onRemove() override;

    void onExit() override;
    void onCreateRoom(int dungeonId, int difficulty) override;
    void onBuyEnergy() override;
    bool isOpenRoom(int dungeonId) override;

    void onUpdateEnergy(int current, int daily) override;
    void FindRoom(int roomId, const std::string& password) override;
    void QuickStartWithVO(CreateRoomVO* vo) override;
    void CreateRoomWithVO(CreateRoomVO* vo) override;
    void SearchWithVO(CreateRoomVO* vo) override { (void)vo; }

    HPVEZoneLayer* getZoneLayer() const { return layer_; }

private:
    HPVEZoneLayer* layer_ = nullptr;
};
