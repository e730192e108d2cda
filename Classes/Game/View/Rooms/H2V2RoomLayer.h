#pragma once

#include "Game/View/Rooms/HAbstractRoomMediator.h"
#include "Game/View/Rooms/HRoomLayer.h"

// Tags on the 2v2 team room.
constexpr int kTeamRoomTimerTag = 120;
constexpr int kTeamRoomMenuTag = 121;
constexpr int kTeamRoomCloseTag = 122;
constexpr int kTeamRoomMatchingTag = 123;
constexpr int kTeamRoomBackgroundTag = 124;

// The 2v2 team room: the two members wait while the server looks for the other team.
class H2V2RoomLayer : public HRoomLayer {
public:
    static H2V2RoomLayer* create();
    bool init() override;
    void showUI() override;
    void removeUI() override;

    // Disables the button and plays the close sound, then asks the delegate to leave.
    void onExitMenu(eng::Ref* sender);
    // Seats 0 and 1 only; a uid of -1 is ignored.
    void onAddUser(int seat, unsigned int userId) override;
    void createActorMode(int seat, unsigned int userId);
    void OnUpdateTime(float dt);

    // The node of the member with that uid, or null.
    eng::Node* memberNode(unsigned int userId) const;
    eng::Node* getMembers() const { return members_; }
    int getWaitingSeconds() const { return waitingSeconds_; }

protected:
    H2V2RoomLayer() = default;

private:
    int waitingSeconds_ = 0;
    // Member nodes, tagged with their uid, apart from the screen's own children.
    eng::Node* members_ = nullptr;
};

// The team room's mediator.
class H2V2RoomMediator : public HAbstractRoomMediator {
public:
    explicit H2V2RoomMediator(H2V2RoomLayer* layer) : HAbstractRoomMediator(layer) {}

    // The room start ("REQ_ROOM_START" with 1); no control of the screen calls it.
    void Start() override;
    // Only the room the room proxy holds reaches the screen.
    void onContextUpdate(Room* room) override;
    void ResetGame(Room* room) override;
    // Leaves the team room: zone operation 1 of zone 14 with 3. The screen goes when the server confirms.
    void Exit() override;
};
