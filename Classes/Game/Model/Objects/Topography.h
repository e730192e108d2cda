#pragma once

#include <string>

#include "Game/Model/Objects/Creature.h"

// A terrain piece on a battle cell (thing class 4).
class Topography : public Creature {
public:
    static constexpr int kRecordSize = 52;

    static Topography* create();

    void setPublicContext(ByteArray* context) override;
    // 229 reads (stored + 1) / 2: the turns left.
    int getPropNum(int id) override;
    void setPropNum(int id, int value) override;
    eng::String* getName() const override { return m_pName; }
    void CreateToMap(sPoints loc) override;
    void removeFromMap() override;

    virtual void setName(std::string name);
    // The terrain id (row of the Topography table).
    virtual int getMonsterID() const { return m_iTerrainID; }
    virtual void setMonsterID(int id) { m_iTerrainID = id; }

    ~Topography() override;

protected:
    Topography();

private:
    int m_iTerrainID = 0;
    eng::String* m_pName = nullptr;
    int m_iSide = 0;
    unsigned int m_uOwner = 0xFFFFFFFFu;
    unsigned int m_uTurns = 0;
};
