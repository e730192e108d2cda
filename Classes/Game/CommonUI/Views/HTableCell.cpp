/*
 * Creates cells already autoreleased, so whoever keeps one must retain it.
 */
#include "Game/CommonUI/Views/HTableCell.h"

HTableCell* HTableCell::create() {
    return eng::initAndAutorelease(new HTableCell(), &HTableCell::init);
}
