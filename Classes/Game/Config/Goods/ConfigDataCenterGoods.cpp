/*
 * Lookups for goods and the tables around them. Equipment and medicaments are joined in code from
 * two queries on the same goods id, while warrants are read from the Goods table alone.
 * GetGoodsInfoByID tries these kinds in turn and returns the first record found.
 */
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/EquipmentInfo.h"
#include "Game/Config/Goods/EquipmentQiangHuaInfo.h"
#include "Game/Config/Goods/MedicamentInfo.h"
#include "Game/Config/Goods/PeiFangInfo.h"
#include "Game/Config/Goods/WarrantInfo.h"

namespace {

const char* const kGoodsByID = "select * from %s where Goods_ID = '%d' ";

// The record of a goods row and the goods' row in its part table; null unless both exist.
template <class Record>
Record* selectGoodsWithPart(const char* partFormat, const char* partTable, int goodsID) {
    // The Goods row is fetched first, so an unknown id costs one query and the part table is not
    // touched.
    SqlRows goods = ConfigDataCenter::query(kGoodsByID, "Goods", {goodsID});
    if (goods.empty()) return nullptr;
    SqlRows part = ConfigDataCenter::query(partFormat, partTable, {goodsID});
    if (part.empty()) return nullptr;
    // The record class needs a static reader that takes the goods row first and the part row
    // second.
    return Record::initWithDictionary(goods.front(), part.front());
}

}  // namespace

EquipmentInfo* ConfigDataCenter::getEquimentByGoodsID(int goodsID) {
    return selectGoodsWithPart<EquipmentInfo>("select * from %s where Equipment_goodsID = '%d' ", "Equipment",
                                              goodsID);
}

MedicamentInfo* ConfigDataCenter::getMedicamentByID(int goodsID) {
    return selectGoodsWithPart<MedicamentInfo>("select * from %s where Medicament_goodsID = '%d' ",
                                               "Medicament", goodsID);
}

WarrantInfo* ConfigDataCenter::getWarrantByID(int goodsID) {
    return selectRecord<WarrantInfo>(kGoodsByID, "Goods", {goodsID});
}

// The kind is decided by which part table has the id, not by the Goods_type column. The warrant
// must come last: it needs only a Goods row, so asked earlier it would also match equipment and
// medicaments.
GoodsInfo* ConfigDataCenter::GetGoodsInfoByID(int goodsID) {
    if (GoodsInfo* equipment = getEquimentByGoodsID(goodsID)) return equipment;
    if (GoodsInfo* medicament = getMedicamentByID(goodsID)) return medicament;
    return getWarrantByID(goodsID);
}

// Searches by the first parameter of the medicament, not by goods id, and reads only the
// Medicament table.
MedicamentInfo* ConfigDataCenter::GetGoodsInfoByBaoID(int packID) {
    return selectRecord<MedicamentInfo>("select * from %s where Medicament_param1 = '%d' ", "Medicament",
                                        {packID});
}

EquipmentQiangHuaInfo* ConfigDataCenter::GetInfoByLevel(int level) {
    return selectRecord<EquipmentQiangHuaInfo>("select * from %s where QiangHua_level = '%d'", "QiangHua",
                                               {level});
}

eng::Array* ConfigDataCenter::GetPeiFangInfo() {
    return selectRecords<PeiFangInfo>("select * from %s", "PeiFang");
}
