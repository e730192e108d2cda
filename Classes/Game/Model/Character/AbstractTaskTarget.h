#pragma once

#include "engine/base/Ref.h"

namespace eng {
class String;
}

// Base of the goals of a task. The task-target factory of the data centre makes one per goal row of a
// template and fills the fields its kind names; the description is the row's goal text.
class AbstractTaskTarget : public eng::Ref {
public:
    ~AbstractTaskTarget() override;

    // The goal text; retains the new string and releases the old one.
    virtual eng::String* getDes() const { return m_pDes; }
    virtual void setDes(eng::String* des);

protected:
    AbstractTaskTarget() = default;

private:
    eng::String* m_pDes = nullptr;
};
