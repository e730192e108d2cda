#include "Game/View/Character/SmithyPageSupport.h"

#include "Game/Command/Objects/HContainerCommand.h"
#include "Game/Config/Battle/StringResInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/Model/Objects/ThingTableProxy.h"
#include "Game/View/Character/HViewBoxContainerBoxLayer.h"
#include "Net/HSocketProxy.h"
#include "engine/base/String.h"
#include "facade/Facade.h"

namespace smithy {

std::string text(int id) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    StringResInfo* info = centre ? centre->getStringResInfoOf(id) : nullptr;
    eng::String* content = info ? info->getContentDes() : nullptr;
    return content ? content->getCString() : "";
}

bool isKind(IContainerGoods* goods, int kind, int subClass) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    GoodsInfo* record = goods && centre ? centre->GetGoodsInfoByID(static_cast<int>(goods->GetGoodsID())) : nullptr;
    return record && record->GetType() == kind && record->GetSubClass() == subClass;
}

void applyChange(HViewBoxContainerBoxLayer* list, const std::string& type, ContainerGoodsMsg* msg, bool marked) {
    if (!list || !msg) return;
    if (type == "TYPE_ADD") {
        list->onItemAdd(msg->location, msg->goods, msg->containerID, marked);
    } else if (type == "TYPE_REMOVE") {
        list->onItemRemove(msg->location, msg->goods, msg->containerID);
    } else {
        list->onItemModify(msg->location, msg->goods, msg->containerID);
    }
}

bool isHeroProp(void* body, std::initializer_list<int> props) {
    auto* change = static_cast<ThingPropChangeVO*>(body);
    if (!change || change->thing != static_cast<IThing*>(Hero::getInstance())) return false;
    for (int prop : props)
        if (change->propId == prop) return true;
    return false;
}

HSocketProxy* socketProxy() {
    return dynamic_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME));
}

IThing* liveThing(unsigned int uid) {
    auto* proxy = dynamic_cast<ThingTableProxy*>(mvc::Facade::getInstance()->retrieveProxy(ThingTableProxy::NAME));
    return proxy ? proxy->getThing(uid) : ThingTable::getInstance()->getThing(uid);
}

}  // namespace smithy
