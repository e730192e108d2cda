#pragma once

#include "Game/Config/TimedActivity/ActivityAbsTarget.h"

// Activity goal of kind 6: a first kill.
class ActivityFirstKillTarget : public ActivityAbsTarget {
public:
    // Autoreleased.
    static ActivityFirstKillTarget* create() {
        ActivityFirstKillTarget* target = new ActivityFirstKillTarget();
        target->autorelease();
        return target;
    }

    int getM_iFirstKill() const { return m_iFirstKill; }
    void setM_iFirstKill(int value) { m_iFirstKill = value; }

protected:
    ActivityFirstKillTarget() : ActivityAbsTarget(6) {}

private:
    int m_iFirstKill = 0;
};
