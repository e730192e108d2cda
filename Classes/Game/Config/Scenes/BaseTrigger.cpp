/*
 * Sets the id of a trigger and copies the shared values that cloning relies on.
 */
#include "Game/Config/Scenes/BaseTrigger.h"

BaseTrigger* BaseTrigger::initWithID(int id) {
    m_iID = id;
    return this;
}

ITrigger* BaseTrigger::Clone() {
    return cloneAs<BaseTrigger>();
}

// A value field added to BaseTrigger must be copied here too, or clones of it and of its
// subclasses keep the default.
void BaseTrigger::copyValuesFrom(const BaseTrigger& other) {
    m_iID = other.m_iID;
    m_iGraphIndex = other.m_iGraphIndex;
    m_des = other.m_des;
    m_bRepeat = other.m_bRepeat;
    m_iType = other.m_iType;
    m_iGold = other.m_iGold;
    m_iSilverPrize = other.m_iSilverPrize;
    m_iExpPrize = other.m_iExpPrize;
    m_iCardIDPrize = other.m_iCardIDPrize;
    m_iCardNumPrize = other.m_iCardNumPrize;
    m_iMinLevel = other.m_iMinLevel;
}
