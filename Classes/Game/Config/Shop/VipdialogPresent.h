#pragma once

#include "engine/base/Ref.h"
#include "engine/base/String.h"

// One present of a VIP level dialog: its type and two numbers (id and count).
class VipdialogPresent : public eng::Ref {
public:
    // Autoreleased.
    static VipdialogPresent* create() {
        VipdialogPresent* present = new VipdialogPresent();
        present->autorelease();
        return present;
    }

    virtual eng::String* getType() const { return m_type; }
    virtual void setType(eng::String* value) { eng::safeAssign(m_type, value); }

    ~VipdialogPresent() override { eng::safeRelease(m_type); }

    int m_ID = 0;
    int m_num = 0;

protected:
    VipdialogPresent() = default;

private:
    eng::String* m_type = nullptr;
};
