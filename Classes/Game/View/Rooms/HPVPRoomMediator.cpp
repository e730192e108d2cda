/*
 * Builds the 1v1 screen together with its mediator and turns the screen's presses into
 * notifications or base-class calls. Room updates flow the other way and are filtered here: they
 * are dropped unless they concern the current room, and a rebuild is dropped while the screen is
 * hidden.
 */
#include "Game/View/Rooms/HPVPRoomMediator.h"

#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Rooms/Room.h"
#include "Game/View/Rooms/HPVPRoomLayer.h"
#include "engine/base/Log.h"
#include "facade/Facade.h"

HPVPRoomMediator::HPVPRoomMediator(HPVPRoomLayer* layer) : HAbstractRoomMediator(layer) {}

HRoomScreenFactory::Made HPVPRoomMediator::makeScreen(Room* room) {
    (void)room;
    HPVPRoomLayer* layer = HPVPRoomLayer::create();
    return HRoomScreenFactory::Made{layer, new HPVPRoomMediator(layer)};
}

HPVPRoomLayer* HPVPRoomMediator::getPVPRoomLayer() const {
    // Null when the view is another kind of room screen, so callers test the result first.
    return dynamic_cast<HPVPRoomLayer*>(getRoomLayer());
}

void HPVPRoomMediator::Exit() {
    mvc::Facade* facade = mvc::Facade::getInstance();
    facade->sendNotification("REQ_LEAVE_ROOM");
    facade->sendNotification("REQ_LEAVE_ZONE");
}

void HPVPRoomMediator::Start() {
    eng::log("....pvp room start");
    // Set before the base call, so the battle type is in place when the start is handled.
    Hero::getInstance()->setJionBattleType(2);
    HAbstractRoomMediator::Start();
}

void HPVPRoomMediator::onContextUpdate(Room* room) {
    Room* current = GetRoomInfo();
    // Rooms are matched by id, not by pointer, so another Room object for the same room still
    // passes.
    if (!room || !current || room->getRoomID() != current->getRoomID()) return;
    if (HPVPRoomLayer* layer = getPVPRoomLayer()) layer->onContextUpdate(room);
}

void HPVPRoomMediator::ResetGame(Room* room) {
    HPVPRoomLayer* layer = getPVPRoomLayer();
    if (layer && layer->isShowUI()) layer->ResetGameUI(room);
}
