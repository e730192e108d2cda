#pragma once

#include <string>

#include "facade/Proxy.h"

namespace eng {
class Array;
class String;
}  // namespace eng
class CardPart;
class Deck;

// The deck and card proxy: applies the server's card and deck lists to the
// hero's card part and keeps the deck being edited.
class HCardPartProxy : public mvc::Proxy {
public:
    static const char* const NAME;

    HCardPartProxy();
    ~HCardPartProxy() override;

    Deck* getSelectDeck() const { return m_pSelectDeck; }
    void setSelectDeck(Deck* deck);
    eng::String* getCreateNewDeckName() const { return m_pCreateNewDeckName; }
    void setCreateNewDeckName(eng::String* name);

    // One entry of the server's owned-card list.
    void addCardID(int cardId, int count, int flag);
    // One deck of the server's deck list; cards is an array of Card (id and copies).
    void UpdateDeckID(int deckId, const std::string& name, int unused, eng::Array* cards);

private:
    static CardPart* heroCardPart();
    // Owned count minus the copies the selected deck holds (at least 0).
    void modifyViewNumBySelectedDeck();

    Deck* m_pSelectDeck = nullptr;
    eng::String* m_pCreateNewDeckName = nullptr;
};
