#pragma once

namespace eng {
class Dictionary;
}
class Task;

// A task group of the hero as the task screens and targets see it.
class IGroupDataProxy {
public:
    virtual int GetGroupID() = 0;
    // Takes the server's parameters (integer key to decimal text) whole.
    virtual void UpdateParams(eng::Dictionary* params) = 0;
    virtual Task* getTask() = 0;
    virtual void setTask(Task* task) = 0;
    virtual int GetType() = 0;
    // The parameter as an integer; 0 when absent.
    virtual int getValue(int key) = 0;
    virtual int GetStatus() = 0;

protected:
    IGroupDataProxy() = default;
    ~IGroupDataProxy() = default;
};
