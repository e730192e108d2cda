#pragma once

#include <string>
#include <vector>

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

namespace eng {
class Array;
}

// The goods of one prestige shop type by level (table ReputationShop).
class ReputationShopInfo : public QivBaseInfo {
public:
    static const char* const kTableName;

    // Autoreleased; null when the row lacks either of the table's columns.
    static ReputationShopInfo* initWithDictionary(const SqlRow& row);
    static const std::vector<std::string>& columns();
    ~ReputationShopInfo() override;

    // ReputationLevel objects of the {{level,{goods},...},...} cell; never null.
    eng::Array* getLevels() const { return m_pLevels; }

    int m_iType = 0;

protected:
    ReputationShopInfo();

private:
    eng::Array* m_pLevels = nullptr;
};
