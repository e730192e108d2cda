#include "Game/Model/Objects/HCardPartProxy.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "Game/Config/Battle/ActorLevelInfo.h"
#include "Game/Config/Battle/CardInfo.h"
#include "Game/Config/Battle/MonsterInfo.h"
#include "Game/Config/Battle/SkillInfo.h"
#include "Game/Config/Battle/StringResInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/CardPart.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/Hero.h"
#include "Net/HSocketProxy.h"
#include "Net/StrCode.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "facade/Facade.h"

const char* const HCardPartProxy::NAME = "HCardPartProxy";

namespace {

ConfigDataCenter* centre() { return ConfigDataCenter::current(); }

HSocketProxy* socket() {
    return static_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME));
}

std::string nameOf(const Deck* deck) {
    return deck && deck->getName() ? TraslateGBK_UTF8(deck->getName()->getCString()) : std::string();
}

}  // namespace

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

// ---- Lookups ---------------------------------------------------------------

int HCardPartProxy::getDefaultID() const {
    return Hero::hasInstance() ? Hero::getInstance()->getPropNum(11) : 0;
}

CardPart* HCardPartProxy::getCardPart() const {
    if (!Hero::hasInstance()) return nullptr;
    return dynamic_cast<CardPart*>(Hero::getInstance()->getPart(PART_ID_CARD));
}

eng::Array* HCardPartProxy::getCards() const {
    CardPart* part = getCardPart();
    return part ? part->getCards() : nullptr;
}

eng::Array* HCardPartProxy::getDecks() const {
    CardPart* part = getCardPart();
    return part ? part->getDecks() : nullptr;
}

Card* HCardPartProxy::getCard(int id) const {
    CardPart* part = getCardPart();
    return part ? part->getCard(id) : nullptr;
}

Deck* HCardPartProxy::getDeck(int id) const {
    CardPart* part = getCardPart();
    return part ? part->getDeck(id) : nullptr;
}

Deck* HCardPartProxy::defaultDeck() const {
    return getDeck(getDefaultID());
}

int HCardPartProxy::deckCapacity() {
    ConfigDataCenter* data = centre();
    if (!data || !Hero::hasInstance()) return 0;
    ActorLevelInfo* row = data->getActorLevelInfo(Hero::getInstance()->getLevel());
    return row ? row->m_iDeckCapacity : 0;
}

int HCardPartProxy::heroJob() {
    return Hero::hasInstance() ? Hero::getInstance()->getOccupation() : 0;
}

bool HCardPartProxy::jobAllows(int cardId) {
    ConfigDataCenter* data = centre();
    CardInfo* card = data ? data->getCardInfoOf(cardId) : nullptr;
    if (!card) return true;
    if (card->m_iType == 1) {
        MonsterInfo* monster = data->getMonsterInfoOf(card->m_iMonsterID);
        return !monster || monster->m_iPhyle <= 99 || monster->m_iPhyle == heroJob() + 99;
    }
    SkillInfo* skill = data->getSkillInfoOf(card->m_iSkillID);
    return skill && skill->m_iJobID == heroJob();
}

void HCardPartProxy::toast(int textId) {
    ConfigDataCenter* data = centre();
    StringResInfo* row = data ? data->getStringResInfoOf(textId) : nullptr;
    const std::string text = row && row->getContentDes() ? row->getContentDes()->str() : std::string();
    sendNotification("FLOAT_MESSAGE", eng::String::create(text));
}

// ---- The server's lists ----------------------------------------------------

void HCardPartProxy::addCardID(int cardId, int count, int flag) {
    CardPart* part = getCardPart();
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
        card->setViewNum(count);
        part->getCards()->addObject(card);
        card->release();
    }
}

void HCardPartProxy::UpdateDeckID(int deckId, const std::string& name, int unused, eng::Array* cards) {
    (void)unused;
    CardPart* part = getCardPart();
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
            Card* owned = given ? part->getCard(given->getID()) : nullptr;
            if (!owned) continue;
            Card* entry = new Card(given->getID(), given->getNum(), owned->getFlag());
            deck->addCard(entry);
            entry->release();
        }
    }
    deck->setChange(false);
    const bool isDefault = deck->getID() == getDefaultID();
    const bool isSelected = m_pSelectDeck == deck;
    if (isDefault || isSelected) _modifyViewNumBySelectedDeck();
    if (isDefault) sendNotification("DECK_REAL_UPDATE");
    // The deck editor shows the selected deck: it reloads it.
    if (isSelected) sendNotification("SELECT_DECK_CHANGE");
}

// ---- Selection -------------------------------------------------------------

void HCardPartProxy::SetSelectDeck(Deck* deck) {
    if (!deck || (m_pSelectDeck && m_pSelectDeck->getID() == deck->getID())) return;
    setSelectDeck(deck);
    const int capacity = deckCapacity();
    const int total = deck->getCardTotal();
    const int job = deck->getOcc();
    const bool early = capacity > 0 && deck->getID() != getDefaultID() &&
                       static_cast<double>(total) >= capacity * 0.5 && job != 0 && job == heroJob() && total >= 1;
    if (early) setDefaultDeck(deck);
    _modifyViewNumBySelectedDeck();
    sendNotification("SELECT_DECK_CHANGE");
    // Any other deck the hero can fight with becomes the default after the screens have it.
    if (!early) setDefaultDeck(deck);
}

void HCardPartProxy::resetSelectDeck() {
    setSelectDeck(nullptr);
}

void HCardPartProxy::_modifyViewNumBySelectedDeck() {
    eng::Array* cards = getCards();
    if (!cards) return;
    for (eng::Ref* object : *cards) {
        Card* owned = static_cast<Card*>(object);
        int free = owned->getNum();
        if (m_pSelectDeck) {
            Card* inDeck = m_pSelectDeck->getCardByID(owned->getID());
            free -= inDeck ? inDeck->getNum() : 0;
            if (free < 1) free = 0;
        }
        owned->setViewNum(free);
    }
}

// ---- Editing ---------------------------------------------------------------

int HCardPartProxy::insertCardToSelectDeck(int cardId, int index, int limit) {
    Deck* deck = m_pSelectDeck;
    if (!deck) return 0;
    Card* owned = getCard(cardId);
    if (!owned || owned->getNum() <= 0) return 0;
    if (deck->getCardTotal() >= limit) {
        toast(kTextDeckFull);
        return 0;
    }
    if (!jobAllows(cardId)) {
        toast(kTextWrongJob);
        return 0;
    }
    ConfigDataCenter* data = centre();
    CardInfo* info = data ? data->getCardInfoOf(cardId) : nullptr;
    const int sameName = info && info->getName() ? deck->getCardNumByName(info->getName()->str()) : 0;
    int position = -1;
    if (Card* entry = deck->getCardByID(cardId, &position)) {
        if (entry->getNum() >= owned->getNum()) {
            toast(kTextAllOwnedInDeck);
            return 0;
        }
        if (entry->getNum() > 2 || sameName > 2) {
            toast(kTextThreeCopies);
            return 0;
        }
        entry->setNum(entry->getNum() + 1);
        deck->setChange(true);
        saveDeck(deck);
        char type[48];
        std::snprintf(type, sizeof type, "ADD:(%d,%d)", position, index);
        sendNotification("SELECT_DECK_CARD_CHANGE", entry, type);
        return 1;
    }
    if (sameName >= 3) {
        toast(kTextFourthOfName);
        return 0;
    }
    Card* entry = new Card(cardId, 1, owned->getFlag());
    deck->insertCard(entry, index);
    entry->release();
    sendNotification("SELECT_DECK_ADD_NEW_CARD", entry, std::to_string(index));
    saveDeck(deck);
    return 1;
}

void HCardPartProxy::delCardFromSelectDeck(int cardId) {
    Deck* deck = m_pSelectDeck;
    if (!deck) return;
    int position = -1;
    Card* entry = deck->getCardByID(cardId, &position);
    if (!entry) return;
    entry->setNum(entry->getNum() - 1);
    deck->setChange(true);
    if (entry->getNum() > 0) {
        sendNotification("SELECT_DECK_CARD_CHANGE", entry, "DEL:");
    } else {
        entry->retain();
        deck->delCard(entry);
        sendNotification("SELECT_DECK_DELETE_CARD", entry);
        entry->release();
    }
    saveDeck(deck);
}

bool HCardPartProxy::isCardInsertCardToSelectDeck(int cardId, int unused) {
    (void)unused;
    if (!m_pSelectDeck) return false;
    Card* owned = getCard(cardId);
    if (!owned || owned->getViewNum() < 1) return false;
    return jobAllows(cardId);
}

void HCardPartProxy::changeSelectDeckName(const std::string& name) {
    Deck* deck = m_pSelectDeck;
    if (!deck || nameOf(deck) == name) return;
    deck->setName(eng::String::create(name));
    deck->setChange(true);
    saveDeck(deck);
}

// ---- Requests --------------------------------------------------------------

void HCardPartProxy::sendDeck(Deck* deck) {
    std::vector<std::pair<int, int>> entries;
    for (int i = 0; i < deck->getCardClassNum(); ++i) {
        if (Card* entry = deck->getCardByIndex(i)) entries.emplace_back(entry->getID(), entry->getNum());
    }
    if (HSocketProxy* proxy = socket()) proxy->sendSaveDeck(deck->getID(), nameOf(deck), entries);
}

void HCardPartProxy::saveDeck(Deck* deck) {
    if (!deck) return;
    sendDeck(deck);
    const int capacity = deckCapacity();
    if (capacity > 0 && deck->getID() != getDefaultID() && static_cast<double>(deck->getCardTotal()) >= capacity * 0.5)
        setDefaultDeck(deck);
}

void HCardPartProxy::setDefaultDeck(Deck* deck) {
    if (!deck || deck->getInvalid() || deck->getID() == getDefaultID()) return;
    sendChangeDefaultID(deck->getID());
}

void HCardPartProxy::sendChangeDefaultID(int deckId) {
    if (HSocketProxy* proxy = socket()) proxy->sendDefaultDeck(deckId);
}

void HCardPartProxy::NewDeck(const std::string& name) {
    if (HSocketProxy* proxy = socket()) proxy->sendNewDeck(TraslateGBK_UTF8(name.c_str()));
}

void HCardPartProxy::CancelNew(int cardId) {
    if (HSocketProxy* proxy = socket()) proxy->sendCardSeen(cardId);
}

void HCardPartProxy::autoEditCard() {
    if (HSocketProxy* proxy = socket()) proxy->sendAutoDeck();
    sendNotification("AutoCard_E");
}

void HCardPartProxy::delDeck(int deckId) {
    eng::Array* decks = getDecks();
    Deck* deck = getDeck(deckId);
    if (!decks || decks->count() <= 1 || !deck) return;
    deck->retain();
    if (m_pSelectDeck == deck) {
        deck->clearCards();
        setSelectDeck(nullptr);
    }
    deck->clearCards();
    // The empty deck tells the server of the deletion; it never becomes the default.
    sendDeck(deck);
    decks->removeObject(deck);
    int id = deckId;
    sendNotification("DECK_DEL_DECK_BY_ID", &id);
    deck->release();
}
