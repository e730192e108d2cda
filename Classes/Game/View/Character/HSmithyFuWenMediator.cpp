/*
 * Feeds the rune forging page from notifications. Showing and removing work in any state, while
 * goods and property changes are dropped unless the page is shown. A goods change is routed first
 * by container and, for the bag, by kind of goods, and ends in the scroll list or the rune list.
 */
#include "Game/View/Character/HSmithyFuWenMediator.h"

#include <cstdlib>

#include "Game/Command/Objects/HContainerCommand.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Character/SmithyPageSupport.h"
#include "engine/base/String.h"
#include "facade/Notification.h"

void HSmithyFuWenMediator::onRegister() {
    if (SmithyFuWenLayer* shown = page()) shown->setDelegate(this);
}

std::vector<std::string> HSmithyFuWenMediator::listNotificationInterests() {
    return {"ShowSmithFuWenLayer_E", "RemoveHSmithFuWenLayer_E", "CONTAINERGOODS", "THING_PROP_CHANGE"};
}

void HSmithyFuWenMediator::handleNotification(mvc::Notification* notification) {
    SmithyFuWenLayer* shown = page();
    if (!shown) return;
    const std::string& name = notification->getName();
    if (name == "ShowSmithFuWenLayer_E") {
        // A second show leaves the open page alone: no rebuilding, and no change of the selected
        // recipe.
        if (shown->isShowUI()) return;
        shown->GetFuWenByChengJiu();
        shown->showUI();
        auto* body = dynamic_cast<eng::String*>(static_cast<eng::Ref*>(notification->getBody()));
        // A missing body, "0" and text that is not a number all give 0, which opens the page
        // without selecting a recipe.
        const int scroll = body ? std::atoi(body->getCString()) : 0;
        if (scroll > 0) shown->onSelectPeiFangWithGoodID(scroll);
        return;
    }
    if (name == "RemoveHSmithFuWenLayer_E") {
        shown->removeUI();
        return;
    }
    if (!shown->isShowUI()) return;
    if (name == "THING_PROP_CHANGE") {
        // Other properties, and those of things other than the hero, do not touch the labels.
        if (smithy::isHeroProp(notification->getBody(), {62, 84, 99})) shown->refreshMoney();
    } else if (name == "CONTAINERGOODS") {
        auto* msg = static_cast<ContainerGoodsMsg*>(notification->getBody());
        if (!msg || !msg->goods) return;
        // Both container ids are read from the hero at each change instead of being stored, so
        // they cannot go stale. A change in a third container matches neither and is ignored.
        const unsigned int bag = static_cast<unsigned int>(Hero::getInstance()->getPropNum(104));
        const unsigned int equipment = static_cast<unsigned int>(Hero::getInstance()->getPropNum(103));
        if (msg->containerID == bag) {
            // In the bag, goods of kind 3, 2 go to the scroll list and the rest to the rune list;
            // changes in the equipment container always go to the rune list.
            HViewBoxContainerBoxLayer* list =
                smithy::isKind(msg->goods, 3, 2) ? shown->scrollList() : shown->runeList();
            smithy::applyChange(list, notification->getType(), msg, false);
        } else if (msg->containerID == equipment) {
            smithy::applyChange(shown->runeList(), notification->getType(), msg, true);
        }
    }
}

IThing* HSmithyFuWenMediator::GetEquipmentByUID(unsigned int uid) { return smithy::liveThing(uid); }
