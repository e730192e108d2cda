/*
 * Lets the hero pick a rune recipe from a paged grid and asks the server to forge it. Recipes
 * reach the grid from finished achievements and, while the scroll list is being built, from the
 * scrolls the hero owns; a copy of that list then feeds the quality tabs. A cell's index in the
 * grid is the recipe's index in shown_, so a tab press replaces the array, clears the selection
 * and refills the grid together. Selecting a recipe enables the forge button, which opens an
 * alert; its main button checks the smithy level and sends the request.
 */
#include "Game/View/Character/SmithyFuWenLayer.h"

#include <string>
#include <vector>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Items/CItemViewBox.h"
#include "Game/CommonUI/Items/ItemBoxSprite.h"
#include "Game/CommonUI/Views/HTabInfo.h"
#include "Game/Config/Core/CDataCenter.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Config/Goods/PeiFangConfig.h"
#include "Game/Config/Goods/PeiFangInfo.h"
#include "Game/Model/Objects/CHeroPartPacket.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "Game/Model/Objects/IGoods.h"
#include "Game/Model/Objects/IThingPart.h"
#include "Game/View/Character/HFuWenInfoCell.h"
#include "Game/View/Character/SmithyPageSupport.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/Scale9Sprite.h"

namespace {

const eng::Color3B kWhite(255, 255, 255);
const eng::Size kCellSize(160.0f, 175.0f);

using smithy::key;

GoodsInfo* goodsRecord(int goodsId) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    return centre ? centre->GetGoodsInfoByID(goodsId) : nullptr;
}

// A null record counts as rank -1. The colour table is read for ranks 0 to 5; rank 6 or a missing
// record gets the fixed colour instead, which keeps the index in range.
eng::Color3B rankColour(GoodsInfo* goods) {
    const int rank = goods ? goods->GetRank() : -1;
    return rank >= 0 && rank <= 5 ? g_strEquipQualityColor[rank] : eng::Color3B(218, 5, 226);
}

}  // namespace

// Looks the rank up in a table: rank 3 needs level 7 and rank 5 needs level 15. A rank outside 0
// to 5 gives 0, so the comparison in didClickQivAlertViewButton then passes for any level from 0
// up.
int SmithyFuWenLayer::minimumLevel(int rank) {
    static const int kLevels[6] = {1, 1, 3, 7, 11, 15};
    return rank >= 0 && rank <= 5 ? kLevels[rank] : 0;
}

SmithyFuWenLayer* SmithyFuWenLayer::create() {
    return eng::initAndAutorelease(new SmithyFuWenLayer(), &SmithyFuWenLayer::init);
}

SmithyFuWenLayer::~SmithyFuWenLayer() {
    eng::safeRelease(shown_);
    eng::safeRelease(all_);
    eng::safeRelease(selectionFrame_);
}

void SmithyFuWenLayer::setPeiFangInfoArray(eng::Array* recipes) { eng::safeAssign(shown_, recipes); }

void SmithyFuWenLayer::setAllPeiFangInfoArray(eng::Array* recipes) { eng::safeAssign(all_, recipes); }

// Checks the index at each use, because the list can be replaced while the index stays: index 3 in
// a list of two recipes gives null, which callers take as no selection.
PeiFangInfo* SmithyFuWenLayer::selectedRecipe() const {
    if (!shown_ || selected_ < 0 || static_cast<std::size_t>(selected_) >= shown_->count()) return nullptr;
    return static_cast<PeiFangInfo*>(shown_->objectAtIndex(static_cast<std::size_t>(selected_)));
}

IEquipment* SmithyFuWenLayer::GetEquipmentByUID(int uid) {
    IThing* thing = getDelegate() ? getDelegate()->GetEquipmentByUID(static_cast<unsigned int>(uid)) : nullptr;
    return dynamic_cast<IEquipment*>(thing);
}

// Starts the list afresh from the recipes whose achievement reads 1, dropping whatever shown_
// held. It belongs before showUI, which keeps an existing list, adds the recipes of owned scrolls
// and then builds the grid; it does not refill the grid itself.
void SmithyFuWenLayer::GetFuWenByChengJiu() {
    eng::Array* unlocked = eng::Array::create();
    eng::Array* recipes = PeiFangConfig::getInstance()->getPeiFanArray();
    CDataCenter* data = CDataCenter::GetInstance();
    if (recipes && data)
        for (eng::Ref* object : *recipes) {
            auto* recipe = static_cast<PeiFangInfo*>(object);
            if (data->GetAchieveInfo(recipe->m_iAchievementID, 1) == 1) unlocked->addObject(recipe);
        }
    setPeiFangInfoArray(unlocked);
}

void SmithyFuWenLayer::addGoods(HViewBoxContainerBoxLayer* view, IContainerGoods* goods) {
    if (view != scrollList_ || !goods || !shown_) return;
    PeiFangConfig* config = PeiFangConfig::getInstance();
    const int scroll = static_cast<int>(goods->GetGoodsID());
    // A scroll without a recipe adds nothing.
    PeiFangInfo* recipe = config->GetPeiFangInfoByPeiFangId(scroll);
    if (!recipe) return;
    const int rune = config->FuWenByPeiFangId(scroll);
    // Compared by the rune made, not by recipe id: if an achievement already brought in a recipe
    // for rune 500, a scroll whose recipe makes rune 500 adds no second cell.
    for (eng::Ref* object : *shown_)
        if (static_cast<PeiFangInfo*>(object)->m_iFuWenID == rune) return;
    shown_->addObject(recipe);
}

void SmithyFuWenLayer::showUI() {
    if (isShowUI()) return;
    selected_ = -1;
    filter_ = -1;
    // An existing list is kept, so recipes put there by GetFuWenByChengJiu survive. The array must
    // exist before the lists are placed, since addGoods returns without one.
    if (!shown_) setPeiFangInfoArray(eng::Array::create());
    HBaseLayer::showUI();
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    const unsigned int equipId = static_cast<unsigned int>(Hero::getInstance()->getPropNum(103));
    const unsigned int bagId = static_cast<unsigned int>(Hero::getInstance()->getPropNum(104));
    // The scroll list first: the recipes of owned scrolls join the shown list while it is built.
    scrollList_ = HViewBoxContainerBoxLayer::create(2, 2, 4, eng::Size(460, 190), eng::Size(100, 80), bagId, 16);
    // Three rows of four make 12 boxes a page, so 24 boxes fill two pages. The container from
    // property 103 comes first, so its goods get the "E" mark; the scroll list reads the one from
    // property 104 alone.
    runeList_ = HViewBoxContainerBoxLayer::create(1, 3, 4, eng::Size(460, 290), eng::Size(100, 80), equipId, bagId, 24);
    // scrollList_ is already set at this point, and has to be: addGoods compares the reporting
    // view with it and would drop the scrolls otherwise.
    smithy::placeList(this, scrollList_, this, eng::Point(window.width / 2.0f + 10.0f, 20.0f), kScrollListTag);
    smithy::placeList(this, runeList_, this, eng::Point(window.width / 2.0f + 10.0f, 250.0f), kRuneListTag);
    const float right = window.width * 0.75f;
    HCommonFun::addLabelInNode(this, 2, 0, eng::Point(right, 560.0f), ("- " + key("fuwen") + " -").c_str(), "Arial",
                               22.0f, 12, kWhite);
    HCommonFun::addLabelInNode(this, 2, 0, eng::Point(right, 228.0f), ("- " + key("PeiFan") + " -").c_str(), "Arial",
                               22.0f, 12, kWhite);
    const char* icons[3] = {"castle_icon_gold.png", "castle_icon_silver.png", "castle_icon_crystal.png"};
    for (int i = 0; i < 3; ++i) {
        const float x = 40.0f + 150.0f * static_cast<float>(i);
        if (eng::Sprite* icon = eng::Sprite::create(icons[i])) {
            icon->setPosition(eng::Point(x, 555.0f));
            addChild(icon, 2);
        }
        HCommonFun::addLabelInNode(this, 2, kGoldTag + i, eng::Point(x + 18.0f, 555.0f), "0", "Arial", 20.0f, 8,
                                   kWhite, eng::TextHAlignment::Left, eng::TextVAlignment::Center);
    }
    refreshMoney();
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    addChild(menu, 5, kMenuTag);
    forgeButton_ = HCommonFun::getScaleMenuItemSprite("SmithStore_DuanZao_Btn.png", nullptr, nullptr, this,
                                                      menu_selector(SmithyFuWenLayer::OnDuanZao), true);
    if (forgeButton_) {
        forgeButton_->setPosition(eng::Point(window.width / 4.0f, 45.0f));
        forgeButton_->setTag(kForgeButtonTag);
        forgeButton_->setEnabled(false);
        menu->addChild(forgeButton_);
    }
    HCommonFun::addLabelInNode(this, 2, 0, eng::Point(20.0f, 510.0f), key("PeiFangFilter").c_str(), "Arial", 20.0f, 6,
                               kWhite, eng::TextHAlignment::Left, eng::TextVAlignment::Center);
    eng::Array* tabs = eng::Array::create();
    for (int tab = 0; tab < 4; ++tab) {
        const std::string picture = "SmithStore_pinzhi_" + std::to_string(tab + 1) + ".png";
        if (HTabInfo* info = HTabInfo::create(picture.c_str(), picture.c_str(), nullptr, tab)) tabs->addObject(info);
    }
    // No tab is selected until one is pressed.
    tabs_ = HTabView::createWtihTabList(tabs, this, eng::Size(300.0f, 40.0f));
    if (tabs_) {
        addChild(tabs_, 5, kTabViewTag);
        tabs_->showTabView(eng::Point(120.0f, 510.0f), 15, false);
    }
    grid_ = HPageView::create(this, 2, 2, eng::Size(460, 400), kCellSize, nullptr);
    if (grid_) {
        grid_->setVerticalFillOrder(kHPageViewFillTopDown);
        grid_->setShowType(kPageShowDots);
        grid_->setShowPage(true);
        grid_->setPosition(eng::Point(10.0f, 85.0f));
        addChild(grid_, 3, kGridTag);
        // Taken here because the scroll list has by now added its recipes. The tabs pick from this
        // copy while shown_ is replaced at each press, so a press does not narrow an earlier
        // choice.
        eng::Array* copy = eng::Array::create();
        for (eng::Ref* recipe : *shown_) copy->addObject(recipe);
        setAllPeiFangInfoArray(copy);
        fillGrid();
    }
    detail_ = smithy::addDetail(this, this, 100, kDetailTag);
    if (!selectionFrame_) {
        // The extra reference keeps the frame alive while it moves between cells: taking it off a
        // cell drops that parent's reference.
        selectionFrame_ = HCommonFun::getFrameEffectSprite(eng::Size(178.0f, 193.0f));
        if (selectionFrame_) selectionFrame_->retain();
    }
    resetTouchOrder();
}

// Rebuilds the grid from shown_ with one empty cell for each recipe; the content comes through
// reloadDataForCell, which gets the cell to fill.
void SmithyFuWenLayer::fillGrid() {
    if (!grid_) return;
    if (selectionFrame_ && selectionFrame_->getParent()) selectionFrame_->removeFromParentAndCleanup(true);
    grid_->removeAllCell();
    if (!shown_) return;
    for (std::size_t i = 0; i < shown_->count(); ++i) {
        eng::Node* cell = eng::Node::create();
        cell->setContentSize(kCellSize);
        cell->setAnchorPoint(eng::Point(0.5f, 0.5f));
        grid_->addCellToPage(cell);
    }
    grid_->reloadAllData();
}

void SmithyFuWenLayer::removeUI() {
    if (!isShowUI()) return;
    // Both lists are dropped, so the next showUI starts with an empty list unless
    // GetFuWenByChengJiu or a setter fills it first.
    setPeiFangInfoArray(nullptr);
    setAllPeiFangInfoArray(nullptr);
    if (selectionFrame_ && selectionFrame_->getParent()) selectionFrame_->removeFromParentAndCleanup(true);
    eng::safeRelease(selectionFrame_);
    // These pointers hold no reference of their own, so they are cleared before the base class
    // takes the layer down; callbacks and getters then see null, not a widget that may be gone.
    detail_ = nullptr;
    forgeButton_ = nullptr;
    grid_ = nullptr;
    tabs_ = nullptr;
    runeList_ = nullptr;
    scrollList_ = nullptr;
    HBaseLayer::removeUI();
}

void SmithyFuWenLayer::refreshMoney() {
    if (!isShowUI()) return;
    smithy::showMoney(this, kGoldTag);
}

void SmithyFuWenLayer::reloadDataForCell(HPageView* view, eng::Node* cell) {
    const int index = view ? view->getIndexAtCell(cell) : -1;
    if (!cell || !shown_ || index < 0 || static_cast<std::size_t>(index) >= shown_->count()) return;
    // Clears a cell that is being filled a second time. If the frame was in it, the frame loses
    // its parent here and the test below puts it back.
    cell->removeAllChildrenWithCleanup(true);
    auto* recipe = static_cast<PeiFangInfo*>(shown_->objectAtIndex(static_cast<std::size_t>(index)));
    if (HFuWenInfoCell* info = HFuWenInfoCell::create(recipe, cell->getContentSize())) cell->addChild(info, 0);
    if (index == selected_ && selectionFrame_ && !selectionFrame_->getParent()) {
        selectionFrame_->setPosition(eng::Point(kCellSize.width / 2.0f, kCellSize.height / 2.0f));
        cell->addChild(selectionFrame_, 2);
    }
}

// Moves the selection and its frame. The index is not checked against shown_ here: callers pass
// one found in the grid or the list, and the button is enabled whatever the value.
void SmithyFuWenLayer::setSelectPeiFangWithIndex(int index) {
    selected_ = index;
    eng::Node* cell = grid_ ? grid_->getCellAtIndex(index) : nullptr;
    if (selectionFrame_) {
        if (selectionFrame_->getParent()) selectionFrame_->removeFromParentAndCleanup(true);
        if (cell) {
            selectionFrame_->setPosition(eng::Point(kCellSize.width / 2.0f, kCellSize.height / 2.0f));
            cell->addChild(selectionFrame_, 2);
        }
    }
    if (forgeButton_) forgeButton_->setEnabled(true);
}

void SmithyFuWenLayer::PageCellTouched(HPageView* view, eng::Node* cell, eng::Touch* /*touch*/) {
    const int index = view ? view->getIndexAtCell(cell) : -1;
    // Leaving on -1 also keeps an unknown cell from matching selected_, which is -1 while nothing
    // is chosen.
    if (index < 0) return;
    if (index == selected_) {
        PeiFangInfo* recipe = selectedRecipe();
        GoodsInfo* rune = recipe ? goodsRecord(recipe->m_iFuWenID) : nullptr;
        if (!rune) return;
        auto* popup = dynamic_cast<HEquipInfoLayer*>(getChildByTag(kSecondDetailTag));
        if (!popup) {
            popup = HEquipInfoLayer::create();
            if (!popup) return;
            addChild(popup, 1000, kSecondDetailTag);
        }
        const eng::Size window = eng::Director::getInstance()->getWinSize();
        popup->ShowUIWithGoods(rune, eng::Point(window.width * 0.75f, window.height * 0.5f), true, nullptr, false,
                               false, false);
        return;
    }
    setSelectPeiFangWithIndex(index);
}

void SmithyFuWenLayer::onSelectPeiFangWithGoodID(int scrollId) {
    if (!shown_) return;
    for (std::size_t i = 0; i < shown_->count(); ++i) {
        auto* recipe = static_cast<PeiFangInfo*>(shown_->objectAtIndex(i));
        // Matches the scroll's goods id; the first match wins. A recipe hidden by the current tab
        // is not found, which leaves the selection as it was.
        if (recipe->m_iWarrantID != scrollId) continue;
        const int index = static_cast<int>(i);
        if (index == selected_) return;
        // Pages count from 1 with four cells each: index 3 gives 3 / 4 + 1 = 1 and index 4 gives
        // page 2.
        if (grid_) grid_->didMoveToPage(static_cast<unsigned int>(index / 4 + 1), false);
        setSelectPeiFangWithIndex(index);
        return;
    }
}

void SmithyFuWenLayer::onTouched(HViewBoxContainerBoxLayer* view, IContainerGoods* goods, eng::Node* /*box*/) {
    if (!goods) return;
    if (view == scrollList_) {
        onSelectPeiFangWithGoodID(static_cast<int>(goods->GetGoodsID()));
    } else if (detail_) {
        detail_->ShowUIWithGoods(goods, eng::Point(240, 320), true, false, false, false);
    }
}

void SmithyFuWenLayer::onLongTouched(HViewBoxContainerBoxLayer* /*view*/, IContainerGoods* goods, eng::Node* /*box*/) {
    if (detail_ && goods) detail_->ShowUIWithGoods(goods, eng::Point(240, 320), true, false, false, false);
}

eng::Node* SmithyFuWenLayer::HTabViewDidClickTab(HTabView* /*view*/, int tag) {
    HTabViewDidClickTab(tag);
    // The tabs have no content of their own: the grid shows the choice.
    return eng::Node::create();
}

void SmithyFuWenLayer::HTabViewDidClickTab(int tab) {
    if (!all_ || tab < 0 || tab > 3) return;
    filter_ = tab;
    eng::Array* picked = eng::Array::create();
    for (eng::Ref* object : *all_) {
        auto* recipe = static_cast<PeiFangInfo*>(object);
        GoodsInfo* scroll = goodsRecord(recipe->m_iWarrantID);
        // Tab 0 takes rank 2 and tab 3 rank 5, so recipes with scrolls of rank 0 or 1 can show
        // before a tab is pressed but under none of the tabs. A recipe without a scroll record is
        // left out.
        if (scroll && scroll->GetRank() <= 5 && scroll->GetRank() == tab + 2) picked->addObject(recipe);
    }
    setPeiFangInfoArray(picked);
    // Reset before fillGrid: with the old index, say 3, reloadDataForCell would frame the fourth
    // recipe of the new list.
    selected_ = -1;
    fillGrid();
    if (forgeButton_) forgeButton_->setEnabled(false);
}

// Sends nothing yet: the alert has this page as its delegate, gets its text in
// willShowQivAlertView and reports its answer to didClickQivAlertViewButton.
void SmithyFuWenLayer::OnDuanZao(eng::Ref* /*sender*/) {
    QivAlertView* alert =
        QivAlertView::createAlertView("tower_alert_background.png", this, kAlertTag, ALERTVIEW_TYPE_TWO_BUTTONS);
    if (!alert) return;
    alert->m_mainPicture = "deck_btn_sure.png";
    alert->m_secondPicture = "deck_btn_cancel.png";
    addChild(alert, 100, kAlertTag);
    alert->showView();
}

namespace {

// A line of plain text and tappable names, centred as a whole at y: each part is a label or an item label
// already made, laid left to right 5 points apart.
void centreRow(eng::Node* parent, const std::vector<eng::Node*>& parts, float centre, float y) {
    // Widths are summed first because the left edge depends on the whole row: parts 80 and 120
    // wide with one gap make 205, so around centre 300 they start at 197.5 and 282.5.
    float width = 0.0f;
    for (eng::Node* part : parts) width += part->getContentSize().width;
    // size() is unsigned, so 0 - 1 would wrap to a huge count; hence the test for an empty row.
    width += 5.0f * static_cast<float>(parts.size() > 0 ? parts.size() - 1 : 0);
    float x = centre - width / 2.0f;
    for (eng::Node* part : parts) {
        const eng::Size size = part->getContentSize();
        if (dynamic_cast<ItemBoxLabel*>(part)) {
            // The item label's text sits at its origin, centred vertically, from its left edge.
            part->setPosition(eng::Point(x, y));
        } else {
            part->setAnchorPoint(eng::Point(0.0f, 0.5f));
            part->setPosition(eng::Point(x, y));
        }
        parent->addChild(part, 2, part->getTag());
        x += size.width + 5.0f;
    }
}

eng::Node* textPart(const std::string& text, const eng::Color3B& colour, int tag = 0) {
    eng::LabelTTF* label = eng::LabelTTF::create(text.c_str(), "Arial", 20.0f);
    label->setColor(colour);
    label->setTag(tag);
    return label;
}

// A missing record or name gives "[]". If the item label can't be made, a plain label with the
// same text, colour and tag takes its place, without the goods id.
eng::Node* namePart(GoodsInfo* goods, int goodsId, int tag) {
    const std::string name = "[" + std::string(goods && goods->getName() ? goods->getName()->getCString() : "") + "]";
    ItemBoxLabel* label = ItemBoxLabel::create(name.c_str(), "Arial", 20.0f, 0.0f, rankColour(goods));
    if (!label) return textPart(name, rankColour(goods), tag);
    label->SetGoodsID(goodsId);
    label->setTag(tag);
    return label;
}

}  // namespace

void SmithyFuWenLayer::willShowQivAlertView(QivAlertView* view, const eng::Size& size, int /*ownerTag*/) {
    PeiFangInfo* recipe = selectedRecipe();
    if (!view || !recipe) return;
    GoodsInfo* rune = goodsRecord(recipe->m_iFuWenID);
    GoodsInfo* scroll = goodsRecord(recipe->m_iWarrantID);
    const float mid = size.width / 2.0f;
    HCommonFun::addLabelInNode(view, 2, 0, eng::Point(mid, size.height - 25.0f),
                               (key("DuanZao") + key("Equipment")).c_str(), "Arial", 24.0f, 12, kWhite);
    centreRow(view, {textPart(key("DuanZao"), kWhite), namePart(rune, recipe->m_iFuWenID, kRuneNameTag)}, mid,
              size.height - 75.0f);
    HCommonFun::addLabelInNode(view, 2, 0, eng::Point(mid, size.height - 115.0f), key("NeedXiaoHao").c_str(), "Arial",
                               20.0f, 16, kWhite);
    auto* bag = dynamic_cast<CHeroPartPacket*>(Hero::getInstance()->getPart(PART_ID_PACKET));
    // A missing packet part counts the same as a missing scroll: the price row is shown.
    if (bag && bag->GetContainerGoodsInfoByGoodsId(recipe->m_iWarrantID)) {
        centreRow(view, {namePart(scroll, recipe->m_iWarrantID, kScrollNameTag)}, mid, size.height - 150.0f);
    } else {
        // Without the scroll it is bought for gold.
        std::vector<eng::Node*> parts = {textPart(key("NotPeiFangTip"), kWhite)};
        if (eng::Sprite* gold = eng::Sprite::create("MoneyIcon_jingbi.png")) {
            gold->setTag(kPriceIconTag);
            parts.push_back(gold);
        }
        parts.push_back(textPart(std::to_string(scroll ? scroll->GetButPrice() : 0), kWhite, kPriceTag));
        centreRow(view, parts, mid, size.height - 150.0f);
    }
    if (eng::Sprite* crystal = eng::Sprite::create("MoneyIcon_shuijing.png")) {
        crystal->setPosition(eng::Point(mid - 30.0f, size.height - 190.0f));
        view->addChild(crystal, 2);
    }
    HCommonFun::addLabelInNode(view, 2, 0, eng::Point(mid, size.height - 190.0f),
                               std::to_string(recipe->m_iCostCrystal).c_str(), "Arial", 20.0f, 6, kWhite,
                               eng::TextHAlignment::Left, eng::TextVAlignment::Center);
}

void SmithyFuWenLayer::didClickQivAlertViewButton(QivAlertView* view, int buttonTag, int /*ownerTag*/) {
    if (!view || buttonTag != view->m_mainTag) return;
    // The recipe is looked up again, not carried over from when the alert was filled, so the
    // request follows the selection at the moment of the click.
    PeiFangInfo* recipe = selectedRecipe();
    if (!recipe) return;
    GoodsInfo* scroll = goodsRecord(recipe->m_iWarrantID);
    // A rank 3 scroll needs level 7: with hero property 94 at 6 the player gets the tip and no
    // request is sent, at 7 it goes out.
    if (scroll && Hero::getInstance()->getPropNum(94) < minimumLevel(scroll->GetRank())) {
        smithy::toast(key("SmithLevelTip"));
        return;
    }
    if (HSocketProxy* proxy = smithy::socketProxy()) {
        // The recipe id alone is sent, not the scroll or the price shown in the alert.
        proxy->requestMadeFuWen(recipe->m_iPeiFangID);
        proxy->requestServerTimes();
    }
}
