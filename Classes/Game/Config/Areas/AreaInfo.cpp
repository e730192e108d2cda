/*
 * Reads an Area row into a record through a column list whose order matches the index ranges in
 * SetValueWithIndex: id, type, description, parameters, cell count.
 */
#include "Game/Config/Areas/AreaInfo.h"

#include <string>
#include <vector>

#include "engine/base/String.h"

namespace {

const std::vector<std::string>& areaColumns() {
    // The lambda runs once, on the first call; later calls share the finished list.
    static const std::vector<std::string> columns = [] {
        std::vector<std::string> names = {"Area_ID", "Area_type", "Area_desc"};
        for (int i = 1; i <= AreaInfo::kParamCount; ++i)
            names.push_back("Area_param" + std::to_string(i));
        names.push_back("Area_cellNum");
        return names;
    }();
    return columns;
}

}  // namespace

AreaInfo* AreaInfo::initWithDictionary(const SqlRow& row) {
    const std::vector<std::string>& columns = areaColumns();
    return readRecord(new AreaInfo(), row, columns);
}

AreaInfo::~AreaInfo() {
    eng::safeRelease(m_pDes);
}

void AreaInfo::setDes(eng::String* des) {
    eng::safeAssign(m_pDes, des);
}

int AreaInfo::getParam(int number) const {
    // Numbers start at 1 while the array starts at 0, so 0 is rejected too.
    if (number < 1 || number > kParamCount) return 0;
    return m_iParams[number - 1];
}

void AreaInfo::SetValueWithIndex(int index, Result* cell) {
    if (index == 0) {
        m_iID = cell->strIntValue();
    } else if (index == 1) {
        m_iType = cell->strIntValue();
    } else if (index == 2) {
        setDes(eng::String::create(cell->strValue));
    } else if (index >= 3 && index < 3 + kParamCount) {
        // With twelve parameters these are indexes 3 to 14: index 5 is Area_param3 and lands in
        // m_iParams[2]. The cell count then follows at index 15.
        m_iParams[index - 3] = cell->strIntValue();
    } else if (index == 3 + kParamCount) {
        m_iCellNum = cell->strIntValue();
    }
}
