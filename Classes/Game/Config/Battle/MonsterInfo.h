/*
 * Holds the data of one monster as public numbers and private strings; the strings change through
 * setters, and SetValueWithIndex fills both kinds from numbered cells.
 */
#pragma once

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

namespace eng {
class String;
}

// One row of the monster table.
class MonsterInfo : public QivBaseInfo {
public:
    // Sizes m_iAbilitys and must agree with the ability cases of SetValueWithIndex, which write
    // slots 0 to 4; a smaller value would let them write past the array.
    static constexpr int kAbilityCount = 5;

    // Autoreleased, built from one monster row.
    static MonsterInfo* initWithDictionary(const SqlRow& row);
    ~MonsterInfo() override;

    void SetValueWithIndex(int index, Result* cell);

    virtual eng::String* getstrName() const { return m_pName; }
    virtual void setstrName(eng::String* name);
    // Name of the animation item that draws the monster.
    virtual eng::String* getstrAnimation() const { return m_pAnimation; }
    virtual void setstrAnimation(eng::String* animation);
    // Stored without blanks.
    virtual eng::String* getAura() const { return m_pAura; }
    virtual void setAura(eng::String* aura);
    virtual eng::String* getMoveStyle() const { return m_pMoveStyle; }
    virtual void setMoveStyle(eng::String* moveStyle);

    int m_iID = 0;
    int m_iType = 0;
    // Race.
    int m_iPhyle = 0;
    int m_iHP = 0;
    int m_iAttack = 0;
    int m_iAIType = 0;
    int m_iAttackType = 0;
    int m_iAbilitys[kAbilityCount] = {};
    int m_iNormalSkillID = 0;
    int m_iUnique = 0;
    int m_iSpeed = 0;
    int m_iIsTask = 0;

protected:
    // Protected, so code outside the class obtains a record through initWithDictionary and not by
    // a plain new.
    MonsterInfo() = default;

private:
    eng::String* m_pName = nullptr;
    eng::String* m_pAnimation = nullptr;
    eng::String* m_pAura = nullptr;
    eng::String* m_pMoveStyle = nullptr;
};
