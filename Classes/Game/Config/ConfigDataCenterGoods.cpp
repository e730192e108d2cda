/*
 * Looks up goods, medicament packs, strengthening levels and recipes in the configuration tables.
 * Equipment and medicaments are joined from two tables by goods id, while a warrant needs its
 * Goods row alone. GetGoodsInfoByID tries these three lookups in turn, and a null result from one
 * leads to the next.
 */
#include "Game/Config/ConfigDataCenter.h"
#include "Game/Config/EquipmentInfo.h"
#include "Game/Config/EquipmentQiangHuaInfo.h"
#include "Game/Config/MedicamentInfo.h"
#include "Game/Config/PeiFangInfo.h"
#include "Game/Config/WarrantInfo.h"

namespace {

const char* const kGoodsByID = "select * from %s where Goods_ID = '%d' ";

}  // namespace

EquipmentInfo* ConfigDataCenter::getEquimentByGoodsID(int goodsID) {
    SqlRows goods = query(kGoodsByID, "Goods", {goodsID});
    if (goods.empty()) return nullptr;
    // A goods id without an Equipment row gives null even though the Goods row exists;
    // GetGoodsInfoByID relies on that to move on to medicaments.
    SqlRows equipment = query("select * from %s where Equipment_goodsID = '%d' ", "Equipment", {goodsID});
    if (equipment.empty()) return nullptr;
    return EquipmentInfo::initWithDictionary(goods.front(), equipment.front());
}

MedicamentInfo* ConfigDataCenter::getMedicamentByID(int goodsID) {
    SqlRows goods = query(kGoodsByID, "Goods", {goodsID});
    if (goods.empty()) return nullptr;
    SqlRows medicament = query("select * from %s where Medicament_goodsID = '%d' ", "Medicament", {goodsID});
    if (medicament.empty()) return nullptr;
    return MedicamentInfo::initWithDictionary(goods.front(), medicament.front());
}

WarrantInfo* ConfigDataCenter::getWarrantByID(int goodsID) {
    return selectRecord<WarrantInfo>(kGoodsByID, "Goods", {goodsID});
}

GoodsInfo* ConfigDataCenter::GetGoodsInfoByID(int goodsID) {
    // The warrant lookup must stay last: it accepts any id found in Goods, so trying it earlier
    // would return equipment and medicaments as warrants. The result is null only when all three
    // lookups fail.
    if (GoodsInfo* equipment = getEquimentByGoodsID(goodsID)) return equipment;
    if (GoodsInfo* medicament = getMedicamentByID(goodsID)) return medicament;
    return getWarrantByID(goodsID);
}

// Matches Medicament_param1, not a goods id, and reads no Goods row, so the record comes from the
// Medicament row alone.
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
