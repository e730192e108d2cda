#pragma once

#include <string>
#include <vector>

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

namespace eng {
class Array;
class String;
}  // namespace eng

// One prestige level (table Reputation): the prestige it needs, its bonuses, qualities and prizes.
class ReputationInfo : public QivBaseInfo {
public:
    static const char* const kTableName;

    // Autoreleased; columns missing from the row read 0, the empty text or an empty list.
    static ReputationInfo* initWithDictionary(const SqlRow& row);
    static const std::vector<std::string>& columns();
    ~ReputationInfo() override;

    void SetValueWithIndex(int index, Result* cell);

    // Engine strings of the {a,b,...} quality cell.
    virtual eng::Array* getQuality() const { return m_pQuality; }
    virtual void setQuality(eng::Array* quality);
    // ReputationPrizeInfo objects of the {(type,id,count),...} prize cell.
    virtual eng::Array* getPrizes() const { return m_pPrizes; }
    virtual void setPrizes(eng::Array* prizes);
    virtual eng::String* getDes() const { return m_pDes; }
    virtual void setDes(eng::String* des);

    int m_iCreditLevel = 0;
    int m_iNeedCredit = 0;
    int m_iAliedForcesBreakOut = 0;
    int m_iAliedForcesDodge = 0;
    int m_iMagicBreakOut = 0;
    int m_iCreditType = 0;

protected:
    ReputationInfo();

private:
    eng::Array* m_pQuality = nullptr;
    eng::Array* m_pPrizes = nullptr;
    eng::String* m_pDes = nullptr;
};
