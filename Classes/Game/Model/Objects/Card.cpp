/*
 * Creates cards; the view count starts at the count, so a clone does not carry over a changed view
 * count.
 */
#include "Game/Model/Objects/Card.h"

Card::Card(int id, int count, int flag) : m_iViewNum(count), m_iID(id), m_iNum(count), m_iFlag(flag) {}

Card* Card::create() {
    return eng::autoreleased(new Card(0, 0, 0));
}

Card* Card::create(int id, int count) {
    return eng::autoreleased(new Card(id, count, 0));
}

Card* Card::clone() const {
    return new Card(m_iID, m_iNum, m_iFlag);
}
