#pragma once

#include <map>

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"
#include "Game/CommonUI/Views/HTabView.h"
#include "Game/CommonUI/Views/HTableView.h"

class HPCellInfo;
class HPSectionInfo;
class HPrestigeNode;
namespace eng {
class Array;
}

class HPrestigeLayerDelegate : public HBaseLayerDelegate {};

// A reputation row of the prestige table: its icon and name, and on the information tab the prize mark.
class HPTableViewCell : public HTableCell {
public:
    static constexpr int kMarkTag = 5;
    static constexpr int kSelectedTag = 6;
    static HPTableViewCell* create();
    ~HPTableViewCell() override;
    HPCellInfo* getInfo() const { return info_; }
    void setInfo(HPCellInfo* info);
    void layout(bool prizeMark);
    void setSelected(bool selected, bool animated) override;
    bool hasPrizeMark() const { return getChildByTag(kMarkTag) != nullptr; }

private:
    HPCellInfo* info_ = nullptr;
};

// A section header of the prestige table.
class HPTableViewHeader : public HTableCell {
public:
    static constexpr int kSelectedTag = 6;
    static HPTableViewHeader* create();
    ~HPTableViewHeader() override;
    HPSectionInfo* getInfo() const { return info_; }
    void setInfo(HPSectionInfo* info);
    void layout();
    void setSelected(bool selected, bool animated) override;

private:
    HPSectionInfo* info_ = nullptr;
};

// The prestige screen: the hero's race and job reputations on the left, the information, obtain and
// shop tabs of the one selected on the right.
class HPrestigeLayer : public HScreenLayer<HPrestigeLayerDelegate>,
                       public HTabViewDelegate,
                       public HTableViewDataSource,
                       public HTableViewDelegate {
public:
    static constexpr int kTableTag = 40;
    static constexpr int kTabTag = 41;
    static constexpr int kCloseTag = 42;
    static constexpr int kViewTag = 43;
    static constexpr float kRowWidth = 251.0f;
    static constexpr float kRowHeight = 62.0f;

    static HPrestigeLayer* create() {
        return eng::initAndAutorelease(new HPrestigeLayer(), &HPrestigeLayer::init);
    }
    ~HPrestigeLayer() override;

    void showUI() override;
    void removeUI() override;
    void refreshPrestigeInfo();
    void updateCanPrize(bool flag);
    // A node with the picture of the race (0 to 10) or job (11 to 14) index; other indexes show the
    // first picture. With a title the title is drawn and the picture hidden.
    static eng::Node* iconForPhyleOrOcc(int index, const eng::Size& size, const char* title = nullptr);
    static const char* iconName(int index);

    eng::String* HTabViewDidUpdateBackgroundPic(HTabView* view, bool* keep, int tag) override;
    eng::Node* HTabViewDidClickTab(HTabView* view, int tag) override;

    int NubSectionForTableView(const HTableView* table) override;
    int NubSubSectionForTableView(const HTableView* table, int section) override;
    eng::Size SizeForSection(const HTableView* table) override;
    eng::Size SizeForSubSection(const HTableView* table, int section) override;
    HTableCell* CellForSection(const HTableView* table, int section) override;
    HTableCell* CellForSubSection(const HTableView* table, int section, int row) override;
    void tableCellTouched(HTableView* table, HTableCell* cell) override;

    eng::Array* getSections() const { return sections_; }
    int getSelectedSection() const { return selectedSection_; }
    int getSelectedRow() const { return selectedRow_; }
    int getCurrentTab() const { return currentTab_; }
    HPCellInfo* selectedInfo() const;
    HPrestigeNode* currentView() const { return view_; }
    HTableView* getTable() const { return table_; }
    HTabView* getTabView() const { return tabs_; }

private:
    HPSectionInfo* shownSection(int section) const;
    void select(int section, int row);
    void onExit(eng::Ref* sender);

    eng::Array* sections_ = nullptr;
    int selectedSection_ = -1;
    int selectedRow_ = -1;
    int currentTab_ = 0;
    HTableView* table_ = nullptr;
    HTabView* tabs_ = nullptr;
    HPrestigeNode* view_ = nullptr;
    // Prize marks the views changed since the screen was shown, by key.
    std::map<int, bool> marks_;
};
