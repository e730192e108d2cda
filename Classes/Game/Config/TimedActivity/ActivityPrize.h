#pragma once

#include "Game/Config/TimedActivity/ActivityAbsPrize.h"

// Item prize (kind 1): a count of the thing of a type and id.
class ActivityPrize : public ActivityAbsPrize {
public:
    // Autoreleased.
    static ActivityPrize* create() {
        ActivityPrize* prize = new ActivityPrize();
        prize->autorelease();
        return prize;
    }

    int getM_iType() const { return m_iType; }
    void setM_iType(int value) { m_iType = value; }
    int getM_iID() const { return m_iID; }
    void setM_iID(int value) { m_iID = value; }
    int getM_iNum() const { return m_iNum; }
    void setM_iNum(int value) { m_iNum = value; }

protected:
    ActivityPrize() : ActivityAbsPrize(1) {}

private:
    int m_iType = 0;
    int m_iID = 0;
    int m_iNum = 0;
};
