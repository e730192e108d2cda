#pragma once

#include <string>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Views/HTableView.h"

namespace eng {
class Array;
class MenuItemSprite;
}  // namespace eng
class GuildLogVO;
class HTextField;

// One row of the guild log: member, text and time of one entry (retained).
class HGuildLogCell : public HTableCell {
public:
    static constexpr int kNameTag = 21;
    static constexpr int kTextTag = 22;
    static constexpr int kTimeTag = 23;

    static HGuildLogCell* create();
    ~HGuildLogCell() override;
    GuildLogVO* getInfo() const { return info_; }
    void show(GuildLogVO* log, const eng::Size& size);

private:
    HGuildLogCell() = default;
    GuildLogVO* info_ = nullptr;
};

// The guild log: one row per entry in the order of the list.
class HGuildLogView : public HBaseLayer, public HTableViewDataSource, public HTableViewDelegate {
public:
    static constexpr int kBackgroundTag = 10;
    static constexpr int kTitleTag = 11;
    static constexpr int kTableTag = 12;
    static constexpr int kCloseTag = 13;

    static HGuildLogView* create();
    ~HGuildLogView() override;
    void showUI() override;
    void removeUI() override;
    // The rows become the entries of the array (GuildLogVO).
    void setLogList(eng::Array* logs);
    eng::Array* getLogList() const { return logs_; }
    HTableView* getTable() const { return table_; }
    void onClose(eng::Ref* sender);

    eng::Size tableCellSizeForIndex(HTableView* table, unsigned int idx) override;
    eng::Size SizeForSection(const HTableView* table) override;
    int NubSectionForTableView(const HTableView* table) override;
    HTableCell* CellForSection(const HTableView* table, int section) override;

private:
    HGuildLogView() = default;
    eng::Array* logs_ = nullptr;
    HTableView* table_ = nullptr;
};

// The guild announcement: shown to every member, edited and sent by the president.
class HGuildAnnounce : public HBaseLayer {
public:
    static constexpr int kBackgroundTag = 10;
    static constexpr int kTitleTag = 11;
    static constexpr int kFieldTag = 12;
    static constexpr int kEditAreaTag = 13;
    static constexpr int kModifyTag = 14;
    static constexpr int kCloseTag = 15;
    // Longest announcement the server takes, in bytes.
    static constexpr std::size_t kMaxBytes = 256;

    static HGuildAnnounce* create();
    void showUI() override;
    void removeUI() override;

    const std::string& getTextInput() const { return textInput_; }
    void setTextInput(const std::string& text) { textInput_ = text; }
    HTextField* getField() const { return field_; }
    eng::MenuItemSprite* getModifyButton() const { return modify_; }

    void startWriteNotice(eng::Ref* sender);
    void onModify(eng::Ref* sender);
    void onClose(eng::Ref* sender);

private:
    HGuildAnnounce() = default;
    std::string textInput_;
    HTextField* field_ = nullptr;
    eng::MenuItemSprite* modify_ = nullptr;
    bool president_ = false;
};

// The guild's weekly activity: the score on a bar with the three prize thresholds.
class HGuildActivityLayer : public HBaseLayer {
public:
    static constexpr int kShadeTag = 9;
    static constexpr int kBackgroundTag = 10;
    static constexpr int kCloseTag = 11;
    static constexpr int kScoreNodeTag = 10 + 100;
    static constexpr int kBarTag = 1;
    static constexpr int kScoreTag = 2;
    static constexpr int kFirstBoxTag = 10;
    static constexpr int kFullScore = 600;

    static HGuildActivityLayer* create();
    void showUI() override;
    void removeUI() override;
    // Rebuilds the score, the bar and the boxes.
    void updateActiveUI(int score);
    static int getWeekPrizeActive(int index);
    void onExitMenu(eng::Ref* sender);
    void onBox(eng::Ref* sender);

private:
    HGuildActivityLayer() = default;
};
