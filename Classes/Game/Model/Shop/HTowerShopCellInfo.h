#pragma once

#include "engine/base/Ref.h"
#include "engine/base/String.h"

// One shop offer handed to a shop cell or to the buy-quantity body.
class HTowerShopCellInfo : public eng::Ref {
public:
    static HTowerShopCellInfo* create() { return eng::autoreleased(new HTowerShopCellInfo()); }
    ~HTowerShopCellInfo() override {
        eng::safeRelease(name_);
        eng::safeRelease(icon_);
        eng::safeRelease(userInfo_);
    }

    virtual eng::String* getName() const { return name_; }
    virtual void setName(eng::String* name) { eng::safeAssign(name_, name); }
    virtual eng::String* getIcon() const { return icon_; }
    virtual void setIcon(eng::String* icon) { eng::safeAssign(icon_, icon); }
    virtual eng::Ref* getUserInfo() const { return userInfo_; }
    virtual void setUserInfo(eng::Ref* info) { eng::safeAssign(userInfo_, info); }

    // Per unit.
    int price = 0;
    // The goods or card id; for a card offer the buy body counts the copies held of it.
    int itemId = 0;
    int sellId = 0;
    bool overBudget = false;
    // 1 goods, 2 card.
    int goodsType = 0;
    int cardId = 0;

protected:
    HTowerShopCellInfo() = default;

private:
    eng::String* name_ = nullptr;
    eng::String* icon_ = nullptr;
    eng::Ref* userInfo_ = nullptr;
};
