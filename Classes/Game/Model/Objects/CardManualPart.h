#pragma once

#include <map>

#include "Game/Model/Objects/IThingPart.h"

namespace eng {
class Array;
class Dictionary;
}  // namespace eng
class ByteArray;
class CardIndexInfo;
class CardItemInfo;
class CCFinishObject;

// The hero's card album (part 27): which cards were ever owned, which
// collection awards were taken, and the completion counted per album index.
class CardManualPart : public IThingPart {
public:
    // Bit sets: word index -> 32 bits; a word never set reads 0.
    using BitSet = std::map<int, unsigned int>;
    static constexpr int kOwnedWords = 250;
    static constexpr int kAwardWords = 32;
    static constexpr int kAwardTiers = 4;

    static CardManualPart* create() {
        return eng::initAndAutorelease(new CardManualPart(), &CardManualPart::init);
    }
    using IThingPart::create;

    bool init() override;
    bool create(IThing* master, void* context) override;
    int getPartID() const override { return PART_ID_CARD_MANUAL; }
    IThing* getMaster() const override { return m_pMaster; }
    int activation(void* context) override {
        (void)context;
        return 0;
    }
    int freeze() override { return 0; }

    // Album index id -> CCFinishObject.
    virtual eng::Dictionary* getCardCompeteDic() const { return m_pCompletion; }
    virtual void setCardCompeteDic(eng::Dictionary* completion);

    // The cached completion of the index as a whole percent; 0 when none is cached.
    int getComletionByIndex(int indexId) const;
    // Sends the take-award request; award ids below 1 are refused.
    bool takeAward(int awardId);
    CardItemInfo* getCardItemByPos(int position) const;
    CardItemInfo* getCardItem(int cardId) const;
    CardIndexInfo* getCardsByAwardID(int awardId) const;
    CardIndexInfo* getCardsByIndex(int indexId) const;
    // Positions below 0 read 0.
    static bool getValueByPos(int position, const BitSet& set);
    // Sets the bit when value is not 0 (bits are never cleared); answers
    // whether it turned from 0 to 1. Positions below 0 are refused.
    static bool setValueByPos(int position, int value, BitSet& set);
    // Whether the card's album bit (its card index - 1) is set; card indexes below 1 are not owned.
    bool getCard(int cardId) const;
    // Counted once per leaf index, then kept up to date by initData.
    CCFinishObject* getCompletion(CardIndexInfo* index, eng::Array* items = nullptr);
    CCFinishObject* countCompletion(CardIndexInfo* index);
    bool isGainAward(int indexId, int tier) const;
    // 0 no award, 1 nothing to take now, 2 the next tier can be taken.
    int isCanAward(int indexId);
    // The owned-cards message; a whole set also empties the completion cache.
    void initData(ByteArray* body);
    // The awards message.
    void initAwardData(ByteArray* body);

    const BitSet& ownedBits() const { return m_owned; }
    const BitSet& awardBits() const { return m_awards; }

    ~CardManualPart() override;

protected:
    CardManualPart() = default;

private:
    static bool readBits(ByteArray* body, int words, BitSet& set);
    static bool awardBit(int awardId, int tier, int* position);

    IThing* m_pMaster = nullptr;
    BitSet m_owned;
    BitSet m_awards;
    eng::Dictionary* m_pCompletion = nullptr;
};
