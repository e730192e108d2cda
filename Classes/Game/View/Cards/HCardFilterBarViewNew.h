#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Views/HTableView.h"

class HCardFilterBarViewDelegate;

// Which columns the two-column card filter picker shows.
enum E_CardFilterType {
    kCardFilterBoth = 0,
    kCardFilterRaceOnly = 1,
    kCardFilterQualityOnly = 2,
};

// The two-column card filter picker: quality rows on the left, race and job rows on the right, each a
// snapping list whose middle row is the choice. Confirm reports both; close reports nothing. Shown at
// once by its owner and removed from its parent when closed.
class HCardFilterBarViewNew : public HBaseLayer, public HTableViewDataSource, public HTableViewDelegate {
public:
    static constexpr float kRowHeight = 66.0f;
    // A scroll that stops more than this many points into a row settles on the next one.
    static constexpr int kSnapRemainder = 32;
    // Empty rows above and below the content.
    static constexpr int kRowsAbove = 3;
    static constexpr int kRowsBelow = 5;
    static constexpr int kQualityRows = 8;
    static constexpr int kRaceRows = 16;
    // Children by tag.
    static constexpr int kTagQualityPanel = 11;
    static constexpr int kTagRacePanel = 12;
    static constexpr int kTagQualityTable = 21;
    static constexpr int kTagRaceTable = 22;
    static constexpr int kTagMenu = 30;
    static constexpr int kTagClose = 31;
    static constexpr int kTagConfirm = 32;

    // The value of each right row: 21 every race, 1..11 races, 12..15 the jobs 1..4.
    static const int kRaceValues[kRaceRows];
    static const char* const kQualityKeys[kQualityRows];
    static const char* const kRaceKeys[kRaceRows];

    static HCardFilterBarViewNew* create();

    void setFilerDelegate(HCardFilterBarViewDelegate* delegate) { delegate_ = delegate; }
    // Quality 7 (or -1) is row 0, quality q row q + 1.
    void setQualityIndex(int quality);
    // The row of the value in the race value table; row 0 when absent.
    void setRaceIndex(int raceOrJob);
    void SetFilterType(E_CardFilterType type) { filterType_ = type; }
    int getQualityRow() const { return qualityRow_; }
    int getRaceRow() const { return raceRow_; }

    void showUI() override;
    void removeUI() override;

    // The content row a table's offset stands on, clamped to the table's rows.
    int rowOfTable(HTableView* table) const;
    HTableView* qualityTable() const { return quality_; }
    HTableView* raceTable() const { return race_; }

    // Table data source and delegate.
    int NubSectionForTableView(const HTableView* table) override;
    eng::Size SizeForSection(const HTableView* table) override;
    HTableCell* CellForSection(const HTableView* table, int section) override;
    void tableCellTouched(HTableView* table, HTableCell* cell) override;
    void ScorllViewDidScrollStoped(HScrollView* view) override;

    void onClose(eng::Ref* sender);
    void onConfirm(eng::Ref* sender);

private:
    HCardFilterBarViewNew() = default;

    int contentRows(const HTableView* table) const;
    // The table's offset for a content row.
    void scrollToRow(HTableView* table, int row, bool animated);
    eng::Node* makePanel(const char* header, bool left);
    void close();

    HCardFilterBarViewDelegate* delegate_ = nullptr;
    int qualityRow_ = 0;
    int raceRow_ = 0;
    E_CardFilterType filterType_ = kCardFilterBoth;
    HTableView* quality_ = nullptr;
    HTableView* race_ = nullptr;
};
