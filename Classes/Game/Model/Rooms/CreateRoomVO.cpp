/*
 * Creates the room request objects and looks after their name and password, which are retained
 * when set and released by the destructor, so a caller may drop its own references afterwards.
 */
#include "Game/Model/Rooms/CreateRoomVO.h"

#include "engine/base/String.h"

CreateRoomVO* CreateRoomVO::create() { return eng::initAndAutorelease(new CreateRoomVO(), &CreateRoomVO::init); }

CreateRoomVO::~CreateRoomVO() {
    eng::safeRelease(roomName_);
    eng::safeRelease(roomPassword_);
}

void CreateRoomVO::setRoomName(eng::String* name) { eng::safeAssign(roomName_, name); }

void CreateRoomVO::setRoomPassword(eng::String* password) { eng::safeAssign(roomPassword_, password); }

CreatePVERoomVO* CreatePVERoomVO::create() {
    return eng::initAndAutorelease(new CreatePVERoomVO(), &CreatePVERoomVO::init);
}
