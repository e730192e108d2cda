#pragma once

#include <typeinfo>

#include "Game/CommonUI/Base/HArrayForObjectSorting.h"
#include "engine/scene/Node.h"

// Section and row of a table row; row 0 is the section's own row, sub-rows count from 1.
struct HIndexPath {
    int section = -1;
    int row = 0;

    HIndexPath() = default;
    HIndexPath(int sectionIn, int rowIn) : section(sectionIn), row(rowIn) {}
    bool operator==(const HIndexPath& other) const { return section == other.section && row == other.row; }
    bool operator!=(const HIndexPath& other) const { return !(*this == other); }
};

// A row of a table view. While in use its object id is its flat index.
class HTableCell : public eng::Node, public HSortableObject {
public:
    static constexpr unsigned int kInvalidIdx = 0xFFFFFFFFu;

    static HTableCell* create();

    void setObjectID(unsigned int objectId) override { objectId_ = objectId; }
    unsigned int getObjectID() override { return objectId_; }
    // Shows or hides the highlight in cell classes; nothing here.
    virtual void setSelected(bool selected, bool animated) {
        (void)selected;
        (void)animated;
    }
    virtual HIndexPath getIndexPath() const { return indexPath_; }
    virtual void setIndexPath(const HIndexPath& path) { indexPath_ = path; }
    virtual bool getIsOpen() const { return open_; }
    virtual void setIsOpen(bool open) { open_ = open; }

    // Exactly an HTableCell, not a subclass: its setters are these and nothing acts on it leaving or
    // entering. Found once, when the cell is in use.
    bool isPlainCell() const {
        if (plain_ < 0) plain_ = typeid(*this) == typeid(HTableCell) ? 1 : 0;
        return plain_ > 0;
    }
    // True when the cell, as it is now, may stay in the table's container after it is recycled until it
    // is refilled or the scroll step ends, instead of leaving and entering the scene: nothing in it acts on
    // leaving or entering. A cell class answers for itself; plain cells wait in any case.
    virtual bool isReusableInPlace() const { return false; }
    unsigned int getIdx() const { return objectId_; }
    void setIdx(unsigned int idx) { objectId_ = idx; }
    // Id all bits set, path (-1, 0), closed.
    void reset() {
        objectId_ = kInvalidIdx;
        indexPath_ = HIndexPath(-1, 0);
        open_ = false;
    }

private:
    HIndexPath indexPath_;
    bool open_ = false;
    mutable signed char plain_ = -1;
    unsigned int objectId_ = kInvalidIdx;
};
