#pragma once

#include <vector>

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class ArrayVO;
class Deck;
class ScenesInfo;
namespace eng {
class LabelTTF;
}

class HSectionPrestigeLayerDelegate : public HBaseLayerDelegate {
public:
    virtual Deck* getDeckInfo() { return nullptr; }
    virtual void onBuyEnergy() {}
    virtual void onSweepTrigger(int clickValue, int count) { (void)clickValue; (void)count; }
    virtual int getCurEnergy() { return 0; }
    virtual int getDayEnergy() { return 0; }
    virtual void onBackSection() {}
};

// One counting value label of the sweep result.
struct LABEL_FOR_NUMBER_EFFECT_INFO {
    eng::LabelTTF* label;
    int target;
    float shown;
};

// The sweep panel: the energy, one or five sweeps of a repeatable stage, the estimated rewards before the
// request and the server's result counted up after it.
class HSectionPrestigeLayer : public HScreenLayer<HSectionPrestigeLayerDelegate> {
public:
    static constexpr int kRewardNodeTag = 200;
    static constexpr int kEnergyNodeTag = 210;
    static constexpr int kOneSweepTag = 300;
    static constexpr int kFiveSweepTag = 301;
    static constexpr int kPanelTag = 220;
    static constexpr int kCloseItemTag = 230;
    static constexpr int kBuyItemTag = 231;
    static constexpr int kCaptionTag = 1;
    static constexpr int kRaces = 12;
    static constexpr int kCountTicks = 11;

    static HSectionPrestigeLayer* create() {
        return eng::initAndAutorelease(new HSectionPrestigeLayer(), &HSectionPrestigeLayer::init);
    }
    ~HSectionPrestigeLayer() override;

    void showSweepUI(int triggerId, ScenesInfo* scene);
    void showEnergyUI();
    void setSweepTimes(int times);
    // The estimate for a null body, the server's result for its 24-integer list.
    void showSweepPrize(ArrayVO* result);
    void removeUI() override;

    void onSweepMenu(eng::Ref* sender);
    void onBuyEnergyMenu(eng::Ref* sender);
    void onExitMenu(eng::Ref* sender);
    void onPlayNumberEffect(float dt);

    // The estimate's pieces, for the rules' own sake: the weight of s sweeps at energy a of daily b, and
    // the level factor in percent for a hero level in a scene.
    static long long sweepWeight(int current, int daily, int sweeps);
    static int levelFactor(int heroLevel, int sceneId);

    int getSweepTimes() const { return sweepTimes_; }
    int getClickValue() const { return clickValue_; }

private:
    struct Rewards {
        long long experience = 0;
        long long silver = 0;
        long long jobPrestige = 0;
        long long racePrestige[kRaces] = {};
    };
    Rewards estimate() const;
    void stopCounting();
    eng::Node* panel() const;

    int triggerId_ = 0;
    int clickValue_ = 0;
    int sweepTimes_ = 0;
    int gold_ = 0;
    int experience_ = 0;
    int silver_ = 0;
    int sceneId_ = 0;
    int ticks_ = 0;
    // The list shows the server's result rather than the estimate.
    bool resultShown_ = false;
    std::vector<LABEL_FOR_NUMBER_EFFECT_INFO> counting_;
};
