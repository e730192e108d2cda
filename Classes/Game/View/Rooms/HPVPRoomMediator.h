#pragma once

#include "Game/View/Rooms/HAbstractRoomMediator.h"

class HPVPRoomLayer;

// The 1v1 room's mediator.
class HPVPRoomMediator : public HAbstractRoomMediator {
public:
    explicit HPVPRoomMediator(HPVPRoomLayer* layer);
    // The room-screen factory's maker of the 1v1 room: a new screen with its mediator.
    static HRoomScreenFactory::Made makeScreen(Room* room);

    // Leaves the room, then the zone.
    void Exit() override;
    // The hero's join battle type becomes 2, then the ready request.
    void Start() override;
    // Only a header of the room the hero is in reaches the screen.
    void onContextUpdate(Room* room) override;
    // Rebuilds the screen while it is shown.
    void ResetGame(Room* room) override;

    HPVPRoomLayer* getPVPRoomLayer() const;
};
