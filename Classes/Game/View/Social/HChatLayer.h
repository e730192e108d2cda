#pragma once

#include <string>

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"
#include "Game/CommonUI/Dialogs/QivAlertView.h"
#include "Game/CommonUI/Views/HTabView.h"
#include "Game/CommonUI/Views/HTableView.h"
#include "engine/ui/EditBox.h"

class HChatModel;

namespace eng {
class Array;
class EditBox;
class MenuItemToggle;
}  // namespace eng

// What the chat screen reports; both do nothing by default.
class HChatLayerDelegate : public HBaseLayerDelegate {
public:
    virtual void onExit() {}
    // A player's name in a chat line was tapped.
    virtual void didClickUserName(const std::string& name) { (void)name; }
};

// The chat screen. Built at start-up and shown there without a window: it takes no touch and is not
// modal until showChatUI opens the window (a table of lines under three tabs, the channel button and its
// pop-up, the input box, emoticons and the send button), and again after the window is closed.
class HChatLayer : public HScreenLayer<HChatLayerDelegate>,
                   public HTabViewDelegate,
                   public eng::EditBoxDelegate,
                   public HTableViewDataSource,
                   public HTableViewDelegate,
                   public QivAlertViewDeletate {
public:
    // Tags of the window's nodes.
    static constexpr int kWindowTag = 100;
    static constexpr int kChannelMenuTag = 200;
    static constexpr int kChannelButtonTag = 200;
    static constexpr int kItemCurrent = 201;
    static constexpr int kItemWhisper = 202;
    static constexpr int kItemSpeaker = 203;
    static constexpr int kItemGuild = 204;
    static constexpr int kCloseTag = 208;
    static constexpr int kSendTag = 210;
    static constexpr int kFaceButtonTag = 211;
    static constexpr int kFacePanelTag = 212;
    static constexpr int kTabBarTag = 220;
    static constexpr int kTableTag = 230;
    static constexpr int kInputTag = 240;
    static constexpr int kPopMenuTag = 250;
    static constexpr int kFaceMenuTag = 213;
    static constexpr int kTabAll = 1;
    static constexpr int kTabWhisper = 2;
    static constexpr int kTabGuild = 3;
    static constexpr float kLineWidth = 920.0f;
    static constexpr int kMaxMessageBytes = 100;

    static HChatLayer* create() { return eng::initAndAutorelease(new HChatLayer(), &HChatLayer::init); }
    ~HChatLayer() override;
    bool init() override;

    // Shows the base layer once and turns touch on; nothing else until the window opens.
    void showUI() override;
    // Opens the window: mode 1 slides it in from the left, any other from the top.
    void showChatUI(int mode);
    // Copies the lines, lays each out again and shows them all.
    void initChatList(eng::Array* lines);
    // A new line: kept, and shown when the open tab takes it.
    void onReceive(HChatModel* line);
    void onFilterChatMessage(int channel);
    void onPrivateChatChannelWith(const char* name);
    void didClickUserName(const std::string& name);
    void showWarnString(const std::string& text);
    bool isAllowSendChat();
    int getCurrentChannel() const;
    // Empties the proxy's lines and forgets this opening's, then the base removal.
    void removeUI() override;
    // Whether the window is open.
    bool isChatWindowShown() const;

    // A line laid out for the table: its pieces and height for the channel's prefix and the sender.
    static HChatModel* makeLine(int channel, const std::string& sender, const std::string& text);
    static void layOut(HChatModel* line);

    // Menu handlers.
    void onSendMenu(eng::Ref* sender);
    void onChannelMenu(eng::Ref* sender);
    void onChannelSelectMenu(eng::Ref* sender);
    void onFaceMenu(eng::Ref* sender);
    void onSelectFaceMenu(eng::Ref* sender);
    void onExitMenu(eng::Ref* sender);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    bool ccTouchBegan(eng::Touch* touch, eng::Event* event) override;

    // Tabs.
    eng::String* HTabViewDidUpdateBackgroundPic(HTabView* view, bool* keep, int tag) override;
    eng::Node* HTabViewDidClickTab(HTabView* view, int tag) override;
    // Table.
    eng::Size tableCellSizeForIndex(HTableView* table, unsigned int idx) override;
    eng::Size SizeForSection(const HTableView* table) override;
    int NubSectionForTableView(const HTableView* table) override;
    HTableCell* CellForSection(const HTableView* table, int section) override;
    // A tap on a sender's name.
    void tableCellTouched(HTableView* table, HTableCell* cell, eng::Touch* touch) override;
    using HTableViewDelegate::tableCellTouched;
    void tableCellWillRecycle(HTableView* table, HTableCell* cell) override;
    // Input.
    void editBoxEditingDidEnd(eng::EditBox* editBox) override;
    // The nick alert.
    void willShowQivAlertView(QivAlertView* view, const eng::Size& size, int ownerTag) override;
    void didClickQivAlertViewButton(QivAlertView* view, int buttonTag, int ownerTag) override;

    eng::Array* getChatList() const { return chatList_; }
    eng::Array* getFilterResult() const { return filterResult_; }
    int getCurrentItem() const { return currentItem_; }
    int getCurrentTab() const { return currentTab_; }
    bool isPopChannel() const { return popChannel_; }
    bool isPopFace() const { return popFace_; }
    eng::EditBox* getInput() const { return input_; }
    HTableView* getTable() const { return table_; }
    HTabView* getTabBar() const;
    eng::Node* getWindow() const;

private:
    // Cells name the sender here.
    struct CellDelegate : HChatLayerDelegate {
        HChatLayer* layer = nullptr;
        void didClickUserName(const std::string& name) override { layer->didClickUserName(name); }
    };

    HChatLayer() = default;
    void buildWindow(int mode);
    void removeChatUI();
    void reloadAndScroll();
    void scrollToBottom();
    void setChannelFace(int item);
    void openTabOf(int item);
    void openNickAlert();
    eng::Node* popItem(int item) const;

    eng::Array* chatList_ = nullptr;
    eng::Array* filterResult_ = nullptr;
    int currentItem_ = 0;
    bool popChannel_ = false;
    bool popFace_ = false;
    bool nickAlert_ = false;
    eng::EditBox* input_ = nullptr;
    HTableView* table_ = nullptr;
    int currentTab_ = kTabAll;
    bool channelChosen_ = false;
    eng::EditBox* nickInput_ = nullptr;
    int mode_ = 1;
    CellDelegate cellDelegate_;
};
