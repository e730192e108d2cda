/*
 * Makes autoreleased tasks and looks the template up by id on each call, so no template pointer is
 * stored.
 */
#include "Game/Model/Character/Task.h"

#include "Game/Config/Core/ConfigDataCenter.h"
#include "HIGameApp.h"

Task* Task::create(int taskID) {
    return eng::autoreleased(new Task(taskID));
}

TaskTemplet* Task::GetTemplet() const {
    ConfigDataCenter* data = ConfigDataCenter::current();
    return data ? data->GetTemplet(m_iTaskID) : nullptr;
}
