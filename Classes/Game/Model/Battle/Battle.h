#pragma once

#include "engine/base/Ref.h"

namespace eng {
class Array;
}

// The battle in progress: the board's rows in use, its creatures and the
// terrain on each cell.
class Battle : public eng::Ref {
public:
    static constexpr int kColumns = 12;
    static constexpr int kRows = 4;
    // A cell without terrain.
    static constexpr unsigned kNoTerrain = 0xFFFFFFFFu;

    // Autoreleased, with an empty creature list; null when that cannot be made.
    static Battle* create();
    ~Battle() override;

    // The board's leftmost and rightmost columns.
    static int getLeftHeroX() { return 0; }
    static int getRightHeroX() { return kColumns - 1; }
    int gettopY() const { return topY_; }
    void settopY(int row) { topY_ = row; }
    int getbattleHeight() const { return battleHeight_; }
    void setbattleHeight(int rows) { battleHeight_ = rows; }
    // The last row in use.
    int getBottomY() const { return topY_ + battleHeight_ - 1; }

    // The creatures on the board (retained array of Creature).
    eng::Array* getcreatures() const { return creatures_; }
    void setcreatures(eng::Array* creatures);

    // Terrain UID of a board cell; cells outside the board are ignored.
    void setTopographyUID(int x, int y, unsigned uid);
    // kNoTerrain for a cell without terrain or outside the board.
    unsigned getTopographyUID(int x, int y) const;

private:
    Battle();
    bool init();
    static bool onBoard(int x, int y) { return x >= 0 && x < kColumns && y >= 0 && y < kRows; }

    int topY_ = 0;
    int battleHeight_ = kRows;
    eng::Array* creatures_ = nullptr;
    unsigned terrain_[kRows][kColumns];
};
