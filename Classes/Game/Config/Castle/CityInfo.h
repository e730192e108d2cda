#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

namespace eng {
class String;
}

// One castle building at one level (table city): its taxes and upgrade conditions.
class CityInfo : public QivBaseInfo {
public:
    // A new autoreleased record built from a row of the city table.
    static CityInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);

    virtual eng::String* getName() const { return m_name; }
    virtual void setName(eng::String* value);
    virtual eng::String* getLevelPic() const { return m_levelPic; }
    virtual void setLevelPic(eng::String* value);
    virtual eng::String* getLevelViewPic() const { return m_levelViewPic; }
    virtual void setLevelViewPic(eng::String* value);
    virtual eng::String* getDes() const { return m_des; }
    virtual void setDes(eng::String* value);
    // Description of the next level.
    virtual eng::String* getNdes() const { return m_ndes; }
    virtual void setNdes(eng::String* value);

    ~CityInfo() override;

    int m_type = 0;
    // Hero level needed.
    int m_actorlvl = 0;
    int m_level = 0;
    int m_taxSilver = 0;
    int m_taxResource = 0;
    // Resource needed to upgrade, and the building type and level the upgrade depends on.
    int m_conditionResource = 0;
    int m_conditionDependType = 0;
    int m_conditionDependLevel = 0;

protected:
    CityInfo() = default;

private:
    eng::String* m_name = nullptr;
    eng::String* m_levelPic = nullptr;
    eng::String* m_levelViewPic = nullptr;
    eng::String* m_des = nullptr;
    eng::String* m_ndes = nullptr;
};
