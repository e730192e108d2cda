#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

// The battle-board visual of a thing.
class IMapItem : public eng::Ref {
public:
    virtual void destroy() = 0;
    // Executes one board command; command 11 answers the new effect's handle.
    virtual int onCommand(int command, int kind, void* data) = 0;
    // Ties the visual to its thing (null unties it).
    virtual void setData(eng::Ref* data) { (void)data; }
    // The visual's board cell: x column, y row.
    virtual eng::Point getTilePos() = 0;
};
