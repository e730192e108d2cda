#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

namespace eng {
class Dictionary;
}

// The prize of a task (table TaskPrize).
class Prize : public QivBaseInfo {
public:
    // A new autoreleased record built from a row of the TaskPrize table.
    static Prize* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);
    ~Prize() override;

    virtual int getHuoYue() const { return m_iHuoYue; }

    int GetGold() const { return m_iGold; }
    int GetSilver() const { return m_iSilver; }
    int GetExp() const { return m_iExp; }
    int GetShuiJing() const { return m_iShuiJing; }
    int GetGongXian() const { return m_iGongXian; }
    int GetCardID() const { return m_iCardID; }
    int GetCardNum() const { return m_iCardNum; }
    // Counts (texts) keyed by goods id text; never null.
    eng::Dictionary* GetFixGoods() const { return m_pFixGoods; }

protected:
    Prize();

private:
    void setFixGoods(eng::Dictionary* goods);

    int m_iGold = 0;
    int m_iSilver = 0;
    int m_iExp = 0;
    int m_iShuiJing = 0;
    int m_iGongXian = 0;
    int m_iCardID = 0;
    int m_iCardNum = 0;
    int m_iHuoYue = 0;
    eng::Dictionary* m_pFixGoods = nullptr;
};
