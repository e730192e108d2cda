#pragma once

#include "Game/Config/TimedActivity/ActivityAbsPrize.h"

namespace eng {
class String;
}

// Card-pack prize (kind 3): a count of a card pack of a type and id, with its icon.
class ActivityKaibaoPrize : public ActivityAbsPrize {
public:
    // Autoreleased, without an icon.
    static ActivityKaibaoPrize* create();
    ~ActivityKaibaoPrize() override;

    int getM_iType() const { return m_iType; }
    void setM_iType(int value) { m_iType = value; }
    int getM_iID() const { return m_iID; }
    void setM_iID(int value) { m_iID = value; }
    int getM_iNum() const { return m_iNum; }
    void setM_iNum(int value) { m_iNum = value; }
    eng::String* getIcon() const { return m_pIcon; }
    void setIcon(eng::String* icon);

protected:
    ActivityKaibaoPrize() : ActivityAbsPrize(3) {}

private:
    int m_iType = 0;
    int m_iID = 0;
    int m_iNum = 0;
    eng::String* m_pIcon = nullptr;
};
