#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

namespace eng {
class String;
}

// One prize of the lucky-draw wheel (table lunpan).
class LuckyLunpanInfo : public QivBaseInfo {
public:
    // A new autoreleased record built from a row of the lunpan table.
    static LuckyLunpanInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);

    virtual eng::String* getDesc() const { return m_desc; }
    virtual void setDesc(eng::String* value);

    ~LuckyLunpanInfo() override;

    int m_ID = 0;
    // VIP level needed.
    int m_vip = 0;

protected:
    LuckyLunpanInfo() = default;

private:
    eng::String* m_desc = nullptr;
};
