/*
 * Defines a goal that carries a single number and passes -1 to its base as the kind; create
 * returns it autoreleased, so a longer-lived holder must retain it.
 */
#pragma once

#include "Game/Config/TimedActivity/ActivityAbsTarget.h"

// Activity goal of kind -1: a total.
class ActivityTotalTarget : public ActivityAbsTarget {
public:
    // Autoreleased.
    static ActivityTotalTarget* create() {
        ActivityTotalTarget* target = new ActivityTotalTarget();
        target->autorelease();
        return target;
    }

    int getM_iTotal() const { return m_iTotal; }
    void setM_iTotal(int value) { m_iTotal = value; }

protected:
    ActivityTotalTarget() : ActivityAbsTarget(-1) {}

private:
    int m_iTotal = 0;
};
