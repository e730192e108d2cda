#include "Game/Model/Objects/Deck.h"

#include "Game/Config/Battle/ActorLevelInfo.h"
#include "Game/Config/Battle/CardInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Battle/SkillInfo.h"
#include "Game/Model/Objects/Card.h"
#include "Game/Model/Objects/Hero.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"

namespace {

constexpr int kPowerByQuality[] = {100, 120, 150, 180, 210, 250, 300};

CardInfo* cardRow(const Card* card) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    return centre ? centre->getCardInfoOf(card->getID()) : nullptr;
}

}  // namespace

Deck* Deck::create() {
    return eng::initAndAutorelease(new Deck(), &Deck::init);
}

bool Deck::init() {
    setCardArray(eng::Array::create());
    return true;
}

Deck::~Deck() {
    eng::safeRelease(m_pName);
    eng::safeRelease(m_pCards);
}

void Deck::setName(eng::String* name) {
    eng::safeAssign(m_pName, name);
}

void Deck::setCardArray(eng::Array* cards) {
    eng::safeAssign(m_pCards, cards ? cards : eng::Array::create());
}

int Deck::getCardClassNum() const {
    return static_cast<int>(m_pCards->count());
}

Card* Deck::getCardByIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_pCards->count()) return nullptr;
    return static_cast<Card*>(m_pCards->objectAtIndex(static_cast<std::size_t>(index)));
}

Card* Deck::getCardByID(int id, int* index) const {
    int position = 0;
    for (eng::Ref* object : *m_pCards) {
        Card* card = static_cast<Card*>(object);
        if (card->getID() == id) {
            if (index) *index = position;
            return card;
        }
        ++position;
    }
    if (index) *index = -1;
    return nullptr;
}

int Deck::getCardTotal() const {
    int total = 0;
    for (eng::Ref* object : *m_pCards) total += static_cast<Card*>(object)->getNum();
    return total;
}

int Deck::getPower() const {
    int power = 0;
    for (eng::Ref* object : *m_pCards) {
        Card* card = static_cast<Card*>(object);
        CardInfo* row = cardRow(card);
        if (!row || row->m_iQuality < 0 || row->m_iQuality > 6) continue;
        power += kPowerByQuality[row->m_iQuality] * card->getNum();
    }
    return power;
}

void Deck::addCard(Card* card) {
    if (!card) return;
    m_pCards->addObject(card);
    m_bChange = true;
}

void Deck::insertCard(Card* card, int index) {
    if (!card) return;
    if (index < 0 || static_cast<std::size_t>(index) >= m_pCards->count())
        m_pCards->addObject(card);
    else
        m_pCards->insertObject(card, static_cast<std::size_t>(index));
    m_bChange = true;
}

void Deck::addCardNum(Card* card) {
    if (!card) return;
    if (Card* held = getCardByID(card->getID()))
        held->setNum(held->getNum() + 1);
    else
        m_pCards->addObject(card);
    m_bChange = true;
}

void Deck::delCard(Card* card) {
    m_pCards->removeObject(card);
    m_bChange = true;
}

void Deck::delCardNumByID(int id) {
    int index = -1;
    if (Card* card = getCardByID(id, &index)) {
        card->setNum(card->getNum() - 1);
        if (card->getNum() < 1) m_pCards->removeObjectAtIndex(static_cast<std::size_t>(index));
    }
    m_bChange = true;
}

void Deck::swapCardAtIndex(int first, int second) {
    const int count = getCardClassNum();
    if (first < 0 || second < 0 || first >= count || second >= count) return;
    m_pCards->exchangeObjectAtIndex(static_cast<std::size_t>(first), static_cast<std::size_t>(second));
}

void Deck::clearCards() {
    m_pCards->removeAllObjects();
    m_bChange = true;
}

Deck* Deck::clone() const {
    Deck* copy = new Deck();
    copy->init();
    copy->m_iID = m_iID;
    copy->setName(m_pName);
    for (eng::Ref* object : *m_pCards) {
        Card* card = static_cast<Card*>(object)->clone();
        card->setViewNum(static_cast<Card*>(object)->getViewNum());
        copy->m_pCards->addObject(card);
        card->release();
    }
    copy->m_bChange = m_bChange;
    return copy;
}

bool Deck::isDefault() const {
    return Hero::hasInstance() && m_iID == Hero::getInstance()->getPropNum(11);
}

int Deck::getOcc() const {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    if (!centre) return 0;
    for (eng::Ref* object : *m_pCards) {
        CardInfo* row = cardRow(static_cast<Card*>(object));
        if (!row || row->m_iSkillID == 0) continue;
        SkillInfo* skill = centre->getSkillInfoOf(row->m_iSkillID);
        if (skill && skill->m_iJobID != 0) return skill->m_iJobID;
    }
    return 0;
}

bool Deck::isWrongOcc() {
    const int job = getOcc();
    if (job == 0 || !Hero::hasInstance()) return false;
    const int occupation = Hero::getInstance()->getOccupation();
    return occupation > 0 && occupation != job;
}

int Deck::getCardNumByName(const std::string& name) const {
    int total = 0;
    for (eng::Ref* object : *m_pCards) {
        Card* card = static_cast<Card*>(object);
        CardInfo* row = cardRow(card);
        if (row && row->getName() && row->getName()->str() == name) total += card->getNum();
    }
    return total;
}

int Deck::getMonsterNum() const {
    int total = 0;
    for (eng::Ref* object : *m_pCards) {
        Card* card = static_cast<Card*>(object);
        CardInfo* row = cardRow(card);
        if (row && row->m_iMonsterID != 0) total += card->getNum();
    }
    return total;
}

int Deck::getSkillNum() const {
    int total = 0;
    for (eng::Ref* object : *m_pCards) {
        Card* card = static_cast<Card*>(object);
        CardInfo* row = cardRow(card);
        if (row && row->m_iSkillID != 0) total += card->getNum();
    }
    return total;
}

bool Deck::deckCapacity(int* capacity) {
    if (!Hero::hasInstance()) return false;
    ConfigDataCenter* centre = ConfigDataCenter::current();
    ActorLevelInfo* row = centre ? centre->getActorLevelInfo(Hero::getInstance()->getLevel()) : nullptr;
    if (!row) return false;
    *capacity = row->m_iDeckCapacity;
    return true;
}

bool Deck::isMaxNum() {
    int capacity = 0;
    return deckCapacity(&capacity) && getTotal() >= capacity;
}

bool Deck::lowMin() {
    if (!Hero::hasInstance()) return true;
    int capacity = 0;
    return deckCapacity(&capacity) && getTotal() < capacity / 2;
}

bool Deck::isEnoughCardNum() {
    int capacity = 0;
    if (!deckCapacity(&capacity)) return false;
    const int total = getTotal();
    return total > capacity || total < capacity / 2;
}

int Deck::getInvalidType() {
    if (isWrongOcc()) return 0;
    if (isEnoughCardNum()) return 1;
    return -1;
}

int Deck::getInvalid() {
    if (isEnoughCardNum()) return 1;
    return isWrongOcc() ? 1 : 0;
}

bool Deck::canSave() const {
    return !m_bChange || getCardTotal() > 0;
}
