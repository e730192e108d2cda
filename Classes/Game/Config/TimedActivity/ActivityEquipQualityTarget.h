#pragma once

#include "Game/Config/TimedActivity/ActivityAbsTarget.h"

// Activity goal of kind 2: an equipment quality.
class ActivityEquipQualityTarget : public ActivityAbsTarget {
public:
    // Autoreleased.
    static ActivityEquipQualityTarget* create() {
        ActivityEquipQualityTarget* target = new ActivityEquipQualityTarget();
        target->autorelease();
        return target;
    }

    int getM_iEquipQuality() const { return m_iEquipQuality; }
    void setM_iEquipQuality(int value) { m_iEquipQuality = value; }

protected:
    ActivityEquipQualityTarget() : ActivityAbsTarget(2) {}

private:
    int m_iEquipQuality = 0;
};
