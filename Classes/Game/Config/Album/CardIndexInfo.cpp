/*
 * Loads one node of a config tree and turns its award thresholds into a progress percentage. A
 * node's place in the tree is coded in its id: each lower level uses the next two decimal digits,
 * so parents and child ranges come from arithmetic, not from stored links. Children are queried on
 * first request and kept in the node; they are either further nodes or, where the id allows no
 * node below it, card items. Awards are parsed once into a flat number list that the award
 * accessors and the percentage share.
 */
#include "Game/Config/Album/CardIndexInfo.h"

#include <climits>

#include "Game/Config/Album/CardItemInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Core/HString.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"

namespace {

// Both bounds are exclusive, which keeps out the node itself and its next sibling. For node 20000
// the values are 20000, 30000 and 100, matching 20100, 20200 up to 29900 but not deeper ids such
// as 20101.
const char* const kChildNodes =
    "select * from %s where cast(Cardmanualindex_ID as int) >  %d and cast(Cardmanualindex_ID as int) < %d "
    "and (cast(Cardmanualindex_ID as int) %% %d) = 0";
const char* const kItemsOfNode = "select * from %s where CardManualItem_iIndex = %d ";

// ((threshold,card id),(threshold,card id),...) as the flat list threshold, card id, threshold, ...
eng::Array* readAwards(const std::string& cell) {
    eng::Array* awards = eng::Array::create();
    eng::Array* pairs = HString::componentsSeparatedByRangeStr(cell, "),", 1);
    for (eng::Ref* pair : *pairs) {
        auto* text = static_cast<eng::String*>(pair);
        eng::Array* numbers = HString::componentsSeparatedByRangeStr(text->str(), ",", 1);
        for (eng::Ref* number : *numbers) {
            // Pair k ends up at places 2k and 2k + 1; the award accessors depend on this layout.
            awards->addObject(eng::Integer::create(static_cast<eng::String*>(number)->intValue()));
        }
    }
    return awards;
}

}  // namespace

const char* const CardIndexInfo::kTableName = "Cardmanualindex";
const char* const CardIndexInfo::kSelectByID = "select * from %s where Cardmanualindex_ID = '%d'";

const std::vector<std::string>& CardIndexInfo::columns() {
    // The order must match the case numbers in SetValueWithIndex.
    static const std::vector<std::string> names = {"Cardmanualindex_ID", "Cardmanualindex_Title",
                                                   "Cardmanualindex_prizeID", "Cardmanualindex_prizes"};
    return names;
}

CardIndexInfo* CardIndexInfo::initWithDictionary(const SqlRow& row) {
    return readRecord(new CardIndexInfo(), row, columns());
}

CardIndexInfo::~CardIndexInfo() {
    eng::safeRelease(m_pName);
    eng::safeRelease(m_pChildren);
    eng::safeRelease(m_pParent);
    eng::safeRelease(m_pAwards);
}

// A null cell leaves its field unchanged.
void CardIndexInfo::SetValueWithIndex(int index, Result* cell) {
    if (!cell) return;
    switch (index) {
        case 0:
            setIndex(cell->strIntValue());
            break;
        case 1:
            setName(eng::String::create(cell->strValue));
            break;
        case 2:
            setAwardID(cell->strIntValue());
            break;
        case 3:
            setAwards(readAwards(cell->strValue));
            break;
        default:
            break;
    }
}

void CardIndexInfo::setName(eng::String* name) {
    eng::safeAssign(m_pName, name);
}

void CardIndexInfo::setChildren(eng::Array* children) {
    eng::safeAssign(m_pChildren, children);
}

void CardIndexInfo::setParent(CardIndexInfo* parent) {
    eng::safeAssign(m_pParent, parent);
}

void CardIndexInfo::setAwards(eng::Array* awards) {
    eng::safeAssign(m_pAwards, awards);
}

// Clears the lowest non-zero digit pair: 20305 gives 20300, then 20000, then 0. Zero and negative
// ids give 0 as well.
int CardIndexInfo::parentIndexOf(int id) {
    for (int group : {100, 10000, 1000000, 100000000}) {
        if (id % group > 0) return id - id % group;
    }
    return 0;
}

// False, with the outputs untouched, when the last two digits are non-zero, and for zero, negative
// ids and multiples of 100000000. Any output pointer may be null.
bool CardIndexInfo::getChildIndexRange(int* low, int* high, int* step) const {
    const int id = m_iIndex;
    long long span = 0;
    int childStep = 0;
    if (id % 100 > 0) {
        return false;
    } else if (id % 10000 > 0) {
        span = 100;
        childStep = 1;
    } else if (id % 1000000 > 0) {
        span = 10000;
        childStep = 100;
    } else if (id % 100000000 > 0) {
        span = 1000000;
        childStep = 10000;
    } else {
        return false;
    }
    // Ids near the top of the int range keep an int bound.
    long long top = static_cast<long long>(id) + span;
    if (low) *low = id;
    // For id 2147000000 the sum is 2148000000, too large for an int.
    if (high) *high = top > INT_MAX ? INT_MAX : static_cast<int>(top);
    if (step) *step = childStep;
    return true;
}

eng::Array* CardIndexInfo::doGetChildren() {
    // A null query result is not kept, so the next call queries again.
    if (m_pChildren) return m_pChildren;
    int low = 0;
    int high = 0;
    int step = 0;
    eng::Array* children = nullptr;
    if (getChildIndexRange(&low, &high, &step)) {
        children = ConfigDataCenter::selectRecords<CardIndexInfo>(kChildNodes, kTableName, {low, high, step});
    } else {
        children =
            ConfigDataCenter::selectRecords<CardItemInfo>(kItemsOfNode, CardItemInfo::kTableName, {m_iIndex});
    }
    if (children) setChildren(children);
    return children;
}

eng::Array* CardIndexInfo::doGetLastChildren() {
    eng::Array* items =
        ConfigDataCenter::selectRecords<CardItemInfo>(kItemsOfNode, CardItemInfo::kTableName, {m_iIndex});
    // Replaces children loaded earlier, so doGetChildren returns these items from then on.
    if (items) setChildren(items);
    return items;
}

bool CardIndexInfo::isChildIndex() const {
    // False until children are loaded; after that the first element decides for the whole list.
    if (!m_pChildren || m_pChildren->count() == 0) return false;
    return dynamic_cast<CardIndexInfo*>(m_pChildren->objectAtIndex(0)) != nullptr;
}

int CardIndexInfo::awardPairs() const {
    // A trailing threshold without a card id is not counted.
    return m_pAwards ? static_cast<int>(m_pAwards->count() / 2) : 0;
}

// Needs a non-null award list and a valid place; callers check against awardPairs first.
int CardIndexInfo::awardElement(int i) const {
    auto* value = dynamic_cast<eng::Integer*>(m_pAwards->objectAtIndex(static_cast<std::size_t>(i)));
    return value ? value->getValue() : 0;
}

int CardIndexInfo::getAwardPercent(int i) const {
    if (i < 0 || i >= awardPairs()) return 0;
    return awardElement(2 * i);
}

int CardIndexInfo::getAwardCardID(int i) const {
    if (i < 0 || i >= awardPairs()) return 0;
    return awardElement(2 * i + 1);
}

// Each pair covers an equal share of the bar, filled linearly between neighbouring thresholds,
// which must ascend. With thresholds 10, 30, 60 and count 20, k is 1, progress is 1 + 10/20 = 1.5,
// and the result is 50.
int CardIndexInfo::convertPercent(int count) const {
    if (!m_pAwards) return 0;
    const int pairs = awardPairs();
    const float x = static_cast<float>(count);
    int k = 0;
    while (k < pairs && !(static_cast<float>(awardElement(2 * k)) > x))
        ++k;
    // Also taken for an empty list, so the division by pairs never meets zero.
    if (k == pairs) return 100;
    const float prev = k == 0 ? 0.0f : static_cast<float>(awardElement(2 * (k - 1)));
    const float span = static_cast<float>(awardElement(2 * k)) - prev;
    float progress = static_cast<float>(k);
    // A first threshold of 0 under a negative count leaves nothing to divide by.
    if (span != 0.0f) progress += (x - prev) / span;
    float percent = progress * 100.0f / static_cast<float>(pairs);
    // Negative counts or thresholds can push the bar past its ends.
    if (!(percent > 0.0f)) return 0;
    if (percent > 100.0f) return 100;
    return static_cast<int>(percent);
}
