#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Views/HTableView.h"

namespace eng {
class Array;
class Sprite;
}  // namespace eng
class HCardFilterBarViewDelegate;

// One row of the single-column picker: a 32-point stroked title in the row's colour.
class HCardFilerBarCell : public HTableCell {
public:
    static HCardFilerBarCell* create(const char* title, const eng::Color3B& colour, const char* icon);
};

// The single-column card filter picker: a band sliding up from the bottom with a list of qualities
// (style 200) or of races and jobs (any other style) and a confirm button reporting the chosen row.
class HCardFilterBarView : public HBaseLayer, public HTableViewDataSource, public HTableViewDelegate {
public:
    static constexpr int kStyleQuality = 200;
    static constexpr float kBandHeight = 360.0f;
    static constexpr float kRowHeight = 60.0f;
    static constexpr int kTagBand = 10;
    static constexpr int kTagTable = 11;
    static constexpr int kTagMenu = 12;
    static constexpr int kTagConfirm = 13;
    static constexpr int kTagSelector = 14;
    static constexpr int kQualityRowCount = 7;
    static constexpr int kRaceRowCount = 14;
    // The value each race row reports.
    static const int kRaceValues[kRaceRowCount];

    static HCardFilterBarView* create();
    ~HCardFilterBarView() override;

    void resetStyleTo(int style) { style_ = style; }
    int getStyle() const { return style_; }
    void setFilerDelegate(HCardFilterBarViewDelegate* delegate) { delegate_ = delegate; }
    int getSelectedRow() const { return selectedRow_; }
    HTableView* table() const { return table_; }

    void showUI() override;
    void removeUI() override;

    int NubSectionForTableView(const HTableView* table) override;
    eng::Size SizeForSection(const HTableView* table) override;
    HTableCell* CellForSection(const HTableView* table, int section) override;
    void tableCellTouched(HTableView* table, HTableCell* cell) override;

    void onConfirm(eng::Ref* sender);

private:
    HCardFilterBarView() = default;

    int rowCount() const;
    void placeSelector();
    eng::Node* reportNode(int row) const;
    void finish(eng::Node* node);

    eng::Array* titles_ = nullptr;
    eng::Sprite* selector_ = nullptr;
    int selectedRow_ = 0;
    int style_ = kStyleQuality;
    bool confirmed_ = false;
    HCardFilterBarViewDelegate* delegate_ = nullptr;
    HTableView* table_ = nullptr;
};
