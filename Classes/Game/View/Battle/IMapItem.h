#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

class IThing;

// A thing's visual on the battle board. Things drive it through onCommand;
// the item manager keeps it until it is destroyed.
//
// Data of the creature commands (command, kind): (0, 1) the look, six int32
// {sex, occupation, four show-resource values} for actors and robots, an
// eng::String* model name for monsters and terrain; (1, 1) the cell, two
// unsigned 16-bit values x then y; (1, 2..11) an int* (movement, side, attack
// and its colour, life and its colour, terrain state); (3, direction) an
// eng::Point* to walk to; (4, 0) attack and (6, 0) hit or cure, a SkillObject*;
// (7, kind) and (8, kind) an eng::String* status icon to show or remove;
// (10, 0) removal; (11, 0) an eng::String* looping effect, answering its handle;
// (12, 0) an int* handle to stop; (13, 0) an eng::String* aura.
class IMapItem : public eng::Ref {
public:
    ~IMapItem() override = default;

    // Board kind: 0 effect or inert, 1 monster, 2 actor.
    virtual int getType() const = 0;
    // One board command (command, kind, data); the answer is 0 unless the
    // command hands something back (a status effect's handle).
    virtual int onCommand(int command, int kind, void* data) = 0;
    // Ties the visual to its thing (not retained: the thing owns the visual);
    // null unties it.
    virtual void setData(IThing* thing) { (void)thing; }
    virtual IThing* getData() const { return nullptr; }
    // The unique id of the thing whose hit this item reports; 0 when none.
    virtual unsigned getHitUID() const { return 0; }
    // Takes the visual off the board; the item manager drops it at its next tick.
    virtual void destroy() = 0;
    // The board cell: x column, y row.
    virtual eng::Point getTilePos() const = 0;
    virtual bool isDead() const = 0;
    // One tick of the item manager (60 a second).
    virtual void onUpdate(int tick) { (void)tick; }

protected:
    IMapItem() = default;
};
