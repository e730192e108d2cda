#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

// One highlighted board cell: type 1 a plain cell, type 2 a cell offered for
// the current card or mode.
class SelectTile : public eng::Ref {
public:
    static constexpr int kPlain = 1;
    static constexpr int kOffered = 2;

    // Autoreleased, at (0, 0), type 0.
    static SelectTile* create();
    // Autoreleased, at the cell with the type.
    static SelectTile* create(int x, int y, int type);

    virtual eng::Point getPt() const { return pt_; }
    virtual void setPt(const eng::Point& pt) { pt_ = pt; }
    virtual int getType() const { return type_; }
    virtual void setType(int type) { type_ = type; }

    // The cell as whole numbers.
    int x() const { return static_cast<int>(pt_.x); }
    int y() const { return static_cast<int>(pt_.y); }

protected:
    SelectTile() = default;

private:
    eng::Point pt_;
    int type_ = 0;
};
