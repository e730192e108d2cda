#pragma once

#include "engine/base/Ref.h"

namespace eng {
class Array;
}
class Card;
class Deck;

// The deck of a contest screen (arena season, five-star contest), built from a
// pool of cards under the deck rules of the deck proxy; nothing is saved.
class EditCardsHelper : public eng::Ref {
public:
    // Autoreleased; an empty deck and pool, at least 15 and at most 30 cards.
    static EditCardsHelper* create();
    ~EditCardsHelper() override;

    virtual Deck* getDeck() const { return deck_; }
    virtual void setDeck(Deck* deck);
    virtual eng::Array* getCards() const { return cards_; }
    virtual void setCards(eng::Array* cards);
    virtual int getMinCardNum() const { return minCardNum_; }
    virtual void setMinCardNum(int count) { minCardNum_ = count; }
    virtual int getMaxCardNum() const { return maxCardNum_; }
    virtual void setMaxCardNum(int count) { maxCardNum_ = count; }

    // Empties the deck, marks it unchanged, sets its id and name.
    void initDeck(int id, const char* name);
    // One copy more: 1 added, 0 refused (with a text).
    int addCardToDeck(int cardId, int index, int limit);
    void delCardFromDeck(int cardId);
    // Within min and max; a text and sound 37 otherwise.
    bool getDeckIsAvailable();
    bool checkDeckAvailable() const;
    // True (and the deck marked unchanged) when it may be saved and holds the minimum.
    bool isSave();
    Card* getCardByID(int cardId) const;
    int getCardNum(int cardId) const;
    void checkSingleCardEnable() {}
    void checkAllCardEnable() {}

protected:
    EditCardsHelper();

private:
    void toast(int textId);

    Deck* deck_ = nullptr;
    eng::Array* cards_ = nullptr;
    int minCardNum_ = 15;
    int maxCardNum_ = 30;
};
