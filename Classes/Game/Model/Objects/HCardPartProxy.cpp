#include "Game/Model/Objects/HCardPartProxy.h"

#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/CardPart.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/Hero.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"

const char* const HCardPartProxy::NAME = "HCardPartProxy";

HCardPartProxy::HCardPartProxy() : mvc::Proxy(NAME) {}

HCardPartProxy::~HCardPartProxy() {
    eng::safeRelease(m_pSelectDeck);
    eng::safeRelease(m_pCreateNewDeckName);
}

void HCardPartProxy::setSelectDeck(Deck* deck) {
    eng::safeAssign(m_pSelectDeck, deck);
}

void HCardPartProxy::setCreateNewDeckName(eng::String* name) {
    eng::safeAssign(m_pCreateNewDeckName, name);
}

CardPart* HCardPartProxy::heroCardPart() {
    return dynamic_cast<CardPart*>(Hero::getInstance()->getPart(PART_ID_CARD));
}

void HCardPartProxy::addCardID(int cardId, int count, int flag) {
    CardPart* part = heroCardPart();
    if (!part) return;
    if (Card* owned = part->getCard(cardId)) {
        if (count < 1) {
            part->getCards()->removeObject(owned);
            return;
        }
        owned->setNum(count);
        owned->setFlag(flag);
        return;
    }
    if (count > 0) {
        Card* card = new Card(cardId, count, flag);
        part->getCards()->addObject(card);
        card->release();
    }
}

void HCardPartProxy::UpdateDeckID(int deckId, const std::string& name, int unused, eng::Array* cards) {
    (void)unused;
    CardPart* part = heroCardPart();
    if (!part) return;
    Deck* deck = part->getDeck(deckId);
    if (deck) {
        deck->clearCards();
    } else {
        deck = Deck::create();
        deck->setID(deckId);
        deck->setName(eng::String::create(name));
        part->getDecks()->addObject(deck);
        sendNotification("DECK_CREATE_UPDATE_ID", deck);
    }
    if (cards) {
        for (eng::Ref* object : *cards) {
            Card* given = dynamic_cast<Card*>(object);
            if (!given) continue;
            Card* owned = part->getCard(given->getID());
            if (!owned) continue;
            Card* entry = new Card(given->getID(), given->getNum(), owned->getFlag());
            deck->addCard(entry);
            entry->release();
        }
    }
    deck->setChange(false);
    if (m_pSelectDeck && m_pSelectDeck->getID() == deckId) setSelectDeck(deck);
    if (deck->isDefault()) {
        modifyViewNumBySelectedDeck();
        sendNotification("DECK_REAL_UPDATE");
    }
}

void HCardPartProxy::modifyViewNumBySelectedDeck() {
    CardPart* part = heroCardPart();
    if (!part) return;
    for (eng::Ref* object : *part->getCards()) {
        Card* owned = static_cast<Card*>(object);
        int free = owned->getNum();
        if (m_pSelectDeck) {
            Card* inDeck = m_pSelectDeck->getCardByID(owned->getID());
            free -= inDeck ? inDeck->getNum() : 0;
        }
        owned->setViewNum(free < 1 ? 0 : free);
    }
}
