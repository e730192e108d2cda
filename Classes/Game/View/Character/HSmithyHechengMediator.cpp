/*
 * Runs the synthesis page between its requests and the server's answers. OnCompoundWithData sends
 * the page's data block; the answer comes back as a notification with a result code and the uid of
 * the equipment, which OnResult turns into floating messages before handing the code to the page.
 * Answers, goods changes and money changes that arrive while the page is hidden are dropped.
 */
#include "Game/View/Character/HSmithyHechengMediator.h"

#include "Game/Command/Objects/HContainerCommand.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/EquipmentInfo.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Model/Objects/IGoods.h"
#include "Game/View/Character/SmithyPageSupport.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "engine/base/String.h"
#include "engine/text/LabelTTF.h"
#include "facade/Notification.h"

void HSmithyHechengMediator::onRegister() {
    if (SmithyHechengLayer* shown = page()) shown->setDelegate(this);
}

std::vector<std::string> HSmithyHechengMediator::listNotificationInterests() {
    return {"ShowSmithHechengLayer_E", "RemoveHechengLayer_E", "CONTAINERGOODS", "WORKSKILL_EQUIP_HECHENG_RESULT",
            "TRADE_BUY_RESULT_E", "THING_PROP_CHANGE"};
}

void HSmithyHechengMediator::handleNotification(mvc::Notification* notification) {
    SmithyHechengLayer* shown = page();
    if (!shown) return;
    const std::string& name = notification->getName();
    if (name == "ShowSmithHechengLayer_E") {
        shown->showUI();
        return;
    }
    if (name == "RemoveHechengLayer_E") {
        shown->removeUI();
        return;
    }
    // Showing and removing are handled above this check, since a hidden page must still be able to
    // open.
    if (!shown->isShowUI()) return;
    if (name == "CONTAINERGOODS") {
        auto* msg = static_cast<ContainerGoodsMsg*>(notification->getBody());
        if (msg && msg->goods) smithy::applyChange(shown->equipmentList(), notification->getType(), msg, false);
    } else if (name == "THING_PROP_CHANGE") {
        if (smithy::isHeroProp(notification->getBody(), {84, 62})) shown->refreshMoney();
    } else if (name == "WORKSKILL_EQUIP_HECHENG_RESULT") {
        auto* body = static_cast<ByteArray*>(notification->getBody());
        // Two values of four bytes each follow; a shorter body is dropped whole, so neither read
        // runs past its end.
        if (!body || body->leftLength() < 8) return;
        // Read in a statement of its own because the order in which call arguments are evaluated
        // is not fixed; with both reads inside the call, code and uid could change places.
        const int result = body->readInt();
        OnResult(result, body->readUnsignedInt());
    }
}

// Codes of 1 and above count as success, 0 and below as failure. On both paths the page receives
// the code last, after the messages.
void HSmithyHechengMediator::OnResult(int result, unsigned int uid) {
    SmithyHechengLayer* shown = page();
    if (!shown) return;
    // A failure names no new equipment: its toast and the reset come before any look-up.
    if (result < 1) {
        sendNotification("FLOAT_MESSAGE", eng::String::create(smithy::text(30260) + "!"));
        shown->OnResult(result);
        return;
    }
    // When the uid finds no live thing, or one that is not goods, the messages are skipped and the
    // page still gets its result below.
    if (auto* equipment = dynamic_cast<IGoods*>(GetEquipmentByUID(uid))) {
        ConfigDataCenter* centre = ConfigDataCenter::current();
        const int goodsId = static_cast<int>(equipment->getGoodsID());
        GoodsInfo* goods = centre ? centre->GetGoodsInfoByID(goodsId) : nullptr;
        EquipmentInfo* record = centre ? centre->getEquimentByGoodsID(goodsId) : nullptr;
        if (goods) {
            // A goods record without a name adds an empty string, leaving the fixed text by
            // itself.
            const std::string named = goods->getName() ? goods->getName()->getCString() : "";
            sendNotification("FLOAT_MESSAGE", eng::String::create(smithy::text(30456) + named));
        }
        // Without an equipment record, or with a next equipment id below 1, there is no following
        // piece to make, and the prompt changes its text. A next id of 1 or more leaves the prompt
        // as it was.
        if (!record || record->GetNextEquipID() < 1)
            if (auto* prompt = dynamic_cast<eng::LabelTTF*>(shown->getChildByTag(SmithyHechengLayer::kPromptTag)))
                prompt->setString(smithy::text(30459));
    }
    shown->OnResult(result);
}

void HSmithyHechengMediator::OnCompoundWithData(ByteArray* block) {
    // Without a socket proxy the request is dropped silently: no message is shown and the page is
    // not told.
    if (HSocketProxy* proxy = smithy::socketProxy()) proxy->SendSmithyMsg(3, block);
}

IThing* HSmithyHechengMediator::GetEquipmentByUID(unsigned int uid) { return smithy::liveThing(uid); }
