#pragma once

#include "Game/CommonUI/Dialogs/QivAlertView.h"
#include "Game/CommonUI/Views/HTableView.h"
#include "Game/View/Hall/HPrestigeNode.h"

class HPShopCellInfo;
class HCardSprite;
namespace eng {
class Array;
class LayerColor;
class MenuItemSprite;
}  // namespace eng

// One goods entry of the prestige shop: its card, its price and the buy button, covered while locked.
class HPShopGoodsItem : public eng::Node, public QivAlertViewDeletate {
public:
    static constexpr int kBuyTag = 21;
    static constexpr int kCardTag = 22;
    static constexpr int kPriceIconTag = 23;
    static constexpr int kPriceTag = 24;
    static constexpr int kLockTag = 25;
    static constexpr int kCoverTag = 26;
    // The most a request's count byte holds.
    static constexpr int kMaxCount = 255;

    static HPShopGoodsItem* create();
    bool init() override;
    ~HPShopGoodsItem() override;

    HPShopCellInfo* getInfo() const { return info_; }
    void setInfo(HPShopCellInfo* info);
    void updateCardByID(int cardId);
    void updateCardPrice(bool gold, int price);
    void setLock(bool locked);
    eng::MenuItemSprite* buyButton() const { return buy_; }
    QivAlertView* alert() const { return alert_; }

    void onBuy(eng::Ref* sender);
    void willShowQivAlertView(QivAlertView* view, const eng::Size& size, int ownerTag) override;
    void didClickQivAlertViewButton(QivAlertView* view, int buttonTag, int ownerTag) override;

private:
    HPShopCellInfo* info_ = nullptr;
    eng::MenuItemSprite* buy_ = nullptr;
    QivAlertView* alert_ = nullptr;
};

// A row of the prestige shop: up to three goods items side by side.
class HPShopCell : public HTableCell {
public:
    static HPShopCell* create();
    ~HPShopCell() override;
    eng::Array* getItems() const { return items_; }
    // At most three HPShopCellInfo.
    void setItems(eng::Array* items);
    void layout();
    HPShopGoodsItem* itemAt(int index) const;

private:
    eng::Array* items_ = nullptr;
};

// The shop tab: the cards the selected reputation's shop sells, one section per level needed.
class HPrestigeShopView : public HPrestigeNode, public HTableViewDataSource, public HTableViewDelegate {
public:
    static constexpr int kTableTag = 1;
    static constexpr float kWidth = 654.0f;
    static constexpr float kHeaderHeight = 36.0f;
    static constexpr float kRowHeight = 236.0f;

    static HPrestigeShopView* create();
    ~HPrestigeShopView() override;

    void showUI() override;
    void refresh() override;

    // Titles of the sections, in order.
    eng::Array* getSectionNodeList() const { return sections_; }
    void setSectionNodeList(eng::Array* sections);
    // One array of HPShopCellInfo per section.
    eng::Array* getCellList() const { return cells_; }
    void setCellList(eng::Array* cells);
    HTableView* getTable() const { return table_; }
    // At most three entries of the list from the start.
    static eng::Array* subArrayWithRange(eng::Array* list, std::size_t start, std::size_t length);

    int NubSectionForTableView(const HTableView* table) override;
    int NubSubSectionForTableView(const HTableView* table, int section) override;
    eng::Size SizeForSection(const HTableView* table) override;
    eng::Size SizeForSubSection(const HTableView* table, int section) override;
    HTableCell* CellForSection(const HTableView* table, int section) override;
    HTableCell* CellForSubSection(const HTableView* table, int section, int row) override;

private:
    void _refreshData();

    eng::Array* sections_ = nullptr;
    eng::Array* cells_ = nullptr;
    HTableView* table_ = nullptr;
};
