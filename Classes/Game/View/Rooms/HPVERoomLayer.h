#pragma once

#include <map>

#include "Game/CommonUI/Dialogs/QivAlertView.h"
#include "Game/CommonUI/Views/HTabView.h"
#include "Game/CommonUI/Views/HTableCell.h"
#include "Game/CommonUI/Views/HTableView.h"
#include "Game/View/Rooms/HRoomLayer.h"

class FuBensInfo;
class HFriendVo;
namespace eng {
class Menu;
class MenuItem;
class MenuItemToggle;
}  // namespace eng

// Tags of the team-dungeon room.
constexpr int kPVERoomBackgroundTag = 100;
constexpr int kPVERoomDeckNameTag = 210;
constexpr int kPVERoomDeckPowerTag = 211;
constexpr int kPVERoomMenuTag = 212;
constexpr int kPVERoomCloseTag = 213;
constexpr int kPVERoomDeckButtonTag = 214;
constexpr int kPVERoomNameTag = 215;
constexpr int kPVERoomDescTag = 216;
constexpr int kPVERoomIconTag = 217;
constexpr int kPVERoomStageTag = 218;
constexpr int kPVERoomStartTag = 219;
constexpr int kPVERoomNeedsTag = 220;
constexpr int kPVERoomTabsTag = 221;
constexpr int kPVERoomMembersTag = 222;
constexpr int kPVERoomAssistTag = 301;
constexpr int kPVERoomMatchingTag = 302;
constexpr int kPVERoomFriendTableTag = 303;
constexpr int kPVERoomStartedActionTag = 1101;
constexpr int kPVERoomAlertTag = 1102;
constexpr int kPVERoomFriendTab = 1;

// One friend row of the room's assist list.
class CPVERoomTableCell : public HTableCell {
public:
    static CPVERoomTableCell* create();
    static constexpr int kBackgroundTag = 1;
    static constexpr int kNameTag = 2;
    static constexpr int kStatusTag = 3;
    static constexpr int kLevelTag = 4;
    static constexpr int kPowerTag = 5;
    static constexpr int kClassTag = 6;
    static constexpr int kGuildTag = 7;
    static constexpr int kPortraitTag = 8;

    void showCellUI(HFriendVo* friendVo);
    void updateStatus(bool online);
    void setSelected(bool selected, bool animated) override;
    virtual int getActorID() const { return actorId_; }
    virtual void setActorID(int id) { actorId_ = id; }

private:
    int actorId_ = 0;
    bool selected_ = false;
};

// The team-dungeon room: the dungeon, the default deck, what entering costs and how many challenges are
// left, friends who can assist, start and assistance matching.
class HPVERoomLayer : public HRoomLayer,
                      public HTabViewDelegate,
                      public HTableViewDataSource,
                      public HTableViewDelegate,
                      public QivAlertViewDeletate {
public:
    static HPVERoomLayer* create();
    ~HPVERoomLayer() override;

    void showUI() override;
    void removeUI() override;

    void UpdateEctypeUI(int dungeonId, int mode);
    void ResetGameUI(Room* room) override;
    void onContextUpdate(Room* room) override;
    void UpdateDeckCard() override;
    void onUpdateEnergy(int current, int maximum) override;
    void onUpdateFuBenNubAndFuBenMengPiaoNub() override;
    void onUpdataStartBatter() override;
    void updateFriendStatus(HFriendVo* friendVo) override;
    // Room members by seat, in a container of their own tagged by user UID.
    void onAddUser(int seat, unsigned int userId) override;
    void onRemoveUser(int seat) override;

    // The start button (and the confirmation's first button).
    void OnUIStart(eng::Ref* sender);
    // The assistance toggle.
    void OnXieLi(eng::Ref* sender);
    void OnMatchingUpdata(bool on);

    virtual FuBensInfo* getFuBensInfo() const { return fuBensInfo_; }
    virtual void setFuBensInfo(FuBensInfo* info);

    eng::String* HTabViewDidUpdateBackgroundPic(HTabView* view, bool* keep, int tag) override;
    eng::Node* HTabViewDidClickTab(HTabView* view, int tag) override;
    eng::Size SizeForSection(const HTableView* table) override;
    HTableCell* CellForSection(const HTableView* table, int section) override;
    int NubSectionForTableView(const HTableView* table) override;
    void tableCellTouched(HTableView* table, HTableCell* cell) override;
    void willShowQivAlertView(QivAlertView* view, const eng::Size& size, int ownerTag) override;
    void didClickQivAlertViewButton(QivAlertView* view, int buttonTag, int ownerTag) override;

    // Challenges used today (index 8) and bought today (index 9) of the dungeon.
    int getChallengeNub() const;
    int getBuyChallengnNub() const;
    bool getIsCanFreeChallengeNub() const;
    // Builds the entry-needs panel; whether starting is allowed.
    bool onAddEntryFuBenNeed();

    // The two-bit counter of the dungeon at a PVE position (1 to 16) in a packed value; 0 elsewhere.
    static int counterAt(int packed, int pvePos);
    // The icon picture of a dungeon picture: from its first "_s", nine characters (or the rest) become
    // "_icon.jpg"; empty when the name has no "_s".
    static std::string iconNameOf(const std::string& picture);

    eng::MenuItem* getStartButton() const;
    eng::MenuItemToggle* getAssistToggle() const;
    HTableView* getFriendTable() const { return friendTable_; }
    bool isStarted() const { return started_; }
    int getChosenFriend() const { return chosenFriend_; }

protected:
    HPVERoomLayer() = default;

private:
    // Steps 2 onward of a start: energy, deck, the challenge charge, the delegate's Start.
    void startFromChecks();
    // Energy and deck; false (with its message) when starting is refused.
    bool passesStartChecks();
    void showConfirmation();
    void setControlsEnabled(bool start, bool assist);
    // The friend list, read once from the delegate and kept for the table.
    void reloadFriends(bool refresh);
    void onCloseMenu(eng::Ref* sender);
    void onDeckMenu(eng::Ref* sender);
    eng::Menu* controlMenu() const;

    FuBensInfo* fuBensInfo_ = nullptr;
    int energy_ = 0;
    int energyMax_ = 0;
    int lastMode_ = -1;
    int chosenRow_ = -1;
    int chosenFriend_ = -1;
    HTableView* friendTable_ = nullptr;
    eng::Array* friends_ = nullptr;
    bool started_ = false;
    // The entry-needs panel's last answer.
    bool allowed_ = true;
    bool matching_ = false;
    // A start was pressed; the start stays off until the room or the battle answers.
    bool startPending_ = false;
    std::map<int, unsigned int> members_;
};
