#pragma once

#include "Game/Config/Goods/GoodsInfo.h"

// A consumable: a Goods row plus its Medicament row (type 2), or a Medicament row alone (type 0, the
// goods part empty but for the id).
class MedicamentInfo : public GoodsInfo {
public:
    static constexpr int kParamCount = 10;

    // Autoreleased, built from a Goods row and a Medicament row.
    static MedicamentInfo* initWithDictionary(const SqlRow& goodsRow, const SqlRow& medicamentRow);
    // Autoreleased, built from a Medicament row alone (Medicament_goodsID as the id).
    static MedicamentInfo* initWithDictionary(const SqlRow& medicamentRow);

    // Indexes of the goods-and-consumable reader.
    void SetValueWithIndex(int index, Result* cell);
    // Indexes of the consumable-only reader.
    void SetMedicamentValueWithIndex(int index, Result* cell);

    // Parameter 1 to 10; 0 outside that range.
    int getParam(int number) const;

    int m_iUseTime = 0;
    int m_iProcessID = 0;
    int m_iParams[kParamCount] = {};
    int m_iBatchUsing = 0;

protected:
    MedicamentInfo() = default;

private:
    // The 13 consumable columns after the goods id.
    void setConsumableValue(int index, Result* cell);
};
