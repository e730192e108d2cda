#pragma once

#include "Game/Model/Shop/TimeActivity.h"

namespace eng {
class Array;
class Dictionary;
}  // namespace eng

// The timed-activity kinds, one class per client type of the configuration row. Each reads its progress from
// the messages of status 5, 6 and 8 (and the raids also 12), hands the others to the common handling, and
// has its own prize-ready rule. bufStep is the index of the current target among the row's targets; at or
// past their count all targets are done.

// The integer under `key` of a parameter dictionary (int keys, integer objects); 0 when absent or null.
int timedActivityParam(const eng::Dictionary* params, int key);

// The base of the kinds that keep their progress in a parameter dictionary: held retained, null until the
// first message.
class ParamTimeActivity : public TimeActivity {
public:
    ~ParamTimeActivity() override;

    virtual eng::Dictionary* getParamDic() const { return paramDic_; }
    virtual void setParamDic(eng::Dictionary* params);

protected:
    ParamTimeActivity() = default;

    eng::Dictionary* paramDic_ = nullptr;
};

// Client type 1: open a number of card packs.
class OpenCardPackageAct : public TimeActivity {
public:
    static OpenCardPackageAct* create();
    ITimeActivity* clone() const override;
    void onReceive(int status, ByteArray* body) override;
    bool prizeReadyWith(const ActivityInfo* row) const override;

    virtual int getBufStep() const { return bufStep_; }
    virtual void setBufStep(int step) { bufStep_ = step; }
    virtual int getFinishNum() const { return finishNum_; }
    virtual void setFinishNum(int count) { finishNum_ = count; }

protected:
    OpenCardPackageAct() = default;

private:
    int bufStep_ = 0;
    int finishNum_ = 0;
};

// Client type 2: forge equipment of a quality.
class ForgetItemsAct : public TimeActivity {
public:
    static ForgetItemsAct* create();
    ITimeActivity* clone() const override;
    void onReceive(int status, ByteArray* body) override;
    bool prizeReadyWith(const ActivityInfo* row) const override;

    virtual int getBufStep() const { return bufStep_; }
    virtual void setBufStep(int step) { bufStep_ = step; }
    virtual int getQuality() const { return quality_; }
    virtual void setQuality(int quality) { quality_ = quality; }

protected:
    ForgetItemsAct() = default;

private:
    int bufStep_ = 0;
    int quality_ = 0;
};

// Client type 3: strengthen equipment to a level.
class ImprovedEuipmentAct : public TimeActivity {
public:
    static ImprovedEuipmentAct* create();
    ITimeActivity* clone() const override;
    void onReceive(int status, ByteArray* body) override;
    bool prizeReadyWith(const ActivityInfo* row) const override;

    virtual int getBufStep() const { return bufStep_; }
    virtual void setBufStep(int step) { bufStep_ = step; }
    virtual int getEquipLevel() const { return equipLevel_; }
    virtual void setEquipLevel(int level) { equipLevel_ = level; }

protected:
    ImprovedEuipmentAct() = default;

private:
    int bufStep_ = 0;
    int equipLevel_ = 0;
};

// Client type 4: the king cards. The head word gives the total status (bits 30-31) and the finished count
// (bits 0-29); card word k is kept under key k.
class OpenKingCardAct : public ParamTimeActivity {
public:
    static OpenKingCardAct* create();
    ITimeActivity* clone() const override;
    void onReceive(int status, ByteArray* body) override;
    bool prizeReadyWith(const ActivityInfo* row) const override;

    virtual int getTotalStatus() const { return totalStatus_; }
    virtual void setTotalStatus(int status) { totalStatus_ = status; }
    virtual int getFinishNum() const { return finishNum_; }
    virtual void setFinishNum(int count) { finishNum_ = count; }

protected:
    OpenKingCardAct() = default;

private:
    int totalStatus_ = 0;
    int finishNum_ = 0;
};

// Client type 6: raids, with the first-kill flag and the list of players of the raid (status 12).
class PlayRaidsAct : public TimeActivity {
public:
    static PlayRaidsAct* create();
    ~PlayRaidsAct() override;
    ITimeActivity* clone() const override;
    void onReceive(int status, ByteArray* body) override;
    bool prizeReadyWith(const ActivityInfo* row) const override;

    virtual int getBufStep() const { return bufStep_; }
    virtual void setBufStep(int step) { bufStep_ = step; }
    virtual int getIsFirstKill() const { return isFirstKill_; }
    virtual void setIsFirstKill(int flag) { isFirstKill_ = flag; }
    // Engine strings; null until the first player list.
    virtual eng::Array* getPlayerList() const { return playerList_; }
    virtual void setPlayerList(eng::Array* players);

protected:
    PlayRaidsAct() = default;

private:
    int bufStep_ = 0;
    int isFirstKill_ = 0;
    eng::Array* playerList_ = nullptr;
};

// Client type 8: clear tower floors.
class ClearTownAct : public TimeActivity {
public:
    static ClearTownAct* create();
    ITimeActivity* clone() const override;
    void onReceive(int status, ByteArray* body) override;
    bool prizeReadyWith(const ActivityInfo* row) const override;

    virtual int getBufStep() const { return bufStep_; }
    virtual void setBufStep(int step) { bufStep_ = step; }
    virtual int getTownFloor() const { return townFloor_; }
    virtual void setTownFloor(int floor) { townFloor_ = floor; }

protected:
    ClearTownAct() = default;

private:
    int bufStep_ = 0;
    int townFloor_ = 0;
};

// Client type 9: log in on consecutive days. Its clones start with its step and step status.
class ContinueLoginAct : public TimeActivity {
public:
    static ContinueLoginAct* create();
    ITimeActivity* clone() const override;
    void onReceive(int status, ByteArray* body) override;
    bool prizeReadyWith(const ActivityInfo* row) const override;

    virtual int getBufStep() const { return bufStep_; }
    virtual void setBufStep(int step) { bufStep_ = step; }
    virtual int getBufStatus() const { return bufStatus_; }
    virtual void setBufStatus(int status) { bufStatus_ = status; }

protected:
    ContinueLoginAct() = default;

private:
    int bufStep_ = 0;
    int bufStatus_ = 0;
};

// Client type 14: card-pack discounts, pack id -> percent. Sends no update.
class CardPackageDiscountAct : public ParamTimeActivity {
public:
    static CardPackageDiscountAct* create();
    ITimeActivity* clone() const override;
    void onReceive(int status, ByteArray* body) override;

protected:
    CardPackageDiscountAct() = default;
};

// Client type 16: spend gold.
class GoldCostAct : public TimeActivity {
public:
    static GoldCostAct* create();
    ITimeActivity* clone() const override;
    void onReceive(int status, ByteArray* body) override;
    bool prizeReadyWith(const ActivityInfo* row) const override;

    virtual int getBufStep() const { return bufStep_; }
    virtual void setBufStep(int step) { bufStep_ = step; }
    virtual int getCurCost() const { return curCost_; }
    virtual void setCurCost(int gold) { curCost_ = gold; }

protected:
    GoldCostAct() = default;

private:
    int bufStep_ = 0;
    int curCost_ = 0;
};

// Client type 17: open designated card packs. Word k, for target k: bits 16-31 the parameter sent back when
// claiming, bit 15 set once the prize was taken, bits 0-14 the packs opened.
class OpenDesignatedCardPackageAct : public ParamTimeActivity {
public:
    static constexpr unsigned kTakenBit = 0x8000u;
    static constexpr unsigned kOpenedMask = 0x7fffu;

    static OpenDesignatedCardPackageAct* create();
    ITimeActivity* clone() const override;
    void onReceive(int status, ByteArray* body) override;
    // Targets in order: a taken one is passed over, a reached one with a parameter is ready; any other
    // ends the scan when the row asks for the targets in order, and is passed over otherwise.
    bool prizeReadyWith(const ActivityInfo* row) const override;

protected:
    OpenDesignatedCardPackageAct() = default;
};

// Client type 19: timed card packs (sold by the shop).
class TearCardPackageAct : public ParamTimeActivity {
public:
    static TearCardPackageAct* create();
    ITimeActivity* clone() const override;
    void onReceive(int status, ByteArray* body) override;

protected:
    TearCardPackageAct() = default;
};

// Client type 22: the landing reward. Key 0 holds 1 while the reward is ready, key 1 the server's value.
class LandingRewardAct : public ParamTimeActivity {
public:
    static LandingRewardAct* create();
    ITimeActivity* clone() const override;
    void onReceive(int status, ByteArray* body) override;
    bool prizeReadyWith(const ActivityInfo* row) const override;

protected:
    LandingRewardAct() = default;
};

// Client type 51: a card-bag change; only the common messages.
class CardBagIDChangeActivity : public TimeActivity {
public:
    static CardBagIDChangeActivity* create();
    ITimeActivity* clone() const override;
    void onReceive(int status, ByteArray* body) override;

protected:
    CardBagIDChangeActivity() = default;
};
