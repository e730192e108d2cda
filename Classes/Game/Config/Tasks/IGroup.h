#pragma once

// A task group as the task system sees it.
class IGroup {
public:
    virtual int GetGroupID() = 0;

protected:
    IGroup() = default;
    ~IGroup() = default;
};
