/*
 * Draws the hall's full-screen menu in one of two forms: mode 1 gives a sideways list of five
 * battle types, any other mode gives a paged grid of menu cells with a column block of shortcuts
 * beside it. showUI() has to come first, since it builds the hero panel, the close button and the
 * content that the update methods look up by tag. Both views hand their empty cells to
 * reloadDataForCell(), which fills them from the fixed tables. A tap goes through chooseCell() to
 * onOpenIndex(), which passes the entry's ID to the delegate. The flag menuMode_ decides whether
 * the layer stays open after that call or slides away before it, and leaving_ blocks further
 * choices during the slide.
 */
#include "Game/View/Hall/HGameHallMenuLayer.h"

#include <cstdio>
#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Views/HPageListView.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Hall/HHallParts.h"
#include "HIGameApp.h"
#include "Platform/ISiteService.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "facade/Facade.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ProgressTimer.h"

namespace {

// Null as long as there is no app object, so callers have to test the result; the menu then simply
// has no platform cells.
ISiteService* siteService() { return g_pGameApp ? g_pGameApp->getSiteService() : nullptr; }

struct GridEntry {
    const char* picture;
    int id;
    int openLevel;  // 0: always open
};
// The position in this table is the cell's index in the page view. onUpdateMenuTask() relies on
// that and expects ID 105 at index 3, so moving an entry means changing that number too.
const GridEntry kGrid[HGameHallMenuLayer::kOwnCells] = {
    {"GameHall_caidanjingji.png", 102, 0},   {"GameHall_caidanshejiao.png", 107, 0},
    {"GameHall_caidangonghui.png", 121, 13}, {"GameHall_caidanshengwang.png", 105, 18},
    {"GameHall_caidantujian.png", 112, 0},   {"GameHall_caidanshezhi.png", 115, 0},
    {"GameHall_caidanbangzhu.png", 124, 0}};

// One battle type. The title and description are keys for HLocalizedStringGetter, not display
// text, and an openLevel of 0 means no level is required.
struct BattleEntry {
    const char* picture;
    int id;
    const char* title;
    const char* description;
    int openLevel;
};
// The order is the order of the list items. The list starts on index 1, which is the entry with ID
// 110.
const BattleEntry kBattles[5] = {
    {"GameHall_zhandoufuben.png", 118, "EctypeHall", "EctypeHallDesc", 11},
    {"GameHall_zhandouditu.png", 110, "OldWorld", "OldWorldDesc", 0},
    {"GameHall_zhandouditu_2.png", 111, "NewWorld", "NewWorldDesc", 50},
    {"GameHall_zhandoujingjichang.png", 119, "Contest", "ContestDesc", 10},
    {"GameHall_zhandoujingjisai.png", 120, "AthleticsContest", "AthleticsContestDesc", 25}};

struct Shortcut {
    const char* picture;
    int id;
};
const Shortcut kShortcuts[5] = {{"GameHall_caidanchongzhi.png", 116},
                                {"GameHall_caidangonggao.png", 113},
                                {"GameHall_caidanliaotian.png", 109},
                                {"GameHall_caidanshangcheng.png", 106},
                                {"GameHall_caidanyoujian.png", 103}};

// Gives the key under which a battle type's "new" mark is remembered. Null means the type has no
// such mark, so callers test the result before they use it.
const char* battleWord(int id) { return id == 118 ? "PVE" : id == 119 ? "PVP" : nullptr; }

std::string lockText(int level) {
    char text[160];
    // A text that starts with a word of its own ("to unlock") gets a space before it.
    const char* open = HLocalizedStringGetter::getStringByKey("AlchemyOpen");
    const bool spaced = open && (*open == ' ' || *open == '\n' || *open == '\0');
    std::snprintf(text, sizeof text, spaced ? "Lv.%d%s" : "Lv.%d %s", level, open ? open : "");
    return text;
}

eng::Size winSize() { return eng::Director::getInstance()->getWinSize(); }

}  // namespace

MainMenuGridCell* MainMenuGridCell::create() {
    return eng::initAndAutorelease(new MainMenuGridCell(), &MainMenuGridCell::init);
}

HGameHallMenuLayer* HGameHallMenuLayer::create() {
    return eng::initAndAutorelease(new HGameHallMenuLayer(), &HGameHallMenuLayer::init);
}

HGameHallMenuLayer::~HGameHallMenuLayer() = default;

bool HGameHallMenuLayer::init() {
    if (!HBaseLayer::init()) return false;
    setScreenType(1);
    return true;
}

// Clears the view pointers along with the base class's own removal, so that later calls such as
// scrollToPage() find null and do nothing. Resetting menuMode_ lets the next showUI() choose the
// battle form, which never sets the flag itself.
void HGameHallMenuLayer::removeUI() {
    menuMode_ = false;
    grid_ = nullptr;
    list_ = nullptr;
    HBaseLayer::removeUI();
}

// Builds the layer once; a call while it is shown changes nothing, not even the mode. This is also
// the only place that resets leaving_, so a layer that has begun to slide away accepts no more
// choices until it is shown anew.
void HGameHallMenuLayer::showUI(int mode) {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setModeDialog(true);
    leaving_ = false;
    const eng::Size win = winSize();
    eng::MenuItemSprite* closeItem = hallparts::button("task_btn_close_n.png", [this](eng::Ref*) { close(); });
    if (closeItem) {
        eng::Menu* menu = eng::Menu::createWithItem(closeItem);
        const eng::Size size = closeItem->getContentSize();
        // The item sits at the menu's origin, so the menu's position is the button's centre, half
        // a button in from the top right corner. An 80 by 80 button in a 960 by 640 window lands
        // at (920, 600).
        menu->setPosition(eng::Point(win.width - size.width / 2, win.height - size.height / 2));
        closeItem->setPosition(eng::Point(0, 0));
        closeItem->setTag(kCloseMenuTag);
        addChild(menu, 10, kCloseMenuTag);
    }
    buildPanel();
    // Panel and close button have to exist by now, because setChromeVisible() looks them up by
    // tag. They stay hidden for the first 0.2 seconds, while the content built below is not
    // affected.
    setChromeVisible(false);
    runAction(eng::Sequence::createWithTwoActions(eng::DelayTime::create(0.2f),
                                                  eng::CallFunc::create([this] { setChromeVisible(true); })));
    if (mode == 1) {
        buildBattleList();
    } else {
        buildGrid();
    }
}

void HGameHallMenuLayer::setChromeVisible(bool visible) {
    if (eng::Node* panel = getChildByTag(kPanelTag)) panel->setVisible(visible);
    if (eng::Node* close = getChildByTag(kCloseMenuTag)) close->setVisible(visible);
}

// Builds the hero panel in the top left corner. The energy part starts empty with "0/0" and gets
// its real values from onUpdateEnergy(), so that call must follow showUI().
void HGameHallMenuLayer::buildPanel() {
    if (getChildByTag(kPanelTag)) return;
    const eng::Size win = winSize();
    eng::Sprite* panel = eng::Sprite::create("GameHall_RuWuZhuangTai_S.png");
    if (!panel) return;
    const eng::Size size = panel->getContentSize();
    panel->setPosition(eng::Point(size.width / 2, win.height - size.height / 2));
    addChild(panel, 8, kPanelTag);
    if (eng::Sprite* backdrop = eng::Sprite::create("GameHall_zjmmohudi.jpg")) {
        backdrop->setPosition(eng::Point(size.width / 2, size.height / 2));
        panel->addChild(backdrop, -1);
    }
    const eng::Point energyAt(size.width * 0.62f, size.height * 0.3f);
    if (eng::Sprite* energyBack = eng::Sprite::create("GameHall_jinglidi_2.png")) {
        energyBack->setPosition(energyAt);
        panel->addChild(energyBack, 1);
    }
    if (eng::Sprite* fill = eng::Sprite::create("GameHall_jinglidi_1.png")) {
        eng::ProgressTimer* bar = eng::ProgressTimer::create(fill);
        bar->setType(eng::ProgressTimer::Type::Bar);
        // A midpoint at the left edge and a change rate on x alone make the bar grow from left to
        // right at full height.
        bar->setMidpoint(eng::Point(0, 0.5f));
        bar->setBarChangeRate(eng::Point(1, 0));
        bar->setPercentage(0);
        bar->setPosition(energyAt);
        panel->addChild(bar, 2, kEnergyBarTag);
    }
    HCommonFun::addLabelInNodeW(panel, 3, kEnergyLabelTag, energyAt, "0/0", "Arial", 24, 0,
                                eng::Color3B(255, 255, 255));
    float percent = 0;
    // Without an experience value the panel ends here: it keeps its energy display but gets no
    // experience bar, job badge, name or level.
    if (!hallparts::experiencePercent(percent)) return;
    if (eng::Sprite* fill = eng::Sprite::create("GameHall_jingyan.png")) {
        eng::ProgressTimer* bar = eng::ProgressTimer::create(fill);
        bar->setType(eng::ProgressTimer::Type::Bar);
        bar->setMidpoint(eng::Point(0, 0.5f));
        bar->setBarChangeRate(eng::Point(1, 0));
        bar->setPercentage(percent);
        bar->setPosition(eng::Point(size.width * 0.62f, size.height * 0.1f));
        panel->addChild(bar, 2, 204);
    }
    Hero* hero = Hero::getInstance();
    if (const char* badge = hallparts::jobBadge(hero->getPropNum(34))) {
        if (eng::Sprite* job = eng::Sprite::create(badge)) {
            job->setPosition(eng::Point(size.width * 0.15f, size.height * 0.5f));
            panel->addChild(job, 2, kJobTag);
        }
    }
    eng::String* name = hero->getName();
    HCommonFun::addLabelInNodeW(panel, 3, kNameTag, eng::Point(size.width * 0.62f, size.height * 0.75f),
                                name ? name->getCString() : "", "Arial", 24, 0, eng::Color3B(255, 255, 255));
    HCommonFun::addLabelInNodeW(panel, 3, kLevelTag, eng::Point(size.width * 0.15f, size.height * 0.15f),
                                std::to_string(hallparts::heroLevel()).c_str(), "Arial", 20, 0,
                                eng::Color3B(255, 255, 255));
}

// Refreshes the energy bar and replaces its label. Without a panel the call has no effect and the
// values are not kept, so the caller has to send them again after the layer is shown.
void HGameHallMenuLayer::onUpdateEnergy(int current, int day) {
    eng::Node* panel = getChildByTag(kPanelTag);
    if (!panel) return;
    if (auto* bar = dynamic_cast<eng::ProgressTimer*>(panel->getChildByTag(kEnergyBarTag))) {
        // A day value of 0 would divide by zero, so the bar then keeps its old length while the
        // label still changes. The product is formed in long long to avoid overflow, and the
        // division drops the fraction: 50 of 120 gives 5000 / 120 = 41 percent.
        if (day > 0) bar->setPercentage(static_cast<float>(static_cast<long long>(current) * 100 / day));
    }
    eng::Point at(0, 0);
    if (eng::Node* old = panel->getChildByTag(kEnergyLabelTag)) {
        // The position is copied before the old label is removed, so the new one appears in the
        // same place without repeating the panel's layout numbers.
        at = old->getPosition();
        panel->removeChild(old, true);
    }
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d", current, day);
    HCommonFun::addLabelInNodeW(panel, 3, kEnergyLabelTag, at, text, "Arial", 24, 0, eng::Color3B(255, 255, 255));
}

void HGameHallMenuLayer::buildBattleList() {
    const eng::Size win = winSize();
    if (eng::Sprite* back = eng::Sprite::create("GameHall_zjmzhandoudi.png")) {
        back->setPosition(eng::Point(win.width / 2, win.height / 2));
        addChild(back, 0);
    }
    list_ = HPageListView::create(eng::Size(650, 380), eng::Size(win.width, 380));
    if (!list_) return;
    // The current item starts at the list's origin: centred on the window.
    list_->setPosition(eng::Point((win.width - 650) / 2, win.height / 2 - 190));
    eng::Array* cells = eng::Array::create();
    // One blank cell for each entry of kBattles; fillBattleCell() adds the content later. The
    // array keeps the autoreleased cells alive.
    for (int i = 0; i < 5; ++i) cells->addObject(MainMenuGridCell::create());
    // reloadDataForCell() needs both list_ and adaptor_ to find a cell's index, so both are set
    // before the list is shown and can ask for its cells.
    adaptor_ = new HDataSourceAdaptor(list_, this);
    adaptor_->setItemArray(cells);
    list_->setAdaptor(adaptor_);
    addChild(list_, 1, kBattleListTag);
    list_->showUI();
    list_->moveToItem(1, false);
    hallparts::addButton(this, 2, 0, 102, eng::Point(win.width * 0.9f, 90), "GameHall_ajpaihangbang.png",
                         [this](eng::Ref*) { onOpenIndex(102); });
}

void HGameHallMenuLayer::buildGrid() {
    // Set before any button exists, because onOpenIndex() reads it to decide that a choice leaves
    // this layer open.
    menuMode_ = true;
    const eng::Size win = winSize();
    eng::Sprite* back = eng::Sprite::create("GameHall_caidandi.png");
    // If the background picture is missing, a plain node takes its place, so the shortcuts still
    // have a parent under kShortcutTag.
    eng::Node* holder = back ? static_cast<eng::Node*>(back) : eng::Node::create();
    holder->setPosition(eng::Point(win.width / 2, win.height / 2));
    addChild(holder, 0, kShortcutTag);
    const eng::Size backSize = holder->getContentSize();
    // Two columns of shortcuts on the left of the background, the page view on its right.
    for (int i = 0; i < 5; ++i) {
        const int id = kShortcuts[i].id;
        // Integer division and remainder turn the index into row and column. Shortcut 3 is in
        // column 1 and row 1, so it lies at x = 70 + 110 = 180 and y = height - 90 - 120.
        const float x = 70.0f + (i % 2) * 110.0f;
        const float y = backSize.height - 90.0f - (i / 2) * 120.0f;
        // The ID serves as tag for both the menu and the item inside it; onUpdateMenuTask() finds
        // the item again through these two nested tags.
        eng::MenuItemSprite* item = hallparts::addButton(holder, 2, id, id, eng::Point(x, y), kShortcuts[i].picture,
                                                         [this, id](eng::Ref*) { onOpenIndex(id); });
        AddMenuTaskNum(item, id);
    }
    ISiteService* site = siteService();
    eng::Array* platform = site ? site->getPlatformButtons() : nullptr;
    // Platform buttons follow the menu's own entries, so an index from kOwnCells upwards stands
    // for one of them. Nine cells fit on a page: seven own entries and three platform buttons
    // would make ten cells and two pages.
    const int count = kOwnCells + (platform ? static_cast<int>(platform->count()) : 0);
    eng::Array* cells = eng::Array::create();
    for (int i = 0; i < count; ++i) cells->addObject(MainMenuGridCell::create());
    const eng::Size page(544, 380);
    grid_ = HPageView::create(this, 3, 3, page, eng::Size(544.0f / 3, 380.0f / 3), cells);
    if (!grid_) return;
    grid_->setShowPage(true);
    // The page number lies on the dark menu background.
    grid_->setPageNuberLabelColor(eng::Color3B(255, 255, 255));
    grid_->setPosition(eng::Point(win.width / 2 - page.width / 2 + 100, win.height / 2 - page.height / 2));
    addChild(grid_, 1, kGridTag);
}

// Serves both views: the page view passes itself, while a null view means the cell belongs to the
// battle list and is looked up through the adaptor. Nodes of another type and cells without an
// index are left alone.
void HGameHallMenuLayer::reloadDataForCell(HPageView* view, eng::Node* node) {
    auto* cell = dynamic_cast<MainMenuGridCell*>(node);
    if (!cell) return;
    if (view) {
        const int index = view->getIndexAtCell(cell);
        if (index >= 0) fillGridCell(cell, index);
        return;
    }
    if (!list_ || !adaptor_) return;
    const int index = adaptor_->getIndexOf(cell);
    if (index >= 0) fillBattleCell(cell, index);
}

void HGameHallMenuLayer::fillGridCell(MainMenuGridCell* cell, int index) {
    const eng::Size size(544.0f / 3, 380.0f / 3);
    if (index >= kOwnCells) {
        // This offset has to match kPlatformCellBase, which onCellTouched() subtracts again to get
        // the button's number. The first platform cell, at index kOwnCells, must come out as
        // button 0.
        cell->setCellID(index + 1093);
        ISiteService* site = siteService();
        eng::Array* platform = site ? site->getPlatformButtons() : nullptr;
        const int button = index - kOwnCells;
        // The list is fetched anew here and may be absent or shorter than when the cells were
        // made. Such a cell keeps its ID but shows no picture.
        if (!platform || button >= static_cast<int>(platform->count())) return;
        auto* name = dynamic_cast<eng::String*>(platform->objectAtIndex(static_cast<std::size_t>(button)));
        if (eng::Sprite* sprite = name ? eng::Sprite::create(name->getCString()) : nullptr) {
            cell->addChild(sprite, 1, index + 1093);
        }
        return;
    }
    const GridEntry& entry = kGrid[index];
    cell->setCellID(entry.id);
    eng::MenuItemSprite* item = hallparts::button(entry.picture, nullptr);
    if (!item) return;
    item->setTag(entry.id);
    eng::Menu* menu = eng::Menu::createWithItem(item);
    // The page view reports the tap; the menu only draws.
    menu->setEnabled(false);
    menu->setPosition(eng::Point(0, 0));
    // The page view centres the cell on its slot.
    item->setPosition(eng::Point(0, 0));
    cell->addChild(menu, 1, entry.id);
    AddMenuTaskNum(item, entry.id);
    // The level itself already opens the entry: with openLevel 13, a hero of level 12 sees it
    // locked and one of level 13 does not. Disabling the item affects the button only; setLocked()
    // is what makes chooseCell() ignore the tap.
    if (entry.openLevel > 0 && hallparts::heroLevel() < entry.openLevel) {
        item->setEnabled(false);
        cell->setLocked(true);
        // The cell's origin is its centre, so the text is placed 14 units above the bottom edge:
        // with a height of about 126.7 that is 14 - 63.3 = -49.3.
        HCommonFun::addLabelInNodeW(cell, 2, 0, eng::Point(0, 14 - size.height / 2), lockText(entry.openLevel).c_str(),
                                    "Arial", 18, 0, eng::Color3B(255, 255, 255));
    }
}

// Fills one item of the battle list. The cell takes the list's item size of 650 by 380, and the
// picture is centred in it at (325, 190). Texts and lock are children of the picture, so their
// places follow the picture's size.
void HGameHallMenuLayer::fillBattleCell(MainMenuGridCell* cell, int index) {
    if (index < 0 || index >= 5) return;
    const BattleEntry& entry = kBattles[index];
    cell->setCellID(entry.id);
    cell->setContentSize(eng::Size(650, 380));
    eng::Sprite* picture = eng::Sprite::create(entry.picture);
    if (!picture) return;
    const eng::Size size = picture->getContentSize();
    picture->setPosition(eng::Point(325, 190));
    cell->addChild(picture, 1, entry.id);
    HCommonFun::addLabelInNodeW(picture, 2, 0, eng::Point(size.width / 2, size.height * 0.85f),
                                HLocalizedStringGetter::getStringByKey(entry.title), "Arial-Bold", 26, 0,
                                eng::Color3B(255, 255, 255));
    HCommonFun::addLabelInNodeW(picture, 2, 0, eng::Point(size.width / 2, size.height * 0.2f),
                                HLocalizedStringGetter::getStringByKey(entry.description), "Arial", 24,
                                size.width * 0.8f, eng::Color3B(255, 255, 205));
    const int level = hallparts::heroLevel();
    if (entry.openLevel > 0 && level < entry.openLevel) {
        cell->setLocked(true);
        if (eng::Sprite* lock = eng::Sprite::create("GameHall_zhandousuo.png")) {
            lock->setPosition(eng::Point(size.width / 2, size.height / 2));
            picture->addChild(lock, 3);
        }
        HCommonFun::addStrokeLabelInNodeW(picture, 4, 0, eng::Point(size.width / 2, size.height * 0.4f),
                                          lockText(entry.openLevel).c_str(), "Arial", 22, 0,
                                          eng::Color3B(255, 255, 255), eng::TextHAlignment::Center,
                                          eng::TextVAlignment::Center, 1, eng::Color3B(0, 0, 0));
        // A locked battle type gets no "new" mark, which is left for the time when it can be
        // opened.
        return;
    }
    const char* word = battleWord(entry.id);
    if (word && level < 15 && !hallparts::featureSeen(word)) {
        if (eng::Sprite* mark = eng::Sprite::create("GameHall_new.png")) {
            // The mark is a child of the cell, not of the picture, so that chooseCell() can find
            // it by tag. It is centred on the picture's top edge: for a picture 300 high, y is 190
            // + 150 = 340.
            mark->setPosition(eng::Point(325, 190 + size.height / 2));
            cell->addChild(mark, 5, kNewMarkTag);
        }
    }
}

void HGameHallMenuLayer::PageCellTouched(HPageView* view, eng::Node* node, eng::Touch* touch) {
    (void)view;
    (void)touch;
    if (auto* cell = dynamic_cast<MainMenuGridCell*>(node)) chooseCell(cell);
}

// Handles a tap in either form. Locked cells, negative IDs and taps during the slide are dropped.
// In menu mode nothing is touched after onCellTouched(), since the delegate is free to remove this
// layer.
void HGameHallMenuLayer::chooseCell(MainMenuGridCell* cell) {
    if (cell->getLocked() || leaving_) return;
    const int id = cell->getCellID();
    if (id < 0) return;
    if (menuMode_) {
        onCellTouched(id);
        return;
    }
    // Layer and cell are both used after onOpenIndex(), so they are held until the method ends.
    eng::ScopedRetain hold(this);
    eng::ScopedRetain holdCell(cell);
    onOpenIndex(id);
    const char* word = battleWord(id);
    if (word && Hero::getInstance()->getPropNum(33) < 14 && cell->getChildByTag(kNewMarkTag)) {
        // The flag is stored before the notification goes out, so a receiver that asks
        // featureSeen() already gets the new answer.
        hallparts::setFeatureSeen(word);
        cell->removeChildByTag(kNewMarkTag, true);
        mvc::Facade::getInstance()->sendNotification("REMOVE_BATTLEN_NEW_ICON");
    }
}

// Splits the cell IDs into two ranges: those below kPlatformCellBase go to the delegate, the
// others become a button number counted from 0 for the site service. Without that service a tap on
// a platform cell does nothing.
void HGameHallMenuLayer::onCellTouched(int cellId) {
    if (cellId < kPlatformCellBase) {
        onOpenIndex(cellId);
    } else if (ISiteService* site = siteService()) {
        site->onClickPlatformButton(cellId - kPlatformCellBase);
    }
}

// In menu mode the delegate is told at once and the layer stays. In battle mode the layer first
// slides back to its entry position for 0.2 seconds, then tells the delegate and removes itself.
void HGameHallMenuLayer::onOpenIndex(int id) {
    if (menuMode_) {
        if (delegate_) delegate_->onOpenIndex(this, id);
        return;
    }
    if (leaving_) return;
    // Set before the slide begins, so a second tap within the 0.2 seconds can't send another ID or
    // start a second removal.
    leaving_ = true;
    setChromeVisible(false);
    // Also cancels the delayed reveal from showUI(). Otherwise a choice made in the first 0.2
    // seconds would bring the panel and close button back in the middle of the slide.
    stopAllActions();
    runAction(eng::Sequence::createWithTwoActions(eng::MoveTo::create(0.2f, getEnterPos()),
                                                  eng::CallFunc::create([this, id] {
                                                      // The delegate may drop the layer during its call,
                                                      // and the two removal steps after it still need the
                                                      // object, so it is held until they are done.
                                                      eng::ScopedRetain hold(this);
                                                      if (delegate_) delegate_->onOpenIndex(this, id);
                                                      removeUI();
                                                      removeFromParentAndCleanup(true);
                                                  })));
}

// Leaves by the same slide as a battle choice but without telling the delegate. It shares leaving_
// with onOpenIndex(), so whichever comes first wins.
void HGameHallMenuLayer::close() {
    if (leaving_) return;
    leaving_ = true;
    setChromeVisible(false);
    stopAllActions();
    HSoundHelper::playSoundEffect(28);
    runAction(eng::Sequence::createWithTwoActions(eng::MoveTo::create(0.2f, getEnterPos()),
                                                  eng::CallFunc::create([this] {
                                                      eng::ScopedRetain hold(this);
                                                      removeUI();
                                                      removeFromParentAndCleanup(true);
                                                  })));
}

// Pages are counted from 1. The grid takes the number as it is, raised to 1 if smaller, while the
// list counts its items from 0, so page 2 is item 1 there.
void HGameHallMenuLayer::scrollToPage(int page, bool lock) {
    if (grid_) {
        grid_->didMoveToPage(page < 1 ? 1u : static_cast<unsigned int>(page), false);
        grid_->setTouchEnabled(!lock);
    } else if (list_) {
        list_->moveToItem(page - 1, true, 0.2f);
        list_->setEnabled(true);
    }
}

// Redraws the number badge of one entry. Only 105 is searched in the grid; other IDs are looked up
// among the shortcuts, and an ID without a shortcut is ignored. In the battle form neither is
// built, so the call has no effect.
void HGameHallMenuLayer::onUpdateMenuTask(int id) {
    if (id == 105) {
        if (!grid_) return;
        eng::Node* cell = grid_->getCellAtIndex(3);
        eng::Node* menu = cell ? cell->getChildByTag(105) : nullptr;
        AddMenuTaskNum(menu ? menu->getChildByTag(105) : nullptr, 105);
        return;
    }
    eng::Node* holder = getChildByTag(kShortcutTag);
    eng::Node* menu = holder ? holder->getChildByTag(id) : nullptr;
    AddMenuTaskNum(menu ? menu->getChildByTag(id) : nullptr, id);
}

// The old badge is removed first, so repeated calls don't stack badges and a count that has
// dropped to 0 leaves none. The count is read from the delegate on each call; a missing delegate,
// dictionary or entry is treated like 0.
void HGameHallMenuLayer::AddMenuTaskNum(eng::Node* item, int id) {
    if (!item) return;
    if (item->getChildByTag(hallparts::kBadgeTag)) item->removeChildByTag(hallparts::kBadgeTag, true);
    eng::Dictionary* counts = delegate_ ? delegate_->getMenuTaskNumDic() : nullptr;
    auto* count = counts ? dynamic_cast<eng::Integer*>(counts->objectForKey(static_cast<intptr_t>(id))) : nullptr;
    if (count && count->getValue() > 0) hallparts::setBadge(item, count->getValue(), 0);
}
