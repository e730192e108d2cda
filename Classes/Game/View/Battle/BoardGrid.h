#pragma once

#include "engine/base/Geometry.h"

// The board's cell grid as board items see it; the board screen installs it while it shows its grid.
class IBoardGrid {
public:
    virtual ~IBoardGrid() = default;
    // The centre of cell (x column, y row) in board coordinates.
    virtual eng::Point cellCentre(const eng::Point& cell) const = 0;
    // The cell under a board point; (-1, -1) off the grid.
    virtual eng::Point cellAt(const eng::Point& point) const = 0;

    // Not owned; null when no grid is shown.
    static IBoardGrid* current() { return current_; }
    static void setCurrent(IBoardGrid* grid) { current_ = grid; }

private:
    static inline IBoardGrid* current_ = nullptr;
};
