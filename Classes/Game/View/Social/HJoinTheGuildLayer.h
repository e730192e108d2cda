#pragma once

#include <string>

#include "Game/CommonUI/Views/HTableView.h"
#include "engine/scene/Node.h"
#include "engine/ui/EditBox.h"

namespace eng {
class Array;
class MenuItemSprite;
}  // namespace eng
class GuildVO;
class HCreateGuildView;

// One row of the guild list: rank, name, president, level and members of its guild (retained).
class HJoinTheGuildCell : public HTableCell {
public:
    static constexpr int kRankTag = 21;
    static constexpr int kNameTag = 22;
    static constexpr int kChairmanTag = 23;
    static constexpr int kLevelTag = 24;
    static constexpr int kMembersTag = 25;
    static constexpr int kSelectionTag = 26;

    static HJoinTheGuildCell* create();
    ~HJoinTheGuildCell() override;
    GuildVO* getInfo() const { return info_; }
    // Lays the row out for the guild at the row size.
    void show(GuildVO* guild, const eng::Size& size, bool selected);
    void setSelected(bool selected, bool animated) override;

private:
    HJoinTheGuildCell() = default;
    GuildVO* info_ = nullptr;
};

// The guild list inside the hall window for a hero without a guild: search by guild and president name,
// apply to the selected guild, open the create panel. Reopens the hall once the hero is taken in.
class HJoinTheGuildLayer : public eng::Node,
                           public HTableViewDataSource,
                           public HTableViewDelegate,
                           public eng::EditBoxDelegate {
public:
    static constexpr int kBackgroundTag = 10;
    static constexpr int kGuildFieldTag = 11;
    static constexpr int kChairmanFieldTag = 12;
    static constexpr int kSearchTag = 13;
    static constexpr int kTableTag = 14;
    static constexpr int kCreateTag = 20;
    static constexpr int kJoinTag = 21;
    static constexpr float kRowHeight = 50.0f;

    static HJoinTheGuildLayer* create();
    bool init() override;
    ~HJoinTheGuildLayer() override;

    void showUI();
    // Forgets the selection, stops observing, closes the create panel and leaves the parent.
    void removeUI();
    bool isShowUI() const { return shown_; }
    // The list becomes the array's guilds; the table is reloaded.
    void resetGuildList(eng::Array* guilds);

    void onSearch(eng::Ref* sender);
    void onJoinGuild(eng::Ref* sender);
    void onCreateGuild(eng::Ref* sender);
    // The create panel's answer: the name typed and the button pressed.
    void onClickWithText(const std::string& text, int tag);
    // Engine centre: the hero was taken into a guild.
    void joinedGuildLayer(eng::Ref* object);

    eng::Array* getGuildList() const { return guilds_; }
    GuildVO* getSelectedGuild() const { return selected_; }
    HTableView* getTable() const { return table_; }
    HCreateGuildView* getCreatePanel() const { return createPanel_; }
    eng::EditBox* getGuildField() const { return guildField_; }
    eng::EditBox* getChairmanField() const { return chairmanField_; }
    eng::MenuItemSprite* getJoinButton() const { return joinButton_; }

    eng::Size tableCellSizeForIndex(HTableView* table, unsigned int idx) override;
    eng::Size SizeForSection(const HTableView* table) override;
    int NubSectionForTableView(const HTableView* table) override;
    HTableCell* CellForSection(const HTableView* table, int section) override;
    void tableCellTouched(HTableView* table, HTableCell* cell, eng::Touch* touch) override;

    void editBoxEditingDidEnd(eng::EditBox* box) override;

private:
    HJoinTheGuildLayer() = default;
    // Next frame: the hall reopens on the joined-guild view.
    void reopenHall(float dt);
    void closeCreatePanel();
    eng::EditBox* field(const char* key, const eng::Point& at, int tag);

    bool shown_ = false;
    eng::Array* guilds_ = nullptr;
    GuildVO* selected_ = nullptr;
    HTableView* table_ = nullptr;
    HCreateGuildView* createPanel_ = nullptr;  // retained
    eng::EditBox* guildField_ = nullptr;
    eng::EditBox* chairmanField_ = nullptr;
    eng::MenuItemSprite* joinButton_ = nullptr;
    bool reopenPending_ = false;
};
