#pragma once

#include "engine/base/Ref.h"

class IThing;

// Part ids: a part sits in its master's slot of its own id.
enum {
    PART_ID_EQUIP = 9,
    PART_ID_PACKET = 10,
    PART_ID_CARD = 16,
    PART_ID_CLAN = 24,
    PART_ID_CARD_MANUAL = 27,
    PART_ID_COUNT = 28,
};

// A piece of a thing's object model that hangs off its master thing. The
// master is not retained: it owns its parts.
class IThingPart : public eng::Ref {
public:
    virtual bool create(IThing* master, void* context) = 0;
    virtual int getPartID() const = 0;
    virtual IThing* getMaster() const = 0;
    virtual int activation(void* context) = 0;
    virtual int freeze() = 0;
    virtual bool init() { return true; }
};
