#pragma once

#include "engine/base/Ref.h"

// The hero's running tasks, the data object of the task-part proxy.
class TaskPart : public eng::Ref {
public:
    static TaskPart* create() { return eng::autoreleased(new TaskPart()); }
};
