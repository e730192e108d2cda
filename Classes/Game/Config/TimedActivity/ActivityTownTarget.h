/*
 * Defines a goal that carries a single floor number and passes 8 to its base as the kind; create
 * returns it autoreleased, so a longer-lived holder must retain it.
 */
#pragma once

#include "Game/Config/TimedActivity/ActivityAbsTarget.h"

// Activity goal of kind 8: a tower floor.
class ActivityTownTarget : public ActivityAbsTarget {
public:
    // Autoreleased.
    static ActivityTownTarget* create() {
        ActivityTownTarget* target = new ActivityTownTarget();
        target->autorelease();
        return target;
    }

    int getM_iTownfloor() const { return m_iTownfloor; }
    void setM_iTownfloor(int value) { m_iTownfloor = value; }

protected:
    ActivityTownTarget() : ActivityAbsTarget(8) {}

private:
    int m_iTownfloor = 0;
};
