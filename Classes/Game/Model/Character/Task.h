#pragma once

#include "engine/base/Ref.h"

class TaskTemplet;

// The task a group is on: the template id alone; the template is built afresh on each GetTemplet.
class Task : public eng::Ref {
public:
    static Task* create(int taskID);

    int GetTaskID() const { return m_iTaskID; }
    // A new template from the static data; null when it is missing (or there is no data centre).
    TaskTemplet* GetTemplet() const;

private:
    explicit Task(int taskID) : m_iTaskID(taskID) {}

    int m_iTaskID;
};
