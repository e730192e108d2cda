#pragma once

#include <string>

#include "Game/View/Hall/HPrestigeNode.h"

class ReputationPrizeInfo;
namespace eng {
class MenuItemSprite;
}

// One level prize of the information tab: its level, the prize and the claim button or the taken mark.
class HPrestigeInfoCell : public eng::Node {
public:
    static constexpr int kClaimTag = 3;
    static constexpr int kTakenTag = 4;
    static constexpr int kPrizeTag = 5;
    static HPrestigeInfoCell* create();
    ~HPrestigeInfoCell() override;

    ReputationPrizeInfo* getPrizeInfo() const { return prize_; }
    void setPrizeInfo(ReputationPrizeInfo* prize);
    HPrestigeInfoCell* getNextCell() const { return next_; }
    void setNextCell(HPrestigeInfoCell* next) { next_ = next; }
    void showUI();
    void refresh();
    bool isTaken() const { return taken_; }
    bool isNext() const { return isNext_; }
    bool canTake() const { return canTake_; }
    // True from a claim until the server's reputation data arrives.
    bool isPending() const { return pending_; }
    eng::MenuItemSprite* claimButton() const { return claim_; }

    int key = 0;
    int prizeLevel = 0;
    int index = 0;
    int reputationLevel = 0;
    bool taken_ = false;
    bool isNext_ = false;
    bool canTake_ = false;

private:
    void onObtainPrize(eng::Ref* sender);

    ReputationPrizeInfo* prize_ = nullptr;
    HPrestigeInfoCell* next_ = nullptr;
    eng::MenuItemSprite* claim_ = nullptr;
    bool pending_ = false;
};

// The information tab: the selected reputation's level and progress, its bonuses, its description and
// the level prizes every 5 levels from 0 to 50.
class HPrestigeInfoView : public HPrestigeNode {
public:
    static constexpr int kTitleTag = 1;
    static constexpr int kProgressTag = 2;
    static constexpr int kProgressLabelTag = 3;
    static constexpr int kBarTag = 4;
    static constexpr int kDodgeTag = 5;
    static constexpr int kBreakOutTag = 6;
    static constexpr int kDescTag = 7;
    static constexpr int kQualityLineTag = 8;
    static constexpr int kLevelTag = 9;
    // The progress panel's own title, on the panel.
    static constexpr int kPanelTitleTag = 10;
    static constexpr int kCellTagBase = 100;

    static HPrestigeInfoView* create();
    void showUI() override;
    void refresh() override { showUI(); }
    // The hero's reputation rows changed: the prizes follow what the server holds, and the row's prize
    // mark is announced with "PRESTIGE_CS_UPDATEPRIZE".
    void onServerData();
    HPrestigeInfoCell* cellOfLevel(int level) const;
    static std::string qualitFromLevel(int level);

private:
    void createProgressPanel();
    void createDesc();
    void clearTabTitle();
    void createPrizePanel();
};
