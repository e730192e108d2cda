#pragma once

#include "Game/Config/TimedActivity/ActivityAbsPrize.h"

// Card prize (kind 2).
class ActivityCardPrize : public ActivityAbsPrize {
public:
    // Autoreleased.
    static ActivityCardPrize* create() {
        ActivityCardPrize* prize = new ActivityCardPrize();
        prize->autorelease();
        return prize;
    }

    int getM_iCardID() const { return m_iCardID; }
    void setM_iCardID(int value) { m_iCardID = value; }

protected:
    ActivityCardPrize() : ActivityAbsPrize(2) {}

private:
    int m_iCardID = 0;
};
