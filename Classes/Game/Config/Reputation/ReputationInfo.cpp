/*
 * Builds a prestige level from a table row. The reader hands a new record, the row and the column
 * table to readRecord, and SetValueWithIndex stores each cell according to its column index. Plain
 * numbers go straight into fields, while the quality and prize cells are split into fresh arrays
 * that replace the empty ones made by the constructor. The record owns a reference to both arrays
 * and to its description.
 */
#include "Game/Config/Reputation/ReputationInfo.h"

#include "Game/Config/Core/HString.h"
#include "Game/Config/Reputation/ReputationPrizeInfo.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"

const char* const ReputationInfo::kTableName = "Reputation";

// The position of a name here is the index that SetValueWithIndex switches on, so inserting or
// moving a name means renumbering the cases too. The table is built once, on the first call, and
// the returned reference stays valid afterwards.
const std::vector<std::string>& ReputationInfo::columns() {
    static const std::vector<std::string> names = {"Reputation_creditLevel",
                                                   "Reputation_needCredit",
                                                   "Reputation_aliedForcesBreakOut",
                                                   "Reputation_aliedForcesDodge",
                                                   "Reputation_magicBreakOut",
                                                   "Reputation_quality",
                                                   "Reputation_prize",
                                                   "Reputation_CreditType",
                                                   "Reputation_strDes"};
    return names;
}

ReputationInfo* ReputationInfo::initWithDictionary(const SqlRow& row) {
    return readRecord(new ReputationInfo(), row, columns());
}

// Array::create returns an autoreleased array, so each one is retained here to outlive the current
// pool; the destructor gives the references back. Starting with empty arrays spares callers a null
// check on a record whose lists were not filled.
ReputationInfo::ReputationInfo() : m_pQuality(eng::Array::create()), m_pPrizes(eng::Array::create()) {
    m_pQuality->retain();
    m_pPrizes->retain();
}

ReputationInfo::~ReputationInfo() {
    eng::safeRelease(m_pQuality);
    eng::safeRelease(m_pPrizes);
    eng::safeRelease(m_pDes);
}

void ReputationInfo::SetValueWithIndex(int index, Result* cell) {
    if (!cell) return;
    switch (index) {
        case 0:
            m_iCreditLevel = cell->strIntValue();
            break;
        case 1:
            m_iNeedCredit = cell->strIntValue();
            break;
        case 2:
            m_iAliedForcesBreakOut = cell->strIntValue();
            break;
        case 3:
            m_iAliedForcesDodge = cell->strIntValue();
            break;
        case 4:
            m_iMagicBreakOut = cell->strIntValue();
            break;
        // The pieces are gathered in a new array that replaces the old list, so setting this
        // column twice does not append to earlier values. They stay strings and are not converted
        // to numbers.
        case 5: {
            eng::Array* quality = eng::Array::create();
            for (eng::Ref* element : *HString::componentsSeparatedByRangeStr(cell->strValue, ",", 1)) {
                quality->addObject(element);
            }
            setQuality(quality);
            break;
        }
        case 6: {
            // {(type,id,count),...}: each piece keeps its ")" and loses it again in the inner split.
            eng::Array* prizes = eng::Array::create();
            // Splitting at ")," rather than "," keeps the commas inside a prize from ending it.
            // For {(1,5,10),(2,7,3)} the outer split gives two groups, and the inner split turns
            // the first into type 1, id 5 and count 10.
            for (eng::Ref* group : *HString::componentsSeparatedByRangeStr(cell->strValue, "),", 1)) {
                eng::Array* values =
                    HString::componentsSeparatedByRangeStr(static_cast<eng::String*>(group)->str(), ",", 1);
                ReputationPrizeInfo* prize = ReputationPrizeInfo::init();
                prize->m_iType = numberAt(values, 0);
                prize->m_iID = numberAt(values, 1);
                prize->m_iNum = numberAt(values, 2);
                prizes->addObject(prize);
            }
            setPrizes(prizes);
            break;
        }
        case 7:
            m_iCreditType = cell->strIntValue();
            break;
        case 8:
            setDes(eng::String::create(cell->strValue));
            break;
        // An index beyond the column table is ignored and leaves the record unchanged.
        default:
            break;
    }
}

void ReputationInfo::setQuality(eng::Array* quality) {
    eng::safeAssign(m_pQuality, quality);
}

void ReputationInfo::setPrizes(eng::Array* prizes) {
    eng::safeAssign(m_pPrizes, prizes);
}

void ReputationInfo::setDes(eng::String* des) {
    eng::safeAssign(m_pDes, des);
}
