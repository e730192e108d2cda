/*
 * Holds the hero's decks, owned cards and hand cards in three arrays that init creates and the
 * destructor releases. Lookups walk the arrays from the front, so the first match wins.
 */
#include "Game/Model/Objects/CardPart.h"

#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/Deck.h"
#include "engine/base/Array.h"

bool CardPart::init() {
    eng::safeAssign(m_pDecks, eng::Array::create());
    eng::safeAssign(m_pCards, eng::Array::create());
    eng::safeAssign(m_pHandCards, eng::Array::create());
    return true;
}

CardPart::~CardPart() {
    eng::safeRelease(m_pDecks);
    eng::safeRelease(m_pCards);
    eng::safeRelease(m_pHandCards);
}

bool CardPart::create(IThing* master, void* context) {
    (void)context;
    if (!master) return false;
    m_pMaster = master;
    return true;
}

void CardPart::clear() {
    // The owned cards and the decks stay.
    m_pHandCards->removeAllObjects();
}

int CardPart::getCardNum(int id) const {
    int total = 0;
    for (eng::Ref* object : *m_pCards) {
        Card* card = static_cast<Card*>(object);
        // Several entries may share an id: counts of 3 and 2 add up to 5.
        if (card->getID() == id) total += card->getNum();
    }
    return total;
}

Deck* CardPart::getDeck(int id) const {
    for (eng::Ref* object : *m_pDecks) {
        Deck* deck = static_cast<Deck*>(object);
        if (deck->getID() == id) return deck;
    }
    return nullptr;
}

Card* CardPart::getCard(int id) const {
    for (eng::Ref* object : *m_pCards) {
        Card* card = static_cast<Card*>(object);
        // Only the first entry with the id, so its count may be lower than getCardNum's total.
        if (card->getID() == id) return card;
    }
    return nullptr;
}
