#pragma once

#include "Game/Config/TimedActivity/ActivityTearPackageTarget.h"

// Activity goal of kind 17: the first value is the card-pack id, the count is held in a field of its
// own (the inherited second value is unused; its kind field stays -2).
class ActivityOpenCardPackageTarget : public ActivityTearPackageTarget {
public:
    // Autoreleased.
    static ActivityOpenCardPackageTarget* create() {
        ActivityOpenCardPackageTarget* target = new ActivityOpenCardPackageTarget();
        target->autorelease();
        return target;
    }

    int getM_iCount() const { return m_iCount; }
    void setM_iCount(int value) { m_iCount = value; }

protected:
    ActivityOpenCardPackageTarget() = default;

private:
    int m_iCount = 0;
};
