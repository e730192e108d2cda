#pragma once

#include <string>
#include <vector>

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

// Cost and result of transfiguring cards of one quality, uniqueness and race (table DianHua).
class TransfiguredInfo : public QivBaseInfo {
public:
    static const char* const kTableName;

    // Autoreleased; columns missing from the row read 0.
    static TransfiguredInfo* initWithDictionary(const SqlRow& row);
    static const std::vector<std::string>& columns();

    void SetValueWithIndex(int index, Result* cell);

    int m_iQuality = 0;
    int m_iUnique = 0;
    int m_iPhyle = 0;
    int m_iNeedMoney = 0;
    int m_iReplaceMoney = 0;
    int m_iNeedGoodsID = 0;
    int m_iNeedGoodsNum = 0;
    int m_iAlchemyLevel = 0;
    int m_iResultQuality = 0;
    int m_iNeedGold = 0;
    int m_iReplaceGold = 0;

protected:
    TransfiguredInfo() = default;
};
