#pragma once

#include "Game/Config/TimedActivity/ActivityAbsTarget.h"

// Activity goal of kind 3: an equipment level.
class ActivityEquipLevelTarget : public ActivityAbsTarget {
public:
    // Autoreleased.
    static ActivityEquipLevelTarget* create() {
        ActivityEquipLevelTarget* target = new ActivityEquipLevelTarget();
        target->autorelease();
        return target;
    }

    int getM_iEquipLevel() const { return m_iEquipLevel; }
    void setM_iEquipLevel(int value) { m_iEquipLevel = value; }

protected:
    ActivityEquipLevelTarget() : ActivityAbsTarget(3) {}

private:
    int m_iEquipLevel = 0;
};
