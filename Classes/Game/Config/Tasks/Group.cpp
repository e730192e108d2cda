#include "Game/Config/Tasks/Group.h"

#include "Game/Model/Character/GroupDataProxy.h"

Group* Group::initWithDictionary(const SqlRow& row) {
    auto id = row.find("TaskGroup_ID");
    auto type = row.find("TaskGroup_type");
    if (id == row.end() || type == row.end()) return nullptr;
    auto* group = new Group();
    group->m_iGroupID = id->second.strIntValue();
    group->m_iType = type->second.strIntValue();
    return eng::autoreleased(group);
}

IGroupDataProxy* Group::CreateProxy() {
    return GroupDataProxy::create(m_iGroupID, m_iType);
}
