#include "Game/Config/Tasks/TaskTargetInfo.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

TaskTargetInfo::TaskTargetInfo() {
    setParamDict(eng::Dictionary::create());
}

TaskTargetInfo::~TaskTargetInfo() {
    eng::safeRelease(m_pDes);
    eng::safeRelease(m_pParamDict);
}

TaskTargetInfo* TaskTargetInfo::initWithDictionary(const SqlRow& row) {
    auto kind = row.find("TaskTarget_classType");
    auto des = row.find("TaskTarget_des");
    auto params = row.find("TaskTarget_paramDics");
    if (kind == row.end() || des == row.end() || params == row.end()) return nullptr;
    auto* info = new TaskTargetInfo();
    info->m_iClassType = kind->second.strIntValue();
    info->setDes(eng::String::create(des->second.strValue));
    info->setParamDict(propertyListFromStringsFileFormat(params->second.strValue.c_str()));
    return eng::autoreleased(info);
}

void TaskTargetInfo::setDes(eng::String* des) {
    eng::safeAssign(m_pDes, des);
}

void TaskTargetInfo::setParamDict(eng::Dictionary* params) {
    eng::safeAssign(m_pParamDict, params);
}
