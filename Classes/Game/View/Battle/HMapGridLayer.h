#pragma once

#include <vector>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/View/Battle/BoardGrid.h"

namespace eng {
class Array;
}

// A board cell of the grid: column x 0-11, row y 0-2.
struct _GridCellXY {
    int x = -1;
    int y = -1;
    bool operator==(const _GridCellXY& other) const { return x == other.x && y == other.y; }
    bool operator!=(const _GridCellXY& other) const { return !(*this == other); }
};

// The cell grid of the board: 12 columns by 3 rows of 80 x 100 cells whose top left corner is the origin.
// Cells are plain (1) or offered (2), selected, or marked 3 inside a skill preview.
// While on the running scene it is the board items' grid.
class HMapGridLayer : public HBaseLayer, public IBoardGrid {
public:
    static constexpr int kColumns = 12;
    static constexpr int kRows = 3;
    static constexpr float kCellWidth = 80.0f;
    static constexpr float kCellHeight = 100.0f;
    static constexpr int kMarkerTag = 110;
    static constexpr int kPreviewMark = 3;

    static HMapGridLayer* create();
    ~HMapGridLayer() override;
    void onEnter() override;
    void onExit() override;

    // IBoardGrid
    eng::Point cellCentre(const eng::Point& cell) const override;
    eng::Point cellAt(const eng::Point& point) const override;

    void setGridStartPos(const eng::Point& origin) { origin_ = origin; }
    const eng::Point& getGridStartPos() const { return origin_; }
    void showGrid(bool shown) { shown_ = shown; }
    bool isGridShown() const { return shown_; }

    void setGridCellType(const _GridCellXY& cell, int type);
    void setGridCellSelected(const _GridCellXY& cell, bool selected);
    void setEffectGridCellType(const _GridCellXY& cell, int mark);
    int getGridCellType(const _GridCellXY& cell) const;
    bool isGridCellSelected(const _GridCellXY& cell) const;
    int getEffectGridCellType(const _GridCellXY& cell) const;
    bool isUsableGridCell(const _GridCellXY& cell) const;
    static bool isGridCellAvailability(const _GridCellXY& cell);

    _GridCellXY getGridCellByPos(const eng::Point& point) const;
    eng::Point getGridCellPosByCell(const _GridCellXY& cell) const;
    eng::Point getGridCellPosByTouchPos(const eng::Point& point) const;
    static eng::Point getGridCellCenterOffsetPos() { return eng::Point(40.0f, -50.0f); }
    eng::Point getGridCellCenterPosByCell(const _GridCellXY& cell) const;

    // Texts "{x,y}": five points mark each of them, two or more a rectangle from the first to the second.
    void setSkillArea(eng::Array* points);
    void clearAllSelectedGridCell();
    void clearAllGridCell();

    void draw() override;
    // Places, or removes, the aiming marker on the selected cell.
    void updateMarker();

private:
    struct Cell {
        int type = 0;
        bool selected = false;
        int mark = 0;
        // The dashed guides of the selected cell, as segment ends, and the corner they were made for.
        std::vector<eng::Point> guides;
        eng::Point guidesCorner;
    };
    Cell* at(const _GridCellXY& cell);
    const Cell* at(const _GridCellXY& cell) const;

    eng::Point origin_;
    bool shown_ = false;
    Cell cells_[kColumns][kRows];
};
