#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"
#include "Game/CommonUI/Views/HPageView.h"
#include "engine/scene/Node.h"

class FuBensInfo;
namespace eng {
class Array;
class Ref;
}  // namespace eng

// What the dungeon list asks of its mediator.
class HPVEZoneLayerDelegate : public HBaseLayerDelegate {
public:
    virtual void onExit() {}
    virtual void onCreateRoom(int dungeonId, int difficulty) { (void)dungeonId, (void)difficulty; }
    virtual void onBuyEnergy() {}
    // Whether a dungeon hidden outside its activity is open now.
    virtual bool isOpenRoom(int dungeonId) {
        (void)dungeonId;
        return false;
    }
};

// One page of the dungeon list.
class PVEZoneCell : public eng::Node {
public:
    static PVEZoneCell* create();
    ~PVEZoneCell() override;
    virtual FuBensInfo* getFuBensInfo() const { return fuBensInfo_; }
    // Retains the record.
    virtual void setFuBensInfo(FuBensInfo* info);
    virtual bool getLocked() const { return locked_; }
    virtual void setLocked(bool locked) { locked_ = locked; }

private:
    FuBensInfo* fuBensInfo_ = nullptr;
    bool locked_ = false;
};

// Tags of the dungeon list.
constexpr int kPVEZoneStatusTag = 200;
constexpr int kPVEZoneEnergyBarTag = 201;
constexpr int kPVEZoneEnergyLabelTag = 202;
constexpr int kPVEZoneNameTag = 203;
constexpr int kPVEZoneExpBarTag = 204;
constexpr int kPVEZoneClassTag = 205;
constexpr int kPVEZoneLevelTag = 206;
constexpr int kPVEZonePagesTag = 220;
constexpr int kPVEZoneMenuTag = 230;
constexpr int kPVEZonePreviewButtonTag = 231;
constexpr int kPVEZoneCloseButtonTag = 232;
constexpr int kPVEZonePreviewTag = 1010;
// Inside a page.
constexpr int kPVEZoneCellPictureTag = 1;
constexpr int kPVEZoneCellBadgeTag = 2;
constexpr int kPVEZoneCellLockTag = 3;
constexpr int kPVEZoneCellLockLabelTag = 4;
constexpr int kPVEZoneCellNewTag = 5;
constexpr int kPVEZoneCellNameTag = 6;
// Inside the reward preview.
constexpr int kPVEZonePreviewPanelTag = 1;
constexpr int kPVEZonePreviewBoxTag = 100;  // first box; the next ones follow

// The team-dungeon list: the dungeons open to the hero one per page, the hero's status bar, a reward
// preview; a tap on an unlocked dungeon asks the delegate for a room of it.
class HPVEZoneLayer : public HScreenLayer<HPVEZoneLayerDelegate>, public HPageViewDataSource {
public:
    static HPVEZoneLayer* create();
    ~HPVEZoneLayer() override;

    void showUI() override;
    // Also forgets the list, so it is built again on the next showUI.
    void removeUI() override;

    // The dungeon of that id when it is in the list and open to the hero; the mode has no effect.
    void onEnrtyFuBen(int dungeonId, int mode);
    void onUpdateEnergy(int current, int maximum);
    // Opens the reward preview of the dungeon on the current page (one at a time).
    void onDropPrizeMenu(eng::Ref* sender);

    void reloadDataForCell(HPageView* view, eng::Node* cell) override;
    void PageCellTouched(HPageView* view, eng::Node* cell, eng::Touch* touch) override;

    eng::Array* getEctypeInfoArray() const { return ectypeInfoArray_; }
    HPageView* getPageView() const;
    int getChosenDungeon() const { return chosenDungeon_; }
    int getChosenDifficulty() const { return chosenDifficulty_; }

    // The difficulty index a dungeon is shown and previewed at: the last of its difficulties, at most 2;
    // -1 without difficulties.
    static int shownDifficulty(FuBensInfo* info);
    // The smallest entry level among the scenes of the dungeon's difficulties; 0 when none has a scene.
    static int GetEctypeMinOpenLevel(FuBensInfo* info);
    // The experience bar's percentage: experience x 100 / needed, in 64 bits; 100 when nothing is needed.
    static int experiencePercent(int experience, int needed);

protected:
    HPVEZoneLayer() = default;

private:
    void buildList();
    void CreateZoneUI();
    void createStatusBar();
    void chooseDungeon(FuBensInfo* info);
    void onCloseMenu(eng::Ref* sender);
    void onClosePreview(eng::Ref* sender);
    void OpenBoxInNode(eng::Node* box, int type, int prizeId, int number);
    FuBensInfo* currentDungeon() const;

    eng::Array* ectypeInfoArray_ = nullptr;
    int chosenDungeon_ = 0;
    int chosenDifficulty_ = 0;
    int energy_ = 0;
    int energyMax_ = 0;
};
