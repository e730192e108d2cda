#pragma once

#include "facade/Proxy.h"

namespace eng {
class Dictionary;
}
class TaskPart;

// The hero's tasks; its data object is a task part of its own (owned).
//
// Notifications: "E_TASK_FINISHING" (no body) when a known group turns to status 1; "E_TASK" (body the
// group's IGroupDataProxy*, type "TYPE_MODIFY" or "TYPE_ADD") after every applied update.
class HTaskPartProxy : public mvc::Proxy {
public:
    static const char* const NAME;

    HTaskPartProxy();
    ~HTaskPartProxy() override;

    TaskPart* getTaskPart() const;
    TaskPart* GetTaskPart() const { return getTaskPart(); }
    // One group update (integer key to decimal text). An update of an unknown group whose group row or
    // template is missing is dropped.
    void UpdateTask(eng::Dictionary* params);
    // Requests naming the group: take the prize (4327), clear the new mark (4352).
    void Prize(int groupID);
    void CancelNew(int groupID);
};
