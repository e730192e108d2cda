#include "Game/Config/Tasks/TaskTemplet.h"

#include <string>
#include <vector>

#include "Game/Config/Tasks/Prize.h"
#include "Game/Model/Character/Task.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"

TaskTemplet::TaskTemplet() : m_pTargets(eng::Array::create()) {
    m_pTargets->retain();
}

TaskTemplet::~TaskTemplet() {
    eng::safeRelease(m_pName);
    eng::safeRelease(m_pTargets);
    eng::safeRelease(m_pPrize);
}

TaskTemplet* TaskTemplet::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {"TaskTemplet_ID", "TaskTemplet_name", "TaskTemplet_star",
                                                     "TaskTemplet_desID", "TaskTemplet_gold"};
    return readRecord(new TaskTemplet(), row, columns);
}

void TaskTemplet::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_iTaskID = cell->strIntValue();
            break;
        case 1:
            setName(eng::String::create(cell->strValue));
            break;
        case 2:
            m_iStar = cell->strIntValue();
            break;
        case 3:
            m_iDesID = cell->strIntValue();
            break;
        case 4:
            m_iGold = cell->strIntValue();
            break;
        default:
            break;
    }
}

void TaskTemplet::setName(eng::String* name) {
    eng::safeAssign(m_pName, name);
}

void TaskTemplet::SetPrize(Prize* prize) {
    eng::safeAssign(m_pPrize, prize);
}

Task* TaskTemplet::CreateTask() {
    return Task::create(m_iTaskID);
}

const char* TaskTemplet::ToString() {
    return m_pName ? m_pName->getCString() : "";
}
