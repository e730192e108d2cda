#pragma once

#include "engine/base/Ref.h"

class IContainerGoods;

// Numbered slots of goods entries.
class IContainer : public eng::Ref {
public:
    virtual bool init() { return true; }
    virtual int GetSize() const = 0;
    virtual IContainerGoods* GetGoodsByUID(unsigned int uid) const = 0;
    virtual IContainerGoods* GetGoodsByLocation(int location) const = 0;
    virtual bool CanAdd(IContainerGoods* entry, int location) const = 0;
    virtual bool CanRemove(IContainerGoods* entry, int location) const = 0;
    virtual unsigned int GetID() const = 0;
    virtual int GetGoodsNumber() const = 0;
    virtual unsigned int GetType() const = 0;
    virtual void SetMaxFindLocations(int count) = 0;
    virtual int GetMaxFindLocations() const = 0;
    // A new entry of this container's type, made by the container's manager.
    virtual IContainerGoods* CreateGoods(unsigned int uid, bool locked, unsigned int value) = 0;
    // Stores the entry at the location (replacing); null empties the location.
    virtual void AddGoodsAt(int location, IContainerGoods* entry) = 0;
    virtual void SetOpen(bool open) = 0;
    virtual bool GetOpen() const = 0;
};
