#pragma once

#include "engine/base/Ref.h"

// How many cards of an album index are owned out of how many.
class CCFinishObject : public eng::Ref {
public:
    static CCFinishObject* create() { return eng::autoreleased(new CCFinishObject()); }

    int getCurFinishNum() const { return m_iCur; }
    void setCurFinishNum(int count) { m_iCur = count; }
    int getMaxFinishNum() const { return m_iMax; }
    void setMaxFinishNum(int count) { m_iMax = count; }
    // current x 100 / maximum; 0 for a maximum of 0.
    int percent() const { return m_iMax > 0 ? static_cast<int>(static_cast<long long>(m_iCur) * 100 / m_iMax) : 0; }

protected:
    CCFinishObject() = default;

private:
    int m_iCur = 0;
    int m_iMax = 0;
};
