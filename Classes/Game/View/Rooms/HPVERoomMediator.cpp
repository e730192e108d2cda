/*
 * Connects the team-dungeon room screen to the room logic. The factory gets one callback that
 * builds the layer with its mediator and another that redraws the dungeon at a mode. A reset
 * arriving while the game is started is only remembered, and gameStart replays it once it reports
 * that the game is not started.
 */
#include "Game/View/Rooms/HPVERoomMediator.h"

#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Rooms/Room.h"
#include "Game/View/Rooms/HPVERoomLayer.h"
#include "Game/View/Rooms/HRoomScreenFactory.h"

HPVERoomMediator::HPVERoomMediator(HPVERoomLayer* layer) : HAbstractRoomMediator(layer) {}

void HPVERoomMediator::registerScreen() {
    HRoomScreenFactory::registerScreen(
        RoomScreenKind::TeamDungeon,
        [](Room*) {
            HPVERoomLayer* layer = HPVERoomLayer::create();
            return HRoomScreenFactory::Made{layer, new HPVERoomMediator(layer)};
        },
        [](mvc::Mediator* mediator, Room* room, int mode) {
            auto* pve = dynamic_cast<HPVERoomMediator*>(mediator);
            auto* pveRoom = dynamic_cast<PVERoom*>(room);
            if (pve && pve->pveLayer() && pveRoom)
                pve->pveLayer()->UpdateEctypeUI(pveRoom->getSceneID(), mode);
        });
}

HPVERoomLayer* HPVERoomMediator::pveLayer() const {
    return dynamic_cast<HPVERoomLayer*>(getRoomLayer());
}

void HPVERoomMediator::onContextUpdate(Room* room) {
    Room* current = GetRoomInfo();
    // Updates for a room other than the current one are dropped by comparing room IDs.
    if (!room || !current || room->getRoomID() != current->getRoomID()) return;
    HAbstractRoomMediator::onContextUpdate(room);
}

void HPVERoomMediator::Start() {
    Hero::getInstance()->setJionBattleType(1);
    HAbstractRoomMediator::Start();
}

void HPVERoomMediator::ResetGame(Room* room) {
    if (getIsGameStart()) {
        resetPending_ = true;
        return;
    }
    HPVERoomLayer* layer = pveLayer();
    if (layer && layer->isShowUI()) layer->ResetGameUI(room);
}

void HPVERoomMediator::gameStart(bool started, Room* room) {
    // The flag is cleared before ResetGame runs, because ResetGame may set it again; a report of
    // true discards the waiting reset.
    const bool pending = resetPending_;
    resetPending_ = false;
    if (!started && pending) ResetGame(room);
}
