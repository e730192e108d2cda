/*
 * Turns CardManualItem rows into records and ties each one to the album node that holds it. A
 * name's position in columns() is the index SetValueWithIndex switches on, so the two must change
 * together. The parent is not part of the row: doGetParent queries it on demand.
 */
#include "Game/Config/Album/CardItemInfo.h"

#include "Game/Config/Album/CardIndexInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"

const char* const CardItemInfo::kTableName = "CardManualItem";

const std::vector<std::string>& CardItemInfo::columns() {
    static const std::vector<std::string> names = {"CardManualItem_iIndex", "CardManualItem_iCardID",
                                                   "CardManualItem_iCardIndex", "CardManualItem_iLoc"};
    return names;
}

CardItemInfo* CardItemInfo::initWithDictionary(const SqlRow& row) {
    return readRecord(new CardItemInfo(), row, columns());
}

CardItemInfo::~CardItemInfo() {
    eng::safeRelease(m_pParent);
}

void CardItemInfo::SetValueWithIndex(int index, Result* cell) {
    // A null cell leaves its field at the default 0.
    if (!cell) return;
    switch (index) {
        case 0:
            setIndex(cell->strIntValue());
            break;
        case 1:
            setCardID(cell->strIntValue());
            break;
        case 2:
            setCardIndex(cell->strIntValue());
            break;
        case 3:
            setLoc(cell->strIntValue());
            break;
        default:
            break;
    }
}

// The reference held here is the one the destructor releases.
void CardItemInfo::setParent(CardIndexInfo* parent) {
    eng::safeAssign(m_pParent, parent);
}

int CardItemInfo::getParentIndex() const {
    return CardIndexInfo::parentIndexOf(m_iCardIndex);
}

CardIndexInfo* CardItemInfo::doGetParent() {
    if (!m_pParent) {
        CardIndexInfo* parent = ConfigDataCenter::selectRecord<CardIndexInfo>(
            CardIndexInfo::kSelectByID, CardIndexInfo::kTableName, {getParentIndex()});
        // Only a hit is kept, so after a miss the next call queries again.
        if (parent) setParent(parent);
    }
    return m_pParent;
}
