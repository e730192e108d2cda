#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

namespace eng {
class String;
}

// One description text of the tasks (table TaskDes).
class TaskDesInfo : public QivBaseInfo {
public:
    // An empty autoreleased record.
    static TaskDesInfo* create();
    // A new autoreleased record built from a row of the TaskDes table.
    static TaskDesInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);
    ~TaskDesInfo() override;

    virtual eng::String* getDes() const { return m_pDes; }
    virtual void setDes(eng::String* des);

    int m_iID = 0;

protected:
    TaskDesInfo() = default;

private:
    eng::String* m_pDes = nullptr;
};
