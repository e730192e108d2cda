/*
 * Answers the album lookups by pairing a statement template with a table name and, where needed,
 * whole-number arguments, which the shared select helpers turn into records. The record class
 * passed as template argument decides how the rows are read, so it has to match the table in the
 * statement.
 */
#include "Game/Config/Album/CardIndexInfo.h"
#include "Game/Config/Album/CardItemInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "engine/base/Array.h"

namespace {

const char* const kIndexByAwardID = "select * from %s where Cardmanualindex_prizeID = '%d'";
// The doubled percent sign leaves a single SQL modulo operator after formatting. The second
// condition is needed because 0 is also a multiple of 1000000.
const char* const kRootIndexes =
    "select * from %s where (cast(Cardmanualindex_ID as int) %% 1000000) = 0 and "
    "(cast(Cardmanualindex_ID as int)) > 0";
const char* const kItemByCardID = "select * from %s where CardManualItem_iCardID = '%d'";
const char* const kItemByCardIndex = "select * from %s where CardManualItem_iCardIndex = '%d'";
const char* const kAllItems = "select * from %s where CardManualItem_iIndex > 0";
const char* const kItemsOfRoot =
    "select * from %s where (cast(CardManualItem_iIndex as int)) > %d and (cast(CardManualItem_iIndex as "
    "int)) "
    "< %d order by cast(CardManualItem_iCardIndex as int)";

const long long kRootSpan = 1000000;

}  // namespace

CardItemInfo* ConfigDataCenter::getCardItemInfo(int cardID) {
    return selectRecord<CardItemInfo>(kItemByCardID, CardItemInfo::kTableName, {cardID});
}

CardItemInfo* ConfigDataCenter::getCardItemByIndex(int cardIndex) {
    return selectRecord<CardItemInfo>(kItemByCardIndex, CardItemInfo::kTableName, {cardIndex});
}

CardIndexInfo* ConfigDataCenter::getCardIndex(int index) {
    return selectRecord<CardIndexInfo>(CardIndexInfo::kSelectByID, CardIndexInfo::kTableName, {index});
}

CardIndexInfo* ConfigDataCenter::getCardIndexByAwardID(int awardID) {
    return selectRecord<CardIndexInfo>(kIndexByAwardID, CardIndexInfo::kTableName, {awardID});
}

eng::Array* ConfigDataCenter::getRootIndexs() {
    return selectRecords<CardIndexInfo>(kRootIndexes, CardIndexInfo::kTableName);
}

eng::Array* ConfigDataCenter::getAllCardItem() {
    return selectRecords<CardItemInfo>(kAllItems, CardItemInfo::kTableName);
}

// The caller passes a finished statement, so no table name or argument is filled in here.
eng::Array* ConfigDataCenter::getCardsForFilterRace(const char* statement) {
    return recordsOf<CardItemInfo>(queryStatement(statement));
}

eng::Array* ConfigDataCenter::getCardItemVer(int version) {
    // Bounds in 64 bits: no version can overflow them.
    const long long low = (static_cast<long long>(version) + 1) * kRootSpan;
    // Both bounds are exclusive: version 0 gives 1000000 and 2000000, which selects item indexes
    // 1000001 to 1999999.
    const long long high = (static_cast<long long>(version) + 2) * kRootSpan;
    eng::Array* items = selectRecords<CardItemInfo>(kItemsOfRoot, CardItemInfo::kTableName, {low, high});
    // No match becomes an empty array, so the result can be walked without a null check.
    return items ? items : eng::Array::create();
}
