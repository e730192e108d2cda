#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

namespace eng {
class Array;
class String;
}  // namespace eng

// One dungeon (table Fubens): its texts, pictures, difficulty scenes, prize previews, prices and entry
// rules.
class FuBensInfo : public QivBaseInfo {
public:
    // A new autoreleased record built from a row of the Fubens table.
    static FuBensInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);
    ~FuBensInfo() override;

    virtual eng::String* getName() const { return m_pName; }
    virtual void setName(eng::String* value);
    virtual eng::String* getDesc() const { return m_pDesc; }
    virtual void setDesc(eng::String* value);
    virtual eng::String* getPic() const { return m_pPic; }
    virtual void setPic(eng::String* value);
    virtual eng::String* getPVEPic() const { return m_pPVEPic; }
    virtual void setPVEPic(eng::String* value);
    // The lists are arrays of strings, one per element of the cell.
    virtual eng::Array* getDifficultyIDs() const { return m_pDifficultyIDs; }
    virtual void setDifficultyIDs(eng::Array* value);
    virtual eng::Array* getPrizeViewIDs() const { return m_pPrizeViewIDs; }
    virtual void setPrizeViewIDs(eng::Array* value);
    virtual eng::Array* getOnlinePrizeViewIDs() const { return m_pOnlinePrizeViewIDs; }
    virtual void setOnlinePrizeViewIDs(eng::Array* value);
    virtual eng::Array* getPrice() const { return m_pPrice; }
    virtual void setPrice(eng::Array* value);

    int m_iID = 0;
    int m_iTimesDay = 0;
    int m_iPVEPos = 0;
    int m_iHideByActivity = 0;
    int m_iGoodsID = 0;
    int m_iCostGold = 0;
    int m_iIsCopyDeck = 0;
    int m_iFreeTime = 0;
    int m_iType = 0;
    int m_iEnterNum = 0;

protected:
    FuBensInfo() = default;

private:
    eng::String* m_pName = nullptr;
    eng::String* m_pDesc = nullptr;
    eng::String* m_pPic = nullptr;
    eng::String* m_pPVEPic = nullptr;
    eng::Array* m_pDifficultyIDs = nullptr;
    eng::Array* m_pPrizeViewIDs = nullptr;
    eng::Array* m_pOnlinePrizeViewIDs = nullptr;
    eng::Array* m_pPrice = nullptr;
};
