#include "Game/View/Rooms/HRoomScreenFactory.h"

void HRoomScreenFactory::registerScreen(RoomScreenKind kind, Maker maker, Updater updater) {
    (void)kind, (void)maker, (void)updater;
}
void HRoomScreenFactory::removeScreen(RoomScreenKind kind) { (void)kind; }
bool HRoomScreenFactory::hasScreen(RoomScreenKind kind) { (void)kind; return false; }
void HRoomScreenFactory::clear() {}
mvc::Mediator* HRoomScreenFactory::open(RoomScreenKind kind, Room* room) { (void)kind, (void)room; return nullptr; }
void HRoomScreenFactory::update(RoomScreenKind kind, mvc::Mediator* mediator, Room* room, int value) {
    (void)kind, (void)mediator, (void)room, (void)value;
}
bool HRoomScreenFactory::close(const std::string& mediatorName) { (void)mediatorName; return false; }
