#include "Game/Model/Rooms/HFiveStarZoneProxy.h"

void HFiveStarZoneProxy::OnJoinRoom(ByteArray* buffer) { (void)buffer; }
void HFiveStarZoneProxy::OnCreateRoom(ByteArray* buffer) { (void)buffer; }
int HFiveStarZoneProxy::roomEntryBytes() const { return 0; }
