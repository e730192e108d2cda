/*
 * Builds a computer opponent from a table row and works out the models of its equipment on demand.
 * readRecord receives the new object with the column list, and SetValueWithIndex stores each cell
 * by its position in that list. getShowRes later combines the stored goods ids and job with the
 * current ConfigDataCenter, so it belongs after the row has been read.
 */
#include "Game/Config/Battle/RobotInfo.h"

#include <string>
#include <vector>

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/EquipmentInfo.h"
#include "engine/base/String.h"

RobotInfo* RobotInfo::initWithDictionary(const SqlRow& row) {
    // Same order as the cases below: robot_goods1 is at position 11 and fills m_iGoods1.
    static const std::vector<std::string> columns = {
        "robot_ID",        "robot_monsterID", "robot_deckID", "robot_HP",        "robot_name",
        "robot_level",     "robot_occ",       "robot_sex",    "robot_breakOut1", "robot_breakOut2",
        "robot_breakOut3", "robot_goods1",    "robot_goods2", "robot_goods3",    "robot_goods4",
    };
    return readRecord(new RobotInfo(), row, columns);
}

RobotInfo::~RobotInfo() {
    eng::safeRelease(m_pName);
}

void RobotInfo::setName(eng::String* value) {
    eng::safeAssign(m_pName, value);
}

void RobotInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_iID = cell->strIntValue();
            break;
        case 1:
            m_iMonsterID = cell->strIntValue();
            break;
        case 2:
            m_iDeckID = cell->strIntValue();
            break;
        case 3:
            m_iHP = cell->strIntValue();
            break;
        case 4:
            setName(eng::String::create(cell->strValue));
            break;
        case 5:
            m_iLevel = cell->strIntValue();
            break;
        case 6:
            m_iOcc = cell->strIntValue();
            break;
        case 7:
            m_iSex = cell->strIntValue();
            break;
        case 8:
            m_iBreakOut1 = cell->strIntValue();
            break;
        case 9:
            m_iBreakOut2 = cell->strIntValue();
            break;
        case 10:
            m_iBreakOut3 = cell->strIntValue();
            break;
        case 11:
            m_iGoods1 = cell->strIntValue();
            break;
        case 12:
            m_iGoods2 = cell->strIntValue();
            break;
        case 13:
            m_iGoods3 = cell->strIntValue();
            break;
        case 14:
            m_iGoods4 = cell->strIntValue();
            break;
        default:
            break;
    }
}

const int* RobotInfo::getShowRes() {
    // Only slot 0 tells whether the work is done. The result is kept, so a later change to the
    // goods ids or m_iOcc does not reach the array.
    if (m_iShowRes[0] >= 0) return m_iShowRes;
    const int goods[kShowResCount] = {m_iGoods1, m_iGoods2, m_iGoods3, m_iGoods4};
    ConfigDataCenter* centre = ConfigDataCenter::current();
    for (int i = 0; i < kShowResCount; ++i) {
        // Writing 0 first clears the -1 in slot 0 and gives the answer for a goods id without
        // equipment, or for a missing data centre.
        m_iShowRes[i] = 0;
        EquipmentInfo* equipment = centre ? centre->getEquimentByGoodsID(goods[i]) : nullptr;
        if (equipment) m_iShowRes[i] = equipment->GetModeIDWithOccupation(m_iOcc, 0);
    }
    return m_iShowRes;
}
