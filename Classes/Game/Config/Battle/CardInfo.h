#pragma once

#include <string>

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

namespace eng {
class Array;
class String;
}  // namespace eng

// One row of the Card table.
class CardInfo : public QivBaseInfo {
public:
    // Autoreleased, built from one Card row (columns the row lacks read as empty).
    static CardInfo* initWithDictionary(const SqlRow& row);
    ~CardInfo() override;

    void SetValueWithIndex(int index, Result* cell);

    virtual eng::String* getName() const { return m_pName; }
    virtual void setName(eng::String* name);
    // Ability ids as strings.
    virtual eng::Array* getAbilitys() const { return m_pAbilitys; }
    virtual void setAbilitys(eng::Array* abilitys);

    int m_iCardID = 0;
    std::string m_strResID;
    int m_iType = 0;
    // Star grade.
    int m_iQuality = 0;
    int m_iCdTime = 0;
    // Creature summoned.
    int m_iMonsterID = 0;
    int m_iSkillID = 0;
    std::string m_strDes;
    // The same card one quality higher; 0 for none.
    int m_iNextCardID = 0;
    int m_iHeChengRate = 0;
    int m_iReturanRate = 0;
    std::string m_strFile;
    // 1: a card of the five-star contest.
    int m_iForBuilding = 0;
    int m_iAuctionFloor = 0;
    int m_iAuctionCeiling = 0;
    int m_iFlag = 0;

protected:
    CardInfo() = default;

private:
    eng::String* m_pName = nullptr;
    eng::Array* m_pAbilitys = nullptr;
};
