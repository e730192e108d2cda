#pragma once

#include "Game/Config/Tasks/ITaskTemplet.h"
#include "Game/Config/Core/QivBaseInfo.h"

namespace eng {
class Array;
class String;
}  // namespace eng

// One task (table TaskTemplet) with its goals and its prize, which the data centre's GetTemplet adds.
class TaskTemplet : public QivBaseInfo, public ITaskTemplet {
public:
    // A new autoreleased template built from a row of the TaskTemplet table, with no goal and no prize.
    static TaskTemplet* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);
    ~TaskTemplet() override;

    virtual eng::String* getName() const { return m_pName; }
    virtual void setName(eng::String* name);
    Prize* GetPrize() override { return m_pPrize; }
    int GetTaskID() override { return m_iTaskID; }
    // Never null; the caller appends goals, which the template keeps for its own life.
    eng::Array* GetTargets() override { return m_pTargets; }
    Task* CreateTask() override;
    const char* ToString() override;
    eng::String* GetName() const { return m_pName; }

    // Keeps the prize for the template's life (the old one is released).
    void SetPrize(Prize* prize);
    int GetStar() const { return m_iStar; }
    // Id of the TaskDes row of the description.
    int GetDesID() const { return m_iDesID; }
    // Gold price of finishing the task at once.
    int GetGold() const { return m_iGold; }

protected:
    TaskTemplet();

private:
    int m_iTaskID = 0;
    eng::String* m_pName = nullptr;
    int m_iStar = 0;
    int m_iDesID = 0;
    int m_iGold = 0;
    eng::Array* m_pTargets = nullptr;
    Prize* m_pPrize = nullptr;
};
