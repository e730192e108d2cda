#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

namespace eng {
class String;
}

// One arena prize by number of wins (table AthleticsPrize, whose columns start with "_"). Rows with a
// flag picture and rows without one are read by different getters.
class AthleticsPrizeInfo : public QivBaseInfo {
public:
    // An empty autoreleased record.
    static AthleticsPrizeInfo* create();
    // A new autoreleased record built from a row of the AthleticsPrize table.
    static AthleticsPrizeInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);

    // Flag, chest and open-chest pictures.
    virtual eng::String* getQizi() const { return m_qizi; }
    virtual void setQizi(eng::String* value);
    virtual eng::String* getBaoxiang() const { return m_baoxiang; }
    virtual void setBaoxiang(eng::String* value);
    virtual eng::String* getKaibaoxiang() const { return m_kaibaoxiang; }
    virtual void setKaibaoxiang(eng::String* value);

    ~AthleticsPrizeInfo() override;

    int m_WinTime = 0;
    // Card-pack id and count.
    int m_BaoID = 0;
    int m_BaoNum = 0;
    int m_PrizeGroup = 0;
    // Card flips.
    int m_FanPaiNum = 0;
    int m_prizeTimes = 0;

protected:
    AthleticsPrizeInfo() = default;

private:
    eng::String* m_qizi = nullptr;
    eng::String* m_baoxiang = nullptr;
    eng::String* m_kaibaoxiang = nullptr;
};
