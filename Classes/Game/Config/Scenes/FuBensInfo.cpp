/*
 * Turns a row of the dungeon table into a record of numbers, texts and lists. initWithDictionary
 * gives readRecord a new object and an ordered list of columns, and SetValueWithIndex stores each
 * cell according to its position in that list. Numbers go straight into the public fields, while
 * strings and arrays go through the setters, which manage the references that the destructor gives
 * up.
 */
#include "Game/Config/Scenes/FuBensInfo.h"

#include <string>
#include <vector>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"

// Covers the eight reference fields. A new string or array field needs its release here as well as
// a setter built on safeAssign.
FuBensInfo::~FuBensInfo() {
    eng::safeRelease(m_pName);
    eng::safeRelease(m_pDesc);
    eng::safeRelease(m_pPic);
    eng::safeRelease(m_pPVEPic);
    eng::safeRelease(m_pDifficultyIDs);
    eng::safeRelease(m_pPrizeViewIDs);
    eng::safeRelease(m_pOnlinePrizeViewIDs);
    eng::safeRelease(m_pPrice);
}

FuBensInfo* FuBensInfo::initWithDictionary(const SqlRow& row) {
    // The position in this list is the case number in SetValueWithIndex, from Fubens_ID at 0 to
    // Fubens_freeTime at 17. Inserting a name in the middle shifts every later case; for example,
    // Fubens_pic is 3 and Fubens_desc is 4, which is not the order of the header's accessors.
    static const std::vector<std::string> columns = {"Fubens_ID",
                                                     "Fubens_name",
                                                     "Fubens_type",
                                                     "Fubens_pic",
                                                     "Fubens_desc",
                                                     "Fubens_PVEPic",
                                                     "Fubens_difficultyID",
                                                     "Fubens_prizeViewID",
                                                     "Fubens_onlinePrizeViewID",
                                                     "Fubens_price",
                                                     "Fubens_timesDay",
                                                     "Fubens_PVEPos",
                                                     "Fubens_hideByActivity",
                                                     "Fubens_enterNum",
                                                     "Fubens_goodsID",
                                                     "Fubens_costGold",
                                                     "Fubens_isCopyDeck",
                                                     "Fubens_freeTime"};
    return readRecord(new FuBensInfo(), row, columns);
}

void FuBensInfo::SetValueWithIndex(int index, Result* cell) {
    // Points into the cell's own string, so it is valid only while the cell is unchanged; the list
    // cases use it within this call.
    const char* text = cell->strValue.c_str();
    switch (index) {
        case 0:
            m_iID = cell->strIntValue();
            break;
        case 1:
            // The new string is passed to the setter rather than assigned to the field, so that
            // the record holds its own reference to it.
            setName(eng::String::create(cell->strValue));
            break;
        case 2:
            m_iType = cell->strIntValue();
            break;
        case 3:
            setPic(eng::String::create(cell->strValue));
            break;
        case 4:
            setDesc(eng::String::create(cell->strValue));
            break;
        case 5:
            setPVEPic(eng::String::create(cell->strValue));
            break;
        case 6:
            // Cases 6 to 9 hold several values in one cell, so they are split into arrays instead
            // of being read with strIntValue.
            setDifficultyIDs(HCommonFun::CCArrayFromString(text));
            break;
        case 7:
            setPrizeViewIDs(HCommonFun::CCArrayFromString(text));
            break;
        case 8:
            setOnlinePrizeViewIDs(HCommonFun::CCArrayFromString(text));
            break;
        case 9:
            setPrice(HCommonFun::CCArrayFromString(text));
            break;
        case 10:
            m_iTimesDay = cell->strIntValue();
            break;
        case 11:
            m_iPVEPos = cell->strIntValue();
            break;
        case 12:
            m_iHideByActivity = cell->strIntValue();
            break;
        case 13:
            m_iEnterNum = cell->strIntValue();
            break;
        case 14:
            m_iGoodsID = cell->strIntValue();
            break;
        case 15:
            m_iCostGold = cell->strIntValue();
            break;
        case 16:
            m_iIsCopyDeck = cell->strIntValue();
            break;
        case 17:
            m_iFreeTime = cell->strIntValue();
            break;
        // An index beyond the list is ignored and the fields keep their values.
        default:
            break;
    }
}

// safeAssign swaps the held reference, which the destructor later releases; assigning m_pName
// directly would upset that balance. The other setters below follow the same rule.
void FuBensInfo::setName(eng::String* value) {
    eng::safeAssign(m_pName, value);
}

void FuBensInfo::setDesc(eng::String* value) {
    eng::safeAssign(m_pDesc, value);
}

void FuBensInfo::setPic(eng::String* value) {
    eng::safeAssign(m_pPic, value);
}

void FuBensInfo::setPVEPic(eng::String* value) {
    eng::safeAssign(m_pPVEPic, value);
}

// Replaces the whole list and does not append to the one already held.
void FuBensInfo::setDifficultyIDs(eng::Array* value) {
    eng::safeAssign(m_pDifficultyIDs, value);
}

void FuBensInfo::setPrizeViewIDs(eng::Array* value) {
    eng::safeAssign(m_pPrizeViewIDs, value);
}

void FuBensInfo::setOnlinePrizeViewIDs(eng::Array* value) {
    eng::safeAssign(m_pOnlinePrizeViewIDs, value);
}

void FuBensInfo::setPrice(eng::Array* value) {
    eng::safeAssign(m_pPrice, value);
}
