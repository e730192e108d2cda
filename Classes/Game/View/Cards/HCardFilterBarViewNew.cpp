/*
 * Builds a full-window picker from two scrolling lists and turns the place where each list stands
 * into a filter choice. The owner presets rows, column type and delegate first, since showUI
 * scrolls to those rows and hides a column as it builds. From then on the scroll offset is the
 * selection: taps and finished scrolls only move a list onto a row, and onConfirm reads both
 * offsets back. Table tags tell the shared data source methods which list is asking. Both ways out
 * go through close, which drops the tables and detaches the layer.
 */
#include "Game/View/Cards/HCardFilterBarViewNew.h"

#include <algorithm>
#include <cstdio>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/View/Cards/HCardFilterBarViewDelegate.h"
#include "engine/base/ScopedRetain.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

const eng::Size kPanelSize(310.0f, 540.0f);
// Seven rows of 66 make the list 462 high, an odd number of rows so that one of them is exactly in
// the middle.
const eng::Size kTableSize(290.0f, 7 * HCardFilterBarViewNew::kRowHeight);
// Distance of each panel's centre from the window's centre: 2 * 165 = 330 between centres, which
// leaves 20 points between two panels 310 wide.
constexpr float kPanelGap = 165.0f;
const eng::Color3B kTitleColour(165, 167, 96);

// Indexed by race row, in step with kRaceValues and kRaceKeys. Row 0 has no picture because
// CellForSection returns its text label before reaching this table.
const char* const kRaceIcons[HCardFilterBarViewNew::kRaceRows] = {
    nullptr,
    "card_tbrenlei.png",
    "card_tbjingling.png",
    "card_tbshouren.png",
    "card_tbwangling.png",
    "card_tbdijing.png",
    "card_tbjumo.png",
    "card_tbyeshou.png",
    "card_tbyijie.png",
    "card_tblongzu.png",
    "card_tbtianshi.png",
    "card_tbemo.png",
    "card_tbzhanshi.png",
    "card_tbyouxia.png",
    "card_tbfashi.png",
    "card_tbmushi.png",
};

}  // namespace

// Row order here must match kRaceKeys and kRaceIcons, as one row number indexes all three.
// HCardLayer also searches this table to find the label key for a reported value.
const int HCardFilterBarViewNew::kRaceValues[kRaceRows] = {21, 1, 6, 7, 2, 4, 5, 3, 8, 9, 10, 11, 12, 13, 14, 15};
const char* const HCardFilterBarViewNew::kQualityKeys[kQualityRows] = {"All",  "Normal", "Well",   "Rare",
                                                                       "Epic", "Legend", "Guards", "JueXing"};
const char* const HCardFilterBarViewNew::kRaceKeys[kRaceRows] = {
    "All", "Mankind", "Wizard", "Orc",     "Souls", "Gnome",   "Troll",  "WildBeast",
    "Ej",  "longzu",  "tianshi", "emo",    "Soldier", "Ranger", "Master", "Pastor"};

HCardFilterBarViewNew* HCardFilterBarViewNew::create() {
    return eng::initAndAutorelease(new HCardFilterBarViewNew(), &HCardFilterBarViewNew::init);
}

void HCardFilterBarViewNew::setQualityIndex(int quality) {
    // Qualities 0 to 6 become rows 1 to 7, so quality 2 gives row 3. Anything outside that range,
    // including 7, falls back to the "All" row.
    qualityRow_ = quality >= 0 && quality < kQualityRows - 1 ? quality + 1 : 0;
}

void HCardFilterBarViewNew::setRaceIndex(int raceOrJob) {
    raceRow_ = 0;
    for (int row = 0; row < kRaceRows; ++row)
        if (kRaceValues[row] == raceOrJob) raceRow_ = row;
}

// Returns an unscaled node of the fixed panel size, with the background as a separate child. Only
// that child is scaled, so the table, title and band keep plain panel coordinates.
eng::Node* HCardFilterBarViewNew::makePanel(const char* header, bool left) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::Sprite* panel = eng::Sprite::create("Deck_Filter_table_backgroud.jpg");
    eng::Node* holder = panel ? static_cast<eng::Node*>(panel) : eng::Node::create();
    // The panel keeps one size whatever the picture, so the tables fit.
    if (panel) {
        const eng::Size picture = panel->getContentSize();
        // The smaller ratio keeps the picture's proportions inside the panel: a 620 by 540 picture
        // gets min(0.5, 1.0) = 0.5. The size test avoids dividing by zero.
        if (picture.width > 0.0f && picture.height > 0.0f)
            panel->setScale(std::min(kPanelSize.width / picture.width, kPanelSize.height / picture.height));
    }
    eng::Node* content = eng::Node::create();
    content->setContentSize(kPanelSize);
    content->setAnchorPoint(eng::Point(0.5f, 0.5f));
    content->setPosition(eng::Point(win.width / 2.0f + (left ? -kPanelGap : kPanelGap), win.height / 2.0f - 10.0f));
    holder->setPosition(eng::Point(kPanelSize.width / 2.0f, kPanelSize.height / 2.0f));
    content->addChild(holder, -1);
    if (eng::Sprite* title = eng::Sprite::create(header)) {
        title->setPosition(eng::Point(kPanelSize.width / 2.0f, kPanelSize.height - 30.0f));
        content->addChild(title, 2);
    }
    // The middle row is the choice.
    eng::LayerColor* band =
        eng::LayerColor::create(eng::Color4B(255, 255, 205, 40), kTableSize.width, kRowHeight);
    // The table starts at y = 10 and three rows lie below the middle one, so the band sits at 10 +
    // 3 * 66 = 208.
    band->setPosition(eng::Point(10.0f, 10.0f + kRowHeight * 3.0f));
    content->addChild(band, 0);
    return content;
}

void HCardFilterBarViewNew::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setModeDialog(true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setContentSize(win);
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 220), win.width, win.height), -1);

    eng::Node* left = makePanel("Deck_Filter_quality.png", true);
    eng::Node* right = makePanel("Deck_Filter_RaceAndP.png", false);
    addChild(left, 1, kTagQualityPanel);
    addChild(right, 1, kTagRacePanel);

    auto makeTable = [this](eng::Node* panel, int tag) {
        HTableView* table = HTableView::create(this, kTableSize);
        table->setDirection(kHScrollViewDirectionVertical);
        table->tableDelegate = this;
        table->setPosition(eng::Point(10.0f, 10.0f));
        // The tag has to be set before reloadData, because contentRows recognises the race list by
        // it. Untagged, that list would be loaded with the quality row count.
        panel->addChild(table, 1, tag);
        table->reloadData();
        return table;
    };
    quality_ = makeTable(left, kTagQualityTable);
    race_ = makeTable(right, kTagRaceTable);
    // The preset rows are applied without animation once the tables are loaded, so the picker
    // opens already standing on the current filter.
    scrollToRow(quality_, qualityRow_, false);
    scrollToRow(race_, raceRow_, false);

    // A hidden column still has its table, so onConfirm goes on reporting the row preset for it.
    if (filterType_ == kCardFilterQualityOnly) {
        right->setVisible(false);
        left->setPositionX(win.width / 2.0f);
    } else if (filterType_ == kCardFilterRaceOnly) {
        left->setVisible(false);
        right->setPositionX(win.width / 2.0f);
    }

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    addChild(menu, 5, kTagMenu);
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "task_btn_close_n.png", nullptr, nullptr, this, menu_selector(HCardFilterBarViewNew::onClose))) {
        const eng::Size size = close->getContentSize();
        close->setPosition(eng::Point(win.width - size.width / 2.0f, win.height - size.height / 2.0f));
        close->setTag(kTagClose);
        menu->addChild(close);
    }
    if (eng::MenuItemSprite* confirm = HCommonFun::getScaleMenuItemSprite(
            "Deck_btn_queding.png", nullptr, nullptr, this, menu_selector(HCardFilterBarViewNew::onConfirm))) {
        confirm->setPosition(eng::Point(win.width * 0.9f, win.height * 0.1f - 20.0f));
        confirm->setTag(kTagConfirm);
        menu->addChild(confirm);
    }
}

void HCardFilterBarViewNew::removeUI() {
    // These pointers do not own the tables. Once they are null, a late scroll callback matches
    // neither of them and is ignored.
    quality_ = nullptr;
    race_ = nullptr;
    HBaseLayer::removeUI();
}

int HCardFilterBarViewNew::contentRows(const HTableView* table) const {
    return table && table->getTag() == kTagRaceTable ? kRaceRows : kQualityRows;
}

int HCardFilterBarViewNew::rowOfTable(HTableView* table) const {
    if (!table) return 0;
    // A bounce above the first row gives a negative distance; one past the end a row beyond the last.
    const int d = static_cast<int>(table->getContentOffset().y - table->minContainerOffset().y);
    // Whole rows passed are counted and nothing is rounded up: a distance of 140 gives 140 / 66 =
    // 2. The clamp is needed because the blank rows below the content let a list stand past its
    // last real row.
    return std::clamp(d / static_cast<int>(kRowHeight), 0, contentRows(table) - 1);
}

void HCardFilterBarViewNew::scrollToRow(HTableView* table, int row, bool animated) {
    if (!table) return;
    const eng::Point min = table->minContainerOffset();
    // Row 0 stands at the minimum offset and each further row adds 66, so row 3 lies 198 above the
    // minimum. rowOfTable and the snapping code undo the same sum.
    table->setContentOffset(eng::Point(0.0f, min.y + static_cast<float>(row) * kRowHeight), animated);
}

int HCardFilterBarViewNew::NubSectionForTableView(const HTableView* table) {
    // The three blank rows above let the first content row reach the middle band. The quality list
    // therefore has 8 + 3 + 5 = 16 sections and the race list 24.
    return contentRows(table) + kRowsAbove + kRowsBelow;
}

eng::Size HCardFilterBarViewNew::SizeForSection(const HTableView* table) {
    (void)table;
    return eng::Size(kTableSize.width, kRowHeight);
}

HTableCell* HCardFilterBarViewNew::CellForSection(const HTableView* table, int section) {
    HTableCell* cell = const_cast<HTableView*>(table)->dequeueCell(true);
    if (!cell) cell = HTableCell::create();
    const int row = section - kRowsAbove;
    // Sections 0 to 2 and the last five are padding and stay empty; section 3 is content row 0.
    if (row < 0 || row >= contentRows(table)) return cell;
    if (row == 0) {
        HCommonFun::addLabelInNodeW(cell, 1, -1, eng::Point(0.0f, 0.0f), HLocalizedStringGetter::getStringByKey("All"),
                                    "Arial", 32.0f, 0.0f, kTitleColour);
        return cell;
    }
    if (table->getTag() == kTagRaceTable) {
        if (eng::Sprite* icon = eng::Sprite::create(kRaceIcons[row])) {
            icon->setPosition(eng::Point(-40.0f, 0.0f));
            icon->setScale(0.7f);
            cell->addChild(icon, 1);
        }
        HCommonFun::addLabelInNodeW(cell, 1, -1, eng::Point(40.0f, 0.0f),
                                    HLocalizedStringGetter::getStringByKey(kRaceKeys[row]), "Arial", 32.0f, 0.0f,
                                    kTitleColour);
        return cell;
    }
    char name[32];
    std::snprintf(name, sizeof name, "card_xing_%d.png", row);
    constexpr float kStep = 29.0f;
    // Centres the row of stars on the cell: three stars start at -29 * 2 / 2 = -29 and stand at
    // -29, 0 and 29.
    const float first = -kStep * static_cast<float>(row - 1) / 2.0f;
    for (int i = 0; i < row; ++i) {
        if (eng::Sprite* star = eng::Sprite::create(name)) {
            star->setPosition(eng::Point(first + kStep * static_cast<float>(i), 0.0f));
            cell->addChild(star, 1);
        }
    }
    return cell;
}

void HCardFilterBarViewNew::tableCellTouched(HTableView* table, HTableCell* cell) {
    if (!table || !cell) return;
    // A tap only brings the row to the middle. Nothing is stored here, because onConfirm takes the
    // choice from the offset.
    const int row = cell->getIndexPath().section - kRowsAbove;
    if (row < 0 || row >= contentRows(table)) return;
    scrollToRow(table, row, true);
}

void HCardFilterBarViewNew::ScorllViewDidScrollStoped(HScrollView* view) {
    auto* table = dynamic_cast<HTableView*>(view);
    if (!table || (table != quality_ && table != race_)) return;
    const int d = static_cast<int>(table->getContentOffset().y - table->minContainerOffset().y);
    const int step = static_cast<int>(kRowHeight);
    int row = d / step;
    const int rest = d % step;
    // Within the offset limits tested here, a list more than 32 points into a row moves on to the
    // next. A distance of 100 is row 1 with 34 left over, so it settles on row 2 at 132.
    if (rest > kSnapRemainder && (d <= 395 || (table->getTag() == kTagRaceTable && d <= 791))) ++row;
    row = std::clamp(row, 0, contentRows(table) - 1);
    // A list already exactly on a row is left alone, so a settled list does not start another
    // scroll.
    if (row * step == d) return;
    scrollToRow(table, row, true);
}

void HCardFilterBarViewNew::close() {
    removeUI();
    removeFromParentAndCleanup(true);
}

void HCardFilterBarViewNew::onClose(eng::Ref* sender) {
    (void)sender;
    // close detaches the layer from its parent, which may give up the last reference, so one is
    // held until the handler returns.
    eng::ScopedRetain hold(this);
    close();
}

void HCardFilterBarViewNew::onConfirm(eng::Ref* sender) {
    (void)sender;
    eng::ScopedRetain hold(this);
    // Both rows must be read before close, since removeUI clears the table pointers and rowOfTable
    // gives 0 for null.
    qualityRow_ = rowOfTable(quality_);
    raceRow_ = rowOfTable(race_);
    HCardFilterBarViewDelegate* delegate = delegate_;
    const int quality = qualityRow_;
    const int race = kRaceValues[raceRow_];
    close();
    // Quality goes out as a row number, with 0 for all, while race goes out as a value from
    // kRaceValues. The call comes after close, so the delegate finds the picker already detached.
    if (delegate) delegate->CardFiltrerQualityAndRace(quality, race);
}
