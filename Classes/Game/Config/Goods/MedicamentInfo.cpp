/*
 * Builds consumable records from database rows in two layouts: a goods row paired with a
 * medicament row, or a medicament row alone. Each factory makes its column list once, and a name's
 * position in that list is the index its reader receives. Both readers strip their own leading
 * columns and pass the rest to setConsumableValue, so the order in addConsumableColumns and the
 * index tests there must change together.
 */
#include "Game/Config/Goods/MedicamentInfo.h"

#include <string>
#include <vector>

namespace {

// Goods columns of the goods-and-consumable reader: all but the type.
constexpr int kGoodsPart = 16;

// Appends 13 names: use time and process id at 0 and 1, the ten parameters at 2 to 11, the batch
// column at 12.
void addConsumableColumns(std::vector<std::string>& names) {
    names.push_back("Medicament_useTime");
    names.push_back("Medicament_processID");
    for (int i = 1; i <= MedicamentInfo::kParamCount; ++i)
        names.push_back("Medicament_param" + std::to_string(i));
    names.push_back("Medicament_BatchUsing");
}

}  // namespace

MedicamentInfo* MedicamentInfo::initWithDictionary(const SqlRow& goodsRow, const SqlRow& medicamentRow) {
    static const std::vector<std::string> columns = [] {
        std::vector<std::string> names;
        for (int column = 0; column < kGoodsPart; ++column)
            names.push_back(goodsColumnName(column));
        addConsumableColumns(names);
        return names;
    }();
    MedicamentInfo* info = new MedicamentInfo();
    // The split at 16 takes columns 0 to 15 from goodsRow and 16 to 28 from medicamentRow.
    fillFromRows(info, goodsRow, medicamentRow, columns, kGoodsPart);
    info->autorelease();
    return info;
}

MedicamentInfo* MedicamentInfo::initWithDictionary(const SqlRow& medicamentRow) {
    static const std::vector<std::string> columns = [] {
        std::vector<std::string> names = {"Medicament_goodsID"};
        addConsumableColumns(names);
        return names;
    }();
    MedicamentInfo* info = new MedicamentInfo();
    // This layout needs its own reader: SetValueWithIndex would take index 1, the use time here,
    // for the goods name.
    fillColumns(medicamentRow, columns,
                [info](int index, Result* cell) { info->SetMedicamentValueWithIndex(index, cell); });
    info->autorelease();
    return info;
}

void MedicamentInfo::SetValueWithIndex(int index, Result* cell) {
    if (index < 0) return;
    if (index < kGoodsPart) {
        setGoodsValue(index, cell);
        // The type column is not in the list, so the fixed type is set when the subclass cell
        // arrives.
        if (index == kGoodsSubClass) m_iType = 2;
        return;
    }
    // Index 16 becomes 0, the use time, and index 28 becomes 12, the batch column.
    setConsumableValue(index - kGoodsPart, cell);
}

void MedicamentInfo::SetMedicamentValueWithIndex(int index, Result* cell) {
    if (index == 0) {
        m_iID = cell->strIntValue();
    } else if (index > 0) {
        setConsumableValue(index - 1, cell);
    }
}

void MedicamentInfo::setConsumableValue(int index, Result* cell) {
    if (index == 0) {
        m_iUseTime = cell->strIntValue();
    } else if (index == 1) {
        m_iProcessID = cell->strIntValue();
    } else if (index >= 2 && index < 2 + kParamCount) {
        // Parameter n arrives at index n + 1 and is kept in slot n - 1: parameter 10 comes as 11
        // and goes to slot 9.
        m_iParams[index - 2] = cell->strIntValue();
    } else if (index == 2 + kParamCount) {
        m_iBatchUsing = cell->strIntValue();
    }
}

int MedicamentInfo::getParam(int number) const {
    if (number < 1 || number > kParamCount) return 0;
    return m_iParams[number - 1];
}
