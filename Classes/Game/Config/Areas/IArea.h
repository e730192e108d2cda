#pragma once

#include "engine/base/Ref.h"

namespace eng {
class Array;
}

// A set of board cells relative to an origin, as side 0 sees it; any other side sees it mirrored left to
// right. Cells are engine strings of the form {x,y}.
class IArea : public eng::Ref {
public:
    // Turns the shape to a side.
    virtual void TrunToTeam(int side) = 0;
    // Turns the shape to the side and lists its cells.
    virtual eng::Array* GetAllPoints(int side) = 0;
    virtual bool init() { return true; }

protected:
    IArea() = default;
};
