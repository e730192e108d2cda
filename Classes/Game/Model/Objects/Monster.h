#pragma once

#include <string>

#include "Game/Model/Objects/Creature.h"
#include "Game/Model/Objects/ThingRecord.h"

class MonsterInfo;

// A battle monster or a robot opponent (thing class 2). Its 88-byte public
// record is kept as received and its properties are read in place.
class Monster : public Creature {
public:
    static constexpr int kRecordSize = 88;
    static constexpr int kNameOffset = 4;
    static constexpr int kNameWidth = 32;

    static Monster* create();

    void setPublicContext(ByteArray* context) override;
    int getPropNum(int id) override;
    void setPropNum(int id, int value) override;
    void SetPropStr(int id, std::string text) override;
    eng::String* getName() const override { return m_pName; }
    void CreateToMap(sPoints loc) override;
    void destroy() override;

    virtual void setName(std::string name);

    int getMonsterID() const { return m_record.getInt(0); }
    int getRobotID() const { return m_record.getInt(80); }
    void CreateToMapMonster(sPoints loc);
    void CreateToMapRobot(sPoints loc);
    void Die() { die(); }

    ~Monster() override;

protected:
    Monster();

private:
    MonsterInfo* monsterRow() const;
    void sendAttack(MonsterInfo* row);
    void sendLifeColour(MonsterInfo* row);

    ThingRecord m_record;
    eng::String* m_pName = nullptr;
};
