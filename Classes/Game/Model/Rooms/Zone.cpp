/*
 * Manages the references that zones and their users hold: each setter takes one through safeAssign
 * and each destructor gives it back.
 */
#include "Game/Model/Rooms/Zone.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"

ZoneUser* ZoneUser::create() { return eng::initAndAutorelease(new ZoneUser(), &ZoneUser::init); }

ZoneUser::~ZoneUser() { eng::safeRelease(name_); }

void ZoneUser::setName(eng::String* name) { eng::safeAssign(name_, name); }

Zone* Zone::create() { return eng::initAndAutorelease(new Zone(), &Zone::init); }

// Filling the lists through the setters gives the zone its own references, matching the releases
// in the destructor.
Zone::Zone() {
    setRoomList(eng::Array::create());
    setUserList(eng::Array::create());
}

Zone::~Zone() {
    eng::safeRelease(name_);
    eng::safeRelease(roomList_);
    eng::safeRelease(userList_);
}

void Zone::setName(eng::String* name) { eng::safeAssign(name_, name); }

void Zone::setRoomList(eng::Array* rooms) { eng::safeAssign(roomList_, rooms); }

void Zone::setUserList(eng::Array* users) { eng::safeAssign(userList_, users); }
