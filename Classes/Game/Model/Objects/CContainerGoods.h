#pragma once

#include "Game/Model/Objects/IContainerGoods.h"

class IGoods;

class CContainerGoods : public IContainerGoods {
public:
    static CContainerGoods* create();

    virtual bool init() { return true; }
    // Stores the values; answers whether the goods thing exists (the entry is kept either way).
    bool Create(unsigned int uid, bool locked, unsigned int value, unsigned int type);
    // The goods thing of the UID from the thing table, when it is goods.
    IGoods* GetGoods() const;

    unsigned int GetUID() const override { return m_uUID; }
    // Type 2 entries count themselves; others ask their goods (0 without).
    unsigned int GetNumber() override;
    // Cached after the first answer from the goods.
    unsigned int GetGoodsID() override;
    eng::String* GetName() override;
    bool IsLock() const override { return m_bLock; }
    void SetLoc(bool locked) override { m_bLock = locked; }
    IContainer* GetContainer() const override { return m_pContainer; }
    void SetContainer(IContainer* container) override { m_pContainer = container; }
    int GetLocation() const override { return m_iLocation; }
    void SetLocation(int location) override { m_iLocation = location; }
    unsigned int GetType() const override { return m_uType; }
    unsigned int getValue() const { return m_uValue; }

protected:
    CContainerGoods() = default;

private:
    unsigned int m_uUID = 0xFFFFFFFFu;
    bool m_bLock = false;
    // Not retained: the container holds its entries.
    IContainer* m_pContainer = nullptr;
    int m_iLocation = -1;
    unsigned int m_uType = 0;
    unsigned int m_uValue = 0;
    unsigned int m_uGoodsID = 0;
};
