#pragma once

#include "engine/base/Ref.h"

class IMapItem;

// The battle board's item manager as the application object holds it.
class IItemManger : public eng::Ref {
public:
    ~IItemManger() override = default;

    // A new board visual kept by the manager: type 1 monster, 2 actor, 4 magic
    // item of the given kind; null for any other type.
    virtual IMapItem* createItem(int type, int kind) = 0;
    // Ticks counted since create(), 60 a second.
    virtual int getTimeTick() const = 0;

protected:
    IItemManger() = default;
};
