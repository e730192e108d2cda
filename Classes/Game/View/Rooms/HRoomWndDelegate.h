#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"

class Deck;
class IThing;
class Room;
namespace eng {
class Array;
}  // namespace eng

// What a room screen asks of its mediator.
class HRoomWndDelegate : public HBaseLayerDelegate {
public:
    virtual void Exit() = 0;
    virtual void Cancel() = 0;
    virtual void Start() = 0;
    virtual void SelectAssit(int first, int second) = 0;
    virtual void Ready() = 0;
    // The thing of that user UID, or null.
    virtual IThing* GetUserActorWithUserID(unsigned int userId) = 0;
    virtual Room* GetRoomInfo() = 0;
    virtual Deck* GetDeckInfo() = 0;
    virtual void showDeckManager() = 0;
    virtual void ChangeRoom(int first, int second) = 0;
    virtual void ResetGame(Room* room) = 0;
    virtual void onBuyEnergy() = 0;
    virtual eng::Array* getLevelFriendList(bool refresh) = 0;
    // A new empty array unless overridden.
    virtual eng::Array* getUserList();
    virtual eng::Array* getonLineFriendList(bool refresh);
};
