#include "Game/CommonUI/Views/HTableCell.h"

HTableCell* HTableCell::create() {
    return eng::initAndAutorelease(new HTableCell(), &HTableCell::init);
}

void HTableCell::reset() {
    objectId_ = kInvalidIdx;
    indexPath_ = HIndexPath(-1, 0);
    open_ = false;
}
