#pragma once

namespace eng {
class Dictionary;
class Node;
}  // namespace eng
class IGroupDataProxy;

// A goal of a task as the task screens see it.
class ITaskTarget {
public:
    // The goal's line for the group (an autoreleased node).
    virtual eng::Node* createCom(IGroupDataProxy* group) = 0;
    // Adds the goal's map triggers to the dictionary and returns how many; no kind has any.
    virtual int GetMapTriggers(eng::Dictionary* triggers) = 0;

protected:
    ITaskTarget() = default;
    ~ITaskTarget() = default;
};
