#include "Game/Config/Battle/MapInfo.h"

#include <string>
#include <vector>

#include "engine/base/String.h"

MapInfo* MapInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {
        "mapinfo_ID",     "mapinfo_name",   "mapinfo_lmgPath",
        "mapinfo_toPath", "mapinfo_mapImg", "mapinfo_soundID",
    };
    return readRecord(new MapInfo(), row, columns);
}

MapInfo::~MapInfo() {
    eng::safeRelease(m_pName);
    eng::safeRelease(m_pImagePath);
    eng::safeRelease(m_pTopographyPath);
    eng::safeRelease(m_pMapImg);
}

void MapInfo::setName(eng::String* value) {
    eng::safeAssign(m_pName, value);
}

void MapInfo::setImagePath(eng::String* value) {
    eng::safeAssign(m_pImagePath, value);
}

void MapInfo::setTopographyPath(eng::String* value) {
    eng::safeAssign(m_pTopographyPath, value);
}

void MapInfo::setMapImg(eng::String* value) {
    eng::safeAssign(m_pMapImg, value);
}

void MapInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_iID = cell->strIntValue();
            break;
        case 1:
            setName(eng::String::create(cell->strValue));
            break;
        case 2:
            setImagePath(eng::String::create(cell->strValue));
            break;
        case 3:
            setTopographyPath(eng::String::create(cell->strValue));
            break;
        case 4:
            setMapImg(eng::String::create(cell->strValue));
            break;
        case 5:
            m_iSoundID = cell->strIntValue();
            break;
        default:
            break;
    }
}
