/*
 * Decodes the equipment-specific tail of a goods record and answers effect and expiry queries from
 * it.
 */
#include "Game/Model/Objects/CEquipment.h"

#include "engine/base/Clock.h"

CEquipment* CEquipment::create() {
    return eng::initAndAutorelease(new CEquipment(), &CEquipment::init);
}

void CEquipment::readRest(ByteArray* context) {
    // The reads must follow the record's field order.
    m_uEndTime = context->readUnsignedInt();
    for (int& effect : m_iEffects) effect = context->readUnsignedShort();
    m_uSmeltLevel = context->readUnsignedInt();
    m_uSlotLeft = context->readUnsignedInt();
}

int CEquipment::getEffect(int index) const {
    return index >= 0 && index < kEffectCount ? m_iEffects[index] : 0;
}

bool CEquipment::isExpire() const {
    // An end time of 0 means the equipment does not expire.
    if (m_uEndTime == 0) return false;
    const double now = eng::Clock::seconds();
    return static_cast<double>(m_uEndTime) < now;
}
