#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace eng {
class Array;
class String;
}  // namespace eng
class Card;

// A named deck: an ordered list of card entries whose counts are the copies in
// the deck, and a changed mark set by every edit.
class Deck : public eng::Ref {
public:
    // Empty, no name.
    static Deck* create();
    virtual bool init();

    virtual int getCardClassNum() const;
    virtual Card* getCardByIndex(int index) const;
    // The first entry with the id and its position; null and -1 when absent.
    virtual Card* getCardByID(int id, int* index = nullptr) const;
    // 0 wrong job, 1 card count out of range, -1 valid.
    virtual int getInvalidType();
    virtual bool isWrongOcc();
    // True when the total is above the level's deck capacity or below half of it.
    virtual bool isEnoughCardNum();
    virtual int getInvalid();
    virtual int getCardTotal() const;
    // Sum of power(quality) x count over the entries.
    virtual int getPower() const;
    virtual void addCard(Card* card);
    // Appends for an index that is negative or not below the count.
    virtual void insertCard(Card* card, int index);
    // One more copy of an entry with the card's id, or the card appended.
    virtual void addCardNum(Card* card);
    virtual void delCard(Card* card);
    // One copy fewer of the first entry with the id; the entry goes below 1.
    virtual void delCardNumByID(int id);
    virtual void swapCardAtIndex(int first, int second);
    virtual bool getChange() const { return m_bChange; }
    virtual void setChange(bool changed) { m_bChange = changed; }
    virtual void clearCards();
    // A copy with copies of the entries, owned by the caller (not autoreleased).
    virtual Deck* clone() const;
    // The id is the hero's default deck (property 11).
    virtual bool isDefault() const;
    // The job of the first entry whose skill is bound to a job; 0 when none.
    virtual int getOcc() const;
    virtual int getCardNumByName(const std::string& name) const;
    virtual int getMonsterNum() const;
    virtual int getSkillNum() const;
    virtual bool lowMin();
    // Unchanged, or holding at least one card.
    virtual bool canSave() const;
    virtual int getTotal() const { return getCardTotal(); }
    virtual bool isMaxNum();
    virtual int getID() const { return m_iID; }
    virtual void setID(int id) { m_iID = id; }
    virtual eng::String* getName() const { return m_pName; }
    virtual void setName(eng::String* name);
    virtual eng::Array* getCardArray() const { return m_pCards; }
    virtual void setCardArray(eng::Array* cards);

    ~Deck() override;

protected:
    Deck() = default;

private:
    // The deck capacity of the hero's level; false without a hero or level row.
    static bool deckCapacity(int* capacity);

    int m_iID = 0;
    eng::String* m_pName = nullptr;
    eng::Array* m_pCards = nullptr;
    bool m_bChange = false;
};
