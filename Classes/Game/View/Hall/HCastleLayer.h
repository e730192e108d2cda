/*
 * Declares the castle screen as a passive view: a screen layer that doubles as the data source of
 * its table, the table's building rows, and a forced-tax dialog. Totals, tax amounts and building
 * records are pushed in through setters, and requests leave through HCastleLayerDelegate.
 * HCastleMediator fills the screen before calling showUI, hands over the tax amounts after it, and
 * later pushes single changes as the hero's properties change. Rows and dialog take that same
 * delegate type, so a press in either can go straight to the mediator.
 */
#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"
#include "Game/CommonUI/Views/HTableView.h"

class HBuildingInfo;
namespace eng {
class Array;
class MenuItemSprite;
}  // namespace eng

// What the castle screen asks of its mediator.
class HCastleLayerDelegate : public HBaseLayerDelegate {
public:
    virtual void exit() {}
    virtual void imposeTax(bool forced) { (void)forced; }
    virtual void upgradeType(int type) { (void)type; }
};

// One building's row: picture, level, texts, what the next level needs and the build or upgrade button.
class HCastleTableViewCell : public HTableCell {
public:
    static constexpr int kButtonTag = 8;
    static constexpr int kRequirementTag = 9;
    static constexpr int kCrystalTag = 12;
    static constexpr int kLockTag = 13;
    static constexpr int kEffectTag = 14;
    static constexpr int kTitleTag = 15;
    static constexpr int kHighestLevel = 20;

    static HCastleTableViewCell* create();
    ~HCastleTableViewCell() override;

    void setBuildingInfo(HBuildingInfo* info);
    HBuildingInfo* getBuildingInfo() const { return info_; }
    // This setter and the other inline ones below store the value and redraw nothing, so a row
    // already on display keeps its old look until it is laid out again.
    void setCastleGrade(int grade) { castleGrade_ = grade; }
    void setIsUpgrade(bool upgrade) { upgrade_ = upgrade; }
    void setTotalCrystal(int crystal) { totalCrystal_ = crystal; }
    void setDelegate(HCastleLayerDelegate* delegate) { delegate_ = delegate; }
    int getBuildingType() const { return type_; }
    void layoutSubViews();

private:
    void createBuildingImageWithInfo();
    void addButtoNofStyle(int style, bool enabled);
    void runUpgradeEffect();
    void upgrade(eng::Ref* sender);
    void build(eng::Ref* sender);

    HBuildingInfo* info_ = nullptr;
    HCastleLayerDelegate* delegate_ = nullptr;
    int castleGrade_ = 0;
    // Zero matches no building, since the mediator numbers the buildings from 1.
    int type_ = 0;
    int totalCrystal_ = 0;
    bool upgrade_ = false;
};

// The forced-tax dialog: what a forced collection brings, its gold price and the collections left today.
class HCastleTaxAlertView : public HBaseLayer {
public:
    static constexpr int kConfirmTag = 2;
    static constexpr int kCloseTag = 3;
    static constexpr int kGoldTag = 4;
    static constexpr int kLeftTag = 5;
    static constexpr int kPanelTag = 6;

    static HCastleTaxAlertView* create(HCastleLayerDelegate* delegate);

    int getTaxSilver() const { return taxSilver_; }
    void setTaxSilver(int value) { taxSilver_ = value; }
    int getTaxCrystal() const { return taxCrystal_; }
    void setTaxCrystal(int value) { taxCrystal_ = value; }
    // Price, collections left and the enabled flag have getters but no setters: the dialog has to
    // work them out itself, unlike the two tax amounts, which are handed in.
    int getGoldNeed() const { return goldNeed_; }
    int getLeftTimes() const { return leftTimes_; }
    bool getEnable() const { return enable_; }
    // True from a confirmed collection until the server answers it.
    bool isPending() const { return pending_; }

    void showUI() override;
    void refresh();
    void onUpdateUI();
    // The server answered a collection (its tax reply or a gold change): the button may be pressed again.
    void onServerAnswer();

private:
    void deal(eng::Ref* sender);
    void exit(eng::Ref* sender);

    HCastleLayerDelegate* delegate_ = nullptr;
    eng::MenuItemSprite* confirm_ = nullptr;
    int taxSilver_ = 0;
    int taxCrystal_ = 0;
    int goldNeed_ = 0;
    int leftTimes_ = 0;
    bool enable_ = false;
    bool pending_ = false;
};

// The castle screen: the five buildings, the tax collection and the gold, silver and crystal totals.
class HCastleLayer : public HScreenLayer<HCastleLayerDelegate>,
                     public HTableViewDataSource,
                     public HTableViewDelegate {
public:
    // Some tag names recur in the classes above with other values, such as kCrystalTag, 12 in a
    // row and 23 here, so outside code has to name the class.
    static constexpr int kTaxStatusTag = 1;
    static constexpr int kTaxCrystalTag = 4;
    static constexpr int kTaxSilverTag = 5;
    static constexpr int kGlowTag = 10;
    static constexpr int kTaxMenuTag = 11;
    static constexpr int kGoldTag = 21;
    static constexpr int kSilverTag = 22;
    static constexpr int kCrystalTag = 23;
    static constexpr int kTableTag = 30;
    static constexpr int kTaxAlertTag = 31;
    static constexpr int kCloseTag = 32;
    static constexpr float kCellHeight = 132.0f;

    static HCastleLayer* create() { return eng::initAndAutorelease(new HCastleLayer(), &HCastleLayer::init); }
    ~HCastleLayer() override;

    void showUI() override;
    void removeUI() override;

    // The mediator adds the buildings in type order but leaves out a type without a city record.
    // If type 2 has none, position 1 holds type 3, so a type can't be derived from a position.
    void setBuildingListInfo(eng::Array* list);
    eng::Array* getBuildingList() const { return buildings_; }
    // Crystal comes first and silver second, the reverse of the order of the fields below; both
    // are int, so swapped arguments would compile.
    void setTaxCrystal(int crystal, int silver);
    void updateLevyTaxesStatus(int state);
    // The three total setters are called before showUI on opening and again while the screen is
    // open, so they have to cope with both states.
    void updateTotalGold(int value);
    void updateTotalSilver(int value);
    void updateTotalCrytal(int value);
    // Stores the flag and nothing more; when the property changes later, the mediator calls
    // updateTaxesMenu instead.
    void setNormalTaxEnable(bool flag) { normalTax_ = flag; }
    bool getNormalTaxEnable() const { return normalTax_; }
    void updateTaxesMenu(bool flag);
    void onTaxSuccess();
    void scrollToBuilding(int n);
    void refreshBuilding(int type, HBuildingInfo* info);
    void updateUpgradeStatusIfNeed();
    int getCastleGrade() const { return castleGrade_; }
    eng::MenuItemSprite* getTaxButton() const { return taxButton_; }
    HCastleTableViewCell* cellOfType(int type) const;
    HCastleTaxAlertView* taxAlert() const;

    int NubSectionForTableView(const HTableView* table) override;
    eng::Size SizeForSection(const HTableView* table) override;
    HTableCell* CellForSection(const HTableView* table, int section) override;

private:
    void createLayerUI();
    void updateTableCell(int type);
    void levyTaxes(eng::Ref* sender);
    void onExitMenu(eng::Ref* sender);
    void setTaxButtonPicture(const char* picture);

    eng::Array* buildings_ = nullptr;
    eng::Array* cells_ = nullptr;
    HTableView* table_ = nullptr;
    eng::MenuItemSprite* taxButton_ = nullptr;
    int gold_ = 0;
    int silver_ = 0;
    int crystal_ = 0;
    int taxSilver_ = 0;
    int taxCrystal_ = 0;
    int castleGrade_ = 0;
    // Starts at a value that is neither a building type nor a table section, so it can stand for
    // no building.
    int lastUpgraded_ = -1;
    bool normalTax_ = true;
};
