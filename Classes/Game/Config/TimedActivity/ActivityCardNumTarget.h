#pragma once

#include "Game/Config/TimedActivity/ActivityAbsTarget.h"

// Activity goal of kind 1: a card count.
class ActivityCardNumTarget : public ActivityAbsTarget {
public:
    // Autoreleased.
    static ActivityCardNumTarget* create() {
        ActivityCardNumTarget* target = new ActivityCardNumTarget();
        target->autorelease();
        return target;
    }

    int getM_iCardNum() const { return m_iCardNum; }
    void setM_iCardNum(int value) { m_iCardNum = value; }

protected:
    ActivityCardNumTarget() : ActivityAbsTarget(1) {}

private:
    int m_iCardNum = 0;
};
