#pragma once

#include "Game/Model/Objects/IThingPart.h"

class Container;

// A hero part that holds one of the hero's containers: it makes the container
// in the manager when it attaches and releases it when it goes.
class IContainerHolder : public IThingPart {
public:
    // Only for a master of thing class 1: makes its container (size 75, open
    // to adds and removes, type 1) under the id in the master's property.
    bool create(IThing* master, void* context) override;
    IThing* getMaster() const override { return m_pMaster; }
    int activation(void* context) override {
        (void)context;
        return 0;
    }
    int freeze() override { return 0; }

    virtual Container* GetContainer() const { return m_pContainer; }
    // Each answers 0 without a container.
    virtual bool IsExistByGoodsID(unsigned int goodsId, unsigned int count) const;
    virtual unsigned int GetNumByGoodsID(unsigned int goodsId) const;
    virtual bool IsRemoveByGoodsID(unsigned int goodsId, unsigned int count) const;
    virtual unsigned int GetRemoveNumByGoodsID(unsigned int goodsId) const;

    // Releases the container id only while the manager still holds this part's
    // own container: a part built later under the same id keeps its container.
    ~IContainerHolder() override;

protected:
    IContainerHolder() = default;
    // The hero property holding this part's container id.
    virtual int containerProperty() const = 0;

private:
    IThing* m_pMaster = nullptr;
    Container* m_pContainer = nullptr;
};
