#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Views/HPageView.h"

namespace eng {
class Array;
class MenuItemSprite;
}  // namespace eng
class NoticeBoxVO;

// One page cell of the recruiting screen: its entry (retained) and whether it is selected.
class HMembersCell : public eng::Node {
public:
    static HMembersCell* create(eng::Ref* entry, const eng::Size& size);
    ~HMembersCell() override;
    eng::Ref* getModel() const { return model_; }

private:
    HMembersCell() = default;
    eng::Ref* model_ = nullptr;
};

// The recruiting screen in its notice mode: the pending guild notices (invitations to the hero,
// applications to the hero's guild), each answered with confirm or cancel. Lives on the root node.
class HGuildRecruiteMembersLayer : public HBaseLayer, public HPageViewDataSource {
public:
    static constexpr int kBackgroundTag = 10;
    static constexpr int kPageViewTag = 11;
    static constexpr int kCloseTag = 12;
    static constexpr int kSureTag = 14;
    static constexpr int kCancelTag = 15;
    // Children of a cell.
    static constexpr int kCellContentTag = 1;
    static constexpr int kCellTextTag = 2;
    static constexpr int kSelectedFrameTag = 3;
    // The hall's guild notice icon.
    static constexpr int kNoticeIcon = 17;

    static HGuildRecruiteMembersLayer* create();
    ~HGuildRecruiteMembersLayer() override;

    void showUI() override;
    // Also leaves its parent; with no notice left the hall's guild notice icon goes.
    void removeUI() override;
    // Notice mode with the notices of the array (NoticeBoxVO); null empties the list.
    void resetToNoticeList(eng::Array* notices);

    eng::Array* getEntries() const { return entries_; }
    HPageView* getPageView() const { return pageView_; }
    HMembersCell* getSelectedCell() const { return selected_; }

    void reloadDataForCell(HPageView* view, eng::Node* cell) override;
    void PageCellTouched(HPageView* view, eng::Node* cell, eng::Touch* touch) override;

    void onSure(eng::Ref* sender);
    void onCancel(eng::Ref* sender);
    void OnExit(eng::Ref* sender);

private:
    HGuildRecruiteMembersLayer() = default;
    void answer(int decision);
    void select(HMembersCell* cell);

    eng::Array* entries_ = nullptr;
    HPageView* pageView_ = nullptr;
    HMembersCell* selected_ = nullptr;
    eng::MenuItemSprite* sure_ = nullptr;
    eng::MenuItemSprite* cancel_ = nullptr;
    eng::Size cellSize_;
};
