#pragma once

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

namespace eng {
class String;
}

// One row of the sound table.
class SoundInfo : public QivBaseInfo {
public:
    // Autoreleased, built from one row.
    static SoundInfo* initWithDictionary(const SqlRow& row);
    ~SoundInfo() override;

    void SetValueWithIndex(int index, Result* cell);

    virtual eng::String* getName() const { return m_pName; }
    virtual void setName(eng::String* value);
    // Sound file path.
    virtual eng::String* getResPath() const { return m_pResPath; }
    virtual void setResPath(eng::String* value);

    int m_iID = 0;
    int m_iType = 0;

protected:
    SoundInfo() = default;

private:
    eng::String* m_pName = nullptr;
    eng::String* m_pResPath = nullptr;
};
