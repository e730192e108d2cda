#pragma once

#include "Game/View/Battle/IMapItem.h"
#include "engine/base/Geometry.h"

// Inert board items: kind 0, never hit, dead from the start, so the item
// manager drops one at its next tick if one is ever added.
class StaticMapItem : public IMapItem {
public:
    static StaticMapItem* create() { return eng::autoreleased(new StaticMapItem()); }

    int getType() const override { return 0; }
    int onCommand(int command, int kind, void* data) override;
    void destroy() override {}
    eng::Point getTilePos() const override { return eng::Point(); }
    bool isDead() const override { return true; }

    eng::Point getWorldPos() const { return eng::Point(); }
    bool hitTest(const eng::Point& point) const;
    int getLayer() const { return 0; }
    int getDir() const { return 0; }

protected:
    StaticMapItem() = default;
};

// A board cell item; the values it is made with are kept and not used.
class MapTile : public StaticMapItem {
public:
    static MapTile* create(int kind, const eng::Point& point, int a, int b) {
        return eng::autoreleased(new MapTile(kind, point, a, b));
    }

private:
    MapTile(int kind, const eng::Point& point, int a, int b) : kind_(kind), point_(point), a_(a), b_(b) {}

    int kind_;
    eng::Point point_;
    int a_;
    int b_;
};
