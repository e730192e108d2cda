#pragma once

#include "Game/Model/Objects/IContainerHolder.h"

class IContainerGoods;

// The hero's bag (part 10, container id in hero property 104).
class CHeroPartPacket : public IContainerHolder {
public:
    static CHeroPartPacket* create() {
        return eng::initAndAutorelease(new CHeroPartPacket(), &CHeroPartPacket::init);
    }
    using IContainerHolder::create;

    int getPartID() const override { return PART_ID_PACKET; }
    // The bag entry at the lowest location holding the goods id; null without a bag.
    IContainerGoods* GetContainerGoodsInfoByGoodsId(unsigned int goodsId) const;

protected:
    CHeroPartPacket() = default;
    int containerProperty() const override { return 104; }
};
