#pragma once

#include "Game/CommonUI/Views/HTabView.h"
#include "Game/CommonUI/Views/HTableView.h"
#include "Game/View/Rooms/HAbstractRoomMediator.h"
#include "Game/View/Rooms/HRoomLayer.h"

class HFriendVo;
namespace eng {
class MenuItemToggle;
class Sprite;
}  // namespace eng

// Tags on the friend-invite room.
constexpr int kFriendRoomDeckNameTag = 10;
constexpr int kFriendRoomDeckPowerTag = 11;
constexpr int kFriendRoomTimerTag = 13;  // on the matching bar
constexpr int kFriendRoomPanelTag = 20;
constexpr int kFriendRoomMenuTag = 21;
constexpr int kFriendRoomCloseTag = 22;
constexpr int kFriendRoomChangeDeckTag = 23;
constexpr int kFriendRoomStartTag = 24;
constexpr int kFriendRoomTabsTag = 25;
constexpr int kFriendRoomScoreTag = 26;
constexpr int kFriendRoomCountTag = 27;
constexpr int kFriendRoomMatchingBarTag = 28;
constexpr int kFriendRoomFriendTab = 1;

// One online friend in the friend-invite room, with an invite button.
class CPVPRoomTableCell : public HTableCell {
public:
    static constexpr int kInviteMenuTag = 30;
    static constexpr int kInviteTag = 31;
    static constexpr int kNameTag = 32;
    static constexpr int kContentTag = 33;

    static CPVPRoomTableCell* create();
    bool init() override;
    // Fills the row; a null friend leaves it empty.
    void showCellUI(HFriendVo* friendVo);
    // Invites the row's friend (the request carries its actor id).
    void onInvMenu(eng::Ref* sender);
    int getActorID() const { return actorId_; }
    void setActorID(int id) { actorId_ = id; }
    void setSelected(bool selected, bool animated) override { (void)selected, (void)animated; }

protected:
    CPVPRoomTableCell() = default;

private:
    int actorId_ = -1;
};

// The 2v2 room the player owns to invite an online friend; becomes the team room when the friend comes.
class H2V2FriendLayer : public HRoomLayer,
                        public HTabViewDelegate,
                        public HTableViewDataSource,
                        public HTableViewDelegate {
public:
    static H2V2FriendLayer* create();
    ~H2V2FriendLayer() override;
    bool init() override;
    void showUI() override;
    // The screen is taken down by the switch to the team room or by the room-left reply.
    void removeUI() override {}
    // The real teardown (the base removeUI), also run when the screen leaves its parent.
    void takeDown();
    void removeFromParentAndCleanup(bool cleanup) override;

    void OnStart(eng::Ref* sender);
    void onExitMenu(eng::Ref* sender);
    void OnUIChangeCard(eng::Ref* sender);
    void onUpdateTime(bool searching);
    void OnUpdateTime(float dt);
    void UpdateDeckCard() override;
    // With two different actors seated, asks the zone proxy for the team room (after this callback).
    void onAddUser(int seat, unsigned int userId) override;
    void onContextUpdate(Room* room) override { (void)room; }

    eng::Node* HTabViewDidClickTab(HTabView* view, int tag) override;
    int NubSectionForTableView(const HTableView* table) override;
    eng::Size SizeForSection(const HTableView* table) override;
    HTableCell* CellForSection(const HTableView* table, int section) override;
    void tableCellTouched(HTableView* table, HTableCell* cell) override { (void)table, (void)cell; }

    HTableView* getFriendTable() const { return friendTable_; }
    HTabView* getTabs() const { return tabs_; }
    eng::MenuItemToggle* getStartToggle() const { return startToggle_; }
    int getWaitingSeconds() const { return waitingSeconds_; }

protected:
    H2V2FriendLayer() = default;

private:
    int waitingSeconds_ = 0;
    eng::Node* matchingBar_ = nullptr;
    HTableView* friendTable_ = nullptr;
    eng::MenuItemToggle* startToggle_ = nullptr;
    HTabView* tabs_ = nullptr;
    // The online friends of the last row-count query, the rows' source until the next.
    eng::Array* rows_ = nullptr;
};

// The friend-invite room's mediator: Start and Cancel send nothing.
class H2V2PVPFreindMediator : public HAbstractRoomMediator {
public:
    explicit H2V2PVPFreindMediator(H2V2FriendLayer* layer) : HAbstractRoomMediator(layer) {}
    // The screen's removeUI (nothing), then "REQ_LEAVE_ROOM"; the room-left reply takes the screen down.
    void Exit() override;
    void Start() override {}
    void Cancel() override {}
};
