#pragma once

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

namespace eng {
class String;
}

// One row of the robot table: a computer opponent.
class RobotInfo : public QivBaseInfo {
public:
    // Autoreleased, built from one row.
    static RobotInfo* initWithDictionary(const SqlRow& row);
    ~RobotInfo() override;

    void SetValueWithIndex(int index, Result* cell);

    virtual eng::String* getName() const { return m_pName; }
    virtual void setName(eng::String* value);

    static constexpr int kShowResCount = 4;
    // The model ids of the four equipment goods for the robot's job, computed on the first call (0 where a
    // goods is not equipment). The array belongs to the record.
    const int* getShowRes();

    int m_iID = 0;
    int m_iMonsterID = 0;
    int m_iDeckID = 0;
    int m_iHP = 0;
    int m_iLevel = 0;
    // Job.
    int m_iOcc = 0;
    int m_iSex = 0;
    int m_iBreakOut1 = 0;
    int m_iBreakOut2 = 0;
    int m_iBreakOut3 = 0;
    // Equipment goods ids.
    int m_iGoods1 = 0;
    int m_iGoods2 = 0;
    int m_iGoods3 = 0;
    int m_iGoods4 = 0;

protected:
    RobotInfo() = default;

    // A negative first id: not computed yet.
    int m_iShowRes[kShowResCount] = {-1, 0, 0, 0};

private:
    eng::String* m_pName = nullptr;
};
