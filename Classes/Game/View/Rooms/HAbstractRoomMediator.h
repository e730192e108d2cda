#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Rooms/HRoomScreenFactory.h"
#include "Game/View/Rooms/HRoomWndDelegate.h"

class HRoomLayer;

// Base of the room mediators: registered under NAME while the hero is in a room, the delegate of the
// room screen, which it retains.
class HAbstractRoomMediator : public HBaseMediator, public HRoomWndDelegate {
public:
    static constexpr const char* NAME = "HAbstractRoomMediator";

    explicit HAbstractRoomMediator(HRoomLayer* roomLayer);
    ~HAbstractRoomMediator() override;

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;
    // Makes this mediator the screen's delegate.
    void onRegister() override;

    virtual void onAddUser(int seat);
    virtual void onRemoveUser(int seat);
    virtual void onContextUpdate(Room* room);
    eng::Array* getUserList() override;
    virtual void OnUpdateDeckCard();
    virtual void onUpdateEnergy(int current, int daily);
    void Exit() override;
    void Start() override;
    void SelectAssit(int first, int second) override;
    void Ready() override;
    void Cancel() override;
    IThing* GetUserActorWithUserID(unsigned int userId) override;
    Room* GetRoomInfo() override;
    Deck* GetDeckInfo() override;
    void showDeckManager() override;
    void ChangeRoom(int first, int second) override { (void)first, (void)second; }
    void ResetGame(Room* room) override { (void)room; }
    virtual void gameStart(bool started, Room* room) { (void)started, (void)room; }
    void onBuyEnergy() override;
    // Friends of group 1 able to assist; cached until asked to refresh; null without any.
    eng::Array* getLevelFriendList(bool refresh) override;
    // Friends of group 1, online ones first; cached until asked to refresh; null without any.
    eng::Array* getonLineFriendList(bool refresh) override;
    virtual bool getIsGameStart() const { return isGameStart_; }
    virtual void setIsGameStart(bool started) { isGameStart_ = started; }
    virtual HRoomLayer* getRoomLayer() const { return roomLayer_; }
    // Retains the new screen and releases the old one.
    virtual void setRoomLayer(HRoomLayer* roomLayer);
    // The cached online-friend list.
    virtual eng::Array* getFriendList() const { return friendList_; }
    virtual void setFriendList(eng::Array* list);
    // The cached level-friend list.
    eng::Array* getLevelFriendCache() const { return levelFriendList_; }

    // The kind the room-screen factory opened this mediator as; None when made elsewhere.
    RoomScreenKind getScreenKind() const { return screenKind_; }
    void setScreenKind(RoomScreenKind kind) { screenKind_ = kind; }

private:
    bool isScreenShown() const;

    HRoomLayer* roomLayer_ = nullptr;
    eng::Array* friendList_ = nullptr;
    eng::Array* levelFriendList_ = nullptr;
    bool isGameStart_ = false;
    RoomScreenKind screenKind_ = RoomScreenKind::None;
};
