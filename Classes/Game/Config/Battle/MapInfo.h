#pragma once

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

namespace eng {
class String;
}

// One row of the mapinfo table: a battle map.
class MapInfo : public QivBaseInfo {
public:
    // Autoreleased, built from one row.
    static MapInfo* initWithDictionary(const SqlRow& row);
    ~MapInfo() override;

    void SetValueWithIndex(int index, Result* cell);

    virtual eng::String* getName() const { return m_pName; }
    virtual void setName(eng::String* value);
    virtual eng::String* getImagePath() const { return m_pImagePath; }
    virtual void setImagePath(eng::String* value);
    // Terrain path.
    virtual eng::String* getTopographyPath() const { return m_pTopographyPath; }
    virtual void setTopographyPath(eng::String* value);
    virtual eng::String* getMapImg() const { return m_pMapImg; }
    virtual void setMapImg(eng::String* value);

    int m_iID = 0;
    // Music id.
    int m_iSoundID = 0;

protected:
    MapInfo() = default;

private:
    eng::String* m_pName = nullptr;
    eng::String* m_pImagePath = nullptr;
    eng::String* m_pTopographyPath = nullptr;
    eng::String* m_pMapImg = nullptr;
};
