#pragma once

#include "engine/base/Ref.h"

class ITrigger;
class TriggerContext;

// Makes triggers from their rows. Stateless; the instance lives for the whole process.
class TriggerFactory : public eng::Ref {
public:
    static TriggerFactory* getInstance();
    bool init() { return true; }

    // A new autoreleased trigger: a NextMapTrigger for type 3, a BattleTrigger for any other type, with
    // every value of the row. Null for a null row.
    static ITrigger* create(TriggerContext* context);

private:
    TriggerFactory() = default;
};
