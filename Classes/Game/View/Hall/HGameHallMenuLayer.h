#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"

// The hall's menu grid, as far as the site service's platform buttons go:
// each picture of getPlatformButtons becomes a cell with id 1100 + its index,
// placed after the grid's own cells; touching a cell of id 1100 or more calls
// the site service's onClickPlatformButton with the id minus 1100.
class HGameHallMenuLayer : public HBaseLayer {
public:
    static constexpr int kPlatformCellBase = 1100;
    static constexpr int kMenuTag = 20;
    static constexpr int kColumns = 4;
    static constexpr float kCellSize = 110.0f;

    static HGameHallMenuLayer* create();
    void showUI() override;
    // A cell of the grid was touched.
    void onCellTouched(int cellId);
    // Cells of the grid's own, placed before the platform buttons.
    int ownCellCount() const { return 0; }
};
