/*
 * Turns facade notifications into calls on the board screen and answers the screen's questions
 * from the battle and map proxies. BATTLE_SHOWMAP and BATTLE_OUT are only passed on as the show
 * and remove notifications, whose branches do the work. The battle bar's mediator is created here
 * on opening and deleted here on closing, before the screen itself is taken down.
 */
#include "Game/View/Battle/HGameMapMediator.h"

#include "Game/Model/Battle/Battle.h"
#include "Game/Model/Battle/HBattleProxy.h"
#include "Game/Model/Battle/HMapProxy.h"
#include "Game/Model/Battle/SelectTile.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Objects/Creature.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/View/Battle/HBattleControlLayer.h"
#include "Game/View/Battle/HBattleControlMediator.h"
#include "Game/View/Battle/HMapGridLayer.h"
#include "Game/View/Social/HChatMediator.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

HBattleProxy* battleProxy() {
    return dynamic_cast<HBattleProxy*>(mvc::Facade::getInstance()->retrieveProxy(HBattleProxy::NAME));
}

Battle* battle() {
    HBattleProxy* proxy = battleProxy();
    return proxy ? proxy->getBattle() : nullptr;
}

}  // namespace

std::vector<std::string> HGameMapMediator::listNotificationInterests() {
    // The facade delivers only the names listed here, so a new branch in handleNotification needs
    // its name added too.
    return {"ShowHGameMapLayer_E", "RemoveHGameMapLayer_E", "BATTLE_SHOWMAP",  "BATTLE_OUT",
            "BATTLE_START",        "BATTLE_RESULT",         "BATTLE_PLAYCARD_START", "THING_PROP_CHANGE",
            "GRID_CLEAR_E",        "GRID_SET_E",            "ADD_CHAT",       "BATTLE_FLY_CARD"};
}

void HGameMapMediator::removeControlMediator() {
    mvc::Facade* facade = mvc::Facade::getInstance();
    // Closing by RemoveHGameMapLayer_E gets here twice, the second time through the screen's
    // onRemoveUI; that call finds no mediator and returns.
    mvc::Mediator* mediator = facade->retrieveMediator(HBattleControlMediator::NAME);
    if (!mediator) return;
    facade->removeMediator(HBattleControlMediator::NAME);
    delete mediator;
}

void HGameMapMediator::handleNotification(mvc::Notification* notification) {
    const std::string& name = notification->getName();
    HGameMapLayer* screen = layer();
    if (!screen) return;
    if (name == "BATTLE_FLY_CARD") {
        // Without a bar nothing flies: the waiting group is released at once.
        if (mvc::Facade::getInstance()->hasMediator(HBattleControlMediator::NAME)) return;
        // The body is an untyped pointer, so the sender must have passed an eng::Ref; null or
        // another class ends up as null here.
        auto* values = dynamic_cast<ArrayVO*>(static_cast<eng::Ref*>(notification->getBody()));
        Battle* record = battle();
        // -1 is sent when there are no values, the array is empty or no battle exists. The address
        // of a local goes out, so receivers must not keep it.
        int cardId = values && values->count() > 0 && record ? record->getCardID(values->getInt(0)) : -1;
        sendNotification("MESSAGE_FLY_CARD_END", &cardId);
    } else if (name == "BATTLE_SHOWMAP") {
        sendNotification("ShowHGameMapLayer_E");
    } else if (name == "BATTLE_OUT") {
        sendNotification("RemoveHGameMapLayer_E");
    } else if (name == "BATTLE_START") {
        if (Battle* record = battle()) record->setround(0);
    } else if (name == "GRID_CLEAR_E") {
        if (HMapGridLayer* grid = screen->getMapGridLayer()) {
            grid->clearAllGridCell();
            grid->showGrid(false);
        }
    } else if (name == "GRID_SET_E") {
        auto* tile = dynamic_cast<SelectTile*>(static_cast<eng::Ref*>(notification->getBody()));
        HMapGridLayer* grid = screen->getMapGridLayer();
        if (!tile || !grid) return;
        grid->showGrid(true);
        const eng::Point pt = tile->getPt();
        // Coordinates lose their fraction, and the grid ignores a cell that is off the board.
        grid->setGridCellType(_GridCellXY{static_cast<int>(pt.x), static_cast<int>(pt.y)}, tile->getType());
    } else if (name == "ShowHGameMapLayer_E") {
        screen->showUI();
        mvc::Facade* facade = mvc::Facade::getInstance();
        // The mediator's presence stands for the bar's, so a repeated show adds no second bar.
        if (!facade->hasMediator(HBattleControlMediator::NAME)) {
            HBattleControlLayer* bar = HBattleControlLayer::create();
            screen->addChild(bar, 15);
            auto* mediator = new HBattleControlMediator(bar);
            bar->setDelegate(mediator);
            facade->registerMediator(mediator);
        }
        // Sent after the registration, so that a newly made mediator is there to receive it.
        sendNotification("ShowHBattleControlLayer_E");
    } else if (name == "RemoveHGameMapLayer_E") {
        removeControlMediator();
        screen->removeUI();
    } else if (!screen->isShowUI()) {
        // The branches below need an open board; those above run whether it is shown or not.
        return;
    } else if (name == "THING_PROP_CHANGE") {
        screen->showMonsterInfo();
    } else if (name == "ADD_CHAT") {
        if (!HChatMediator::isChatOpen()) screen->onReceivePlayAnim();
    }
}

// Goes through the notification instead of calling removeUI directly, so the bar's mediator is
// removed first.
void HGameMapMediator::onExit() { sendNotification("RemoveHGameMapLayer_E"); }

Map* HGameMapMediator::getMap() {
    auto* proxy = dynamic_cast<HMapProxy*>(mvc::Facade::getInstance()->retrieveProxy(HMapProxy::NAME));
    return proxy ? proxy->getMap() : nullptr;
}

int HGameMapMediator::getTeamCreatureCount(int side) {
    Battle* record = battle();
    return record ? record->GetTeamCreatureCount(side) : 0;
}

Creature* HGameMapMediator::getCreature(int side, int slot) {
    Battle* record = battle();
    if (!record) return nullptr;
    // Null when the lookup finds nothing or the thing isn't a Creature; showMonsterInfo skips such
    // slots.
    return dynamic_cast<Creature*>(ThingTable::getInstance()->getThing(record->GetCreatureUID(side, slot)));
}

int HGameMapMediator::getSelfTeamID() {
    Battle* record = battle();
    // Without a battle the answer is 0, so side 0 counts as the player's own.
    return record ? record->getheroTeam() : 0;
}
