#include "Game/Config/Tasks/TaskDesInfo.h"

#include <string>
#include <vector>

#include "engine/base/String.h"

TaskDesInfo* TaskDesInfo::create() {
    return eng::autoreleased(new TaskDesInfo());
}

TaskDesInfo* TaskDesInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {"TaskDes_ID", "TaskDes_des"};
    return readRecord(new TaskDesInfo(), row, columns);
}

void TaskDesInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_iID = cell->strIntValue();
            break;
        case 1:
            setDes(eng::String::create(cell->strValue));
            break;
        default:
            break;
    }
}

TaskDesInfo::~TaskDesInfo() {
    eng::safeRelease(m_pDes);
}

void TaskDesInfo::setDes(eng::String* des) {
    eng::safeAssign(m_pDes, des);
}
