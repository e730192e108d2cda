/*
 * Tracks owned cards and taken awards as two bit sets and derives completion counts from them.
 * Server messages either replace a whole set or set one bit. Completion is cached per album index:
 * leaf entries are counted once from the owned bits and then raised by initData, while the entries
 * above them are summed again from their children on each countCompletion call. isCanAward
 * combines the award bits with these counts.
 */
#include "Game/Model/Objects/CardManualPart.h"

#include "Game/Config/Album/CardIndexInfo.h"
#include "Game/Config/Album/CardItemInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Objects/CCFinishObject.h"
#include "Game/Model/Objects/ThingRequests.h"
#include "Net/ByteArray.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"

namespace {

// A position with this value announces a full bit set instead of naming one bit.
constexpr unsigned short kWholeSet = 0xFFFF;

ConfigDataCenter* centre() {
    return ConfigDataCenter::current();
}

}  // namespace

bool CardManualPart::init() {
    setCardCompeteDic(eng::Dictionary::create());
    return true;
}

CardManualPart::~CardManualPart() {
    eng::safeRelease(m_pCompletion);
}

bool CardManualPart::create(IThing* master, void* context) {
    (void)context;
    if (!master) return false;
    m_pMaster = master;
    return true;
}

void CardManualPart::setCardCompeteDic(eng::Dictionary* completion) {
    // Null is replaced by an empty dictionary, because the other methods use the cache without a
    // null check.
    eng::safeAssign(m_pCompletion, completion ? completion : eng::Dictionary::create());
}

bool CardManualPart::getValueByPos(int position, const BitSet& set) {
    if (position < 0) return false;
    // Position 37 is bit 5 of word 1. Looking up with find leaves absent words out of the map.
    auto word = set.find(position / 32);
    return word != set.end() && (word->second >> (position % 32) & 1u) != 0;
}

bool CardManualPart::setValueByPos(int position, int value, BitSet& set) {
    if (position < 0 || value == 0) return false;
    unsigned int& word = set[position / 32];
    const unsigned int bit = 1u << (position % 32);
    // Must be taken before the bit is set. A repeated position answers false, which keeps initData
    // from counting a card twice.
    const bool turned = (word & bit) == 0;
    word |= bit;
    return turned;
}

bool CardManualPart::readBits(ByteArray* body, int words, BitSet& set) {
    // The length is checked before the first word is stored, so a short message leaves the set as
    // it was. The owned set needs 250 * 4 = 1000 bytes.
    if (!body || body->leftLength() < words * 4) {
        eng::log("album bit set cut short");
        return false;
    }
    // Whole words are overwritten here, so unlike setValueByPos this can also clear bits.
    for (int i = 0; i < words; ++i) set[i] = body->readUnsignedInt();
    return true;
}

void CardManualPart::initData(ByteArray* body) {
    if (!body || body->leftLength() < 2) return;
    const unsigned short position = body->readUnsignedShort();
    if (position == kWholeSet) {
        // Counts made from the old bits would no longer match.
        if (readBits(body, kOwnedWords, m_owned)) m_pCompletion->removeAllObjects();
        return;
    }
    if (body->leftLength() < 1) return;
    // Only a bit that has just turned on may raise a count.
    if (!setValueByPos(position, body->readByte(), m_owned)) return;
    CardItemInfo* item = getCardItemByPos(position);
    if (!item || item->getParentIndex() == 0) return;
    // Without a cached entry there is nothing to raise: getCompletion will later count from the
    // bits, which already include this card. Entries further up need no change, as countCompletion
    // sums them anew.
    if (CCFinishObject* entry = static_cast<CCFinishObject*>(m_pCompletion->objectForKey(item->getParentIndex())))
        entry->setCurFinishNum(entry->getCurFinishNum() + 1);
}

void CardManualPart::initAwardData(ByteArray* body) {
    if (!body || body->leftLength() < 2) return;
    const unsigned short position = body->readUnsignedShort();
    if (position == kWholeSet) {
        readBits(body, kAwardWords, m_awards);
        return;
    }
    if (body->leftLength() < 1) return;
    setValueByPos(position, body->readByte(), m_awards);
}

CardItemInfo* CardManualPart::getCardItemByPos(int position) const {
    return centre() ? centre()->getCardItemByIndex(position) : nullptr;
}

CardItemInfo* CardManualPart::getCardItem(int cardId) const {
    return centre() ? centre()->getCardItemInfo(cardId) : nullptr;
}

CardIndexInfo* CardManualPart::getCardsByAwardID(int awardId) const {
    return centre() ? centre()->getCardIndexByAwardID(awardId) : nullptr;
}

CardIndexInfo* CardManualPart::getCardsByIndex(int indexId) const {
    return centre() ? centre()->getCardIndex(indexId) : nullptr;
}

bool CardManualPart::getCard(int cardId) const {
    CardItemInfo* item = getCardItem(cardId);
    if (!item || item->getCardIndex() < 1) return false;
    // Card indexes start at 1 and bit positions at 0, so card index 1 is bit 0.
    return getValueByPos(item->getCardIndex() - 1, m_owned);
}

bool CardManualPart::takeAward(int awardId) {
    if (awardId < 1) return false;
    return ThingRequests::sendTakeCardAward(awardId);
}

int CardManualPart::getComletionByIndex(int indexId) const {
    // Only looks in the cache and does not count, so an index not yet counted reads as 0 percent.
    CCFinishObject* entry = static_cast<CCFinishObject*>(m_pCompletion->objectForKey(indexId));
    return entry ? entry->percent() : 0;
}

CCFinishObject* CardManualPart::getCompletion(CardIndexInfo* index, eng::Array* items) {
    if (!index) return nullptr;
    if (!items) items = index->doGetLastChildren();
    if (!items || items->count() == 0) return nullptr;
    // The cached entry wins even when the caller passes items; they matter only for the first
    // count.
    if (CCFinishObject* cached = static_cast<CCFinishObject*>(m_pCompletion->objectForKey(index->getIndex())))
        return cached;
    int owned = 0;
    for (eng::Ref* object : *items) {
        CardItemInfo* item = dynamic_cast<CardItemInfo*>(object);
        if (item && getCard(item->getCardID())) ++owned;
    }
    CCFinishObject* entry = CCFinishObject::create();
    entry->setCurFinishNum(owned);
    // The maximum is the full item count, including objects that are not card items: 5 owned out
    // of 20 gives 5 of 20.
    entry->setMaxFinishNum(static_cast<int>(items->count()));
    m_pCompletion->setObject(entry, index->getIndex());
    return entry;
}

CCFinishObject* CardManualPart::countCompletion(CardIndexInfo* index) {
    if (!index) return nullptr;
    eng::Array* children = index->doGetChildren();
    // When isChildIndex is false, the children are counted as cards through the leaf cache.
    // Otherwise each child is itself an index and is counted recursively.
    if (!index->isChildIndex()) return getCompletion(index, children);
    CCFinishObject* entry = static_cast<CCFinishObject*>(m_pCompletion->objectForKey(index->getIndex()));
    if (!entry) {
        entry = CCFinishObject::create();
        m_pCompletion->setObject(entry, index->getIndex());
    }
    // The entry is reused between calls, so the old sums must go first. Children at 3 of 10 and 5
    // of 20 then give 8 of 30.
    entry->setCurFinishNum(0);
    entry->setMaxFinishNum(0);
    for (eng::Ref* object : *children) {
        CCFinishObject* child = countCompletion(dynamic_cast<CardIndexInfo*>(object));
        // A child without a completion, such as a leaf with no cards, adds to neither sum.
        if (!child) continue;
        entry->setCurFinishNum(entry->getCurFinishNum() + child->getCurFinishNum());
        entry->setMaxFinishNum(entry->getMaxFinishNum() + child->getMaxFinishNum());
    }
    return entry;
}

bool CardManualPart::awardBit(int awardId, int tier, int* position) {
    // The upper limit keeps the position within an int: the largest is 3 + 4 * (2^28 - 1) = 2^30 -
    // 1. Each award id owns four neighbouring bits, so award 3 at tier 2 is bit 2 + 4 * 2 = 10.
    if (awardId < 1 || awardId > (1 << 28) || tier < 0 || tier >= kAwardTiers) return false;
    *position = tier + kAwardTiers * (awardId - 1);
    return true;
}

bool CardManualPart::isGainAward(int indexId, int tier) const {
    CardIndexInfo* index = getCardsByIndex(indexId);
    int position = 0;
    // The order of the tests matters, since awardBit fills in the position that getValueByPos
    // reads.
    return index && awardBit(index->getAwardID(), tier, &position) && getValueByPos(position, m_awards);
}

int CardManualPart::isCanAward(int indexId) {
    CardIndexInfo* index = getCardsByIndex(indexId);
    if (!index || index->getAwardID() < 1) return 0;
    int tier = 0;
    int position = 0;
    // Stops at the first tier not yet taken; a later tier is not offered before it.
    while (tier < kAwardTiers && awardBit(index->getAwardID(), tier, &position) &&
           getValueByPos(position, m_awards))
        ++tier;
    if (tier >= kAwardTiers) return 1;
    const int required = index->getAwardPercent(tier);
    // A required percent of 0 means that this tier offers nothing.
    if (required == 0) return 1;
    CCFinishObject* completion = countCompletion(index);
    // Reaching the required percent exactly is enough: 50 against 50 answers 2.
    return completion && completion->percent() >= required ? 2 : 1;
}
