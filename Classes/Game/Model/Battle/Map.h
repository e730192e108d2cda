#pragma once

#include "engine/base/Ref.h"

// The battle map record the board is drawn from.
class Map : public eng::Ref {
public:
    static Map* create() { return eng::autoreleased(new Map()); }

private:
    Map() = default;
};
