/*
 * Fills an actor record from a database row, with the column list and the switch in
 * SetValueWithIndex sharing one order. Creation and filling are separate steps: create() returns a
 * blank record, and initWithDictionary then works on it.
 */
#include "Game/Config/Battle/ActorInfo.h"

#include <string>
#include <vector>

#include "engine/base/String.h"

ActorInfo* ActorInfo::create() {
    ActorInfo* info = new ActorInfo();
    info->autorelease();
    return info;
}

ActorInfo::~ActorInfo() {
    eng::safeRelease(m_pAnimateName);
}

bool ActorInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {"actor_sex", "actor_component", "actor_modelID",
                                                     "actor_animateName"};
    fillFromRow(this, row, columns);
    // The result is always true, so it tells nothing about columns the row lacks.
    return true;
}

void ActorInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_iSex = cell->strIntValue();
            break;
        case 1:
            m_iComponent = cell->strIntValue();
            break;
        case 2:
            m_iModelID = cell->strIntValue();
            break;
        case 3:
            eng::safeAssign(m_pAnimateName, eng::String::create(cell->strValue));
            break;
        default:
            break;
    }
}
