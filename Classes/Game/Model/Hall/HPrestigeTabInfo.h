#pragma once

#include <string>

#include "Game/Config/Reputation/ReputationGoodsInfo.h"
#include "engine/base/Array.h"
#include "engine/base/Ref.h"

// Base of the obtain tab's rows and sections.
class HPObtainBaseInfo : public eng::Ref {
public:
    std::string title;
};

// A section of the obtain tab: the chapters, or one target group.
class HPObtainSectionInfo : public HPObtainBaseInfo {
public:
    static HPObtainSectionInfo* create() {
        auto* info = new HPObtainSectionInfo();
        info->items = eng::Array::create();
        info->items->retain();
        return eng::autoreleased(info);
    }
    ~HPObtainSectionInfo() override { eng::safeRelease(items); }

    bool locked = false;
    eng::Array* items = nullptr;  // of HPObtainBaseInfo rows

private:
    HPObtainSectionInfo() = default;
};

// A chapter or a target: its text, whether it is done or locked, and the trigger it leads to.
class HPObtainCellInfo : public HPObtainBaseInfo {
public:
    static HPObtainCellInfo* create() { return eng::autoreleased(new HPObtainCellInfo()); }

    bool done = false;
    bool locked = false;
    // -1 for a chapter, which does not link.
    int triggerId = -1;
    bool isTarget = false;
};

// A target row: one or two targets, left and right.
class HPObtainTargetCellInfo : public HPObtainBaseInfo {
public:
    static HPObtainTargetCellInfo* create() {
        auto* info = new HPObtainTargetCellInfo();
        info->items = eng::Array::create();
        info->items->retain();
        return eng::autoreleased(info);
    }
    ~HPObtainTargetCellInfo() override { eng::safeRelease(items); }

    eng::Array* items = nullptr;  // of HPObtainCellInfo

private:
    HPObtainTargetCellInfo() = default;
};

// One goods entry of the prestige shop with the level it needs and the reputation key it is bought under.
class HPShopCellInfo : public eng::Ref {
public:
    static HPShopCellInfo* create() { return eng::autoreleased(new HPShopCellInfo()); }
    ~HPShopCellInfo() override { eng::safeRelease(goods_); }

    ReputationGoodsInfo* getGoods() const { return goods_; }
    void setGoods(ReputationGoodsInfo* goods) { eng::safeAssign(goods_, goods); }
    int cardId() const { return goods_ ? goods_->m_iValue1 : 0; }
    // Gold for currency 2, silver otherwise.
    bool isGold() const { return goods_ && goods_->m_iValue2 == 2; }
    int price() const { return goods_ ? goods_->m_iValue3 : 0; }

    bool locked = false;
    int key = 0;
    int requiredLevel = 0;

private:
    ReputationGoodsInfo* goods_ = nullptr;
};
