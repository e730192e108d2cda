#pragma once

#include "Game/Model/Character/IGroupDataProxy.h"
#include "engine/base/Ref.h"

// One task group of the hero as the server describes it: its parameters (integer key to decimal text;
// key 1 the group id, 2 the template, 6 the status, 21 the new mark) and its current task.
class GroupDataProxy : public eng::Ref, public IGroupDataProxy {
public:
    // Autoreleased, holding only key 1 = the group id, and no task.
    static GroupDataProxy* create(int groupID, int type);
    ~GroupDataProxy() override;

    virtual eng::Dictionary* getParamsDirct() const { return m_pParams; }
    virtual void setParamsDirct(eng::Dictionary* params);
    Task* getTask() override { return m_pTask; }
    void setTask(Task* task) override;
    // Moves the task on when key 2 names another existing template, then replaces the parameters.
    void UpdateParams(eng::Dictionary* params) override;
    int GetGroupID() override { return getValue(1); }
    int GetType() override { return m_iType; }
    int getValue(int key) override;
    int GetStatus() override { return getValue(6); }

private:
    explicit GroupDataProxy(int type) : m_iType(type) {}

    eng::Dictionary* m_pParams = nullptr;
    Task* m_pTask = nullptr;
    int m_iType;
};
