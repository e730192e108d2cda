#pragma once

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

namespace eng {
class String;
}

// One row of the StringRes table: a positioned text by id.
class StringResInfo : public QivBaseInfo {
public:
    // Autoreleased, built from one row.
    static StringResInfo* initWithDictionary(const SqlRow& row);
    ~StringResInfo() override;

    void SetValueWithIndex(int index, Result* cell);

    virtual eng::String* getContentDes() const { return m_pContentDes; }
    virtual void setContentDes(eng::String* value);
    virtual eng::String* getPositionDes() const { return m_pPositionDes; }
    virtual void setPositionDes(eng::String* value);

    int m_iID = 0;

protected:
    StringResInfo() = default;

private:
    eng::String* m_pContentDes = nullptr;
    eng::String* m_pPositionDes = nullptr;
};
