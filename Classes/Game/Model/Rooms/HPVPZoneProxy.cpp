/*
 * Handles the replies and requests of player-against-player rooms and picks the screen for a
 * joined room. OnJoinRoom() reads the header and context first, because type, capacity flag, type2
 * and actor number decide which screen opens. It registers the room proxy before any screen, and
 * the closing head update reaches whichever screen is then open. Moving from the friend room to
 * the team room goes through switchToTeamRoom(), called directly on a join or on a later frame
 * through requestTeamRoom().
 */
#include "Game/Model/Rooms/HPVPZoneProxy.h"

#include "Game/Model/Rooms/CreateRoomVO.h"
#include "Game/Model/Rooms/Room.h"
#include "Game/View/Rooms/HAbstractRoomMediator.h"
#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/Model/Rooms/HRoomProxy.h"
#include "Game/View/Rooms/H2V2PVPQuickLayer.h"
#include "Game/View/Rooms/HRoomScreenFactory.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "facade/Facade.h"

namespace {

Room* makePVPRoom(int roomId) {
    return PVPRoom::initWithRoomID(roomId);
}

std::string textOf(eng::String* text) {
    return text ? text->str() : std::string();
}

mvc::Facade* facade() {
    return mvc::Facade::getInstance();
}

// Null when no room mediator is registered or when the registered one is of another class.
HAbstractRoomMediator* roomMediator() {
    return dynamic_cast<HAbstractRoomMediator*>(facade()->retrieveMediator(HAbstractRoomMediator::NAME));
}

}  // namespace

void HPVPZoneProxy::OnCreateRoom(ByteArray* buffer) {
    if (!buffer) return;
    const int roomId = buffer->readUnsignedShort();
    bool created = false;
    Room* room = describeRoom(roomId, buffer, false, &makePVPRoom, &created);
    if (!room) return;
    notify(created ? "ADD_ROOM_E" : "MODIFY_ROOM_E", room);
    notify("ROOM_HEAD_UPDATE_E", room);
}

void HPVPZoneProxy::OnJoinRoom(ByteArray* buffer) {
    if (!buffer) return;
    const int roomId = buffer->readUnsignedShort();
    bool created = false;
    // A listed room of that id that is not a PVPRoom ends the join here, with no notification and
    // no new proxy.
    auto* room = dynamic_cast<PVPRoom*>(describeRoom(roomId, buffer, true, &makePVPRoom, &created));
    if (!room) return;
    eng::ScopedRetain hold(room);
    notify(created ? "ADD_ROOM_E" : "MODIFY_ROOM_E", room);
    registerRoomProxy(room);
    // Rooms of another type open no screen here but still get the proxy and the notifications. For
    // type 0, capacity flag 3 leads to the 2v2 screens and flag 1 to the 1v1 screen.
    if (room->getType() == 0) {
        if (room->getCapacityFlag() == 3) {
            openTwoVersusTwo(room);
        } else if (room->getCapacityFlag() == 1 && !facade()->hasMediator(HAbstractRoomMediator::NAME)) {
            facade()->sendNotification("RemoveGame_ZoneMsg");
            HRoomScreenFactory::open(RoomScreenKind::OneVersusOne, room);
        }
    }
    notify("ROOM_HEAD_UPDATE_E", room);
}

// With type2 1 a team room screen is opened if no room mediator exists, and the quick-match layer
// is refreshed or opened as well. With type2 2 the actor number decides: a join with one actor
// opens the friend room, and a later one with two replaces it by the team room.
void HPVPZoneProxy::openTwoVersusTwo(PVPRoom* room) {
    mvc::Facade* f = facade();
    if (room->getType2() == 1) {
        if (!f->hasMediator(HAbstractRoomMediator::NAME))
            HRoomScreenFactory::open(RoomScreenKind::TeamRoom, room);
        if (mvc::Mediator* quick = f->retrieveMediator(H2V2PVPQuickMediator::NAME)) {
            HRoomScreenFactory::update(RoomScreenKind::QuickMatch, quick, room, 0);
        } else {
            f->sendNotification("RemoveGame_ZoneMsg");
            HRoomScreenFactory::open(RoomScreenKind::QuickMatch, room);
        }
    } else if (room->getType2() == 2) {
        if (!f->hasMediator(HAbstractRoomMediator::NAME) && room->getActorNum() == 1)
            HRoomScreenFactory::open(RoomScreenKind::FriendRoom, room);
        if (room->getActorNum() == 2) switchToTeamRoom(room);
    }
}

void HPVPZoneProxy::switchToTeamRoom(Room* room) {
    if (!room) return;
    HAbstractRoomMediator* current = roomMediator();
    // Already the team room: the closing head update refreshes it.
    if (current && current->getScreenKind() == RoomScreenKind::TeamRoom) return;
    // Closing the screen may drop other references to the room, which is still needed to open the
    // next one.
    eng::ScopedRetain hold(room);
    // Whatever room screen is open leaves with its mediator, so no screen keeps a dead delegate.
    HRoomScreenFactory::close(HAbstractRoomMediator::NAME);
    auto* team = dynamic_cast<HAbstractRoomMediator*>(HRoomScreenFactory::open(RoomScreenKind::TeamRoom, room));
    if (!team) return;
    team->onAddUser(0);
    team->onAddUser(1);
}

void HPVPZoneProxy::requestTeamRoom() {
    eng::Node* root = HBaseLayer::getRootNode();
    if (!root) return;
    // The callback captures nothing and looks everything up when it runs, since the zone, screen
    // or room proxy may be gone by then. The root node and the key identify the timer, and a
    // repeat of 0 makes it run a single time.
    eng::Director::getInstance()->getScheduler()->schedule(
        [](float) {
            auto* zone = dynamic_cast<HPVPZoneProxy*>(facade()->retrieveProxy(HAbstractZoneProxy::NAME));
            HAbstractRoomMediator* current = roomMediator();
            auto* proxy = dynamic_cast<HRoomProxy*>(facade()->retrieveProxy(HRoomProxy::NAME));
            // switchToTeamRoom() would replace any screen but the team room, so this check stops a
            // late callback from closing one that opened in the meantime.
            if (!zone || !current || current->getScreenKind() != RoomScreenKind::FriendRoom || !proxy) return;
            zone->switchToTeamRoom(proxy->getRoom());
        },
        root, "H2V2TeamRoomSwitch", 0.0f, 0, 0.0f, false);
}

void HPVPZoneProxy::ReqCreateRoom(CreateRoomVO* vo) {
    if (!vo) return;
    if (HSocketProxy* proxy = socket())
        proxy->sendCreatePVPRoom(textOf(vo->getRoomName()), textOf(vo->getRoomPassword()),
                                 vo->getCapacityFlag(), vo->getType(), vo->getTypeEx());
}

// The header adds a type byte.
int HPVPZoneProxy::roomEntryBytes() const {
    return HAbstractZoneProxy::roomEntryBytes() + 1;
}
