/*
 * Finds bag entries by goods id, answering null while the part has no container.
 */
#include "Game/Model/Objects/CHeroPartPacket.h"

#include "Game/Model/Objects/Container.h"

IContainerGoods* CHeroPartPacket::GetContainerGoodsInfoByGoodsId(unsigned int goodsId) const {
    return GetContainer() ? GetContainer()->GetContainerGoodsByGoodsId(goodsId) : nullptr;
}
