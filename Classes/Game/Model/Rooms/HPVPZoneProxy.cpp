#include "Game/Model/Rooms/HPVPZoneProxy.h"

void HPVPZoneProxy::OnJoinRoom(ByteArray* buffer) { (void)buffer; }
void HPVPZoneProxy::OnCreateRoom(ByteArray* buffer) { (void)buffer; }
void HPVPZoneProxy::ReqCreateRoom(CreateRoomVO* vo) { (void)vo; }
int HPVPZoneProxy::roomEntryBytes() const { return 0; }
void HPVPZoneProxy::openTwoVersusTwo(PVPRoom* room) { (void)room; }
