#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

namespace eng {
class Dictionary;
class String;
}  // namespace eng

// One goal row of a task template (table TaskTarget): its kind, its text and its parameters by name.
class TaskTargetInfo : public QivBaseInfo {
public:
    // A new autoreleased record; null when the row lacks TaskTarget_classType, TaskTarget_des or
    // TaskTarget_paramDics.
    static TaskTargetInfo* initWithDictionary(const SqlRow& row);
    ~TaskTargetInfo() override;

    virtual eng::String* getDes() const { return m_pDes; }
    virtual void setDes(eng::String* des);
    // Parameter texts keyed by name; never null.
    virtual eng::Dictionary* getParamDict() const { return m_pParamDict; }
    virtual void setParamDict(eng::Dictionary* params);

    int m_iClassType = 0;

protected:
    TaskTargetInfo();

private:
    eng::String* m_pDes = nullptr;
    eng::Dictionary* m_pParamDict = nullptr;
};
