#include "Game/Config/Scenes/ScenesNodeInfo.h"

#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

ScenesNodeInfo::ScenesNodeInfo() {
    setPathPointsDictionary(eng::Dictionary::create());
    setTriggersDictionary(eng::Dictionary::create());
    setEdgsArray(eng::Array::create());
}

ScenesNodeInfo::~ScenesNodeInfo() {
    eng::safeRelease(m_pPathPoints);
    eng::safeRelease(m_pTriggers);
    eng::safeRelease(m_pEdges);
}

ScenesNodeInfo* ScenesNodeInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {
        "ScenesNode_ID",    "ScenesNode_name",   "ScenesNode_loaded", "ScenesNode_background",
        "ScenesNode_width", "ScenesNode_height", "ScenesNode_soundID"};
    return readRecord(new ScenesNodeInfo(), row, columns);
}

void ScenesNodeInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_iID = cell->strIntValue();
            break;
        case 1:
            m_name = cell->strValue;
            break;
        case 2:
            m_bLoaded = cell->strIntValue() != 0;
            break;
        case 3:
            m_background = cell->strValue;
            break;
        case 4:
            m_iWidth = cell->strIntValue();
            break;
        case 5:
            m_iHeight = cell->strIntValue();
            break;
        case 6:
            m_iSoundID = cell->strIntValue();
            break;
        default:
            break;
    }
}

void ScenesNodeInfo::setPathPointsDictionary(eng::Dictionary* points) {
    eng::safeAssign(m_pPathPoints, points);
}

void ScenesNodeInfo::setTriggersDictionary(eng::Dictionary* triggers) {
    eng::safeAssign(m_pTriggers, triggers);
}

void ScenesNodeInfo::setEdgsArray(eng::Array* edges) {
    eng::safeAssign(m_pEdges, edges);
}
