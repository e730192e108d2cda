/*
 * Edits a deck in memory against a pool of cards: a copy goes in only while the pool count, the
 * size limit, the hero's job and the copy limits allow it. Adding does not lower the pool's
 * counts, so the deck entry is compared with them on each add. Changes go out as facade
 * notifications for the screen to follow, and a broken limit shows a text.
 */
#include "Game/Model/Rooms/EditCardsHelper.h"

#include <cstdio>
#include <string>

#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/Config/Battle/CardInfo.h"
#include "Game/Config/Battle/SkillInfo.h"
#include "Game/Config/Battle/StringResInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/Hero.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "facade/Facade.h"

namespace {

constexpr int kTextDeckFull = 30467;
constexpr int kTextWrongJob = 30468;
constexpr int kTextAllInDeck = 30470;
constexpr int kTextThreeCopies = 30471;
constexpr int kTextFourthOfName = 30472;
constexpr int kTextTooFew = 90115;
constexpr int kRefusedSound = 37;

void send(const char* name, void* body = nullptr, const std::string& type = std::string()) {
    mvc::Facade::getInstance()->sendNotification(name, body, type);
}

}  // namespace

EditCardsHelper* EditCardsHelper::create() {
    return eng::autoreleased(new EditCardsHelper());
}

EditCardsHelper::EditCardsHelper() {
    setDeck(Deck::create());
    setCards(eng::Array::create());
}

EditCardsHelper::~EditCardsHelper() {
    eng::safeRelease(deck_);
    eng::safeRelease(cards_);
}

void EditCardsHelper::setDeck(Deck* deck) {
    eng::safeAssign(deck_, deck);
}

void EditCardsHelper::setCards(eng::Array* cards) {
    eng::safeAssign(cards_, cards);
}

void EditCardsHelper::toast(int textId) {
    ConfigDataCenter* data = ConfigDataCenter::current();
    // With no row or no content the message is still sent, with an empty text.
    StringResInfo* row = data ? data->getStringResInfoOf(textId) : nullptr;
    send("FLOAT_MESSAGE", eng::String::create(row && row->getContentDes() ? row->getContentDes()->str() : ""));
}

void EditCardsHelper::initDeck(int id, const char* name) {
    if (!deck_) return;
    deck_->clearCards();
    deck_->setChange(false);
    deck_->setID(id);
    deck_->setName(eng::String::create(name ? name : ""));
}

Card* EditCardsHelper::getCardByID(int cardId) const {
    if (!cards_) return nullptr;
    for (eng::Ref* object : *cards_) {
        auto* card = dynamic_cast<Card*>(object);
        if (card && card->getID() == cardId) return card;
    }
    return nullptr;
}

// Sums every pool entry with this id, where getCardByID stops at the first: entries of 2 and 1
// give 3.
int EditCardsHelper::getCardNum(int cardId) const {
    int count = 0;
    if (!cards_) return 0;
    for (eng::Ref* object : *cards_) {
        auto* card = dynamic_cast<Card*>(object);
        if (card && card->getID() == cardId) count += card->getNum();
    }
    return count;
}

int EditCardsHelper::addCardToDeck(int cardId, int index, int limit) {
    if (!deck_) return 0;
    Card* pooled = getCardByID(cardId);
    // A card the pool lacks is refused without a text.
    if (!pooled || pooled->getNum() <= 0) return 0;
    // The size limit is the caller's argument, not maxCardNum_. With a limit of 30, a deck of 29
    // takes one more and a deck of 30 refuses.
    if (deck_->getCardTotal() >= limit) {
        toast(kTextDeckFull);
        return 0;
    }
    ConfigDataCenter* data = ConfigDataCenter::current();
    CardInfo* info = data ? data->getCardInfoOf(cardId) : nullptr;
    // Type 1 cards fit any job; others need a skill row with the hero's job, or job 0 when there
    // is no hero. A non-null info implies a non-null data, so data needs no test of its own.
    if (info && info->m_iType != 1) {
        SkillInfo* skill = data->getSkillInfoOf(info->m_iSkillID);
        const int job = Hero::hasInstance() ? Hero::getInstance()->getOccupation() : 0;
        if (!skill || skill->m_iJobID != job) {
            toast(kTextWrongJob);
            return 0;
        }
    }
    // Different ids can share a name, so the limit of three also counts by name: two copies of one
    // id and one of another already make 3.
    const int sameName = info && info->getName() ? deck_->getCardNumByName(info->getName()->str()) : 0;
    int position = -1;
    if (Card* entry = deck_->getCardByID(cardId, &position)) {
        // The pool count is tested before the copy limit, so with 3 in the pool and 3 in the deck
        // the text is the one for all copies used.
        if (entry->getNum() >= pooled->getNum()) {
            toast(kTextAllInDeck);
            return 0;
        }
        if (entry->getNum() > 2 || sameName > 2) {
            toast(kTextThreeCopies);
            return 0;
        }
        entry->setNum(entry->getNum() + 1);
        deck_->setChange(true);
        char type[48];
        std::snprintf(type, sizeof type, "ADD:(%d,%d)", position, index);
        send("JINGJISAI_DECK_CARD_CHANGE", entry, type);
        return 1;
    }
    if (sameName >= 3) {
        toast(kTextFourthOfName);
        return 0;
    }
    Card* entry = new Card(cardId, 1, pooled->getFlag());
    deck_->insertCard(entry, index);
    // Gives up the reference from new; the notification below relies on the deck holding its own.
    entry->release();
    send("JINGJISAI__DECK_ADD_NEW_CARD", entry, std::to_string(index));
    return 1;
}

void EditCardsHelper::delCardFromDeck(int cardId) {
    if (!deck_) return;
    Card* entry = deck_->getCardByID(cardId);
    if (!entry) return;
    entry->setNum(entry->getNum() - 1);
    deck_->setChange(true);
    if (entry->getNum() > 0) {
        send("JINGJISAI_DECK_CARD_CHANGE", entry, "DEL:");
        return;
    }
    // delCard may drop the last reference, so the entry, now at count 0, is held until listeners
    // have seen it.
    entry->retain();
    deck_->delCard(entry);
    send("JINGJISAI_DECK_DELETE_CARD", entry);
    entry->release();
}

bool EditCardsHelper::getDeckIsAvailable() {
    if (!deck_) return false;
    const int total = deck_->getCardTotal();
    if (total > maxCardNum_ || total < minCardNum_) {
        toast(total > maxCardNum_ ? kTextDeckFull : kTextTooFew);
        HSoundHelper::playSoundEffect(kRefusedSound);
        return false;
    }
    return true;
}

// The same range test as getDeckIsAvailable, without the text and sound, for callers that only
// want the answer.
bool EditCardsHelper::checkDeckAvailable() const {
    if (!deck_) return false;
    const int total = deck_->getCardTotal();
    return total >= minCardNum_ && total <= maxCardNum_;
}

bool EditCardsHelper::isSave() {
    // Only the minimum is tested here, not the maximum. A true answer also clears the change flag,
    // so this is not a plain query.
    if (!deck_ || !deck_->canSave() || deck_->getCardTotal() < minCardNum_) return false;
    deck_->setChange(false);
    return true;
}
