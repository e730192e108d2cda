/*
 * Connects the strengthen page with the rest of the game through facade notifications and the
 * socket proxy. Notifications open and close the page, feed container changes to its two lists,
 * refresh its money labels and bring the outcome of a strengthen request. In the other direction
 * the page calls this object as its delegate, to send the request, to look up live equipment or to
 * ask for the stone purchase. onRegister has to run first, since it sets that delegate. State such
 * as the placed goods stays in the page and is asked for when needed.
 */
#include "Game/View/Character/HSmithyQiangHuaMediator.h"

#include <string>

#include "Game/Command/Objects/HContainerCommand.h"
#include "Game/Config/Battle/StringResInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/EquipmentInfo.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "Game/Model/Objects/IGoods.h"
#include "Game/View/Character/SmithyPageSupport.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "engine/base/String.h"
#include "engine/text/LabelTTF.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

void HSmithyQiangHuaMediator::onRegister() {
    if (SmithyQiangHuaLayer* shown = page()) shown->setDelegate(this);
}

std::vector<std::string> HSmithyQiangHuaMediator::listNotificationInterests() {
    return {"ShowSmithQiangHuaLayer_E", "RemoveHSmithQiangHuaLayer_E", "CONTAINERGOODS",
            "WORKSKILL_EQUIP_QIANGHUA_RESULT", "TRADE_BUY_RESULT_E", "THING_PROP_CHANGE"};
}

// Opening and closing are handled before the isShowUI test, because the opening notification comes
// while the page is still down. Whatever else arrives for a closed page is dropped.
void HSmithyQiangHuaMediator::handleNotification(mvc::Notification* notification) {
    SmithyQiangHuaLayer* shown = page();
    if (!shown) return;
    const std::string& name = notification->getName();
    if (name == "ShowSmithQiangHuaLayer_E") {
        shown->showUI();
        return;
    }
    if (name == "RemoveHSmithQiangHuaLayer_E") {
        shown->removeUI();
        return;
    }
    if (!shown->isShowUI()) return;
    if (name == "CONTAINERGOODS") {
        auto* msg = static_cast<ContainerGoodsMsg*>(notification->getBody());
        if (!msg || !msg->goods) return;
        const unsigned int bag = static_cast<unsigned int>(Hero::getInstance()->getPropNum(104));
        const unsigned int equipment = static_cast<unsigned int>(Hero::getInstance()->getPropNum(103));
        HViewBoxContainerBoxLayer* list = nullptr;
        bool marked = false;
        if (msg->containerID == bag) {
            // In the bag, goods of kind 3, 1 belong to the materials list and the rest to the
            // equipment list. Goods from the equipment container share that second list, with
            // marked set to tell them apart.
            list = smithy::isKind(msg->goods, 3, 1) ? shown->materialsList() : shown->equipmentList();
        } else if (msg->containerID == equipment) {
            list = shown->equipmentList();
            marked = true;
        }
        smithy::applyChange(list, notification->getType(), msg, marked);
        return;
    }
    if (name == "THING_PROP_CHANGE") {
        if (smithy::isHeroProp(notification->getBody(), {84, 62})) shown->refreshMoney();
        return;
    }
    if (name == "WORKSKILL_EQUIP_QIANGHUA_RESULT") {
        auto* body = static_cast<ByteArray*>(notification->getBody());
        // Two ints are read, detail first and result second, so a body with fewer than 8 bytes
        // left is ignored whole.
        if (!body || body->leftLength() < 8) return;
        const int detail = body->readInt();
        const int result = body->readInt();
        OnResult(detail, result);
    }
}

// The placed goods are looked up again by UID, so the level in the toast comes from the live
// thing. With no page, nothing placed or a thing that is not equipment, neither the toast nor the
// page's own handling runs.
void HSmithyQiangHuaMediator::OnResult(int detail, int result) {
    SmithyQiangHuaLayer* shown = page();
    IContainerGoods* goods = shown ? shown->placedGoods() : nullptr;
    auto* equipment = goods ? dynamic_cast<IEquipment*>(GetEquipmentByUID(goods->GetUID())) : nullptr;
    if (!equipment) return;
    std::string toast;
    switch (result) {
        case 0: toast = smithy::text(detail == 2 ? 30461 : detail == 3 ? 30462 : 30463); break;
        case 1: {
            toast = smithy::text(30464) + std::to_string(equipment->getSmeltLevel());
            ConfigDataCenter* centre = ConfigDataCenter::current();
            EquipmentInfo* record = centre ? centre->getEquimentByGoodsID(static_cast<int>(goods->GetGoodsID())) : nullptr;
            // The prompt changes once the level reaches the record's maximum: level 10 with a
            // maximum of 10 shows text 30460, level 9 leaves the prompt alone.
            if (record && static_cast<int>(equipment->getSmeltLevel()) >= record->GetMaxSmeltLevel())
                if (auto* prompt = dynamic_cast<eng::LabelTTF*>(shown->getChildByTag(SmithyQiangHuaLayer::kPromptTag)))
                    prompt->setString(smithy::text(30460));
            break;
        }
        case 2: toast = smithy::text(30465); break;
        case 3: toast = smithy::text(30466); break;
        default: break;
    }
    // Other result codes have no text and raise no toast, yet the page is still told of them.
    if (result >= 0 && result <= 3) sendNotification("FLOAT_MESSAGE", eng::String::create(toast));
    shown->OnResult(result);
}

void HSmithyQiangHuaMediator::OnStrengthenWithData(ByteArray* block) {
    if (HSocketProxy* proxy = smithy::socketProxy()) proxy->SendSmithyMsg(1, block);
}

IThing* HSmithyQiangHuaMediator::GetEquipmentByUID(unsigned int uid) { return smithy::liveThing(uid); }

void HSmithyQiangHuaMediator::OnBuyStuff(int level) {
    // The body points at a local variable, so receivers must read the level during the call and
    // not keep the pointer.
    int value = level;
    sendNotification("ShowSmithyQianghuaBuyStone_E", &value);
}
