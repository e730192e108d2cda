#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"
#include "Game/CommonUI/Dialogs/QivAlertView.h"
#include "Game/CommonUI/Views/HPageView.h"
#include "Game/CommonUI/Views/HTabView.h"
#include "engine/ui/EditBox.h"

class HFriendCell;
class HFriendVo;
namespace eng {
class Array;
class Menu;
}  // namespace eng

class HFriendLayerDelegate : public HBaseLayerDelegate {};

// The friend screen: the friends (tab 0) or the players the server suggests (tab 1) in pages of two
// columns and three rows, the first cell always the invitation; adds friends by nick, deletes the
// selected friend, adds the selected suggestion. Created empty at start-up; built by showUI.
class HFriendLayer : public HScreenLayer<HFriendLayerDelegate>,
                     public HTabViewDelegate,
                     public HPageViewDataSource,
                     public eng::EditBoxDelegate,
                     public QivAlertViewDeletate {
public:
    static constexpr int kTabFriends = 0;
    static constexpr int kTabOnline = 1;
    static constexpr int kNoSelection = -21;
    static constexpr int kSelectionCleared = -1;
    // Button actions, also the tags of the buttons in the tab's menu.
    static constexpr int kActionAdd = 0;
    static constexpr int kActionDelete = 1;
    static constexpr int kActionAddSuggested = 2;
    static constexpr int kActionNext = 3;
    // Alert kinds.
    static constexpr int kNickAlert = 0;
    static constexpr int kDeleteAlert = 1;
    // Children of the screen.
    static constexpr int kTabBarTag = 10;
    static constexpr int kPortraitTag = 11;
    static constexpr int kLevelTag = 12;
    static constexpr int kNameTag = 13;
    static constexpr int kJobTag = 14;
    static constexpr int kJobIconTag = 15;
    static constexpr int kCloseMenuTag = 16;
    // Children of a tab's content.
    static constexpr int kPageViewTag = 20;
    static constexpr int kButtonMenuTag = 21;
    // Child of a page cell.
    static constexpr int kCellContentTag = 1;
    static constexpr int kAlertTextTag = 30;
    static constexpr int kNickInputTag = 31;
    static constexpr int kNickMaxLength = 16;

    static HFriendLayer* create() { return eng::initAndAutorelease(new HFriendLayer(), &HFriendLayer::init); }
    ~HFriendLayer() override;
    bool init() override;

    void showUI() override;
    void removeUI() override;

    // Tabs.
    eng::String* HTabViewDidUpdateBackgroundPic(HTabView* view, bool* keep, int tag) override;
    eng::Node* HTabViewDidClickTab(HTabView* view, int tag) override;
    bool isOnLineTabView() const;

    // Pages.
    void reloadDataForCell(HPageView* view, eng::Node* cell) override;
    void PageCellTouched(HPageView* view, eng::Node* cell, eng::Touch* touch) override;

    void onHandle(eng::Ref* sender);
    void runAction(int action);
    void onExitMenu(eng::Ref* sender);

    // Alerts.
    void willShowQivAlertView(QivAlertView* view, const eng::Size& size, int kind) override;
    void didClickQivAlertViewButton(QivAlertView* view, int buttonTag, int kind) override;
    void editBoxEditingDidEnd(eng::EditBox* editBox) override;

    // What the friend results change while the screen is shown.
    void addNewFriendCell(HFriendVo* info);
    void updateFriendStatus(HFriendVo* info);
    void removeFriendCell(int id);
    void resetOnlineList(eng::Array* notices);

    // Entry 0 stands for the invitation, then HFriendVo (tab 0) or NoticeBoxVO (tab 1); null
    // while hidden.
    eng::Array* getList() const { return list_; }
    int getSelectedIndex() const { return selected_; }
    int getPendingDeleteId() const { return pendingDelete_; }
    HTabView* getTabView() const { return tabView_; }
    HPageView* getPageView() const { return pageView_; }
    // The drawn cell of a list entry, or null while its page is not loaded.
    HFriendCell* cellAt(int index) const;

private:
    HFriendLayer() = default;
    void addHeader();
    eng::Node* createFriendsView();
    eng::Node* createOnlineView();
    eng::Node* createPageContent(const char* first, int firstAction, const char* second, int secondAction,
                                 float y);
    void fillPages();
    void setSelectedStatus(int index);
    void openAlert(int kind);
    bool validSelection() const;
    void send(const char* type, eng::Ref* body);

    eng::Array* list_ = nullptr;
    HTabView* tabView_ = nullptr;
    HPageView* pageView_ = nullptr;
    eng::EditBox* nickInput_ = nullptr;
    bool suggestionsRequested_ = false;
    int selected_ = kNoSelection;
    int pendingDelete_ = -1;
    bool built_ = false;
};
