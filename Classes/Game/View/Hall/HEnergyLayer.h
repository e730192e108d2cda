#pragma once

#include "Game/CommonUI/Base/HScreenLayer.h"

// What the energy purchase screen reports: both operations must be implemented.
class HEnergyLayerDelegate : public eng::Ref {
public:
    ~HEnergyLayerDelegate() override {}
    virtual void onExit() = 0;
    virtual void onBuy() = 0;
};

// The energy purchase popup: the energy bar, the price of the next purchase and the purchases left today
// by the VIP rules, and the buy button. Counted among the visible windows.
class HEnergyLayer : public HScreenLayer<HEnergyLayerDelegate> {
public:
    static constexpr int kDayEnergy = 20;
    static constexpr int kContentTag = 100;
    static constexpr int kBuyTag = 101;
    static constexpr int kPriceTag = 102;
    static constexpr int kLeftTag = 103;
    static constexpr int kEnergyTextTag = 104;
    static constexpr int kCloseTag = 105;

    static HEnergyLayer* create() { return eng::initAndAutorelease(new HEnergyLayer(), &HEnergyLayer::init); }
    bool init() override;

    void showUI() override;
    void removeUI() override;
    // Rebuilds the contents for the energy; -1: not known yet (nothing can be bought).
    void createUIWithEnergy(int energy);
    // Sends "Notify_ShowEnergySmallView" with the energy, the daily energy and the purchases left.
    static void showEnergySmallView(int energy);
    // Purchases allowed today minus those made.
    static int purchasesLeft();

private:
    void onBuyMenu(eng::Ref* sender);
    void onCloseMenu(eng::Ref* sender);
};
