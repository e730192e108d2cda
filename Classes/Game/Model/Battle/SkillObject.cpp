/*
 * Holds references to the name and the board visual, exchanged by the setters and released on
 * destruction.
 */
#include "Game/Model/Battle/SkillObject.h"

#include "Game/View/Battle/IMapItem.h"
#include "engine/base/String.h"

SkillObject::~SkillObject() {
    eng::safeRelease(name_);
    eng::safeRelease(mapItem_);
}

void SkillObject::setstrName(eng::String* name) {
    eng::safeAssign(name_, name);
}

void SkillObject::setMapItem(IMapItem* item) {
    eng::safeAssign(mapItem_, item);
}
