/*
 * Stores the hero's cards and decks for other code to fill and read. The array getters hand out
 * the part's own arrays, so changes made through them change the part. The arrays exist once init
 * has run, which the static create takes care of.
 */
#pragma once

#include "Game/Model/Objects/IThingPart.h"

namespace eng {
class Array;
}
class Card;
class Deck;

// The hero's cards and decks (part 16).
class CardPart : public IThingPart {
public:
    static CardPart* create() { return eng::initAndAutorelease(new CardPart(), &CardPart::init); }
    using IThingPart::create;

    bool init() override;
    bool create(IThing* master, void* context) override;
    int getPartID() const override { return PART_ID_CARD; }
    IThing* getMaster() const override { return m_pMaster; }
    int activation(void* context) override {
        (void)context;
        return 0;
    }
    int freeze() override { return 0; }

    virtual eng::Array* getHandCards() const { return m_pHandCards; }
    // Empties the hand cards.
    virtual void clear();
    virtual eng::Array* getCards() const { return m_pCards; }
    virtual eng::Array* getDecks() const { return m_pDecks; }
    virtual int getDeckLeftNum() const { return m_iDeckLeft; }
    virtual void setDeckLeftNum(int count) { m_iDeckLeft = count; }
    // The summed counts of owned cards with the id.
    virtual int getCardNum(int id) const;

    // Null when no deck has the id.
    Deck* getDeck(int id) const;
    // Null when no owned card has the id; hand cards are not searched.
    Card* getCard(int id) const;

    ~CardPart() override;

protected:
    CardPart() = default;

private:
    // A plain back pointer, not released by the destructor.
    IThing* m_pMaster = nullptr;
    eng::Array* m_pDecks = nullptr;
    eng::Array* m_pCards = nullptr;
    eng::Array* m_pHandCards = nullptr;
    // Set from outside and not derived from the deck array.
    int m_iDeckLeft = 0;
};
