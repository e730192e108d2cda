/*
 * Owns the list of task groups for its whole lifetime and counts the finished ones by walking it.
 */
#include "Game/Model/Character/TaskPart.h"

#include "Game/Model/Character/GroupDataProxy.h"
#include "engine/base/Array.h"

TaskPart::TaskPart() : m_pTasks(eng::Array::create()) {
    m_pTasks->retain();
}

TaskPart::~TaskPart() {
    eng::safeRelease(m_pTasks);
}

int TaskPart::GetTaskDone() const {
    int done = 0;
    for (eng::Ref* object : *m_pTasks)
        if (static_cast<GroupDataProxy*>(object)->GetStatus() == 1) ++done;
    return done;
}

// Only the contents go; the array itself stays valid for holders.
void TaskPart::Clear() { m_pTasks->removeAllObjects(); }
