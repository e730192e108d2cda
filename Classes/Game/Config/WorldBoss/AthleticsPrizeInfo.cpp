/*
 * Turns a row of the arena prize table into a record. The row goes to readRecord with an ordered
 * column list, and SetValueWithIndex stores a cell by its position in that list, so the list and
 * the switch must change together. The three picture texts are counted references, swapped through
 * the setters and released by the destructor.
 */
#include "Game/Config/WorldBoss/AthleticsPrizeInfo.h"

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/String.h"

namespace {

// The decimal text truncated toward 0; values past the int range are clamped, and text that is no
// number reads 0.
int truncatedValue(const Result* cell) {
    double value = std::trunc(static_cast<double>(cell->strFloatValue()));
    // NaN fails both range comparisons below, so it must be caught first or it would reach the
    // cast.
    if (std::isnan(value)) return 0;
    // The range is checked before the cast because converting a double outside the int range is
    // undefined: 3000000000 gives INT_MAX, while -2.7 was already cut to -2.
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

AthleticsPrizeInfo::~AthleticsPrizeInfo() {
    eng::safeRelease(m_qizi);
    eng::safeRelease(m_baoxiang);
    eng::safeRelease(m_kaibaoxiang);
}

AthleticsPrizeInfo* AthleticsPrizeInfo::create() {
    AthleticsPrizeInfo* info = new AthleticsPrizeInfo();
    info->autorelease();
    return info;
}

AthleticsPrizeInfo* AthleticsPrizeInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {"_WinTime",    "_BaoID",       "_BaoNum",
                                                     "_PrizeGroup", "_FanPaiNum",   "_qizi",
                                                     "_baoxiang",   "_kaibaoxiang", "_prizeTimes"};
    return readRecord(new AthleticsPrizeInfo(), row, columns);
}

void AthleticsPrizeInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_WinTime = cell->strIntValue();
            break;
        case 1:
            m_BaoID = cell->strIntValue();
            break;
        case 2:
            // This is the one number read through the truncating helper, so a text such as 2.9 is
            // stored as 2.
            m_BaoNum = truncatedValue(cell);
            break;
        case 3:
            m_PrizeGroup = cell->strIntValue();
            break;
        case 4:
            m_FanPaiNum = cell->strIntValue();
            break;
        case 5:
            setQizi(eng::String::create(cell->strValue));
            break;
        case 6:
            setBaoxiang(eng::String::create(cell->strValue));
            break;
        case 7:
            setKaibaoxiang(eng::String::create(cell->strValue));
            break;
        case 8:
            m_prizeTimes = cell->strIntValue();
            break;
        default:
            break;
    }
}

void AthleticsPrizeInfo::setQizi(eng::String* value) {
    eng::safeAssign(m_qizi, value);
}

void AthleticsPrizeInfo::setBaoxiang(eng::String* value) {
    eng::safeAssign(m_baoxiang, value);
}

void AthleticsPrizeInfo::setKaibaoxiang(eng::String* value) {
    eng::safeAssign(m_kaibaoxiang, value);
}
