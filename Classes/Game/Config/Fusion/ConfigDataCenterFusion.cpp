/*
 * Lookups by key in the fusion tables. Each one pairs a query format with the table name its
 * record class carries, and gives the key values in a list. Three of them leave the work to
 * selectRecord; the breakdown lookup runs the query itself because it folds several rows into one
 * record.
 */
#include "Game/Config/Fusion/CardfenjieInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Fusion/RonglianInfo.h"
#include "Game/Config/Fusion/RonglianpeifangInfo.h"
#include "Game/Config/Fusion/TransfiguredInfo.h"

namespace {

// The key lists below must follow the order of the %d marks, quality before pile here.
const char* const kFenjieByQualityAndPile =
    "select * from %s where cardfenjie_quality = '%d' and cardfenjie_pile = '%d' ";
const char* const kRonglianBySlot = "select * from %s where RonglianLimit_cardSlotID = '%d'";
const char* const kPeifangByCard = "select * from %s where ronglianpeifang_cardID = '%d'";
const char* const kTransfigured =
    "select * from %s where DianHua_quality = '%d' and DianHua_unique = '%d' and DianHua_phyle = '%d'";

}  // namespace

CardfenjieInfo* ConfigDataCenter::getCardFenjieInfoByQuality(int quality, int pile) {
    SqlRows rows = query(kFenjieByQualityAndPile, CardfenjieInfo::kTableName, {quality, pile});
    if (rows.empty()) return nullptr;
    // Quality, pile and silver come from the first row; every row adds one material.
    CardfenjieInfo* info = CardfenjieInfo::initWithDictionary(rows.front());
    // The first row is visited again, since initWithDictionary read only its first three columns.
    // Three rows thus give three materials, in the order of the rows.
    for (const SqlRow& row : rows)
        info->addMaterial(row);
    return info;
}

RonglianInfo* ConfigDataCenter::getRonglianLimitInfoOfIndex(int slotID) {
    return selectRecord<RonglianInfo>(kRonglianBySlot, RonglianInfo::kTableName, {slotID});
}

RonglianpeifangInfo* ConfigDataCenter::getRonglianpeifangInfoOfCardID(int cardID) {
    return selectRecord<RonglianpeifangInfo>(kPeifangByCard, RonglianpeifangInfo::kTableName, {cardID});
}

TransfiguredInfo* ConfigDataCenter::getTransfiguredInfoOfQualityAndUnique(int quality, int unique, int race) {
    // The race is matched against DianHua_phyle, the third mark of the format.
    return selectRecord<TransfiguredInfo>(kTransfigured, TransfiguredInfo::kTableName,
                                          {quality, unique, race});
}
