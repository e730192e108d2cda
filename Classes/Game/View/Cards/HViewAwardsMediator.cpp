/*
 * Turns the awards notifications into calls on the layer. Showing parses a version number from the
 * body and slides the layer in, removal closes it, and an update redraws the prize view while the
 * layer is open. The layer's own exit comes back through the same removal notification, so both
 * routes end in one branch.
 */
#include "Game/View/Cards/HViewAwardsMediator.h"

#include <cstdlib>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"
#include "facade/Notification.h"

std::vector<std::string> HViewAwardsMediator::listNotificationInterests() {
    return {"ShowHViewAwardsLayer_E", "RemoveHViewAwardsLayer_E", "UpdateHViewAwardsLayer_E"};
}

void HViewAwardsMediator::handleNotification(mvc::Notification* notification) {
    const std::string& name = notification->getName();
    if (name == "ShowHViewAwardsLayer_E") {
        auto* text = static_cast<eng::String*>(notification->getBody());
        if (!text) {
            eng::log("HViewAwardsMediator: no version to show");
            return;
        }
        const eng::Size window = eng::Director::getInstance()->getWinSize();
        layer_->setEnterPos(eng::Point(1.2f * window.width, 0.0f));
        layer_->setEnterTime(0.2f);
        // The jump to the enter position must precede the action: MoveTo starts from the current
        // position, here 1.2 window widths to the right.
        layer_->setPosition(layer_->getEnterPos());
        layer_->runAction(eng::MoveTo::create(0.2f, eng::Point(0.0f, 0.0f)));
        layer_->showVersionsChioce(std::atoi(text->getCString()));
    } else if (name == "RemoveHViewAwardsLayer_E") {
        layer_->removeUI();
    } else if (name == "UpdateHViewAwardsLayer_E") {
        // An update that arrives while the awards are closed is dropped.
        if (!layer_->isShowUI()) return;
        if (HPrizeView* prize = dynamic_cast<HPrizeView*>(layer_->getChildByTag(kViewAwardsPrizeTag)))
            prize->updateInfo(prize->getAwardsModel());
    }
}

void HViewAwardsMediator::onExit() { sendNotification("RemoveHViewAwardsLayer_E"); }
