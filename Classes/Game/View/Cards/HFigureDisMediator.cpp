/*
 * Shows the layer by sliding it in from the right and removes it again, both in answer to
 * notifications, the removal also when onExit asks for it.
 */
#include "Game/View/Cards/HFigureDisMediator.h"

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Director.h"
#include "facade/Notification.h"

std::vector<std::string> HFigureDisMediator::listNotificationInterests() {
    return {"ShowHFigureDisLayer_E", "RemoveHFigureDisLayer_E"};
}

void HFigureDisMediator::handleNotification(mvc::Notification* notification) {
    if (notification->getName() == "ShowHFigureDisLayer_E") {
        const eng::Size window = eng::Director::getInstance()->getWinSize();
        layer_->setEnterPos(eng::Point(1.2f * window.width, 0.0f));
        layer_->setEnterTime(0.2f);
        // MoveTo starts from the node's current position, so the layer must stand off screen
        // before the action runs; at a width of 960 that is x 1152.
        layer_->setPosition(layer_->getEnterPos());
        layer_->runAction(eng::MoveTo::create(0.2f, eng::Point(0.0f, 0.0f)));
        layer_->showUI();
    } else if (notification->getName() == "RemoveHFigureDisLayer_E") {
        layer_->removeUI();
    }
}

void HFigureDisMediator::onExit() { sendNotification("RemoveHFigureDisLayer_E"); }
