#pragma once

#include <string>
#include <vector>

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"

namespace eng {
class Array;
}

// What breaking down a pile of cards of one quality yields (table cardfenjie): the silver and one
// material per row of the quality and pile.
class CardfenjieInfo : public QivBaseInfo {
public:
    static const char* const kTableName;

    // Autoreleased; reads quality, pile and silver of the row (the materials come from addMaterial).
    static CardfenjieInfo* initWithDictionary(const SqlRow& row);
    static const std::vector<std::string>& columns();
    ~CardfenjieInfo() override;

    // Columns 0 to 2 set quality, pile and silver. From column 3 on, index mod 4 = 3 starts a new
    // material with the cell as goods id; 0, 1 and 2 set the least count, the greatest count and the rate
    // of the last material.
    void SetValueWithIndex(int index, Result* cell);
    // Stores the material columns (3 to 6) of one row.
    void addMaterial(const SqlRow& row);

    int m_iQuality = 0;
    int m_iPile = 0;
    int m_iSilver = 0;
    // CardFenjieMaterial objects in row order; never null.
    eng::Array* m_pMaterials = nullptr;

protected:
    CardfenjieInfo();
};
