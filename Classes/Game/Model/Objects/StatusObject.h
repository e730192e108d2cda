#pragma once

#include "engine/base/Ref.h"

// One status effect on a creature.
class StatusObject : public eng::Ref {
public:
    static StatusObject* create(int statusId, int value, unsigned int sourceUid) {
        return eng::autoreleased(new StatusObject(statusId, value, sourceUid));
    }

    int m_iStatusID = 0;
    // The server's current value of the status.
    int m_iValue = 0;
    // The thing that caused it.
    unsigned int m_uSourceUID = 0;
    // Handle of the visual effect the map item started; 0 when none.
    int m_iEffectHandle = 0;

protected:
    StatusObject(int statusId, int value, unsigned int sourceUid)
        : m_iStatusID(statusId), m_iValue(value), m_uSourceUID(sourceUid) {}
};
