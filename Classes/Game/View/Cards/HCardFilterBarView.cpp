/*
 * Shows a panel that slides up from the bottom edge with a list of qualities or of races and jobs,
 * and reports the row the player confirms. showUI builds the row cells first, then the band,
 * button and table, which asks this view for its rows through the section callbacks. A touch only
 * moves the marker and selectedRow_; onConfirm sends the choice to the delegate, slides the band
 * out and then has finish remove the view. The style decides which row table is read, so it must
 * be set before showUI and stay unchanged while the panel is up.
 */
#include "Game/View/Cards/HCardFilterBarView.h"

#include <cstdio>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Text/HStringRes.h"
#include "Game/View/Cards/HCardFilterBarViewDelegate.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/ScopedRetain.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

// Used both for the slides and for the wait before removal in onConfirm, so the band has left the
// screen when the view goes.
constexpr float kSlideSeconds = 0.2f;

// One row of the picker: the key of its localized title, the title colour and an optional picture,
// null for a row of text only.
struct Row {
    const char* key;
    eng::Color3B colour;
    const char* icon;
};

// The position in this table is the number reported to the delegate, so reordering the rows
// changes what each one selects.
const Row kQualityRows[HCardFilterBarView::kQualityRowCount] = {
    {"AllQuality", eng::Color3B(255, 215, 89), nullptr}, {"Normal", eng::Color3B(255, 255, 255), nullptr},
    {"Well", eng::Color3B(29, 228, 27), nullptr},        {"Rare", eng::Color3B(29, 161, 255), nullptr},
    {"Epic", eng::Color3B(218, 5, 226), nullptr},        {"Legend", eng::Color3B(255, 99, 0), nullptr},
    {"Guards", eng::Color3B(231, 70, 0), nullptr},
};

// Runs parallel to kRaceValues: a row added, removed or moved here needs the same change there.
const Row kRaceRows[HCardFilterBarView::kRaceRowCount] = {
    {"ShowAll", eng::Color3B(255, 215, 89), nullptr},
    {"Mankind", eng::Color3B(255, 236, 179), "deck_icon_human.png"},
    {"Wizard", eng::Color3B(140, 230, 140), "deck_icon_elf.png"},
    {"Orc", eng::Color3B(230, 150, 90), "deck_icon_orc.png"},
    {"Souls", eng::Color3B(170, 170, 230), "deck_icon_undeath.png"},
    {"Gnome", eng::Color3B(230, 210, 120), "deck_icon_gnome.png"},
    {"Troll", eng::Color3B(120, 200, 200), "deck_icon_trolls.png"},
    {"WildBeast", eng::Color3B(210, 160, 110), "deck_icon_beast.png"},
    {"Ej", eng::Color3B(200, 140, 230), "deck_icon_Ej.png"},
    {"emo", eng::Color3B(231, 90, 90), "deck_icon_tbemo.png"},
    {"Soldier", eng::Color3B(255, 180, 120), "deck_icon_warrior.png"},
    {"Ranger", eng::Color3B(150, 230, 120), "deck_icon_ranger.png"},
    {"Master", eng::Color3B(120, 180, 255), "deck_icon_Mage.png"},
    {"Pastor", eng::Color3B(255, 255, 180), "deck_icon_priest.png"},
};

}  // namespace

// The filter value of each row of kRaceRows. Row 0 gives 21 (every race and job), row 3 "Orc"
// gives 7, and row 10 "Soldier" gives 12, which HCardFilter reads as job 1.
const int HCardFilterBarView::kRaceValues[kRaceRowCount] = {21, 1, 6, 7, 2, 4, 5, 3, 8, 11, 12, 13, 14, 15};

HCardFilerBarCell* HCardFilerBarCell::create(const char* title, const eng::Color3B& colour, const char* icon) {
    auto* cell = new HCardFilerBarCell();
    cell->autorelease();
    if (icon) {
        if (eng::Sprite* picture = eng::Sprite::create(icon)) {
            picture->setPosition(eng::Point(-90.0f, 0.0f));
            cell->addChild(picture, 1);
        }
    }
    // The title moves 10 to the right to balance the picture at -90. This depends on the icon
    // name, so it also happens when the picture fails to load.
    HCommonFun::addStrokeLabelInNodeW(cell, 2, -1, eng::Point(icon ? 10.0f : 0.0f, 0.0f), title, "Arial", 32.0f, 0.0f,
                                      colour, eng::TextHAlignment::Center, eng::TextVAlignment::Center, 1.0f,
                                      eng::Color3B(0, 0, 0));
    return cell;
}

HCardFilterBarView* HCardFilterBarView::create() {
    return eng::initAndAutorelease(new HCardFilterBarView(), &HCardFilterBarView::init);
}

// removeUI gives up the same two references; this covers a view that is destroyed without it.
HCardFilterBarView::~HCardFilterBarView() {
    eng::safeRelease(titles_);
    eng::safeRelease(selector_);
}

int HCardFilterBarView::rowCount() const {
    return style_ == kStyleQuality ? kQualityRowCount : kRaceRowCount;
}

void HCardFilterBarView::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setModeDialog(true);
    // Reset on each showing, so that a view shown again starts at the first row and accepts
    // touches and a confirmation.
    selectedRow_ = 0;
    confirmed_ = false;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setContentSize(win);

    eng::Array* titles = eng::Array::create();
    for (int row = 0; row < rowCount(); ++row) {
        const Row& r = style_ == kStyleQuality ? kQualityRows[row] : kRaceRows[row];
        titles->addObject(HCardFilerBarCell::create(HLocalizedStringGetter::getStringByKey(r.key), r.colour, r.icon));
    }
    // The cells must be in place before reloadData below, because the row count and the cells
    // handed to the table both come from titles_.
    eng::safeAssign(titles_, titles);

    eng::LayerColor* band = eng::LayerColor::create(eng::Color4B(36, 13, 39, 255), win.width, kBandHeight);
    // The band starts a full height below the screen; the MoveTo at the end of this method brings
    // it up to 0.
    band->setPosition(eng::Point(0.0f, -kBandHeight));
    addChild(band, 1, kTagBand);
    if (eng::Sprite* header = eng::Sprite::create("deck_filter_header.jpg")) {
        header->setPosition(eng::Point(480.0f, 330.0f));
        band->addChild(header, 1);
    }
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    band->addChild(menu, 3, kTagMenu);
    eng::Sprite* normal = eng::Sprite::create("deck_filter_btn.png");
    eng::Sprite* pressed = eng::Sprite::create("deck_filter_btn.png");
    if (normal && pressed) {
        // Both states use the same picture, so the grey tint is what shows the press.
        pressed->setColor(eng::Color3B(129, 129, 129));
        eng::MenuItemSprite* confirm = eng::MenuItemSprite::create(normal, pressed, nullptr, this,
                                                                   menu_selector(HCardFilterBarView::onConfirm));
        confirm->setPosition(eng::Point(880.0f, 338.0f));
        confirm->setTag(kTagConfirm);
        const eng::Size size = confirm->getContentSize();
        HCommonFun::addLabelInNodeW(confirm, 1, -1, eng::Point(size.width / 2.0f, size.height / 2.0f),
                                    stringResText(30105).c_str(), "Arial", 24.0f, 0.0f, eng::Color3B(255, 255, 255));
        menu->addChild(confirm);
    }

    table_ = HTableView::create(this, eng::Size(win.width, 300.0f));
    table_->setDirection(kHScrollViewDirectionVertical);
    table_->tableDelegate = this;
    // The rows are the picker's own cells, kept for the whole showing.
    table_->recycleCells = false;
    table_->setPosition(eng::Point(0.0f, 0.0f));
    band->addChild(table_, 2, kTagTable);
    table_->reloadData();

    eng::Sprite* selector = eng::Sprite::create("deck_filter_cell_s.jpg");
    eng::safeAssign(selector_, selector);
    if (selector_) {
        if (eng::Sprite* tick = eng::Sprite::create("luckyDraw_icon_selected.png")) {
            const eng::Size size = selector_->getContentSize();
            tick->setPosition(eng::Point(size.width / 2.0f + 400.0f, size.height / 2.0f));
            selector_->addChild(tick, 1);
        }
        // As a child of the container the marker scrolls with the rows, and order -1 draws it
        // behind siblings of order 0 and above.
        table_->getContainer()->addChild(selector_, -1, kTagSelector);
    }
    // The marker's place is measured from the container's height, so this comes after the table
    // has loaded its rows.
    placeSelector();
    band->runAction(eng::MoveTo::create(kSlideSeconds, eng::Point(0.0f, 0.0f)));
}

void HCardFilterBarView::removeUI() {
    // The table belongs to the band and is not retained here, so the pointer is dropped before the
    // base class takes the interface down. From then on placeSelector does nothing.
    table_ = nullptr;
    eng::safeRelease(selector_);
    eng::safeRelease(titles_);
    HBaseLayer::removeUI();
}

void HCardFilterBarView::placeSelector() {
    if (!selector_ || !table_) return;
    const float height = table_->getContainer()->getContentSize().height;
    // Rows run downward while y grows upward, so the centre is counted from the top of the
    // container: row 0 lies half a row height below it, row 2 two and a half.
    selector_->setPosition(
        eng::Point(table_->getViewSize().width / 2.0f, height - (static_cast<float>(selectedRow_) + 0.5f) * kRowHeight));
}

int HCardFilterBarView::NubSectionForTableView(const HTableView* table) {
    (void)table;
    return titles_ ? static_cast<int>(titles_->count()) : 0;
}

eng::Size HCardFilterBarView::SizeForSection(const HTableView* table) {
    (void)table;
    return eng::Size(eng::Director::getInstance()->getWinSize().width, kRowHeight);
}

// Each section is one row, and its cell is the ready-made one at the same index of titles_. An
// index outside the list gives null.
HTableCell* HCardFilterBarView::CellForSection(const HTableView* table, int section) {
    (void)table;
    if (!titles_ || section < 0 || section >= static_cast<int>(titles_->count())) return nullptr;
    return dynamic_cast<HTableCell*>(titles_->objectAtIndex(static_cast<std::size_t>(section)));
}

void HCardFilterBarView::tableCellTouched(HTableView* table, HTableCell* cell) {
    (void)table;
    // Touches after the confirmation are ignored, so the marker stays on the reported row while
    // the band slides out.
    if (!cell || confirmed_) return;
    const int row = cell->getIndexPath().section;
    if (row < 0 || row >= rowCount() || row == selectedRow_) return;
    selectedRow_ = row;
    placeSelector();
}

// Builds the small picture of the chosen row that the delegate receives. The quality style gives a
// bare label; the race style gives a 120 by 50 node with the icon on the left and the title beside
// it, or the title alone at its centre (60, 25) for the row without an icon. It is not attached to
// any parent here.
eng::Node* HCardFilterBarView::reportNode(int row) const {
    if (style_ == kStyleQuality) {
        const char* key = kQualityRows[row].key;
        return HCommonFun::addLabelInNodeW(nullptr, 0, -1, eng::Point(), HLocalizedStringGetter::getStringByKey(key),
                                           "Arial", row == 0 ? 20.0f : 22.0f, 0.0f, kQualityRows[row].colour);
    }
    eng::Node* node = eng::Node::create();
    node->setContentSize(eng::Size(120.0f, 50.0f));
    node->setAnchorPoint(eng::Point(0.5f, 0.5f));
    const Row& r = kRaceRows[row];
    if (!r.icon) {
        HCommonFun::addLabelInNodeW(node, 1, -1, eng::Point(60.0f, 25.0f), HLocalizedStringGetter::getStringByKey(r.key),
                                    "Arial", 20.0f, 0.0f, r.colour);
        return node;
    }
    if (eng::Sprite* icon = eng::Sprite::create(r.icon)) {
        icon->setPosition(eng::Point(20.0f, 25.0f));
        icon->setScale(0.6f);
        node->addChild(icon, 1);
    }
    HCommonFun::addLabelInNodeW(node, 1, -1, eng::Point(75.0f, 25.0f), HLocalizedStringGetter::getStringByKey(r.key),
                                "Arial", 20.0f, 0.0f, r.colour);
    return node;
}

void HCardFilterBarView::onConfirm(eng::Ref* sender) {
    (void)sender;
    // Lets one press through per showing, so the delegate is not told twice during the slide.
    if (confirmed_) return;
    confirmed_ = true;
    // The delegate may let go of this view inside its callback; the hold keeps it alive until the
    // method ends.
    eng::ScopedRetain hold(this);
    const int row = selectedRow_;
    eng::Node* node = reportNode(row);
    if (delegate_) {
        if (style_ == kStyleQuality)
            delegate_->CardFilterForQuality(row, node);
        else
            delegate_->CardfilterForRace(kRaceValues[row], node);
    }
    if (eng::Node* band = getChildByTag(kTagBand))
        band->runAction(eng::MoveBy::create(kSlideSeconds, eng::Point(0.0f, -kBandHeight)));
    // The wait runs on the view itself and not on the band, so finish is still called when there
    // is no band to move.
    runAction(eng::Sequence::createWithTwoActions(eng::DelayTime::create(kSlideSeconds),
                                                  eng::CallFunc::create([this]() { finish(nullptr); })));
}

void HCardFilterBarView::finish(eng::Node* node) {
    (void)node;
    // Removal from the parent can drop the last reference while this method is still running, so
    // the view is held until it returns.
    eng::ScopedRetain hold(this);
    removeUI();
    removeFromParentAndCleanup(true);
}
