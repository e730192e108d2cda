#pragma once

#include "Game/Model/Objects/Item.h"

class IContainerGoods;

// An item over a container entry of the hero's bag or equipment.
class CContainerGoodsItem : public AbstractItem {
public:
    static CContainerGoodsItem* creat();

    // The entry.
    eng::Ref* GetContext() override;
    // Takes an entry (anything else clears it).
    void SetContext(eng::Ref* context) override;
    // The entry's number; 0 without an entry.
    int GetRightNumber() override;
    eng::Dictionary* GetImgs() override { return m_pImgs; }

    virtual IContainerGoods* getGoods() const { return m_pGoods; }
    virtual void setGoods(IContainerGoods* goods);
    virtual eng::Dictionary* getImgsDict() const { return m_pImgs; }
    virtual void setImgsDict(eng::Dictionary* imgs);
    virtual bool init();

    ~CContainerGoodsItem() override;

protected:
    CContainerGoodsItem() = default;

private:
    IContainerGoods* m_pGoods = nullptr;
    eng::Dictionary* m_pImgs = nullptr;
};
