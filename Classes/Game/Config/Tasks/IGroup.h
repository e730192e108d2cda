#pragma once

class IGroupDataProxy;

// A task group as the task system sees it.
class IGroup {
public:
    virtual int GetGroupID() = 0;
    // A new autoreleased live group of this id and type.
    virtual IGroupDataProxy* CreateProxy() = 0;

protected:
    IGroup() = default;
    ~IGroup() = default;
};
