/*
 * Adds a destination scene id to the shared trigger values and leaves the way open.
 */
#pragma once

#include "Game/Config/Scenes/BaseTrigger.h"

// A passage to another scene.
class NextMapTrigger : public BaseTrigger {
public:
    NextMapTrigger() = default;

    ITrigger* Clone() override {
        NextMapTrigger* copy = cloneAs<NextMapTrigger>();
        // cloneAs copies only the BaseTrigger values; without this line the clone's destination
        // would stay 0.
        copy->m_iNextSenceID = m_iNextSenceID;
        return copy;
    }
    bool getIsBlock() override { return false; }

    int getNextSenceID() const { return m_iNextSenceID; }
    void setNextSenceID(int sceneID) { m_iNextSenceID = sceneID; }

private:
    int m_iNextSenceID = 0;
};
