#pragma once

#include "Game/Config/Goods/GoodsInfo.h"
#include "engine/base/Ref.h"

namespace eng {
class Array;
class String;
}  // namespace eng
class IGroupDataProxy;

// A goods record copied for a task prize, with the count the prize gives.
class HTaskPrizeGoodInfo : public GoodsInfo {
public:
    // Autoreleased; null for a null record.
    static HTaskPrizeGoodInfo* copyFromGoodInfo(GoodsInfo* goods, int count);
    int getCount() const { return m_iCount; }

private:
    HTaskPrizeGoodInfo() = default;
    int m_iCount = 0;
};

// What the task screen shows of one task group.
class HTaskModel : public eng::Ref {
public:
    static HTaskModel* create();
    ~HTaskModel() override;

    virtual eng::String* gettaskName() const { return m_pName; }
    virtual void settaskName(eng::String* name);
    virtual eng::String* gettaskDesc() const { return m_pDesc; }
    virtual void settaskDesc(eng::String* desc);
    virtual eng::Array* gettaskTargets() const { return m_pTargets; }
    virtual void settaskTargets(eng::Array* targets);
    // HTaskPrizeGoodInfo entries.
    virtual eng::Array* gettaskPrizeGoods() const { return m_pPrizeGoods; }
    virtual void settaskPrizeGoods(eng::Array* goods);

    bool isComplete() const { return m_iStatus == 1; }
    // Every field of the other model.
    void updateModel(HTaskModel* other);

    int m_iTaskID = 0;
    int m_iGroupID = 0;
    int m_iGold = 0;
    int m_iSilver = 0;
    int m_iExp = 0;
    int m_iShuiJing = 0;
    int m_iGongXian = 0;
    int m_iCardID = 0;
    int m_iStatus = 0;
    bool m_bNew = false;
    // The live group, not retained.
    IGroupDataProxy* m_pGroup = nullptr;
    int m_iGoldPrice = 0;
    int m_iHuoYue = 0;

private:
    HTaskModel() = default;

    eng::String* m_pName = nullptr;
    eng::String* m_pDesc = nullptr;
    eng::Array* m_pTargets = nullptr;
    eng::Array* m_pPrizeGoods = nullptr;
};
