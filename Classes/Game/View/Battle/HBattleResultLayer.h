#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"
#include "Game/View/Shop/HGameOnlinePrizeLayer.h"

class BattleFanPaiVO;
class HCardSprite;

namespace eng {
class Dictionary;
}

// Depth of the result screen on the root node, and the flip popup's tag and depth on the screen.
constexpr int kBattleResultZOrder = 10;
constexpr int kBattleFanPaiTag = 550;
constexpr int kBattleFanPaiZOrder = 1;
// Tags of the parts tests find again.
constexpr int kBattleResultMenuTag = 1;
constexpr int kBattleResultBannerTag = 2;
constexpr int kBattleResultCardTag = 3;
constexpr int kBattleResultBarTagBase = 40;  // + bar index
constexpr int kBattleResultListTag = 60;
constexpr int kBattleResultBackgroundTag = 61;
constexpr int kBattleResultProgressTag = 1;  // on a bar
// The six numbers (experience, money, bonus rate, experience bonus, money bonus, score) and their captions.
constexpr int kBattleResultFigureCount = 6;
constexpr int kBattleResultFigureTagBase = 70;   // + number index
constexpr int kBattleResultCaptionTagBase = 80;  // + number index

class HBattleResultLayerDelegate : public HBaseLayerDelegate {
public:
    virtual void Exit() = 0;
    virtual void OnOpenBox(int kind, int boxIndex) = 0;
};

// The battle's result: experience, money, score, the reputations gained and the won card, and the
// flip-a-box popup after a battle. Created hidden on a battle's join; shown by the prize or the flip offer.
class HBattleResultLayer : public HScreenLayer<HBattleResultLayerDelegate>, public HGameOnlinePrizeLayerDelegate {
public:
    void showUI() override;
    virtual void ShowPrizeUIWithDic(eng::Dictionary* result);
    void OnOpenBox(int kind, int boxIndex) override;

    // Opens the flip popup, or refreshes its counters when it is open.
    void ShowPrizeUI(BattleFanPaiVO* offer);
    void OpenBoxByIndex(int boxIndex, int prizeType, int prizeId, int count, int thingId);
    void RemovePrizeUI();
    void OnExit();

    HGameOnlinePrizeLayer* getPrizeUI() const;
    HCardSprite* getWonCard() const;

protected:
    HBattleResultLayer() = default;
    void onExitButton(eng::Ref* sender);
    bool prizeShown_ = false;
};

class HPVEBattlePrizeLayer : public HBattleResultLayer {
public:
    static HPVEBattlePrizeLayer* create();
};

class HPVPBattlePrizeLayer : public HBattleResultLayer {
public:
    static HPVPBattlePrizeLayer* create();
    // Adds the table of participants with level and score.
    void ShowPrizeUIWithDic(eng::Dictionary* result) override;
};
