#pragma once

namespace eng {
class Array;
}
class Prize;
class Task;

// A task template as the task system sees it.
class ITaskTemplet {
public:
    virtual int GetTaskID() = 0;
    // A new autoreleased task holding the template id.
    virtual Task* CreateTask() = 0;
    virtual Prize* GetPrize() = 0;
    // The goal objects, in goal-row order.
    virtual eng::Array* GetTargets() = 0;
    // The name.
    virtual const char* ToString() = 0;

protected:
    ITaskTemplet() = default;
    ~ITaskTemplet() = default;
};
