/*
 * Keeps a group's parameters and its task in step. Both are retained here, replaced through the
 * setters and released in the destructor.
 */
#include "Game/Model/Character/GroupDataProxy.h"

#include "Game/Config/Tasks/TaskTemplet.h"
#include "Game/Model/Character/Task.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

GroupDataProxy* GroupDataProxy::create(int groupID, int type) {
    auto* group = new GroupDataProxy(type);
    eng::Dictionary* params = eng::Dictionary::create();
    params->setObject(eng::String::createWithFormat("%d", groupID), 1);
    group->setParamsDirct(params);
    return eng::autoreleased(group);
}

GroupDataProxy::~GroupDataProxy() {
    eng::safeRelease(m_pParams);
    eng::safeRelease(m_pTask);
}

void GroupDataProxy::setParamsDirct(eng::Dictionary* params) {
    eng::safeAssign(m_pParams, params);
}

void GroupDataProxy::setTask(Task* task) {
    eng::safeAssign(m_pTask, task);
}

int GroupDataProxy::getValue(int key) {
    return m_pParams ? m_pParams->valueForKey(key)->intValue() : 0;
}

void GroupDataProxy::UpdateParams(eng::Dictionary* params) {
    if (!params) return;
    const int templetID = params->valueForKey(2)->intValue();
    // A group without a task gets none here; its first one must come through setTask.
    if (m_pTask && templetID != m_pTask->GetTaskID()) {
        Task* next = Task::create(templetID);
        // If the new template is missing, the old task stays, yet the parameters below are still
        // replaced.
        if (TaskTemplet* templet = next->GetTemplet()) setTask(templet->CreateTask());
    }
    setParamsDirct(params);
}
