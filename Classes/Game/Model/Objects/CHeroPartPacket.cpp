#include "Game/Model/CHeroPartPacket.h"

#include "Game/Model/Container.h"

IContainerGoods* CHeroPartPacket::GetContainerGoodsInfoByGoodsId(unsigned int goodsId) const {
    return GetContainer() ? GetContainer()->GetContainerGoodsByGoodsId(goodsId) : nullptr;
}
