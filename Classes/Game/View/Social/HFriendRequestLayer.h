#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"
#include "Game/CommonUI/Views/HPageView.h"
#include "engine/scene/Node.h"

class NoticeBoxVO;

// What the friend request popup reports: the player accepted or rejected a request. Both do nothing by
// default.
class HFriendRequestLayerDelegate : public virtual HBaseLayerDelegate {
public:
    virtual void onAccectFriend(NoticeBoxVO* notice) { (void)notice; }
    virtual void onRejectFriend(NoticeBoxVO* notice) { (void)notice; }
};

// A page cell holding one friend request (the notice, retained); the popup draws it.
class FriendRequestCell : public eng::Node {
public:
    static FriendRequestCell* create(NoticeBoxVO* notice, const eng::Size& size);
    ~FriendRequestCell() override;

    const eng::Size& getCellSize() const { return cellSize_; }
    void setCellSize(const eng::Size& size) { cellSize_ = size; }
    NoticeBoxVO* getFriendVO() const { return notice_; }
    void setFriendVO(NoticeBoxVO* notice);

private:
    FriendRequestCell() = default;
    eng::Size cellSize_;
    NoticeBoxVO* notice_ = nullptr;
};

// The friend request popup: pages of pending requests (two columns, three rows) under a title; a tap
// selects a request and the accept or reject button answers it through the delegate, which removes its
// cell. Counts as a window (screen type 1); lives on the root node under kRootTag.
class HFriendRequestLayer : public HScreenLayer<HFriendRequestLayerDelegate>, public HPageViewDataSource {
public:
    static constexpr int kRootTag = 610;
    static constexpr int kShadeTag = 301;
    static constexpr int kBackgroundTag = 302;
    static constexpr int kTitleTag = 303;
    static constexpr int kPageViewTag = 300;
    static constexpr int kMenuTag = 304;
    static constexpr int kCloseTag = 305;
    static constexpr int kAcceptTag = 306;
    static constexpr int kRejectTag = 307;
    // Children of a cell.
    static constexpr int kCellContentTag = 1;
    static constexpr int kCellNameTag = 2;
    static constexpr int kCellTextTag = 3;
    static constexpr int kSelectedFrameTag = 1001;

    // Null when its initialisation fails.
    static HFriendRequestLayer* create();
    bool init() override;

    void showUI() override;
    void removeUI() override;

    // A new cell of the request at the end of the pages; null before showUI (no page view) or for null.
    FriendRequestCell* addFriendCell(NoticeBoxVO* notice);

    HPageView* getPageView() const { return pageView_; }
    FriendRequestCell* getSelectedCell() const { return selected_; }
    // The size of a cell: zero until showUI.
    const eng::Size& getCellSize() const { return cellSize_; }

    // Page view.
    void reloadDataForCell(HPageView* view, eng::Node* cell) override;
    void PageCellTouched(HPageView* view, eng::Node* cell, eng::Touch* touch) override;

    void onAccectMenu(eng::Ref* sender);
    void onRejectMenu(eng::Ref* sender);
    void onExitMenu(eng::Ref* sender);

private:
    HFriendRequestLayer() = default;
    void onSelectCell(FriendRequestCell* cell);
    void answer(bool accept);

    HPageView* pageView_ = nullptr;
    FriendRequestCell* selected_ = nullptr;
    eng::Size cellSize_;
};
