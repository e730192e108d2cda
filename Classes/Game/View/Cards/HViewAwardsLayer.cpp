/*
 * Builds the award screen of one album version and lets the player claim the tiers of the chosen
 * node. showVersionsChioce reads the groups of the version, stores a model per award node in
 * awards_ and a header per group in heads_, then opens the first group that has nodes. The section
 * number ties these containers together, and the table view asks for its cells by it. Choices by
 * touch or by code meet in select, which records the choice, marks it in the table and has the
 * prize view redraw itself. A claim goes from the prize view to the hero's album part and blocks
 * further claims until the next redraw.
 */
#include "Game/View/Cards/HViewAwardsLayer.h"

#include <cstdio>
#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Album/CardIndexInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Model/Objects/CardManualPart.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Cards/HCardSprite.h"
#include "HIGameApp.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ProgressTimer.h"

namespace {

const eng::Color3B kGold(227, 193, 142);

ConfigDataCenter* centre() { return g_pGameApp ? g_pGameApp->getConfigDataCenter() : nullptr; }

// Null while there is no hero or its part has another type; the prize view then shows 0 percent
// and disables its claim buttons.
CardManualPart* album() {
    return Hero::hasInstance() ? dynamic_cast<CardManualPart*>(Hero::getInstance()->getPart(PART_ID_CARD_MANUAL))
                               : nullptr;
}

// Dictionary key of a section, its number as decimal text: section 3 is stored under "3".
std::string sectionKey(int section) { return std::to_string(section); }

// The children of a node when they are nodes; an empty array otherwise.
eng::Array* childNodesOf(CardIndexInfo* node) {
    // Callers loop over the result directly, so a missing node or one without child nodes yields
    // an empty array and not null.
    eng::Array* nodes = eng::Array::create();
    eng::Array* children = node ? node->doGetChildren() : nullptr;
    if (!children || !node->isChildIndex()) return nodes;
    for (eng::Ref* object : *children)
        if (auto* child = dynamic_cast<CardIndexInfo*>(object)) nodes->addObject(child);
    return nodes;
}

void drawStamp(eng::Node* cell, int status) {
    // The old stamp goes first, so a cell carries at most one, and kViewAwardsNone simply clears
    // it. Any status other than none and finish gets the "new" text.
    if (eng::Node* old = cell->getChildByTag(kViewAwardsStampTag)) old->removeFromParentAndCleanup(true);
    if (status == kViewAwardsNone) return;
    const char* key = status == kViewAwardsFinish ? "ViewAwardsStateFinish" : "ViewAwardsStateNew";
    eng::LabelTTF* stamp = HCommonFun::addLabelInNodeW(cell, 5, kViewAwardsStampTag, eng::Point(90.0f, 10.0f),
                                                       HLocalizedStringGetter::getStringByKey(key), "Arial", 30.0f,
                                                       0.0f, eng::Color3B(255, 246, 0));
    if (stamp) stamp->setRotation(30.0f);
}

// Swaps the cell's background by its tag and leaves title and stamp alone. If the picture can't be
// loaded the cell stays without a background and the result is null.
eng::Sprite* face(eng::Node* cell, const char* picture) {
    if (eng::Node* old = cell->getChildByTag(kViewAwardsButtonTag)) old->removeFromParentAndCleanup(true);
    eng::Sprite* sprite = eng::Sprite::create(picture);
    if (sprite) cell->addChild(sprite, 0, kViewAwardsButtonTag);
    return sprite;
}

}  // namespace

// ---- Model ----

HViewAwardsModel::~HViewAwardsModel() {
    eng::safeRelease(name_);
    eng::safeRelease(index_);
}

void HViewAwardsModel::setViewAwardsName(eng::String* name) { eng::safeAssign(name_, name); }
void HViewAwardsModel::setCardIndex(CardIndexInfo* index) { eng::safeAssign(index_, index); }

HViewAwardsModel* HViewAwardsLayerDelegate::createViewAwardsModel(CardIndexInfo* node) {
    HViewAwardsModel* model = HViewAwardsModel::create();
    // A null node still gives a model, with no name, no index and award id 0. Null as a result
    // would make updateViewAwardsGroup skip the entry.
    if (!node) return model;
    model->setViewAwardsName(node->getName());
    model->setCardIndex(node);
    model->setAwardID(node->getAwardID());
    return model;
}

// ---- Cells ----

HViewAwardsTableHeader* HViewAwardsTableHeader::create(const char* title, bool empty) {
    auto* cell = eng::autoreleased(new HViewAwardsTableHeader());
    // Set before anything can call setSelected, which leaves the picture of an empty group
    // unchanged.
    cell->empty_ = empty;
    face(cell, empty ? "ViewAwards_table_section.png" : "ViewAwards_table_section_n.png");
    HCommonFun::addLabelInNodeW(cell, 2, kViewAwardsTitleTag, eng::Point(0.0f, 0.0f), title ? title : "", "Arial",
                                22.0f, 0.0f, kGold);
    return cell;
}

void HViewAwardsTableHeader::setStatus(int status) {
    status_ = status;
    hadInitedStatus_ = true;
    drawStamp(this, status);
}

void HViewAwardsTableHeader::setSelected(bool selected, bool animated) {
    (void)animated;
    if (empty_) return;
    face(this, selected ? "ViewAwards_table_section_s.png" : "ViewAwards_table_section_n.png");
}

HViewAwardsTableCell* HViewAwardsTableCell::create(const char* title, bool selected) {
    auto* cell = eng::autoreleased(new HViewAwardsTableCell());
    // Goes through setSelected so that the flag and the picture agree from the start.
    cell->setSelected(selected, false);
    HCommonFun::addLabelInNodeW(cell, 2, kViewAwardsTitleTag, eng::Point(0.0f, 0.0f), title ? title : "", "Arial",
                                24.0f, 0.0f, kGold);
    return cell;
}

void HViewAwardsTableCell::setStatus(int status) {
    status_ = status;
    drawStamp(this, status);
}

void HViewAwardsTableCell::setSelected(bool selected, bool animated) {
    (void)animated;
    selected_ = selected;
    face(this, selected ? "ViewAwards_table_cell_s.png" : "ViewAwards_table_cell_n.png");
}

// ---- Prize view ----

HPrizeView* HPrizeView::create() {
    auto* view = new HPrizeView();
    // The view isn't autoreleased yet at this point, so a failed init has to delete it here.
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->setContentSize(eng::Size(710.0f, 550.0f));
    // With the anchor in the lower left corner, setPosition places that corner, and the children's
    // coordinates count from it.
    view->setAnchorPoint(eng::Point(0.0f, 0.0f));
    return eng::autoreleased(view);
}

HPrizeView::~HPrizeView() { eng::safeRelease(model_); }

void HPrizeView::setAwardsModel(HViewAwardsModel* model) { eng::safeAssign(model_, model); }

eng::Node* HPrizeView::tierPanel(int tier) const { return getChildByTag(tier); }

// The path is view, panel tagged with the tier, menu tagged kPrizeMenuTag, button tagged with the
// tier again. A tier already taken has no menu, so the result is null for it.
eng::MenuItemSprite* HPrizeView::claimButton(int tier) const {
    eng::Node* panel = tierPanel(tier);
    eng::Node* menu = panel ? panel->getChildByTag(kPrizeMenuTag) : nullptr;
    return menu ? dynamic_cast<eng::MenuItemSprite*>(menu->getChildByTag(tier)) : nullptr;
}

// Throws away the whole content and builds it again from the album's present state. A null model
// changes nothing; a model without an index leaves only the dark background.
void HPrizeView::updateInfo(HViewAwardsModel* model) {
    if (!model) return;
    // The model passed in may be the one already held, so it is kept alive while the old reference
    // is exchanged.
    eng::ScopedRetain keep(model);
    setAwardsModel(model);
    // Every redraw ends the wait for a claim, including one caused by choosing another row.
    pending_ = false;
    removeAllChildrenWithCleanup(true);
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 100), 710.0f, 550.0f), -1);
    CardIndexInfo* node = model->getCardIndex();
    if (!node) return;
    CardManualPart* part = album();
    // Must stay ahead of the percentage read on the next line and of the award checks in the tier
    // loop.
    if (part) part->countCompletion(node);
    const int percent = part ? part->getComletionByIndex(node->getIndex()) : 0;
    if (eng::Sprite* bar = eng::Sprite::create("tujiantiao.png")) {
        eng::ProgressTimer* progress = eng::ProgressTimer::create(bar);
        progress->setType(eng::ProgressTimer::Type::Bar);
        // Midpoint at the left edge and change along x only: the bar grows from left to right at
        // full height.
        progress->setMidpoint(eng::Point(0.0f, 0.5f));
        progress->setBarChangeRate(eng::Point(1.0f, 0.0f));
        progress->setPercentage(static_cast<float>(percent));
        progress->setPosition(eng::Point(412.0f, 500.0f));
        addChild(progress, 1, kPrizeBarTag);
    }
    char text[32];
    std::snprintf(text, sizeof text, "%d%%", percent);
    HCommonFun::addLabelInNodeW(this, 2, kPrizeBarLabelTag, eng::Point(412.0f, 500.0f), text, "Arial", 20.0f, 0.0f,
                                eng::Color3B(255, 255, 205));

    // Just the first tier not yet taken may have an active button, because takeAward gets the
    // node's index and no tier. If tier 0 is taken, tier 1 can be claimed while 2 and 3 stay
    // disabled.
    bool firstUntaken = true;
    for (int tier = 0; tier < CardManualPart::kAwardTiers; ++tier) {
        eng::Sprite* panel = eng::Sprite::create("tujianjianglidi_2.png");
        if (!panel) {
            // A blank panel of fixed size keeps the layout and the tier's tag when the picture is
            // missing.
            panel = eng::Sprite::create();
            panel->setContentSize(eng::Size(320.0f, 200.0f));
        }
        const eng::Size size = panel->getContentSize();
        panel->setAnchorPoint(eng::Point(0.0f, 1.0f));
        // Two columns filled row by row, placed by the upper left corner. With panels of 320 by
        // 200, tiers 0 to 3 start at (60, 430), (380, 430), (60, 230) and (380, 230).
        panel->setPosition(eng::Point(60.0f + (tier % 2) * size.width, 430.0f - (tier / 2) * size.height));
        addChild(panel, 1, tier);
        if (HCardSprite* card = HCardSprite::create(node->getAwardCardID(tier), false, true)) {
            card->setScale(0.85f);
            // Leaves 20 units at the left, then half the scaled width: a card 100 wide is placed
            // at x = 62.5.
            card->setPosition(eng::Point(20.0f + 0.85f * card->getContentSize().width / 2.0f, size.height / 2.0f));
            panel->addChild(card, 1);
            card->showUI();
        }
        std::string info = HLocalizedStringGetter::getStringByKey("CollectInfo");
        const std::string number = std::to_string(node->getAwardPercent(tier));
        // Puts the number in place of each "%d", however many the translated text has. The search
        // goes on behind the inserted digits; with 25, "%d of %d" becomes "25 of 25".
        for (std::size_t at = info.find("%d"); at != std::string::npos; at = info.find("%d", at + number.size()))
            info.replace(at, 2, number);
        HCommonFun::addLabelInNodeW(panel, 2, 0, eng::Point(0.4f * size.width + 20.0f, 0.8f * size.height),
                                    info.c_str(), "Arial", 20.0f, 0.0f, kGold, eng::TextHAlignment::Left);
        const eng::Point at(0.7f * size.width + 8.0f, 0.4f * size.height);
        // A taken tier gets a stamp in place of a button and leaves the loop body early, so it
        // doesn't use up firstUntaken.
        if (part && part->isGainAward(node->getIndex(), tier)) {
            if (eng::Sprite* stamp = eng::Sprite::create("tujianyilingqu.png")) {
                stamp->setPosition(at);
                panel->addChild(stamp, 3, kPrizeStampTag + tier);
            }
            continue;
        }
        eng::MenuItemSprite* claim = HCommonFun::getScaleMenuItemSprite(
            "ViewAwards_lingqubaochou.png", nullptr, nullptr, this, menu_selector(HPrizeView::onGetPrize), true);
        if (!claim) continue;
        claim->setPosition(at);
        // Without an album part the button is still drawn, but disabled.
        claim->setEnabled(firstUntaken && part && part->isCanAward(node->getIndex()) == 2);
        firstUntaken = false;
        eng::Menu* menu = eng::Menu::create();
        menu->setPosition(eng::Point(0.0f, 0.0f));
        // The tier as tag lets claimButton find the button later.
        menu->addChild(claim, 0, tier);
        panel->addChild(menu, 3, kPrizeMenuTag);
    }
}

// The sender isn't needed to tell the tiers apart, as the claim names the node only.
void HPrizeView::onGetPrize(eng::Ref* sender) {
    (void)sender;
    if (pending_ || !model_ || !model_->getCardIndex()) return;
    CardManualPart* part = album();
    if (!part) return;
    // If the part refuses the claim, pending_ stays false and the buttons keep their state, so the
    // player can try again.
    if (!part->takeAward(model_->getCardIndex()->getIndex())) return;
    // One claim until the server's update redraws the view.
    pending_ = true;
    for (int tier = 0; tier < CardManualPart::kAwardTiers; ++tier)
        if (eng::MenuItemSprite* claim = claimButton(tier)) claim->setEnabled(false);
}

// ---- Layer ----

HViewAwardsLayer::~HViewAwardsLayer() {
    eng::safeRelease(awards_);
    eng::safeRelease(heads_);
    eng::safeRelease(headNames_);
}

void HViewAwardsLayer::setViewAwardss(eng::Dictionary* awards) { eng::safeAssign(awards_, awards); }
void HViewAwardsLayer::setheadcell(eng::Array* heads) { eng::safeAssign(heads_, heads); }
void HViewAwardsLayer::setHeadName(eng::Array* names) { eng::safeAssign(headNames_, names); }

void HViewAwardsLayer::showUI() {
    // Makes repeated calls harmless: showVersionsChioce calls this each time, also when the screen
    // is already open.
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setVisible(true);
    setFullScreen(true);
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    setContentSize(window);
    setModeDialog(true);
    // The containers exist before the table is created, because the table's questions about
    // sections and cells are answered from them.
    setViewAwardss(eng::Dictionary::create());
    setheadcell(eng::Array::create());
    setHeadName(eng::Array::create());
    if (eng::Sprite* background = eng::Sprite::create("ViewAwardsbackground.jpg")) {
        background->setPosition(eng::Point(window.width / 2.0f, window.height / 2.0f));
        addChild(background, -1);
    }
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "FigureDis_btn_close_n.png", nullptr, nullptr, this, menu_selector(HViewAwardsLayer::onClose))) {
        const eng::Size size = close->getContentSize();
        close->setPosition(eng::Point(window.width - size.width / 2.0f, window.height - size.height / 2.0f));
        eng::Menu* menu = eng::Menu::create();
        menu->setPosition(eng::Point(0.0f, 0.0f));
        menu->addChild(close, 0, kViewAwardsCloseTag);
        addChild(menu, 10);
    }
    table_ = HTableView::create(this, eng::Size(220.0f, 542.0f));
    // The layer is both the table's data source, passed to create, and its delegate.
    table_->tableDelegate = this;
    table_->setOpenWay(kHTableViewOpenOne);
    // The header cells are kept by the screen, one per group.
    table_->recycleCells = false;
    table_->setPosition(eng::Point(30.0f, 10.0f));
    addChild(table_, 2, kViewAwardsTableTag);
    prize_ = HPrizeView::create();
    prize_->setPosition(eng::Point(240.0f, 10.0f));
    addChild(prize_, 2, kViewAwardsPrizeTag);
}

void HViewAwardsLayer::removeUI() {
    if (!isShowUI()) return;
    // Both are plain pointers to children destroyed further down. Clearing them first keeps the
    // methods that test them from reaching a dead view.
    table_ = nullptr;
    prize_ = nullptr;
    if (awards_) awards_->removeAllObjects();
    // What each showing made goes with it.
    setViewAwardss(nullptr);
    setheadcell(nullptr);
    setHeadName(nullptr);
    removeAllChildrenWithCleanup(true);
    setModeDialog(false);
    HBaseLayer::removeUI();
    setVisible(false);
}

void HViewAwardsLayer::showVersionsChioce(int versionRow) {
    eng::Array* roots = centre() ? centre()->getRootIndexs() : nullptr;
    // Checked before showUI, so an unknown version is logged and the screen stays as it was.
    if (!roots || versionRow < 0 || versionRow >= static_cast<int>(roots->count())) {
        eng::log("HViewAwardsLayer: no album version %d", versionRow);
        return;
    }
    auto* root = static_cast<CardIndexInfo*>(roots->objectAtIndex(static_cast<unsigned int>(versionRow)));
    // Has to come before the filling: it creates awards_, heads_ and headNames_, which are used
    // below without a null test.
    showUI();
    curVersion_ = versionRow;
    if (eng::Node* old = getChildByTag(kViewAwardsRootTitleTag)) old->removeFromParentAndCleanup(true);
    HCommonFun::addLabelInNodeW(this, 3, kViewAwardsRootTitleTag, eng::Point(200.0f, 598.0f),
                                root->getName() ? root->getName()->getCString() : "", "Arial", 22.0f, 0.0f,
                                eng::Color3B(255, 246, 0));
    // An open screen may still hold another version, whose entries would mix with the new ones.
    awards_->removeAllObjects();
    heads_->removeAllObjects();
    headNames_->removeAllObjects();
    int section = 0;
    for (eng::Ref* object : *childNodesOf(root)) {
        auto* group = static_cast<CardIndexInfo*>(object);
        // Each group gets an array even if it has no nodes, so section numbers stay in step with
        // heads_.
        awards_->setObject(eng::Array::create(), sectionKey(section));
        for (eng::Ref* node : *childNodesOf(group))
            updateViewAwardsGroup(section, getDelegate() ? getDelegate()->createViewAwardsModel(static_cast<CardIndexInfo*>(node))
                                                         : nullptr);
        // Follows the loop over the nodes because the header decides whether it is empty from the
        // models stored so far.
        addHeadCellToPageView(group->getName() ? group->getName() : eng::String::create(""), section);
        ++section;
    }
    // Clears the old choice before a new one is made; the other way round it would wipe out the
    // new one.
    refreshViewAwardsView();
    toCompleteIndexPathIfNeed();
}

void HViewAwardsLayer::addHeadCellToPageView(eng::String* name, int section) {
    headNames_->addObject(name);
    eng::Array* models = modelsOf(section);
    heads_->addObject(HViewAwardsTableHeader::create(name->getCString(), !models || models->count() == 0));
}

// Null for an unknown section or before the screen is shown; an existing group without nodes gives
// an empty array.
eng::Array* HViewAwardsLayer::modelsOf(int section) const {
    return awards_ ? dynamic_cast<eng::Array*>(awards_->objectForKey(sectionKey(section))) : nullptr;
}

// Adds a model, or replaces the one with the same award id at its place, so the rows keep their
// order. With ids 11, 12, 13 a new 12 lands at index 1 again. Two nodes of a group that share an
// id therefore end up as one row, showing the later.
void HViewAwardsLayer::updateViewAwardsGroup(int section, HViewAwardsModel* model) {
    if (!model || !awards_) return;
    eng::Array* models = modelsOf(section);
    if (!models) {
        models = eng::Array::create();
        awards_->setObject(models, sectionKey(section));
    }
    for (unsigned int i = 0; i < models->count(); ++i)
        if (static_cast<HViewAwardsModel*>(models->objectAtIndex(i))->getAwardID() == model->getAwardID()) {
            models->removeObjectAtIndex(i);
            models->insertObject(model, i);
            return;
        }
    models->addObject(model);
}

void HViewAwardsLayer::refreshViewAwardsView() {
    if (table_) {
        const HIndexPath selected = table_->getSelectedIndexPath();
        // The table may still remember a section of a version with more groups, so the index is
        // checked against the present headers.
        if (heads_ && selected.section >= 0 && selected.section < static_cast<int>(heads_->count()))
            static_cast<HTableCell*>(heads_->objectAtIndex(static_cast<unsigned int>(selected.section)))->setSelected(false, false);
    }
    selectedSection_ = 0;
    // Rows count from 1, so -1 matches neither a row nor a header.
    selectedRow_ = -1;
}

// Groups with 0, 3 and 2 nodes open at section 1, row 1. Without any node there is nothing to
// select, and the table is only reloaded to show the headers.
void HViewAwardsLayer::toCompleteIndexPathIfNeed() {
    if (!heads_) return;
    for (int section = 0; section < static_cast<int>(heads_->count()); ++section) {
        eng::Array* models = modelsOf(section);
        if (models && models->count() > 0) {
            OpenHeadCell(section, 1);
            return;
        }
    }
    if (table_) table_->reloadData();
}

void HViewAwardsLayer::OpenHeadCell(int section, int row) { select(section, row); }

// Sections count from 0 but rows from 1, as row 0 stands for the header; row 1 is the model at
// index 0. A pair out of range leaves the present choice untouched.
void HViewAwardsLayer::select(int section, int row) {
    eng::Array* models = modelsOf(section);
    if (!models || row < 1 || row > static_cast<int>(models->count())) return;
    // Recorded before the table is told, because the cell callbacks read these fields to decide
    // which cell looks selected.
    selectedSection_ = section;
    selectedRow_ = row;
    if (table_) table_->setSelectorWithIndthPath(HIndexPath(section, row));
    if (prize_) prize_->updateInfo(static_cast<HViewAwardsModel*>(models->objectAtIndex(static_cast<unsigned int>(row - 1))));
}

int HViewAwardsLayer::NubSectionForTableView(const HTableView* table) {
    (void)table;
    return heads_ ? static_cast<int>(heads_->count()) : 0;
}

int HViewAwardsLayer::NubSubSectionForTableView(const HTableView* table, int section) {
    (void)table;
    eng::Array* models = modelsOf(section);
    return models ? static_cast<int>(models->count()) : 0;
}

eng::Size HViewAwardsLayer::SizeForSection(const HTableView* table) {
    (void)table;
    return eng::Size(252.0f, 68.0f);
}

eng::Size HViewAwardsLayer::SizeForSubSection(const HTableView* table, int section) {
    (void)table;
    (void)section;
    return eng::Size(252.0f, 66.0f);
}

HTableCell* HViewAwardsLayer::CellForSection(const HTableView* table, int section) {
    (void)table;
    // A blank cell answers an index out of range, so the table doesn't get null.
    if (!heads_ || section < 0 || section >= static_cast<int>(heads_->count())) return HTableCell::create();
    auto* header = static_cast<HViewAwardsTableHeader*>(heads_->objectAtIndex(static_cast<unsigned int>(section)));
    header->setSelected(section == selectedSection_ && selectedRow_ >= 1, false);
    // The same header object is handed out each time, and a node can have one parent only. It is
    // detached without cleanup, and heads_ keeps it alive meanwhile.
    if (header->getParent()) header->removeFromParentAndCleanup(false);
    return header;
}

HTableCell* HViewAwardsLayer::CellForSubSection(const HTableView* table, int section, int row) {
    (void)table;
    eng::Array* models = modelsOf(section);
    if (!models || row < 1 || row > static_cast<int>(models->count())) return HTableCell::create();
    auto* model = static_cast<HViewAwardsModel*>(models->objectAtIndex(static_cast<unsigned int>(row - 1)));
    // Rows, unlike headers, are made anew on each request, so their look comes from the selection
    // fields and isn't stored.
    return HViewAwardsTableCell::create(model->getViewAwardsName() ? model->getViewAwardsName()->getCString() : "",
                                        section == selectedSection_ && row == selectedRow_);
}

void HViewAwardsLayer::tableCellTouched(HTableView* table, HTableCell* cell) {
    (void)table;
    if (!cell) return;
    const HIndexPath path = cell->getIndexPath();
    // A touch on a header chooses the first row of its group; a header without nodes does nothing.
    if (path.row == 0) {
        eng::Array* models = modelsOf(path.section);
        if (!models || models->count() == 0) return;
        select(path.section, 1);
        return;
    }
    // Choosing the same row again would rebuild the prize view and end the wait for a claim.
    if (path.section == selectedSection_ && path.row == selectedRow_) return;
    select(path.section, path.row);
}

void HViewAwardsLayer::onClose(eng::Ref* sender) {
    (void)sender;
    // Stops a slide already running, so a second tap starts it again and closed is called once.
    stopAllActions();
    runAction(eng::Sequence::create(eng::MoveTo::create(0.2f, getEnterPos()),
                                    eng::CallFunc::create(this, callfunc_selector(HViewAwardsLayer::closed)), nullptr));
    HSoundHelper::playSoundEffect(28);
}

void HViewAwardsLayer::closed() {
    // The layer doesn't remove itself; what happens after the slide is left to the delegate.
    if (getDelegate()) getDelegate()->onExit();
}
