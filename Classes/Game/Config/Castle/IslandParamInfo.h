#pragma once

#include "engine/base/Ref.h"
#include "engine/base/String.h"

// One parameter of a port island: its name, star rating and value.
class IslandParamInfo : public eng::Ref {
public:
    // Autoreleased.
    static IslandParamInfo* create() {
        IslandParamInfo* info = new IslandParamInfo();
        info->autorelease();
        return info;
    }

    virtual eng::String* getName() const { return m_name; }
    virtual void setName(eng::String* value) { eng::safeAssign(m_name, value); }

    ~IslandParamInfo() override { eng::safeRelease(m_name); }

    int m_star = 0;
    int m_value = 0;

protected:
    IslandParamInfo() = default;

private:
    eng::String* m_name = nullptr;
};
