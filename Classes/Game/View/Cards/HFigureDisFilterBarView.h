#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Views/HTableView.h"

class CardIndexInfo;

namespace eng {
class Array;
}

class HFigureDisFilterBarViewDelegate {
public:
    virtual ~HFigureDisFilterBarViewDelegate() = default;
    virtual void FigureDisFilterWithInfo(CardIndexInfo* node, int parentRow, int childRow) = 0;
};

constexpr float kFigureFilterRowHeight = 66.0f;
constexpr int kFigureFilterLeftTag = 31;
constexpr int kFigureFilterRightTag = 32;
constexpr int kFigureFilterMenuTag = 33;
constexpr int kFigureFilterConfirmTag = 34;
constexpr int kFigureFilterCloseTag = 35;
constexpr int kFigureFilterReadTag = 36;

// The album's node picker: the nodes of every group of the version on the left, the children of the
// chosen node on the right; both tables snap to whole rows, and the confirm button reports the choice.
class HFigureDisFilterBarView : public HBaseLayer, public HTableViewDataSource, public HTableViewDelegate {
public:
    static HFigureDisFilterBarView* create() {
        return eng::initAndAutorelease(new HFigureDisFilterBarView(), &HFigureDisFilterBarView::init);
    }
    ~HFigureDisFilterBarView() override;

    void showUI() override;
    void removeUI() override;

    eng::Array* getParentList() const { return parents_; }
    void setParentList(eng::Array* list);
    eng::Array* getChildrenList() const { return children_; }
    void setChildrenList(eng::Array* list);
    HFigureDisFilterBarViewDelegate* getFilterDelegate() const { return delegate_; }
    void setFilterDelegate(HFigureDisFilterBarViewDelegate* delegate) { delegate_ = delegate; }
    int getCurVerIndex() const { return version_; }
    void setCurVerIndex(int version) { version_ = version; }
    int getParentRow() const { return parentRow_; }
    void setParentRow(int row) { parentRow_ = row; }
    int getChildRow() const { return childRow_; }
    void setChildRow(int row) { childRow_ = row; }
    HTableView* getLeftTable() const { return left_; }
    HTableView* getRightTable() const { return right_; }

    // Rows read from the table offsets; the right table is reloaded when the left row changed.
    void readRows();
    void onConfirm(eng::Ref* sender);
    void onClose(eng::Ref* sender);

    // Table data source and delegate.
    int NubSectionForTableView(const HTableView* table) override;
    eng::Size SizeForSection(const HTableView* table) override;
    HTableCell* CellForSection(const HTableView* table, int section) override;
    void tableCellTouched(HTableView* table, HTableCell* cell) override;
    void ScorllViewDidScrollStoped(HScrollView* view) override;

private:
    HFigureDisFilterBarView() = default;
    eng::Array* listOf(const HTableView* table) const;
    void scrollToRow(HTableView* table, int row);
    void readLater();
    // The children of a node when they are nodes; an empty array otherwise.
    static eng::Array* childNodesOf(CardIndexInfo* node);

    eng::Array* parents_ = nullptr;
    eng::Array* children_ = nullptr;
    HFigureDisFilterBarViewDelegate* delegate_ = nullptr;
    HTableView* left_ = nullptr;
    HTableView* right_ = nullptr;
    float tableWidth_ = 0.0f;
    int version_ = 0;
    int parentRow_ = 0;
    int childRow_ = 0;
};
