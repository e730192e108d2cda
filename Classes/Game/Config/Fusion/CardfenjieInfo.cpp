/*
 * Builds one record from several rows of a quality and pile. The static reader takes the shared
 * columns of a row, then addMaterial is called once per row and appends to the array. Both go
 * through SetValueWithIndex, which tells shared from material columns by index alone.
 */
#include "Game/Config/Fusion/CardfenjieInfo.h"

#include "Game/Config/Fusion/CardFenjieMaterial.h"
#include "engine/base/Array.h"

namespace {

// Splits the column table: indexes below it are shared by the rows, those from it on belong to one
// material.
const int kFirstMaterialColumn = 3;

}  // namespace

const char* const CardfenjieInfo::kTableName = "cardfenjie";

const std::vector<std::string>& CardfenjieInfo::columns() {
    static const std::vector<std::string> names = {
        "cardfenjie_quality",  "cardfenjie_pile",     "cardfenjie_silver",   "cardfenjie_goodsID",
        "cardfenjie_goodsMin", "cardfenjie_goodsMax", "cardfenjie_goodsRate"};
    return names;
}

CardfenjieInfo::CardfenjieInfo() : m_pMaterials(eng::Array::create()) {
    // The array is held for the record's lifetime; the destructor gives this reference back.
    m_pMaterials->retain();
}

CardfenjieInfo::~CardfenjieInfo() {
    eng::safeRelease(m_pMaterials);
}

CardfenjieInfo* CardfenjieInfo::initWithDictionary(const SqlRow& row) {
    CardfenjieInfo* info = new CardfenjieInfo();
    // The upper bound is exclusive, so only indexes 0, 1 and 2 are read and no material is made
    // yet.
    fillFromRow(info, row, columns(), 0, kFirstMaterialColumn);
    info->autorelease();
    return info;
}

void CardfenjieInfo::addMaterial(const SqlRow& row) {
    fillFromRow(this, row, columns(), kFirstMaterialColumn);
}

void CardfenjieInfo::SetValueWithIndex(int index, Result* cell) {
    if (!cell || index < 0 || index >= static_cast<int>(columns().size())) return;
    switch (index) {
        case 0:
            m_iQuality = cell->strIntValue();
            return;
        case 1:
            m_iPile = cell->strIntValue();
            return;
        case 2:
            m_iSilver = cell->strIntValue();
            return;
        default:
            break;
    }
    // Index 3 opens a material, then 4, 5 and 6 give remainders 0, 1 and 2 and fill it, so the
    // goods id must stay ahead of its counts in the column table.
    if (index % 4 == 3) {
        CardFenjieMaterial* material = CardFenjieMaterial::create();
        if (!material) return;
        material->m_iGoodsID = cell->strIntValue();
        m_pMaterials->addObject(material);
        return;
    }
    // A count or rate before any goods id has no material to go to.
    auto* last = static_cast<CardFenjieMaterial*>(m_pMaterials->lastObject());
    if (!last) return;
    switch (index % 4) {
        case 0:
            last->m_iGoodsMin = cell->strIntValue();
            break;
        case 1:
            last->m_iGoodsMax = cell->strIntValue();
            break;
        default:
            last->m_iGoodsRate = cell->strIntValue();
            break;
    }
}
