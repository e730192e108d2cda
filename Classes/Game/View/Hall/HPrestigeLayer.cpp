/*
 * Runs a full-screen reputation screen: a table of races and jobs on one side, three tabs on the
 * other, and one content view that follows the selected row. Showing it first builds the sections
 * from configuration and the hero's credit values, then creates the table and the tabs, whose
 * callbacks read those sections. A tab click decides which rows are hidden, creates the matching
 * view, reloads the table and selects the first visible row. A touch on the table moves the
 * selection and hands the new row to the current view. Sections, selection, current tab and prize
 * marks are shared by these callbacks, and hidden sections and rows are skipped in the table's
 * numbering.
 */
#include "Game/View/Hall/HPrestigeLayer.h"

#include <algorithm>
#include <vector>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Views/HTabInfo.h"
#include "Game/Config/Core/CDataCenter.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Reputation/ReputationInfo.h"
#include "Game/Model/Hall/HPrestigeInfo.h"
#include "Game/Teach/HTipTeachLayer.h"
#include "Game/View/Hall/HGameHallLayer.h"
#include "Game/View/Hall/HGameHallMediator.h"
#include "Game/View/Hall/HGameHallMenuLayer.h"
#include "Game/View/Hall/HPrestigeInfoView.h"
#include "Game/View/Hall/HPrestigeNode.h"
#include "Game/View/Hall/HPrestigeObtainedView.h"
#include "Game/View/Hall/HPrestigeShopView.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"

namespace {

// Both row classes and the table's size callbacks use this one size, so the drawn backgrounds
// match the space the table reserves.
const eng::Size kRowSize(HPrestigeLayer::kRowWidth, HPrestigeLayer::kRowHeight);
const eng::Color3B kTitleColour(227, 193, 142);
// Looked up by position through iconName, so the order is part of the data: inserting a name in
// the middle shifts the picture of each later index.
const char* const kIconNames[] = {"human", "undeath", "beast",     "gnome",  "trolls", "elf",    "orc",   "Ej",
                                  "lg",    "tbtianshi", "tbemo", "warrior", "ranger", "Mage", "priest"};
constexpr int kIconCount = static_cast<int>(sizeof(kIconNames) / sizeof(kIconNames[0]));

// A null string becomes an empty one, which refreshPrestigeInfo then treats as a row to leave out.
std::string textOf(eng::String* value) { return value ? value->str() : std::string(); }

// A picture with its selected twin (tag) on top, hidden until selected.
void addBackground(eng::Node* cell, const char* normal, const char* selected, int selectedTag) {
    if (eng::Sprite* back = eng::Sprite::create(normal)) {
        back->setPosition(kRowSize.width / 2, kRowSize.height / 2);
        cell->addChild(back, 0);
    }
    // If this picture cannot be created, no child carries the tag and setSelected quietly does
    // nothing.
    if (eng::Sprite* on = eng::Sprite::create(selected)) {
        on->setPosition(kRowSize.width / 2, kRowSize.height / 2);
        on->setVisible(false);
        cell->addChild(on, 1, selectedTag);
    }
}

// Race positions, not credit keys: 0, 1, 5 and 6 correspond to the keys 11, 12, 16 and 17 that
// refreshPrestigeInfo queries.
bool isObtainRace(int index) { return index == 0 || index == 1 || index == 5 || index == 6; }

}  // namespace

// ---- Rows ----

HPTableViewCell* HPTableViewCell::create() {
    auto* cell = eng::autoreleased(new HPTableViewCell());
    cell->setAnchorPoint(eng::Point(0.5f, 0.5f));
    cell->setContentSize(kRowSize);
    return cell;
}

HPTableViewCell::~HPTableViewCell() { eng::safeRelease(info_); }

// The row holds a counted reference to its info, released in the destructor. updateCanPrize
// compares this pointer to make sure that a cell still shows the selected entry.
void HPTableViewCell::setInfo(HPCellInfo* info) { eng::safeAssign(info_, info); }

// Rebuilds the row from nothing, so it can be called again when the mark changes. The selected
// picture comes back hidden, so a caller must follow with setSelected to restore the highlight.
void HPTableViewCell::layout(bool prizeMark) {
    removeAllChildrenWithCleanup(true);
    addBackground(this, "task_table_cell_n.png", "task_table_cell_s.png", kSelectedTag);
    if (!info_) return;
    if (eng::Node* icon = HPrestigeLayer::iconForPhyleOrOcc(info_->iconIndex(), kRowSize, info_->name.c_str()))
        addChild(icon, 2);
    if (prizeMark) {
        // With a mark 40 wide the centre lies 28 from the row's right edge, which leaves a gap of
        // 8.
        if (eng::Sprite* mark = eng::Sprite::create("Prestige_lingqutishi.png")) {
            // At the row's right end, clear of the centred name.
            mark->setPosition(kRowSize.width - mark->getContentSize().width / 2 - 8, kRowSize.height / 2);
            addChild(mark, 3, kMarkTag);
        }
    }
}

void HPTableViewCell::setSelected(bool selected, bool animated) {
    (void)animated;
    if (eng::Node* on = getChildByTag(kSelectedTag)) on->setVisible(selected);
}

HPTableViewHeader* HPTableViewHeader::create() {
    auto* cell = eng::autoreleased(new HPTableViewHeader());
    cell->setAnchorPoint(eng::Point(0.5f, 0.5f));
    cell->setContentSize(kRowSize);
    return cell;
}

HPTableViewHeader::~HPTableViewHeader() { eng::safeRelease(info_); }

void HPTableViewHeader::setInfo(HPSectionInfo* info) { eng::safeAssign(info_, info); }

void HPTableViewHeader::layout() {
    removeAllChildrenWithCleanup(true);
    addBackground(this, "Prestige_section_n.png", "Prestige_section_s.png", kSelectedTag);
    if (!info_) return;
    HCommonFun::addLabelInNode(this, 2, 1, eng::Point(kRowSize.width / 2, kRowSize.height / 2), info_->title.c_str(),
                               "Arial-Bold", 28, 0, kTitleColour);
}

void HPTableViewHeader::setSelected(bool selected, bool animated) {
    (void)animated;
    if (eng::Node* on = getChildByTag(kSelectedTag)) on->setVisible(selected);
}

// ---- Screen ----

HPrestigeLayer::~HPrestigeLayer() { eng::safeRelease(sections_); }

const char* HPrestigeLayer::iconName(int index) {
    if (index < 0 || index >= kIconCount) {
        eng::log("HPrestigeLayer: no icon of index %d; the first one stands in", index);
        return kIconNames[0];
    }
    return kIconNames[index];
}

// Builds a node with the icon and, if a title is given, a label. A positive size is used as it is;
// a width or height of zero or less makes the node take its size from the icon and label. For
// example, a 60 by 50 icon with a label 80 wide gives 140 by 50.
eng::Node* HPrestigeLayer::iconForPhyleOrOcc(int index, const eng::Size& size, const char* title) {
    eng::Node* node = eng::Node::create();
    const std::string picture = std::string("deck_icon_") + iconName(index) + ".png";
    eng::Sprite* icon = eng::Sprite::create(picture.c_str());
    eng::Size shown = size;
    if (icon) {
        const eng::Size own = icon->getContentSize();
        if (shown.width <= 0 || shown.height <= 0) shown = own;
        icon->setPosition(own.width / 2 + 10, shown.height / 2);
        node->addChild(icon, 0, 1);
    }
    if (title && *title) {
        eng::LabelTTF* label = HCommonFun::addLabelInNode(node, 1, 2, eng::Point(130, shown.height / 2), title,
                                                          "Arial-Bold", 26, 0, kTitleColour);
        // A title replaces the picture on screen, but the hidden icon still counts in the measured
        // size above.
        if (icon) icon->setVisible(false);
        if (label && (size.width <= 0 || size.height <= 0))
            shown.width += label->getContentSize().width;
    }
    node->setContentSize(shown);
    return node;
}

void HPrestigeLayer::showUI() {
    if (isShowUI()) return;
    setFullScreen(true);
    HBaseLayer::showUI();
    setVisible(true);
    setModeDialog(true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setContentSize(win);
    marks_.clear();
    // Must run before the table and tabs are created, because their callbacks read sections_;
    // without it a tab click returns an empty node.
    refreshPrestigeInfo();
    table_ = HTableView::create(this, eng::Size(250, 590));
    if (table_) {
        table_->tableDelegate = this;
        // The cell callbacks below create a new cell on each call and do not ask the table for a
        // used one.
        table_->recycleCells = false;
        table_->setOpenWay(kHTableViewOpenAll);
        table_->setPosition(15, 5);
        addChild(table_, 3, kTableTag);
    }
    // The last argument is the tag that HTabViewDidClickTab receives: 0 for information, 1 for
    // obtained prizes and 2 for the shop.
    eng::Array* tabs = eng::Array::create();
    tabs->addObject(HTabInfo::create("Prestige_tab_info_n.png", "Prestige_tab_info_s.png", nullptr, 0));
    tabs->addObject(HTabInfo::create("Prestige_tab_prize_n.png", "Prestige_tab_prize_s.png", nullptr, 1));
    tabs->addObject(HTabInfo::create("Prestige_tab_shop_n.png", "Prestige_tab_shop_s.png", nullptr, 2));
    tabs_ = HTabView::createWtihTabList(tabs, this, win);
    if (tabs_) {
        addChild(tabs_, 1, kTabTag);
        tabs_->showTabView(eng::Point(312, win.height - 43), 10, true);
    }
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "task_btn_close_n.png", nullptr, nullptr, this, static_cast<eng::SEL_MenuHandler>(&HPrestigeLayer::onExit))) {
        // Anchoring at the top right corner puts the button flush with the window corner. The menu
        // sits at (0, 0), so the button's position is in the layer's own coordinates.
        close->setAnchorPoint(eng::Point(1, 1));
        close->setPosition(win.width, win.height);
        close->setTag(kCloseTag);
        eng::Menu* menu = eng::Menu::createWithItem(close);
        menu->setPosition(0, 0);
        addChild(menu, 2, kCloseTag);
    }
}

void HPrestigeLayer::removeUI() {
    if (!isShowUI()) return;
    eng::safeRelease(sections_);
    // With table_ null and the selection back at -1, a late updateCanPrize or select touches no
    // table.
    table_ = nullptr;
    tabs_ = nullptr;
    view_ = nullptr;
    selectedSection_ = -1;
    selectedRow_ = -1;
    currentTab_ = 0;
    marks_.clear();
    HBaseLayer::removeUI();
    setVisible(false);
    // The hall's menu entry of the prestige screen shows its prizes again.
    mvc::Facade* facade = mvc::Facade::getInstance();
    // Each link of this chain may be absent, and then the menu update is skipped.
    auto* hall = facade ? dynamic_cast<HGameHallMediator*>(facade->retrieveMediator(HGameHallMediator::NAME)) : nullptr;
    auto* hallLayer = hall ? static_cast<HGameHallLayer*>(hall->getViewComponent()) : nullptr;
    if (auto* menu = hallLayer ? dynamic_cast<HGameHallMenuLayer*>(hallLayer->getChildByTag(HGameHallLayer::kMainMenuTag))
                               : nullptr)
        menu->onUpdateMenuTask(105);
}

// Does not close the screen itself; it announces the request, and removeUI does the teardown when
// it is called.
void HPrestigeLayer::onExit(eng::Ref* sender) {
    (void)sender;
    HSoundHelper::playSoundEffect(28);
    mvc::Facade::getInstance()->sendNotification("PRESTIGE_CS_EVENT", nullptr, "1");
}

// Rebuilds both sections from scratch in two steps: collect the names by credit type, then keep
// those in which the hero has points. The previous sections are replaced at the end, so pointers
// to old row infos must not be kept across this call.
void HPrestigeLayer::refreshPrestigeInfo() {
    std::vector<std::string> races;
    std::vector<std::string> jobs;
    ConfigDataCenter* data = ConfigDataCenter::current();
    if (eng::Array* rows = data ? data->getReputationInfoCreditType() : nullptr) {
        for (eng::Ref* object : *rows) {
            auto* row = static_cast<ReputationInfo*>(object);
            const std::string name = textOf(row->getDes());
            if (name.empty()) continue;
            // Types 1 to 10 are jobs and types above 10 are races; zero and negative types are
            // dropped.
            if (row->m_iCreditType >= 1 && row->m_iCreditType <= 10) jobs.push_back(name);
            else if (row->m_iCreditType > 10) races.push_back(name);
        }
    }
    CDataCenter* hero = CDataCenter::GetInstance();
    HPSectionInfo* raceSection = HPSectionInfo::create();
    raceSection->race = true;
    raceSection->title = HLocalizedStringGetter::getStringByKey("PrestigePhyleTitle");
    for (std::size_t i = 0; i < races.size(); ++i) {
        // The key is rebuilt from the position in the list, 0 giving 11 and 4 giving 15. This
        // relies on the named race rows being configured in order from type 11 without gaps; the
        // jobs below rely on the same from type 1.
        const int key = static_cast<int>(i) + 11;
        if (hero->GetHeroCreditInfo(key, 1) <= 0) continue;
        HPCellInfo* info = HPCellInfo::create();
        info->race = true;
        // Keeps the position from before the points filter. If the hero has points in races 0 and
        // 3, the section holds two items with raceIndex 0 and 3, so an item's place in the list is
        // not its race.
        info->raceIndex = static_cast<int>(i);
        info->level = hero->GetHeroCreditInfo(key, 2);
        info->points = hero->GetHeroCreditInfo(key, 1);
        info->name = races[i];
        raceSection->items->addObject(info);
    }
    HPSectionInfo* jobSection = HPSectionInfo::create();
    jobSection->title = HLocalizedStringGetter::getStringByKey("PrestigeOccTitle");
    for (std::size_t j = 0; j < jobs.size(); ++j) {
        const int key = static_cast<int>(j) + 1;
        if (hero->GetHeroCreditInfo(key, 1) <= 0) continue;
        HPCellInfo* info = HPCellInfo::create();
        info->jobIndex = static_cast<int>(j);
        info->level = hero->GetHeroCreditInfo(key, 2);
        info->points = hero->GetHeroCreditInfo(key, 1);
        info->name = jobs[j];
        jobSection->items->addObject(info);
    }
    eng::Array* sections = eng::Array::create();
    // The order is fixed: HTabViewDidClickTab takes races at 0 and jobs at 1. Both are added even
    // when empty, so those lookups hold.
    sections->addObject(raceSection);
    sections->addObject(jobSection);
    eng::safeAssign(sections_, sections);
}

// Translates the table's section number, which counts visible sections, into an info. With jobs
// hidden, section 0 is the races and section 1 gives null; a negative number, as after a reset,
// gives null too.
HPSectionInfo* HPrestigeLayer::shownSection(int section) const {
    if (!sections_ || section < 0) return nullptr;
    int seen = 0;
    for (eng::Ref* object : *sections_) {
        auto* info = static_cast<HPSectionInfo*>(object);
        if (info->hidden) continue;
        if (seen++ == section) return info;
    }
    return nullptr;
}

HPCellInfo* HPrestigeLayer::selectedInfo() const {
    HPSectionInfo* section = shownSection(selectedSection_);
    // Row 0 is the section header, so row 1 maps to visible item 0. A closed section yields null
    // although the stored selection remains.
    return section && section->open && selectedRow_ >= 1 ? section->visibleItem(selectedRow_ - 1) : nullptr;
}

void HPrestigeLayer::select(int section, int row) {
    // Stored first because selectedInfo reads both fields; the table's selector moves only when
    // they name an existing row.
    selectedSection_ = section;
    selectedRow_ = row;
    if (table_ && selectedInfo()) table_->setSelectorWithIndthPath(HIndexPath(section, row));
}

void HPrestigeLayer::updateCanPrize(bool flag) {
    HPCellInfo* info = selectedInfo();
    if (!info || !table_) return;
    // Remembered by key so that the value outlives the cell: CellForSubSection prefers it to the
    // computed state until showUI or removeUI clears the map.
    marks_[info->key()] = flag;
    auto* cell = dynamic_cast<HPTableViewCell*>(table_->cellAtIndexPath(HIndexPath(selectedSection_, selectedRow_)));
    if (cell && cell->getInfo() == info) {
        // The mark is drawn on the information tab alone, though the flag is recorded on the
        // others too. Layout wipes the highlight, hence the setSelected after it.
        cell->layout(currentTab_ == 0 && flag);
        cell->setSelected(true, false);
    }
}

eng::String* HPrestigeLayer::HTabViewDidUpdateBackgroundPic(HTabView* view, bool* keep, int tag) {
    (void)view;
    (void)tag;
    if (keep) *keep = true;
    return eng::String::create("Prestige_background.jpg");
}

eng::Node* HPrestigeLayer::HTabViewDidClickTab(HTabView* view, int tag) {
    (void)view;
    currentTab_ = tag;
    eng::Node* content = eng::Node::create();
    if (!sections_) return content;
    auto* races = static_cast<HPSectionInfo*>(sections_->objectAtIndex(0));
    auto* jobs = static_cast<HPSectionInfo*>(sections_->objectAtIndex(1));
    std::vector<HPCellInfo*> rows;
    for (eng::Ref* object : *races->items) rows.push_back(static_cast<HPCellInfo*>(object));
    HPrestigeNode* shown = nullptr;
    if (tag == 0) {
        races->hidden = jobs->hidden = false;
        // The other tabs move visible races to the front, so coming back here restores the order
        // by race index.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const HPCellInfo* a, const HPCellInfo* b) { return a->raceIndex < b->raceIndex; });
        for (HPCellInfo* row : rows) row->hidden = false;
        shown = HPrestigeInfoView::create();
        HTipTeachLayer::createTipsLayer(this, 13, 10137, 0);
    } else {
        jobs->hidden = true;
        // With jobs hidden, a closed race section would leave nothing to select, since
        // selectedInfo needs an open one.
        races->open = true;
        ConfigDataCenter* data = ConfigDataCenter::current();
        // The obtained tab keeps the four races of isObtainRace, and the shop tab keeps races that
        // have shop data. Without configuration data the shop tab hides all of them.
        for (HPCellInfo* row : rows)
            row->hidden = tag == 1 ? !isObtainRace(row->raceIndex)
                                   : !(data && data->getReputationShopInfoByType(row->key()));
        // Visible rows move ahead of hidden ones and keep their relative order: races 0, 2 and 5
        // on the obtained tab become 0, 5, 2, with 2 hidden.
        std::stable_partition(rows.begin(), rows.end(), [](const HPCellInfo* row) { return !row->hidden; });
        if (tag == 2) {
            eng::Integer* page = eng::Integer::create(3);
            mvc::Facade::getInstance()->sendNotification("PRESTIGE_VIEW_SELECTPAGE", page, "");
        }
        if (tag == 1)
            shown = HPrestigeObtainedView::create();
        else
            shown = HPrestigeShopView::create();
        HTipTeachLayer::createTipsLayer(this, tag == 1 ? 14 : 15, tag == 1 ? 10138 : 10139, 0);
    }
    races->items->removeAllObjects();
    for (HPCellInfo* row : rows) races->items->addObject(row);
    view_ = shown;
    content->addChild(shown, 5, tag);
    // Cleared before the reload so that cells built during it are not highlighted at the old
    // position, which may now belong to another race.
    selectedSection_ = -1;
    selectedRow_ = -1;
    if (table_) table_->reloadData();
    select(0, 1);
    // The info is set before showUI so the view has its data when it builds. With no visible row,
    // setInfo is not called.
    if (HPCellInfo* first = selectedInfo()) shown->setInfo(first);
    shown->showUI();
    // For the information view refresh is showUI again, so that method must tolerate running twice
    // in a row.
    shown->refresh();
    return content;
}

int HPrestigeLayer::NubSectionForTableView(const HTableView* table) {
    (void)table;
    int n = 0;
    if (sections_)
        for (eng::Ref* object : *sections_) n += static_cast<HPSectionInfo*>(object)->hidden ? 0 : 1;
    return n;
}

int HPrestigeLayer::NubSubSectionForTableView(const HTableView* table, int section) {
    (void)table;
    HPSectionInfo* info = shownSection(section);
    // Counts items without the header, while the rows passed to CellForSubSection start at 1.
    return info && info->open ? info->visibleCount() : 0;
}

eng::Size HPrestigeLayer::SizeForSection(const HTableView* table) {
    (void)table;
    return kRowSize;
}

eng::Size HPrestigeLayer::SizeForSubSection(const HTableView* table, int section) {
    (void)table;
    (void)section;
    return kRowSize;
}

HTableCell* HPrestigeLayer::CellForSection(const HTableView* table, int section) {
    (void)table;
    HPSectionInfo* info = shownSection(section);
    if (!info) return nullptr;
    HPTableViewHeader* header = HPTableViewHeader::create();
    header->setInfo(info);
    header->layout();
    return header;
}

HTableCell* HPrestigeLayer::CellForSubSection(const HTableView* table, int section, int row) {
    (void)table;
    HPSectionInfo* info = shownSection(section);
    HPCellInfo* item = info ? info->visibleItem(row - 1) : nullptr;
    if (!item) return nullptr;
    HPTableViewCell* cell = HPTableViewCell::create();
    cell->setInfo(item);
    bool mark = false;
    if (currentTab_ == 0) {
        auto changed = marks_.find(item->key());
        // A value from updateCanPrize wins, even when false, so a prize reported as gone loses its
        // mark whatever canTakeNextPrize returns.
        mark = changed != marks_.end() ? changed->second : HPrestigeNode::canTakeNextPrize(item);
    }
    cell->layout(mark);
    cell->setSelected(section == selectedSection_ && row == selectedRow_, false);
    return cell;
}

void HPrestigeLayer::tableCellTouched(HTableView* table, HTableCell* cell) {
    (void)table;
    if (!cell) return;
    const HIndexPath path = cell->getIndexPath();
    // Touching a header selects the first row of its section, provided that the section is open
    // and has visible rows. If that row is already selected, nothing is refreshed.
    if (path.row == 0) {
        HPSectionInfo* info = shownSection(path.section);
        if (!info || !info->open || info->visibleCount() == 0) return;
        if (path.section == selectedSection_ && selectedRow_ == 1) return;
        select(path.section, 1);
    } else {
        // A second touch on the selected row returns here, so the current view is not rebuilt
        // needlessly.
        if (path.section == selectedSection_ && path.row == selectedRow_) return;
        select(path.section, path.row);
    }
    if (view_) {
        view_->setInfo(selectedInfo());
        view_->refresh();
    }
}
