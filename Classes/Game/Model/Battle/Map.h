#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace eng {
class Array;
class String;
}  // namespace eng

// The battle map record the board is drawn from: the background picture, the
// background sound, the cell counts and rows in use, and where cell (0, 0)
// lies. A cell is 80 units wide and 100 high in the record's own geometry.
class Map : public eng::Ref {
public:
    static constexpr float kTileWidth = 80.0f;
    static constexpr float kTileHeight = 100.0f;

    // Autoreleased, with the defaults of init.
    static Map* create();
    ~Map() override;

    // "senlin_01.jpg", 12 x 3 cells, rows 0 to 2, sound 0, a new empty item
    // list, cell (0, 0) at (0, 535).
    virtual bool init();
    virtual eng::String* getName() const { return name_; }
    virtual void setName(eng::String* name);
    virtual int gettileXCount() const { return tileXCount_; }
    virtual void settileXCount(int count) { tileXCount_ = count; }
    virtual int gettileYCount() const { return tileYCount_; }
    virtual void settileYCount(int count) { tileYCount_ = count; }
    virtual int gettopTileY() const { return topTileY_; }
    virtual void settopTileY(int row) { topTileY_ = row; }
    virtual int getbottomTileY() const { return bottomTileY_; }
    virtual void setbottomTileY(int row) { bottomTileY_ = row; }
    virtual int getsoundID() const { return soundID_; }
    virtual void setsoundID(int id) { soundID_ = id; }
    virtual eng::Array* getMapItems() const { return mapItems_; }
    virtual void setMapItems(eng::Array* items);
    virtual eng::Point gettileStartOffset() const { return tileStartOffset_; }
    virtual void settileStartOffset(const eng::Point& offset) { tileStartOffset_ = offset; }

    // Drops the item list and starts again from the defaults.
    void clear();
    // The cell's corner, its centre, and the cell (unrounded) under a point.
    eng::Point tileToWorld(const eng::Point& tile) const;
    eng::Point tileCenterToWorld(const eng::Point& tile) const;
    eng::Point worldToTile(const eng::Point& point) const;

private:
    Map() = default;

    eng::String* name_ = nullptr;
    int tileXCount_ = 0;
    int tileYCount_ = 0;
    int topTileY_ = 0;
    int bottomTileY_ = 0;
    int soundID_ = 0;
    eng::Array* mapItems_ = nullptr;
    eng::Point tileStartOffset_;
};
