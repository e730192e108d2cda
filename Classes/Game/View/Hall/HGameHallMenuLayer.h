#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Views/HPageView.h"
#include "engine/scene/Node.h"

namespace eng {
class Dictionary;
class MenuItem;
class ProgressTimer;
}  // namespace eng
class HGameHallMenuLayer;
class HPageListView;
class HDataSourceAdaptor;

// What the main menu asks of the hall screen.
class HGameHallMenuLayerDelegate {
public:
    virtual ~HGameHallMenuLayerDelegate() = default;
    virtual void onOpenIndex(HGameHallMenuLayer* sender, int id) = 0;
    virtual void onBuyEnergy() = 0;
    // Button id (int key) to count (engine integer); may be null.
    virtual eng::Dictionary* getMenuTaskNumDic() = 0;
};

// A cell of the menu grid or the battle list.
class MainMenuGridCell : public eng::Node {
public:
    static MainMenuGridCell* create();
    int getCellID() const { return cellId_; }
    void setCellID(int id) { cellId_ = id; }
    bool getLocked() const { return locked_; }
    void setLocked(bool locked) { locked_ = locked; }

private:
    int cellId_ = -1;
    bool locked_ = false;
};

// The hall's main menu: mode 0 a paged grid of feature entries with five shortcut buttons, mode 1 a list
// of the five battle modes. Entries carry level locks, badges and "new" markers; a chosen entry goes to
// the delegate.
class HGameHallMenuLayer : public HBaseLayer, public HPageViewDataSource {
public:
    static constexpr int kPanelTag = 200;
    static constexpr int kEnergyBarTag = 201;
    static constexpr int kEnergyLabelTag = 202;
    static constexpr int kNameTag = 203;
    static constexpr int kJobTag = 205;
    static constexpr int kLevelTag = 206;
    static constexpr int kGridTag = 210;
    static constexpr int kBattleListTag = 220;
    static constexpr int kCloseMenuTag = 250;
    static constexpr int kShortcutTag = 320;
    static constexpr int kNewMarkTag = 10;
    static constexpr int kPlatformCellBase = 1100;
    static constexpr int kOwnCells = 7;

    static HGameHallMenuLayer* create();
    ~HGameHallMenuLayer() override;
    bool init() override;

    void setDelegate(HGameHallMenuLayerDelegate* delegate) { delegate_ = delegate; }
    HGameHallMenuLayerDelegate* getDelegate() const { return delegate_; }

    void removeUI() override;
    // Mode 0 the grid, 1 the battle list; once.
    virtual void showUI(int mode);
    void showUI() override { showUI(0); }
    void reloadDataForCell(HPageView* view, eng::Node* cell) override;
    void PageCellTouched(HPageView* view, eng::Node* cell, eng::Touch* touch) override;

    void onUpdateEnergy(int current, int day);
    void scrollToPage(int page, bool lock);
    void onUpdateMenuTask(int id);
    void AddMenuTaskNum(eng::Node* item, int id);
    // A chosen entry: at once in grid mode, else after the menu slid out.
    void onOpenIndex(int id);
    bool isMenuMode() const { return menuMode_; }
    // A grid cell of that id was chosen: up to 1099 opens the entry, from 1100 the site service's button.
    void onCellTouched(int cellId);

private:
    void buildPanel();
    void buildGrid();
    void buildBattleList();
    void fillGridCell(MainMenuGridCell* cell, int index);
    void fillBattleCell(MainMenuGridCell* cell, int index);
    void chooseCell(MainMenuGridCell* cell);
    void close();
    void setChromeVisible(bool visible);

    HGameHallMenuLayerDelegate* delegate_ = nullptr;
    bool menuMode_ = false;
    bool leaving_ = false;
    HPageView* grid_ = nullptr;
    HPageListView* list_ = nullptr;
    HDataSourceAdaptor* adaptor_ = nullptr;
};
