#pragma once

#include "engine/base/Ref.h"

namespace eng {
class Array;
}

// The hero's task groups (GroupDataProxy), in the order they first arrived; none is removed while the
// account stays logged in.
class TaskPart : public eng::Ref {
public:
    static TaskPart* create() { return eng::autoreleased(new TaskPart()); }
    ~TaskPart() override;

    // Never null.
    eng::Array* GetTasks() const { return m_pTasks; }
    // Groups whose prize waits (status 1).
    int GetTaskDone() const;
    // Drops every group (the account logged out).
    void Clear();

private:
    TaskPart();

    eng::Array* m_pTasks;
};
