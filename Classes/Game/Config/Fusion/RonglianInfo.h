#pragma once

#include <string>
#include <vector>

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

// One melting slot and the hero level that opens it (table RonglianLimit).
class RonglianInfo : public QivBaseInfo {
public:
    static const char* const kTableName;

    // Autoreleased; columns missing from the row read 0.
    static RonglianInfo* initWithDictionary(const SqlRow& row);
    static const std::vector<std::string>& columns();

    void SetValueWithIndex(int index, Result* cell);

    int m_iCardSlotID = 0;
    int m_iNeedLevel = 0;
    int m_iCardGoupID = 0;

protected:
    RonglianInfo() = default;
};
