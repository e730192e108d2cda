#pragma once

#include <functional>

#include "Game/Model/Objects/IContainer.h"

namespace eng {
class Dictionary;
}
class IContainerMgr;

class Container : public IContainer {
public:
    static Container* create();

    bool init() override;
    // Stores what the manager gives; the container starts closed.
    void Create(unsigned int id, int size, bool canAdd, bool canRemove, IContainerMgr* manager, unsigned int type);

    int GetSize() const override { return m_iSize; }
    IContainerGoods* GetGoodsByUID(unsigned int uid) const override;
    IContainerGoods* GetGoodsByLocation(int location) const override;
    // The flag is set and 0 <= location < size.
    bool CanAdd(IContainerGoods* entry, int location) const override;
    // The flag is set and the unlocked entry lies at that location of this container.
    bool CanRemove(IContainerGoods* entry, int location) const override;
    unsigned int GetID() const override { return m_uID; }
    int GetGoodsNumber() const override;
    unsigned int GetType() const override { return m_uType; }
    void SetMaxFindLocations(int count) override { m_iMaxFindLocations = count; }
    int GetMaxFindLocations() const override { return m_iMaxFindLocations; }
    IContainerGoods* CreateGoods(unsigned int uid, bool locked, unsigned int value) override;
    void AddGoodsAt(int location, IContainerGoods* entry) override;
    void SetOpen(bool open) override { m_bOpen = open; }
    bool GetOpen() const override { return m_bOpen; }

    // The entry at the lowest location holding that goods id.
    virtual IContainerGoods* GetContainerGoodsByGoodsId(unsigned int goodsId) const;

    // The manager that makes this container's entries; null once it is gone.
    void SetManager(IContainerMgr* manager) { m_pManager = manager; }

    bool GetCanAdd() const { return m_bCanAdd; }
    bool GetCanRemove() const { return m_bCanRemove; }
    // True once the count of that goods id, summed in location order, reaches count.
    bool IsExistByGoodsID(unsigned int goodsId, unsigned int count) const;
    unsigned int GetNumByGoodsID(unsigned int goodsId) const;
    // As above over the entries that may be removed from their own location.
    bool IsRemoveByGoodsID(unsigned int goodsId, unsigned int count) const;
    unsigned int GetRemoveNumByGoodsID(unsigned int goodsId) const;

    ~Container() override;

protected:
    Container() = default;

private:
    // Walks the entries in location order until visit answers true.
    void forEachByLocation(const std::function<bool(IContainerGoods*)>& visit) const;
    bool sumReaches(unsigned int goodsId, unsigned int count, bool removableOnly, unsigned int* total) const;

    unsigned int m_uID = 0;
    int m_iSize = 0;
    IContainerMgr* m_pManager = nullptr;
    eng::Dictionary* m_pEntries = nullptr;
    bool m_bCanAdd = false;
    bool m_bCanRemove = false;
    unsigned int m_uType = 0;
    int m_iMaxFindLocations = 0;
    bool m_bOpen = false;
};
