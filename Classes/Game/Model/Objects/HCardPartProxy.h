#pragma once

#include <string>

#include "facade/Proxy.h"

namespace eng {
class Array;
class String;
}  // namespace eng
class Card;
class CardPart;
class Deck;

// The deck proxy: the one place where decks are edited and sent to the
// server, under the deck rules (at most the level's capacity, 3 copies of a
// card and 3 cards of one name, never more copies than owned, job-bound
// cards only for the hero's job). It applies the server's card and deck lists
// back onto the hero's card part and keeps the deck being edited.
class HCardPartProxy : public mvc::Proxy {
public:
    static const char* const NAME;
    // Deck rule texts (static texts by number).
    static constexpr int kTextDeckFull = 30467;
    static constexpr int kTextWrongJob = 30468;
    static constexpr int kTextAllOwnedInDeck = 30470;
    static constexpr int kTextThreeCopies = 30471;
    static constexpr int kTextFourthOfName = 30472;

    HCardPartProxy();
    ~HCardPartProxy() override;

    virtual Deck* getSelectDeck() const { return m_pSelectDeck; }
    virtual void setSelectDeck(Deck* deck);
    eng::String* getCreateNewDeckName() const { return m_pCreateNewDeckName; }
    void setCreateNewDeckName(eng::String* name);

    // Hero property 11; 0 without a hero.
    int getDefaultID() const;
    CardPart* getCardPart() const;
    eng::Array* getCards() const;
    eng::Array* getDecks() const;
    Card* getCard(int id) const;
    Deck* getDeck(int id) const;
    Deck* defaultDeck() const;

    // One entry of the server's owned-card list.
    void addCardID(int cardId, int count, int flag);
    // One deck of the server's deck list; cards is an array of Card (id and copies).
    void UpdateDeckID(int deckId, const std::string& name, int unused, eng::Array* cards);

    // Selects a deck (null or the selected one: nothing).
    void SetSelectDeck(Deck* deck);
    // Lets the next SetSelectDeck act even for the deck selected before.
    void resetSelectDeck();
    // One copy more in the selected deck: 1 added, 0 refused (with a text).
    int insertCardToSelectDeck(int cardId, int index, int limit);
    int addCardToSelectDeck(int cardId, int limit) { return insertCardToSelectDeck(cardId, -1, limit); }
    // One copy less in the selected deck.
    void delCardFromSelectDeck(int cardId);
    // Whether a collection card may go into the selected deck (no text).
    bool isCardInsertCardToSelectDeck(int cardId, int unused = 0);
    void changeSelectDeckName(const std::string& name);
    // Sends the whole deck, then makes it the default when it is not and
    // holds at least half the level's capacity.
    void saveDeck(Deck* deck);
    void setDefaultDeck(Deck* deck);
    void sendChangeDefaultID(int deckId);
    void NewDeck(const std::string& name);
    void CancelNew(int cardId);
    void autoEditCard();
    void delDeck(int deckId);
    void _modifyViewNumBySelectedDeck();

private:
    // The level's deck capacity; 0 when unknown.
    static int deckCapacity();
    static int heroJob();
    // The job binding of a card: true when the hero may use it.
    static bool jobAllows(int cardId);
    void toast(int textId);
    // Request 4299 with the deck's present entries.
    void sendDeck(Deck* deck);

    Deck* m_pSelectDeck = nullptr;
    eng::String* m_pCreateNewDeckName = nullptr;
};
