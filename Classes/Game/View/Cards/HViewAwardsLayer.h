/*
 * Declares the award screen of an album version with its models, table cells and prize view. The
 * layer feeds an HTableView as data source and delegate: groups are sections, award nodes are
 * rows. Choosing a row hands its model to the prize view, which draws the completion and the tiers
 * and sends claims. The layer's containers and views exist only between showUI and removeUI, so
 * their getters return null outside that time.
 */
#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"
#include "Game/CommonUI/Views/HTableView.h"
#include "engine/graphics/Sprite.h"

class CardIndexInfo;

namespace eng {
class Array;
class Dictionary;
class MenuItemSprite;
class String;
}  // namespace eng

// One award node of a group.
class HViewAwardsModel : public eng::Ref {
public:
    // The result is autoreleased, so whoever needs it longer must hold it, as the layer's arrays
    // do.
    static HViewAwardsModel* create() { return eng::autoreleased(new HViewAwardsModel()); }
    ~HViewAwardsModel() override;
    eng::String* getViewAwardsName() const { return name_; }
    void setViewAwardsName(eng::String* name);
    CardIndexInfo* getCardIndex() const { return index_; }
    void setCardIndex(CardIndexInfo* index);
    // Identity of a model within its group: updateViewAwardsGroup replaces the entry that has the
    // same id.
    int getAwardID() const { return awardId_; }
    void setAwardID(int id) { awardId_ = id; }
    void updateModel() {}

private:
    HViewAwardsModel() = default;
    eng::String* name_ = nullptr;
    CardIndexInfo* index_ = nullptr;
    int awardId_ = 0;
};

// Decides the stamp on a cell; kViewAwardsNone takes an existing stamp away.
enum VIEWAWARDS_VIEW_STATUS { kViewAwardsNone = 0, kViewAwardsFinish = 1, kViewAwardsNew = 2 };

// Tags of the parts inside one cell. Background and stamp are found by them and exchanged, so they
// must differ from each other.
constexpr int kViewAwardsButtonTag = 1;
constexpr int kViewAwardsTitleTag = 2;
constexpr int kViewAwardsStampTag = 3;

// A group's header: its name on a button, disabled while the group has no award node.
class HViewAwardsTableHeader : public HTableCell {
public:
    static HViewAwardsTableHeader* create(const char* title, bool empty);
    bool isEmpty() const { return empty_; }
    int getStatus() const { return status_; }
    void setStatus(int status);
    // Has no effect on an empty header, which keeps the picture it was created with.
    void setSelected(bool selected, bool animated) override;

private:
    // Fixed at creation. A group that gains its first model later needs a new header.
    bool empty_ = false;
    bool hadInitedStatus_ = false;
    int status_ = kViewAwardsNone;
};

// An award row: the node's name on a button showing its selected picture while the row is selected.
class HViewAwardsTableCell : public HTableCell {
public:
    static HViewAwardsTableCell* create(const char* title, bool selected);
    int getStatus() const { return status_; }
    void setStatus(int status);
    void setSelected(bool selected, bool animated) override;
    // What the cell was last told to show; the choice itself is kept by the layer.
    bool isShownSelected() const { return selected_; }

private:
    int status_ = kViewAwardsNone;
    bool selected_ = false;
};

// The bar and its label share their parent with the tier panels, whose tags are the tier numbers
// from 0 up, so these values must stay above the number of tiers.
constexpr int kPrizeBarTag = 50;
constexpr int kPrizeBarLabelTag = 51;
constexpr int kPrizeMenuTag = 52;
constexpr int kPrizeStampTag = 60;  // + tier

// The chosen node's completion bar and its four tiers with their claim buttons.
class HPrizeView : public eng::Sprite {
public:
    static HPrizeView* create();
    ~HPrizeView() override;
    HViewAwardsModel* getAwardsModel() const { return model_; }
    // Exchanges the held model without drawing anything; updateInfo does both.
    void setAwardsModel(HViewAwardsModel* model);
    void updateInfo(HViewAwardsModel* model);
    void onGetPrize(eng::Ref* sender);
    // The tier panel (tag = tier) and its claim button, or null.
    eng::Node* tierPanel(int tier) const;
    eng::MenuItemSprite* claimButton(int tier) const;
    // A claim was sent and the server's update has not come yet.
    bool isClaimPending() const { return pending_; }

private:
    HPrizeView() = default;
    HViewAwardsModel* model_ = nullptr;
    // Set once the album part has accepted a claim, cleared by updateInfo. While it is true,
    // onGetPrize returns at once.
    bool pending_ = false;
};

// The callbacks do nothing by default, so an owner overrides just those it needs.
class HViewAwardsLayerDelegate : public HBaseLayerDelegate {
public:
    virtual void onExit() {}
    virtual void CancelNew() {}
    virtual void getprize() {}
    // Builds the model of an award node; an override can supply its own, and a null result leaves
    // the node out of the table.
    virtual HViewAwardsModel* createViewAwardsModel(CardIndexInfo* node);
};

constexpr int kViewAwardsTableTag = 203;
constexpr int kViewAwardsRootTitleTag = 204;
constexpr int kViewAwardsPrizeTag = 205;
constexpr int kViewAwardsCloseTag = 206;

// The collection awards of one album version: its groups with their award nodes, and for the chosen
// node its completion and four tiers.
class HViewAwardsLayer : public HScreenLayer<HViewAwardsLayerDelegate>,
                         public HTableViewDataSource,
                         public HTableViewDelegate {
public:
    static HViewAwardsLayer* create() {
        return eng::initAndAutorelease(new HViewAwardsLayer(), &HViewAwardsLayer::init);
    }
    ~HViewAwardsLayer() override;

    virtual eng::Dictionary* getViewAwardss() const { return awards_; }
    virtual void setViewAwardss(eng::Dictionary* awards);
    virtual eng::Array* getheadcell() const { return heads_; }
    virtual void setheadcell(eng::Array* heads);
    virtual eng::Array* getHeadName() const { return headNames_; }
    virtual void setHeadName(eng::Array* names);
    int NubSectionForTableView(const HTableView* table) override;
    int NubSubSectionForTableView(const HTableView* table, int section) override;
    eng::Size SizeForSection(const HTableView* table) override;
    eng::Size SizeForSubSection(const HTableView* table, int section) override;
    HTableCell* CellForSection(const HTableView* table, int section) override;
    HTableCell* CellForSubSection(const HTableView* table, int section, int row) override;
    void tableCellTouched(HTableView* table, HTableCell* cell) override;
    void scrollViewDidScroll(HScrollView* view) override { (void)view; }
    void scrollViewDidZoom(HScrollView* view) override { (void)view; }
    virtual int getCurVersion() const { return curVersion_; }
    // Stores the number only. Loading and showing a version is the work of showVersionsChioce.
    virtual void setCurVersion(int version) { curVersion_ = version; }

    void showUI() override;
    void removeUI() override;
    // Takes the version's index in the list of album roots, counted from 0, and opens the screen
    // if needed.
    void showVersionsChioce(int versionRow);
    void addHeadCellToPageView(eng::String* name, int section);
    void updateViewAwardsGroup(int section, HViewAwardsModel* model);
    void refreshViewAwardsView();
    void toCompleteIndexPathIfNeed();
    // The section counts from 0 and the row from 1; a pair that doesn't exist is ignored.
    void OpenHeadCell(int section, int row);
    void onClose(eng::Ref* sender);

    eng::Array* modelsOf(int section) const;
    int getSelectedSection() const { return selectedSection_; }
    int getSelectedRow() const { return selectedRow_; }
    HTableView* getTable() const { return table_; }
    HPrizeView* getPrizeView() const { return prize_; }

private:
    HViewAwardsLayer() = default;
    void select(int section, int row);
    void closed();

    // Maps the section number as text to an array of HViewAwardsModel, in row order.
    eng::Dictionary* awards_ = nullptr;
    // Runs parallel to headNames_: the index in both is the section number.
    eng::Array* heads_ = nullptr;
    eng::Array* headNames_ = nullptr;
    // Stays -1 until a version is shown or set.
    int curVersion_ = -1;
    int selectedSection_ = 0;
    // Counts from 1; -1 means that no row is chosen, and selectedSection_ has no meaning then.
    int selectedRow_ = -1;
    // The table and the prize view belong to the layer's child list; these pointers don't keep
    // them alive and are null while the screen is closed.
    HTableView* table_ = nullptr;
    HPrizeView* prize_ = nullptr;
};
