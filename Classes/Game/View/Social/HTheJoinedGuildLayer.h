#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Dialogs/QivAlertView.h"
#include "Game/CommonUI/Views/HTableView.h"
#include "engine/scene/Node.h"

namespace eng {
class Array;
class MenuItemSprite;
}  // namespace eng
class ClanPart;
class GuildMember;

// One member row: name, level, post, week and total contribution, online or last log-in (retained).
class HTheJoinedGuildCell : public HTableCell {
public:
    static constexpr int kNameTag = 21;
    static constexpr int kLevelTag = 22;
    static constexpr int kPostTag = 23;
    static constexpr int kWeekTag = 24;
    static constexpr int kTotalTag = 25;
    static constexpr int kTimeTag = 26;

    static HTheJoinedGuildCell* create();
    ~HTheJoinedGuildCell() override;
    GuildMember* getInfo() const { return info_; }
    void show(GuildMember* member, const eng::Size& size);

private:
    HTheJoinedGuildCell() = default;
    GuildMember* info_ = nullptr;
};

// The one-button menu over a member row: a private chat line to that member.
class HChatMenuLayer : public HBaseLayer {
public:
    static constexpr int kChatTag = 1;

    static HChatMenuLayer* create();
    ~HChatMenuLayer() override;
    GuildMember* getInfo() const { return info_; }
    void setInfo(GuildMember* member);

    void showUI() override;
    void removeUI() override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onChat(eng::Ref* sender);

private:
    HChatMenuLayer() = default;
    GuildMember* info_ = nullptr;
};

// The joined-guild view inside the hall window: the guild's figures, its members and the menu of the
// guild's screens.
class HTheJoinedGuildLayer : public eng::Node,
                             public HTableViewDataSource,
                             public HTableViewDelegate,
                             public QivAlertViewDeletate {
public:
    static constexpr int kBackgroundTag = 10;
    static constexpr int kTableTag = 11;
    static constexpr int kMenuTag = 12;
    static constexpr int kChatMenuTag = 13;
    static constexpr int kOtherBoxTag = 121;
    static constexpr int kLeaveBoxTag = 122;
    static constexpr int kAnnounceTag = 130;
    static constexpr int kLogTag = 131;
    static constexpr int kActivityTag = 132;
    // The info panel's labels: name, wealth, level, rank, experience, members.
    static constexpr int kInfoFirstTag = 300;
    static constexpr float kRowHeight = 65.0f;

    static HTheJoinedGuildLayer* create();
    bool init() override;
    ~HTheJoinedGuildLayer() override;

    void showUI();
    void removeUI();
    bool isShowUI() const { return shown_; }

    // Engine centre: the members changed / the guild's figures changed.
    void onUpdateMemebers(eng::Ref* object);
    void _updateGuildInfoPanel(eng::Ref* object);

    // The bottom menu (tag: science, contribution, other functions, activity) and the other box.
    void onHanle(eng::Ref* sender);
    void onOtherMenuHandle(eng::Ref* sender);
    void showLeaveConfirmation();

    eng::Array* getMemberList() const { return members_; }
    HTableView* getTable() const { return table_; }

    eng::Size tableCellSizeForIndex(HTableView* table, unsigned int idx) override;
    eng::Size SizeForSection(const HTableView* table) override;
    int NubSectionForTableView(const HTableView* table) override;
    HTableCell* CellForSection(const HTableView* table, int section) override;
    void tableCellTouched(HTableView* table, HTableCell* cell, eng::Touch* touch) override;

    void willShowQivAlertView(QivAlertView* view, const eng::Size& size, int ownerTag) override;
    void didClickQivAlertViewButton(QivAlertView* view, int buttonTag, int ownerTag) override;

    void onExit() override;

private:
    HTheJoinedGuildLayer() = default;
    void refillMembers();
    void _createMenu();
    eng::Node* _createOtherMenuViewWithSize(const eng::Size& size);
    void stopObserving();

    bool shown_ = false;
    eng::Array* members_ = nullptr;
    HTableView* table_ = nullptr;
    eng::Size size_;
};
