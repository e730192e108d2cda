/*
 * Connects the popup to the notification system and to the socket proxy. onRegister makes the
 * mediator the layer's delegate, so the layer's OnBuy arrives here as a trade request and its Exit
 * as a notification. That notification comes back through handleNotification, which removes the
 * popup, so closing by button and closing from elsewhere share one path.
 */
#include "Game/View/Character/SmithyQianghuaBuyStoneMediator.h"

#include "Net/HSocketProxy.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

void SmithyQianghuaBuyStoneMediator::onRegister() {
    if (auto* layer = static_cast<SmithyQianghuaBuyStoneLayer*>(getViewComponent())) layer->setDelegate(this);
}

std::vector<std::string> SmithyQianghuaBuyStoneMediator::listNotificationInterests() {
    return {"ShowSmithyQianghuaBuyStone_E", "RemoveSmithyQianghuaBuyStone_E", "WORKSKILL_EQUIP_QIANGHUA_RESULT",
            "TRADE_BUY_RESULT_E", "THING_PROP_CHANGE"};
}

void SmithyQianghuaBuyStoneMediator::handleNotification(mvc::Notification* notification) {
    auto* layer = static_cast<SmithyQianghuaBuyStoneLayer*>(getViewComponent());
    if (!layer) return;
    if (notification->getName() == "ShowSmithyQianghuaBuyStone_E") {
        // The body is cast without a type check, so senders must pass the address of an int.
        const int* level = static_cast<const int*>(notification->getBody());
        layer->setVisible(true);
        // The layer must be shown before its contents are built, since building does nothing on a
        // hidden layer.
        layer->showUI();
        layer->CreateUIWithSmeltlevel(level ? *level : -1);
    } else if (notification->getName() == "RemoveSmithyQianghuaBuyStone_E") {
        layer->removeUI();
    }
}

void SmithyQianghuaBuyStoneMediator::Exit() { sendNotification("RemoveSmithyQianghuaBuyStone_E"); }

void SmithyQianghuaBuyStoneMediator::OnBuyWithSellID(int sellId, int quantity) {
    auto* proxy = dynamic_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME));
    if (proxy) proxy->SendTradeBuyMsgWithID(sellId, quantity);
}
