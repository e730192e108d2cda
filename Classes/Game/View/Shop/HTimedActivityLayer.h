#pragma once

#include <string>

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"
#include "Game/CommonUI/Views/HTableView.h"

namespace eng {
class Array;
}
class ITimeActivity;

// What the timed-activity window reports; every operation does nothing by default.
class HTimedActivityLayerDelegate : public virtual HBaseLayerDelegate {
public:
    virtual void onExit() {}
    // A prize of the activity is claimed, with a value (0: none).
    virtual void onGainPrize(int activity, int value) {
        (void)activity;
        (void)value;
    }
    // A card prize of the activity is claimed, with the card's value.
    virtual void onGainCardPrize(int activity, int value) {
        (void)activity;
        (void)value;
    }
    // The player names the one who invited them.
    virtual void onBindInvFrendId(int id) { (void)id; }
};

// A row of the timed-activity list: the activity's title, its background (selected or not) and the
// prize mark.
class HTimedActivityTableCell : public HTableCell {
public:
    static constexpr int kBackgroundTag = 101;
    static constexpr int kTitleTag = 102;
    static constexpr int kMarkTag = 103;

    static HTimedActivityTableCell* create();

    void setSelected(bool selected, bool animated) override;
    bool isSelected() const { return selected_; }
    // Shows the prize mark, or hides it.
    void setHaveGet(bool haveGet);
    bool getHaveGet() const { return haveGet_; }
    int getTimedActivityID() const { return activityId_; }
    void setTimedActivityID(int id) { activityId_ = id; }

private:
    HTimedActivityTableCell() = default;
    bool selected_ = false;
    bool haveGet_ = false;
    int activityId_ = 0;
};

// The timed activities: a full-screen window listing the open activities, each with a mark when a prize
// is ready. The hall fills the list (addActivity, removeActivity) and refreshes it (updateActivityTable);
// the first refresh of a new window selects the row its start flag (openSecondRow or openFirstRow) asks
// for. Lives on the root node under kRootTag; the close button removes it.
class HTimedActivityLayer : public HScreenLayer<HTimedActivityLayerDelegate>,
                            public HTableViewDataSource,
                            public HTableViewDelegate {
public:
    static constexpr int kRootTag = 561;
    static constexpr int kTableTag = 200;
    static constexpr int kCloseMenuTag = 201;
    static constexpr int kCloseTag = 202;
    static constexpr int kBackgroundTag = 203;
    static constexpr float kRowWidth = 266.0f;
    static constexpr float kRowHeight = 76.0f;

    static HTimedActivityLayer* create();
    ~HTimedActivityLayer() override;
    bool init() override;

    // Builds the list (empty) and the close button; once while shown.
    void showUI() override;
    // Drops the list.
    void removeUI() override;

    // An activity already listed is replaced in place; one whose template is a shop's timed pack
    // (client type 19) is not listed; others are appended. Nothing without a list.
    void addActivity(ITimeActivity* activity);
    void removeActivity(int id);
    // Shows the list again. The first refresh with rows selects row 1 when openSecondRow is set and there
    // are two rows or more, else row 0 when openFirstRow is set, else the first row with a prize ready,
    // else row 2 when there are more than two rows, else row 0; later refreshes keep the row.
    void updateActivityTable();
    // The invitation's binding changed: the same refresh.
    void updateBindInviteFriend() { updateActivityTable(); }

    // Start flags, read by the first refresh; the hall sets at most one: openSecondRow (row 1) when the
    // window was opened from its toolbar, openFirstRow (row 0) when opened from the friend screen.
    bool getOpenSecondRow() const { return openSecondRow_; }
    void setOpenSecondRow(bool on) { openSecondRow_ = on; }
    bool getOpenFirstRow() const { return openFirstRow_; }
    void setOpenFirstRow(bool on) { openFirstRow_ = on; }
    // The last gift code sent; empty until one is.
    const std::string& getGiftKey() const { return giftKey_; }
    void setGiftKey(const std::string& key) { giftKey_ = key; }

    // The listed activities (ITimeActivity) in display order; null before showUI and after removeUI.
    bool hasActivityArray() const { return activities_ != nullptr; }
    eng::Array* getActivityArray() const { return activities_; }
    void setActivityArray(eng::Array* activities);
    // The selected row, -1 when none.
    int getSelectedRow() const { return selected_; }
    HTableView* getTable() const { return table_; }
    // Whether the activity has a prize ready by its kind's rule; false without a template.
    static bool hasPrizeReady(ITimeActivity* activity);

    // Table: one section per activity.
    int NubSectionForTableView(const HTableView* table) override;
    eng::Size SizeForSection(const HTableView* table) override;
    HTableCell* CellForSection(const HTableView* table, int section) override;
    void tableCellTouched(HTableView* table, HTableCell* cell) override;
    using HTableViewDelegate::tableCellTouched;

    void onExitMenu(eng::Ref* sender);

private:
    HTimedActivityLayer() = default;
    int firstRow(int rows) const;
    int rowCount() const;
    ITimeActivity* activityAt(int row) const;

    bool openSecondRow_ = false;
    bool openFirstRow_ = false;
    bool reloadPending_ = true;
    std::string giftKey_;
    eng::Array* activities_ = nullptr;
    int selected_ = -1;
    HTableView* table_ = nullptr;
};
