#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

namespace eng {
class String;
}

// The gold prize of one tower floor page (table TownGoldPrize).
class TownGoldInfo : public QivBaseInfo {
public:
    // A new autoreleased record built from a row of the TownGoldPrize table.
    static TownGoldInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);

    virtual eng::String* getbj() const { return m_bj; }
    virtual void setbj(eng::String* value);

    ~TownGoldInfo() override;

    // Floor page index.
    int m_layerIndex = 0;
    int m_num = 0;
    int m_type = 0;

protected:
    TownGoldInfo() = default;

private:
    eng::String* m_bj = nullptr;
};
