#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"

namespace eng {
class Ref;
}
class HBattleFuWenSprite;

// What the rune button reports (the battle bar implements it).
class HBattleFuWenDelegate {
public:
    virtual ~HBattleFuWenDelegate() = default;
    virtual void onClickFuWenMenu(HBattleFuWenSprite* button) { (void)button; }
    virtual void showFuWenInfo(int runeId) { (void)runeId; }
};

// The rune button of the battle bar: the rune card held outside the hand, its name, its cooldown and a
// glow while it is ready.
class HBattleFuWenSprite : public HBaseLayer {
public:
    static constexpr int kCooldownTag = 10;
    static constexpr int kMenuTag = 11;
    static constexpr int kGlowTag = 12;

    static HBattleFuWenSprite* create(int runeId, int cooldown, int cardNo);

    virtual int getFuWenId() const { return runeId_; }
    virtual void setFuWenId(int id) { runeId_ = id; }
    virtual int getCDTime() const { return cooldown_; }
    virtual void setCDTime(int cooldown) { cooldown_ = cooldown; }
    virtual int getCardNo() const { return cardNo_; }
    virtual void setCardNo(int number) { cardNo_ = number; }
    virtual HBattleFuWenDelegate* getFuWenDelegate() const { return delegate_; }
    virtual void setFuWenDelegate(HBattleFuWenDelegate* delegate) { delegate_ = delegate; }

    void showUI() override;
    // The base removeUI, then the button leaves its parent.
    void removeUI() override;
    // Stores the cooldown (negative as 0), shows it and glows when it is below 1.
    void updateReadyTime(int cooldown);
    void runEffectSelecte(bool on);
    void onMenu(eng::Ref* sender);

private:
    bool initWith(int runeId, int cooldown, int cardNo);

    int runeId_ = 0;
    int cooldown_ = 0;
    int cardNo_ = 0;
    HBattleFuWenDelegate* delegate_ = nullptr;
};
