#pragma once

#include "Game/Config/TimedActivity/ActivityAbsTarget.h"

// Activity goal of a rank range; no goal kind of the activity table builds it.
class ActivityRankTarget : public ActivityAbsTarget {
public:
    // Autoreleased.
    static ActivityRankTarget* create() {
        ActivityRankTarget* target = new ActivityRankTarget();
        target->autorelease();
        return target;
    }

    int getM_iRankMin() const { return m_iRankMin; }
    void setM_iRankMin(int value) { m_iRankMin = value; }
    int getM_iRankMax() const { return m_iRankMax; }
    void setM_iRankMax(int value) { m_iRankMax = value; }
    int getM_iClanMaster() const { return m_iClanMaster; }
    void setM_iClanMaster(int value) { m_iClanMaster = value; }

protected:
    ActivityRankTarget() = default;

private:
    int m_iRankMin = 0;
    int m_iRankMax = 0;
    int m_iClanMaster = 0;
};
