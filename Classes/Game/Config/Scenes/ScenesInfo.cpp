/*
 * Reads a scene's own row and answers lookups in the map node attached to it. The row fills only
 * the id, file and level limits; setScenesNodeInfo must be called before getPathPoint or
 * getTrigger can find anything. Until then both lookups return null.
 */
#include "Game/Config/Scenes/ScenesInfo.h"

#include <vector>

#include "Game/Config/Scenes/ITrigger.h"
#include "Game/Config/Scenes/PathPoint.h"
#include "Game/Config/Scenes/ScenesNodeInfo.h"
#include "engine/base/Dictionary.h"

ScenesInfo::~ScenesInfo() {
    eng::safeRelease(m_pNode);
}

ScenesInfo* ScenesInfo::initWithDictionary(const SqlRow& row) {
    // The order sets the case numbers below: scenes_enterMinLevel is third, so it arrives as index
    // 2.
    static const std::vector<std::string> columns = {"scenes_ID", "scenes_file", "scenes_enterMinLevel",
                                                     "scenes_enterMaxLevel"};
    return readRecord(new ScenesInfo(), row, columns);
}

void ScenesInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_iID = cell->strIntValue();
            break;
        case 1:
            m_file = cell->strValue;
            break;
        case 2:
            m_iEnterMinLevel = cell->strIntValue();
            break;
        case 3:
            m_iEnterMaxLevel = cell->strIntValue();
            break;
        default:
            break;
    }
}

void ScenesInfo::setScenesNodeInfo(ScenesNodeInfo* node) {
    // Swaps the node reference that the destructor releases.
    eng::safeAssign(m_pNode, node);
}

PathPoint* ScenesInfo::getPathPoint(int id) const {
    eng::Dictionary* points = m_pNode ? m_pNode->getPathPointsDictionary() : nullptr;
    return points ? dynamic_cast<PathPoint*>(points->objectForKey(static_cast<intptr_t>(id))) : nullptr;
}

ITrigger* ScenesInfo::getTrigger(int id) const {
    eng::Dictionary* points = m_pNode ? m_pNode->getPathPointsDictionary() : nullptr;
    if (!points) return nullptr;
    // Asks each point in turn instead of working out the point from the trigger id, and stops at
    // the first match. For id 5002, points whose dictionaries lack that key are passed over.
    for (const eng::Dictionary::Element& element : *points) {
        auto* point = dynamic_cast<PathPoint*>(element.object);
        if (ITrigger* trigger = point ? point->getITriggerOf(id) : nullptr) return trigger;
    }
    return nullptr;
}
