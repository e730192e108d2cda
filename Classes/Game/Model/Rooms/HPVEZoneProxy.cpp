#include "Game/Model/Rooms/HPVEZoneProxy.h"

void HPVEZoneProxy::OnJoinRoom(ByteArray* buffer) { (void)buffer; }
void HPVEZoneProxy::OnCreateRoom(ByteArray* buffer) { (void)buffer; }
void HPVEZoneProxy::ReqCreateRoom(CreateRoomVO* vo) { (void)vo; }
int HPVEZoneProxy::roomEntryBytes() const { return 0; }
Room* HPVEZoneProxy::newRoom(int roomId) const { (void)roomId; return nullptr; }
void HPVEZoneProxy::onScreenOpened(Room* room, mvc::Mediator* mediator) { (void)room, (void)mediator; }
