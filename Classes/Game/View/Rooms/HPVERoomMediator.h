#pragma once

#include "Game/View/Rooms/HAbstractRoomMediator.h"

class HPVERoomLayer;

// The team-dungeon room's mediator.
class HPVERoomMediator : public HAbstractRoomMediator {
public:
    explicit HPVERoomMediator(HPVERoomLayer* layer);

    // Registers the room screen with the room-screen factory; its update draws the dungeon at a mode.
    static void registerScreen();

    void onContextUpdate(Room* room) override;
    void Start() override;
    void ResetGame(Room* room) override;
    void gameStart(bool started, Room* room) override;

    bool isResetPending() const { return resetPending_; }

private:
    HPVERoomLayer* pveLayer() const;

    bool resetPending_ = false;
};
