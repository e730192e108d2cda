#pragma once

#include "Game/CommonUI/Views/HTableView.h"
#include "Game/View/Hall/HPrestigeNode.h"

class HPObtainBaseInfo;
class HPObtainCellInfo;
class HPObtainSectionInfo;
class CCLinkLabel;
namespace eng {
class Array;
}

// A section header of the obtain tab: the section title, locked or not.
class HPObtainHeader : public HTableCell {
public:
    static HPObtainHeader* create();
    ~HPObtainHeader() override;
    HPObtainSectionInfo* getInfo() const { return info_; }
    void setInfo(HPObtainSectionInfo* info);
    void layout();

private:
    HPObtainSectionInfo* info_ = nullptr;
};

// A row of the obtain tab: one chapter, or one or two targets side by side as links.
class HPObtainCell : public HTableCell {
public:
    static constexpr int kLeftTag = 1;
    static constexpr int kRightTag = 2;
    static constexpr int kDoneMarkTag = 10;
    static HPObtainCell* create();
    ~HPObtainCell() override;
    HPObtainBaseInfo* getInfo() const { return info_; }
    void setInfo(HPObtainBaseInfo* info);
    void layout();
    CCLinkLabel* linkAt(int tag) const;
    // A target's link: closes the prestige screen and goes to the target's place, unless the target is
    // locked or the tutorial is not past step 15.
    static void onClick(const HPObtainCellInfo* info);

private:
    HPObtainBaseInfo* info_ = nullptr;
};

// The obtain tab: how the selected reputation is earned (chapters and target groups) with the progress.
class HPrestigeObtainedView : public HPrestigeNode, public HTableViewDataSource, public HTableViewDelegate {
public:
    static constexpr int kTableTag = 1;
    static constexpr int kProgressTag = 2;
    static constexpr int kBarTag = 3;
    static constexpr int kAmountTag = 4;
    static constexpr int kRatioTag = 5;
    static constexpr float kWidth = 654.0f;
    static constexpr float kHeaderHeight = 36.0f;
    static constexpr float kRowHeight = 44.0f;

    static HPrestigeObtainedView* create();
    ~HPrestigeObtainedView() override;

    void showUI() override;
    void refresh() override;

    eng::Array* getSectionNodeList() const { return sections_; }
    void setSectionNodeList(eng::Array* sections);
    eng::Array* getCellList() const { return cells_; }
    void setCellList(eng::Array* cells);
    HTableView* getTable() const { return table_; }
    int getEarned() const { return earned_; }
    int getTotal() const { return total_; }

    int NubSectionForTableView(const HTableView* table) override;
    int NubSubSectionForTableView(const HTableView* table, int section) override;
    eng::Size SizeForSection(const HTableView* table) override;
    eng::Size SizeForSubSection(const HTableView* table, int section) override;
    HTableCell* CellForSection(const HTableView* table, int section) override;
    HTableCell* CellForSubSection(const HTableView* table, int section, int row) override;

private:
    void _refreshData();
    void _updateProgress();
    // The row of targets k and k + half of a group.
    static HPObtainBaseInfo* _parketObtainCellInfo(eng::Array* targets, std::size_t k, std::size_t half, int perTarget,
                                                   bool locked, int& earned, int& total);

    eng::Array* sections_ = nullptr;  // of HPObtainSectionInfo
    eng::Array* cells_ = nullptr;     // the cells made, so the table's rows can be found again
    HTableView* table_ = nullptr;
    int earned_ = 0;
    int total_ = 0;
    bool hasRecord_ = false;
};
