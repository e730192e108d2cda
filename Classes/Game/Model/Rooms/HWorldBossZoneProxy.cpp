#include "Game/Model/Rooms/HWorldBossZoneProxy.h"

void HWorldBossZoneProxy::ReqCreateRoom(CreateRoomVO* vo) { (void)vo; }
int HWorldBossZoneProxy::roomEntryBytes() const { return 0; }
Room* HWorldBossZoneProxy::newRoom(int roomId) const { (void)roomId; return nullptr; }
