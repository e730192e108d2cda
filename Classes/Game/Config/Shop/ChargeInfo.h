#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

namespace eng {
class String;
}

// One real-money recharge offer (table charge). The recharge service fills empty records from the
// server's goods list; the unit has no column and starts as "$".
class ChargeInfo : public QivBaseInfo {
public:
    // An empty autoreleased record (unit "$").
    static ChargeInfo* create();
    // A new autoreleased record built from a row of the charge table.
    static ChargeInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);

    virtual eng::String* getType() const { return m_type; }
    virtual void setType(eng::String* value);
    virtual eng::String* getName() const { return m_name; }
    virtual void setName(eng::String* value);
    virtual eng::String* getDesc() const { return m_desc; }
    virtual void setDesc(eng::String* value);
    virtual eng::String* getUnit() const { return m_unit; }
    virtual void setUnit(eng::String* value);

    ~ChargeInfo() override;

    int m_id = 0;
    // The price in real money: a whole number, held as a float.
    float m_money = 0.0f;
    int m_gold = 0;

protected:
    ChargeInfo();

private:
    eng::String* m_type = nullptr;
    eng::String* m_name = nullptr;
    eng::String* m_desc = nullptr;
    eng::String* m_unit = nullptr;
};
