#include "Game/View/Rooms/HPVPZoneMediator.h"

void HPVPZoneMediator::CreateRoom1V1() {}
void HPVPZoneMediator::CreateRoom2V2() {}
