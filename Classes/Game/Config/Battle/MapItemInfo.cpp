#include "Game/Config/Battle/MapItemInfo.h"

#include "engine/base/String.h"

MapItemInfo::~MapItemInfo() {
    eng::safeRelease(m_pName);
}

void MapItemInfo::setName(eng::String* name) {
    eng::safeAssign(m_pName, name);
}
