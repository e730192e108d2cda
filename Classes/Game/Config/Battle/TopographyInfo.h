#pragma once

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

namespace eng {
class Array;
class String;
}  // namespace eng

// One row of the Topography table: a terrain item of a battle map.
class TopographyInfo : public QivBaseInfo {
public:
    // Autoreleased, built from one row.
    static TopographyInfo* initWithDictionary(const SqlRow& row);
    ~TopographyInfo() override;

    void SetValueWithIndex(int index, Result* cell);

    virtual eng::String* getName() const { return m_pName; }
    virtual void setName(eng::String* value);
    // Name of the animation item.
    virtual eng::String* getAnimateItem() const { return m_pAnimateItem; }
    virtual void setAnimateItem(eng::String* value);
    // Ability ids as strings.
    virtual eng::Array* getAbilities() const { return m_pAbilities; }
    virtual void setAbilities(eng::Array* value);
    virtual eng::String* getDesc() const { return m_pDesc; }
    virtual void setDesc(eng::String* value);

    int m_iID = 0;
    // Duration in turns.
    int m_iTurns = 0;
    int m_iLayout = 0;

protected:
    TopographyInfo() = default;

private:
    eng::String* m_pName = nullptr;
    eng::String* m_pAnimateItem = nullptr;
    eng::Array* m_pAbilities = nullptr;
    eng::String* m_pDesc = nullptr;
};
