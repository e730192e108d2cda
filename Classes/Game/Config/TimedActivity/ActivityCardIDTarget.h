#pragma once

#include "Game/Config/TimedActivity/ActivityAbsTarget.h"

// Activity goal of kind 4: a card id.
class ActivityCardIDTarget : public ActivityAbsTarget {
public:
    // Autoreleased.
    static ActivityCardIDTarget* create() {
        ActivityCardIDTarget* target = new ActivityCardIDTarget();
        target->autorelease();
        return target;
    }

    int getM_iCardID() const { return m_iCardID; }
    void setM_iCardID(int value) { m_iCardID = value; }

protected:
    ActivityCardIDTarget() : ActivityAbsTarget(4) {}

private:
    int m_iCardID = 0;
};
