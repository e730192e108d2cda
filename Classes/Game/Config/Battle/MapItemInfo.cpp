#include "Game/Config/Battle/MapItemInfo.h"

#include <map>

#include "engine/base/String.h"

MapItemInfo::~MapItemInfo() {
    eng::safeRelease(m_pName);
}

void MapItemInfo::setName(eng::String* name) {
    eng::safeAssign(m_pName, name);
}

std::string MapItemInfo::getDirMap(const std::string& name) {
    static const std::map<std::string, std::string> opposite = {
        {"west", "east"}, {"east", "west"}, {"north", "south"}, {"south", "north"}};
    auto it = opposite.find(name);
    return it == opposite.end() ? std::string() : it->second;
}
