/*
 * Draws one scene's map as pages of stage buttons and guides the player from choosing a stage to
 * starting or sweeping it. showUI builds the cells closed, and later addTrigger calls open them
 * one by one, so the pages must exist before a stage is reported. A tap stores its trigger id in
 * triggerId_, which the start, sweep and fail panels all read afterwards. Starting may wait for a
 * deck: startPending_ bridges onStart and onDeckArrived. Leaving, opening scenes and energy
 * questions are passed to the delegate, and without one they do nothing or give zero.
 */
#include "Game/View/Hall/HSectionMapLayer.h"

#include <algorithm>
#include <vector>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Views/HPageView.h"
#include "Game/Config/Core/CDataCenter.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Reputation/ReputationRewardInfo.h"
#include "Game/Config/Reputation/ReputationTargetReward.h"
#include "Game/Config/Reputation/ReputationTargetsInfo.h"
#include "Game/Config/Scenes/ITrigger.h"
#include "Game/Config/Scenes/PathPoint.h"
#include "Game/Config/Scenes/ScenesInfo.h"
#include "Game/Config/Scenes/ScenesNodeInfo.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Hall/BattleFailLayer.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ProgressTimer.h"
#include "facade/Facade.h"

namespace {

constexpr int kLevel = 33;
constexpr int kTutorial = 86;
constexpr int kEnergy = 2;
// Triggers of this type get no stage cell; addTrigger turns them into the button that leads to the
// next scene.
constexpr int kNextMapType = 3;
// Must equal the 2 by 4 grid given to HPageView::create in showMapUI, because addTrigger works out
// a stage's page from it.
constexpr int kStagesPerPage = 8;
const eng::Color3B kWhite(255, 255, 255);

HCardPartProxy* deckProxy() {
    return dynamic_cast<HCardPartProxy*>(mvc::Facade::getInstance()->retrieveProxy(HCardPartProxy::NAME));
}

void toast(const char* key) {
    mvc::Facade::getInstance()->sendNotification("FLOAT_MESSAGE",
                                                 eng::String::create(HLocalizedStringGetter::getStringByKey(key)), "");
}

// Cuts at the last forward slash: "maps/a/b.jpg" gives "b.jpg", a path without a slash comes back
// whole, and one ending in a slash gives an empty string.
std::string lastComponent(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Finds the button as the first child of the cell's menu. Gives null for a null cell, a cell whose
// button could not be made, or an empty menu, so callers must check.
eng::MenuItemSprite* stageButton(eng::Node* cell) {
    eng::Node* menu = cell ? cell->getChildByTag(HSectionMapLayer::kCellMenuTag) : nullptr;
    eng::Array* items = menu ? menu->getChildren() : nullptr;
    return items && items->count() > 0 ? dynamic_cast<eng::MenuItemSprite*>(items->objectAtIndex(0)) : nullptr;
}

// If the picture cannot be loaded, the button keeps the one it has.
void setNormalPicture(eng::MenuItemSprite* item, const char* picture) {
    if (!item) return;
    if (eng::Sprite* sprite = eng::Sprite::create(picture)) item->setNormalImage(sprite);
}

}  // namespace

bool HSectionMapLayer::init() {
    setFullScreen(true);
    return HBaseLayer::init();
}

// Percentage shown beside the energy count. The half is an integer division and must be exceeded:
// with daily 25 the half is 12, so 13 gives 200, 12 gives 100 and 0 gives 0.
int HSectionMapLayer::rewardRate(int current, int daily) {
    if (current > daily / 2) return 200;
    return current > 0 ? 100 : 0;
}

// Null until showMapUI has added the pages, which it does not do when there is no scene node.
HPageView* HSectionMapLayer::getPageView() const { return dynamic_cast<HPageView*>(getChildByTag(kPageViewTag)); }

void HSectionMapLayer::showUI() {
    // A second call while shown would add another set of menus and pages under the same tags.
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setVisible(true);
    setModeDialog(true);
    // A start requested during an earlier showing must not fire when its deck list comes in now.
    startPending_ = false;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "task_btn_close_n.png", nullptr, nullptr, this, static_cast<eng::SEL_MenuHandler>(&HSectionMapLayer::onExitMenu))) {
        const eng::Size size = close->getContentSize();
        close->setPosition(win.width - size.width / 2, win.height - size.height / 2);
        eng::Menu* menu = eng::Menu::createWithItem(close);
        menu->setPosition(0, 0);
        addChild(menu, 5, kCloseMenuTag);
    }
    // Comes after the close button, so the player can still leave when showMapUI returns early for
    // lack of a scene.
    showMapUI();
}

// Dropping the pending start makes a deck list that arrives after closing harmless: onDeckArrived
// then returns at once.
void HSectionMapLayer::removeUI() {
    if (!isShowUI()) return;
    startPending_ = false;
    HBaseLayer::removeUI();
}

// Builds everything from the delegate's current scene and adds nothing if that scene or its node
// is absent. Stage cells start disabled with their progress parts hidden, since what the player
// has reached is only known through addTrigger.
void HSectionMapLayer::showMapUI() {
    ScenesInfo* scene = getDelegate() ? getDelegate()->getCurSceneInfo() : nullptr;
    ScenesNodeInfo* node = scene ? scene->getScenesNodeInfo() : nullptr;
    if (!node) return;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // The configured value may be a path, but only its file name is used; an empty value falls
    // back to a default picture.
    const std::string background = node->m_background.empty() ? "Elf1.jpg" : lastComponent(node->m_background);
    if (eng::Sprite* picture = eng::Sprite::create(background)) {
        picture->setPosition(win.width / 2, win.height / 2);
        addChild(picture, 0);
    }
    if (eng::MenuItemSprite* back = HCommonFun::getScaleMenuItemSprite(
            "SectionMap_Btn_BackToWorldMap.png", nullptr, nullptr, this,
            static_cast<eng::SEL_MenuHandler>(&HSectionMapLayer::onBackToWorldMenu))) {
        const eng::Size size = back->getContentSize();
        back->setPosition(5 + size.width / 2, win.height - 5 - size.height / 2);
        eng::Menu* menu = eng::Menu::createWithItem(back);
        menu->setPosition(0, 0);
        addChild(menu, 5, kBackMenuTag);
    }
    if (eng::Sprite* title = eng::Sprite::create("SectionMap_TitleBg.png")) {
        const eng::Size size = title->getContentSize();
        title->setPosition(win.width / 2, win.height - size.height / 2 - 4);
        addChild(title, 10, kTitleTag);
        HCommonFun::addLabelInNode(title, 1, 1, eng::Point(size.width / 2, size.height * 0.66f), node->m_name.c_str(),
                                   "Arial", 24, 0, kWhite);
        // Keeps the text key within Scene1 to Scene13: id 0 reads Scene1 and id 20 reads Scene13.
        const int chapter = std::max(1, std::min(13, scene->m_iID));
        const std::string key = "Scene" + std::to_string(chapter);
        HCommonFun::addLabelInNode(title, 1, 2, eng::Point(size.width / 2, size.height * 0.3f),
                                   HLocalizedStringGetter::getStringByKey(key.c_str()), "Arial", 24, 0, kWhite);
    }

    // Path points by id, equal ids in their order of arrival.
    std::vector<PathPoint*> points;
    if (eng::Dictionary* all = node->getPathPointsDictionary()) {
        for (const eng::Dictionary::Element& element : *all)
            if (auto* point = dynamic_cast<PathPoint*>(element.object)) points.push_back(point);
    }
    // Cells fill the pages in this order, and addTrigger computes a page from the stage number
    // alone, so an unsorted list would make it turn to the wrong page.
    std::stable_sort(points.begin(), points.end(), [](PathPoint* a, PathPoint* b) { return a->m_iID < b->m_iID; });

    // The height of 500 holds two rows of 250, which with four columns gives kStagesPerPage cells
    // a page.
    HPageView* pages = HPageView::create(2, 4, eng::Size(win.width, 500), eng::Size(157, 250));
    pages->setPosition(0, 70);
    pages->setBounceable(false);
    pages->setPageNuberLabelColor(kWhite);
    addChild(pages, 1, kPageViewTag);
    // Id of the last stage given a cell, used as the tag of the previous-scene button. It stays 0
    // when no cell is made, and onSelectLastSectionMenu then does nothing.
    int lastPlaced = 0;
    for (PathPoint* point : points) {
        std::vector<ITrigger*> triggers;
        if (eng::Dictionary* all = point->getTriggersDictionary())
            for (const eng::Dictionary::Element& element : *all)
                if (auto* trigger = dynamic_cast<ITrigger*>(element.object)) triggers.push_back(trigger);
        std::stable_sort(triggers.begin(), triggers.end(), [](ITrigger* a, ITrigger* b) { return a->getID() < b->getID(); });
        for (ITrigger* trigger : triggers) {
            if (trigger->getType() == kNextMapType) continue;
            eng::Node* cell = eng::Node::create();
            cell->setContentSize(eng::Size(157, 250));
            eng::MenuItemSprite* item = HCommonFun::getScaleMenuItemSprite(
                "SectionMap_Btn_GameA.png", "SectionMap_Btn_GameC.png", "SectionMap_Btn_GameC.png", this,
                static_cast<eng::SEL_MenuHandler>(&HSectionMapLayer::onSelectSectionMenu));
            if (item) {
                // The tag carries the trigger id: getTriggerNode searches by it, and a tap hands
                // it to onSelectSection.
                item->setTag(trigger->getID());
                // Stays untappable, showing the third picture, until addTrigger opens the stage.
                item->setEnabled(false);
                eng::Menu* menu = eng::Menu::createWithItem(item);
                menu->setPosition(0, 0);
                item->setPosition(0, 20);
                cell->addChild(menu, 1, kCellMenuTag);
            }
            eng::LabelTTF* des = HCommonFun::addLabelInNode(cell, 2, kCellDesTag, eng::Point(0, 20),
                                                            trigger->getDes().c_str(), "Arial", 30, 0,
                                                            eng::Color3B(150, 150, 0));
            if (des) des->setVisible(false);
            // Added without a tag and never hidden, so the empty frame is visible on closed stages
            // too, while the bar above it waits for addTrigger.
            if (eng::Sprite* frame = eng::Sprite::create("SectionMap_dtzjxing_2.png")) {
                frame->setPosition(0, -90);
                cell->addChild(frame, 1);
            }
            if (eng::Sprite* fill = eng::Sprite::create("SectionMap_dtzjxing_1.png")) {
                eng::ProgressTimer* bar = eng::ProgressTimer::create(fill);
                bar->setType(eng::ProgressTimer::Type::Bar);
                // With the midpoint on the left edge and change along x only, the bar grows from
                // left to right.
                bar->setMidpoint(eng::Point(0, 0.5f));
                bar->setBarChangeRate(eng::Point(1, 0));
                bar->setPercentage(0);
                bar->setOpacity(225);
                bar->setPosition(0, -90);
                bar->setVisible(false);
                cell->addChild(bar, 2, kCellBarTag);
            }
            if (eng::LabelTTF* percent = HCommonFun::addLabelInNode(cell, 3, kCellPercentTag, eng::Point(0, -90),
                                                                   "0%", "Arial", 20, 0, kWhite))
                percent->setVisible(false);
            if (eng::LabelTTF* caption = HCommonFun::addStrokeLabelInNode(
                    cell, 3, kCellCaptionTag, eng::Point(0, -122),
                    HLocalizedStringGetter::getStringByKey("MapTollGateSchedule"), "Arial", 24, 0,
                    eng::Color3B(200, 200, 0), eng::TextHAlignment::Center, eng::TextVAlignment::Center, 1,
                    eng::Color3B(0, 0, 0)))
                caption->setVisible(false);
            pages->addCellToPage(cell);
            lastPlaced = trigger->getID();
        }
    }
    ConfigDataCenter* data = ConfigDataCenter::current();
    // The button back is offered only if the configuration holds a scene numbered one lower.
    if (data && data->getSceneInfo(scene->m_iID - 1)) {
        if (eng::MenuItemSprite* last = HCommonFun::getScaleMenuItemSprite(
                "SectionMap_shangyizhangA.png", nullptr, nullptr, this,
                static_cast<eng::SEL_MenuHandler>(&HSectionMapLayer::onSelectLastSectionMenu), false,
                eng::Point(1.0f, 1.5f))) {
            // Only the scene part of this id matters to the handler, so any stage of the current
            // scene would serve.
            last->setTag(lastPlaced);
            last->setPosition(100, 32);
            eng::Menu* menu = eng::Menu::createWithItem(last);
            menu->setPosition(0, 0);
            addChild(menu, 3, kLastMenuTag);
        }
    }
    HSoundHelper::playSoundBackground(node->m_iSoundID);
}

// Matches on the id without its last three digits, so 309001 and 309004 both find the cell of 309.
// The first match in page order wins, and the walk ends at the first index without a cell.
eng::Node* HSectionMapLayer::getTriggerNode(int triggerId) {
    HPageView* pages = getPageView();
    if (!pages) return nullptr;
    for (int i = 0;; ++i) {
        eng::Node* cell = pages->getCellAtIndex(i);
        if (!cell) return nullptr;
        eng::MenuItemSprite* item = stageButton(cell);
        if (item && item->getTag() / 1000 == triggerId / 1000) return cell;
    }
}

// Opens one stage, or adds the next-scene button for a trigger of kNextMapType. Position,
// description and flag are ignored, as the cell was laid out by showMapUI. An id with no matching
// cell is dropped, and calling again for the same stage simply refreshes it.
void HSectionMapLayer::addTrigger(int triggerId, const eng::Point& position, const std::string& des, int type,
                                  bool repeat, int progress, bool flag) {
    (void)position;
    (void)des;
    (void)flag;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    HPageView* pages = getPageView();
    if (type == kNextMapType) {
        // Repeated reports keep the first button and its trigger id instead of stacking another on
        // top.
        if (!getChildByTag(kNextMenuTag)) {
            if (eng::MenuItemSprite* next = HCommonFun::getScaleMenuItemSprite(
                    "SectionMap_xiayizhangB.png", nullptr, nullptr, this,
                    static_cast<eng::SEL_MenuHandler>(&HSectionMapLayer::onSelectNextSectionMenu), false,
                    eng::Point(1.0f, 1.5f))) {
                next->setTag(triggerId);
                next->setPosition(win.width - 100, 32);
                eng::Menu* menu = eng::Menu::createWithItem(next);
                menu->setPosition(0, 0);
                addChild(menu, 3, kNextMenuTag);
            }
        }
        if (pages) {
            // Walks to the end to find the last cell, whose button then gets the same picture as a
            // finished stage.
            eng::Node* last = nullptr;
            for (int i = 0; pages->getCellAtIndex(i); ++i) last = pages->getCellAtIndex(i);
            setNormalPicture(stageButton(last), "SectionMap_Btn_GameA.png");
        }
        return;
    }
    eng::Node* cell = getTriggerNode(triggerId);
    if (!cell) return;
    // Reveals the parts showMapUI hid, provided their tags lie within this range; the null check
    // covers those that failed to load or were removed.
    for (int tag = kCellBarTag; tag <= kCellDesTag; ++tag)
        if (eng::Node* child = cell->getChildByTag(tag)) child->setVisible(true);
    // A repeatable stage counts as complete whatever progress was passed. Its caption is removed
    // for good, so a later call with repeat false does not bring it back.
    if (repeat) {
        cell->removeChildByTag(kCellCaptionTag, true);
        progress = 100;
    }
    // Bar, label and picture all use the limited value: 130 is treated as 100 and -5 as 0.
    progress = std::max(0, std::min(100, progress));
    eng::MenuItemSprite* item = stageButton(cell);
    const bool inPages = pages && pages->getIndexAtCell(cell) >= 0;
    setNormalPicture(item, inPages && progress >= 100 ? "SectionMap_Btn_GameA.png" : "SectionMap_Btn_GameB.png");
    if (auto* bar = dynamic_cast<eng::ProgressTimer*>(cell->getChildByTag(kCellBarTag)))
        bar->setPercentage(static_cast<float>(progress));
    if (auto* label = dynamic_cast<eng::LabelTTF*>(cell->getChildByTag(kCellPercentTag)))
        label->setString(eng::String::createWithFormat("%d%%", progress)->getCString());
    if (item) {
        item->setEnabled(true);
        // The new id may differ from the old tag in its last three digits. Taps must send the
        // current one, and getTriggerNode still finds the cell because it ignores those digits.
        item->setTag(triggerId);
    }
    // Ids read as scene, two digits of stage, three digits of the rest. For 309004 the remainder
    // 9004 gives stage 9, and (9 - 1) / 8 + 1 is page 2, while stage 8 is still on page 1. Each
    // call turns the page, so the last stage reported decides which one is seen.
    const int stage = triggerId % 100000 / 1000;
    if (pages && stage > 0) pages->didMoveToPage(static_cast<unsigned int>((stage - 1) / kStagesPerPage + 1), false);
}

void HSectionMapLayer::onSelectSectionMenu(eng::Ref* sender) {
    if (auto* item = dynamic_cast<eng::Node*>(sender)) onSelectSection(item->getTag());
}

// Remembers the stage for onStart, onSweep and onGotoFailLayer, which take no id themselves. An
// existing panel is refilled rather than replaced, and the delegate hears of the choice after the
// panel has been filled.
void HSectionMapLayer::onSelectSection(int triggerId) {
    triggerId_ = triggerId;
    auto* panel = dynamic_cast<HSectionStartInfoLayer*>(getChildByTag(kStartInfoTag));
    if (!panel) {
        panel = HSectionStartInfoLayer::create();
        panel->setDelegate(this);
        addChild(panel, 6, kStartInfoTag);
    }
    panel->showSectionInfoUI(triggerId, getDelegate() ? getDelegate()->getCurSceneInfo() : nullptr);
    if (getDelegate()) getDelegate()->OnSelectTrigger(triggerId);
}

void HSectionMapLayer::onSelectLastSectionMenu(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    if (!item) return;
    // A tag of 309004 gives scene 3, so scene 2 is opened. From scene 1, or with a tag of 0,
    // nothing happens.
    const int scene = item->getTag() / 100000;
    if (scene - 1 > 0 && getDelegate()) getDelegate()->onOpenScene(scene - 1);
}

void HSectionMapLayer::onSelectNextSectionMenu(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::Node*>(sender);
    ScenesInfo* scene = getDelegate() ? getDelegate()->getCurSceneInfo() : nullptr;
    ConfigDataCenter* data = ConfigDataCenter::current();
    // A non-null result proves that the sender, the scene and therefore the delegate exist, which
    // is why the delegate is used below without a check.
    ScenesInfo* next = item && scene && data ? data->getSceneInfo(scene->m_iID + 1) : nullptr;
    if (!next) return;
    // The stored value is one less than the level compared with the entry limits: a stored 9
    // counts as level 10.
    const int level = Hero::getInstance()->getPropNum(kLevel) + 1;
    // Both limits are inclusive. Only a level below the minimum brings up a message; one above the
    // maximum is silently ignored.
    if (level >= next->m_iEnterMinLevel && level <= next->m_iEnterMaxLevel) {
        getDelegate()->onOpenSectionAtTriggetID(item->getTag());
    } else if (level < next->m_iEnterMinLevel) {
        mvc::Facade::getInstance()->sendNotification(
            "FLOAT_MESSAGE",
            eng::String::createWithFormat("%s%d%s", HLocalizedStringGetter::getStringByKey("NeedHeroLevel"),
                                          next->m_iEnterMinLevel, HLocalizedStringGetter::getStringByKey("NeedHeroLevelb")),
            "");
    }
}

void HSectionMapLayer::onBackToWorldMenu(eng::Ref* sender) {
    (void)sender;
    if (getDelegate()) getDelegate()->onBackToWorld();
}

void HSectionMapLayer::onExitMenu(eng::Ref* sender) {
    (void)sender;
    if (getDelegate()) getDelegate()->onExit();
    HSoundHelper::playSoundEffect(28);
}

// Checks energy first, then the default deck. A usable deck starts the stage at once, a broken
// deck with an id of its own stops with a message, and a deck with id 0 that is broken or not full
// leads to a request for an automatic one.
void HSectionMapLayer::onStart() {
    if (Hero::getInstance()->getNoSaveData(kEnergy) <= 0) {
        toast("BattleTip");
        return;
    }
    HCardPartProxy* proxy = deckProxy();
    Deck* deck = proxy ? proxy->defaultDeck() : nullptr;
    if (!deck) return;
    if (deck->getInvalid() != 0) {
        // Asks for the deck items as well as warning the player. A broken deck with id 0 skips
        // this and falls through to the automatic build.
        if (deck->getID() != 0) {
            mvc::Facade::getInstance()->sendNotification("DECK_GET_DECKITEMS", proxy->getDecks(), "");
            toast("DefaultDeckError");
            return;
        }
    } else if (deck->getID() != 0 || deck->isMaxNum()) {
        startWithDeck(deck);
        return;
    }
    // No deck of the player's own: the server builds one, and the start waits for its deck list.
    startPending_ = true;
    // The flag is raised before the request, so even an answer delivered during this call would be
    // picked up by onDeckArrived.
    proxy->autoEditCard();
}

// Deck lists also arrive for other reasons, so only one that onStart is waiting for starts a
// stage.
void HSectionMapLayer::onDeckArrived() {
    if (!startPending_) return;
    // Cleared before the deck is checked, so one request leads to at most one start, and a bad
    // deck ends in a message rather than another request.
    startPending_ = false;
    HCardPartProxy* proxy = deckProxy();
    Deck* deck = proxy ? proxy->defaultDeck() : nullptr;
    if (!deck || deck->getInvalid() != 0) {
        toast("DefaultDeckError");
        return;
    }
    startWithDeck(deck);
}

// Opens whatever triggerId_ holds at this moment: if another stage was selected while the deck was
// awaited, that later one is started.
void HSectionMapLayer::startWithDeck(Deck* deck) {
    (void)deck;
    if (getDelegate()) getDelegate()->onOpenSectionAtTriggetID(triggerId_);
}

// The panels have this layer as their delegate, so it relays their requests to its own.
Deck* HSectionMapLayer::getDeckInfo() { return getDelegate() ? getDelegate()->getDeckInfo() : nullptr; }

void HSectionMapLayer::showDeckManager() {
    if (getDelegate()) getDelegate()->showDeckManager();
}

int HSectionMapLayer::getPrestigeFinish(int clickValue) { return CDataCenter::GetInstance()->GetAchieveInfo(clickValue, 1); }

// Searches records, their groups and the groups' targets in configuration order and returns
// m_iValue2 of the first target whose m_iValue3 equals clickValue. A result of 0 can also mean
// missing configuration or no match.
int HSectionMapLayer::getTotalPrestige(int clickValue) {
    ConfigDataCenter* data = ConfigDataCenter::current();
    eng::Array* records = data ? data->getAllReputationRewardInfo() : nullptr;
    if (!records) return 0;
    for (eng::Ref* object : *records) {
        auto* record = dynamic_cast<ReputationRewardInfo*>(object);
        eng::Array* groups = record ? record->getTargets() : nullptr;
        if (!groups) continue;
        for (eng::Ref* groupObject : *groups) {
            auto* group = dynamic_cast<ReputationTargetsInfo*>(groupObject);
            eng::Array* targets = group ? group->getTargets() : nullptr;
            if (!targets) continue;
            for (eng::Ref* targetObject : *targets) {
                auto* target = dynamic_cast<ReputationTargetReward*>(targetObject);
                if (target && target->m_iValue3 == clickValue) return target->m_iValue2;
            }
        }
    }
    return 0;
}

// Works on the stage last selected, and reuses an open panel so that only one sits under the tag.
void HSectionMapLayer::onSweep() {
    auto* panel = dynamic_cast<HSectionPrestigeLayer*>(getChildByTag(kSweepTag));
    if (!panel) {
        panel = HSectionPrestigeLayer::create();
        panel->setDelegate(this);
        addChild(panel, 6, kSweepTag);
    }
    panel->showSweepUI(triggerId_, getDelegate() ? getDelegate()->getCurSceneInfo() : nullptr);
    panel->showEnergyUI();
}

void HSectionMapLayer::removeStartInfo() {
    auto* panel = dynamic_cast<HSectionStartInfoLayer*>(getChildByTag(kStartInfoTag));
    if (!panel) return;
    // The panel closes its own interface while still attached; the next onSelectSection then
    // creates a fresh one.
    panel->removeUI();
    panel->removeFromParentAndCleanup(true);
}

void HSectionMapLayer::updateDeckCard(const std::string& name, int power) {
    if (auto* panel = dynamic_cast<HSectionStartInfoLayer*>(getChildByTag(kStartInfoTag))) panel->updateDeckCard(name, power);
}

// A result that arrives when no sweep panel is open is dropped.
void HSectionMapLayer::showSweepPrize(ArrayVO* result) {
    if (auto* panel = dynamic_cast<HSectionPrestigeLayer*>(getChildByTag(kSweepTag))) panel->showSweepPrize(result);
}

void HSectionMapLayer::showEnergySmallView(int current, int daily) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // The view is rebuilt on each update, so the old one must go first or the labels would
    // overlap. For 30 of 50 the new one reads "30/50" and "200%".
    removeChildByTag(kEnergyTag, true);
    if (eng::Sprite* panel = eng::Sprite::create("SectionMap_jinglidi.png")) {
        panel->setPosition(win.width - 195, win.height - 65);
        addChild(panel, 4, kEnergyTag);
        const eng::Size size = panel->getContentSize();
        HCommonFun::addLabelInNode(panel, 1, 1, eng::Point(size.width * 0.4f, size.height / 2),
                                   eng::String::createWithFormat("%d/%d", current, daily)->getCString(), "Arial", 24,
                                   0, kWhite);
        HCommonFun::addLabelInNode(panel, 1, 2, eng::Point(size.width * 0.8f, size.height / 2),
                                   eng::String::createWithFormat("%d%%", rewardRate(current, daily))->getCString(),
                                   "Arial", 24, 0, eng::Color3B(0, 255, 0));
    }
    // An open sweep panel shows energy too and is brought up to date even if the small view's
    // picture failed to load.
    if (auto* sweep = dynamic_cast<HSectionPrestigeLayer*>(getChildByTag(kSweepTag))) sweep->showEnergyUI();
}

void HSectionMapLayer::onGotoFailLayer() {
    // Only the low byte counts: 266 has a low byte of 10 and passes, while 265 has 9 and stops
    // here.
    if ((Hero::getInstance()->getPropNum(kTutorial) & 0xff) <= 9) return;
    removeChildByTag(kFailTag, true);
    BattleFailLayer* fail = BattleFailLayer::create();
    // Scene, trigger and map are handed over before showUI, so the layer has them when it is
    // shown.
    fail->setCurrentScensInfo(getDelegate() ? getDelegate()->getCurSceneInfo() : nullptr);
    fail->setTriggerID(triggerId_);
    fail->setSectionMap(this);
    addChild(fail, 6, kFailTag);
    fail->showUI();
}

void HSectionMapLayer::onBuyEnergy() {
    if (getDelegate()) getDelegate()->onBuyEnergy();
}

void HSectionMapLayer::onSweepTrigger(int clickValue, int count) {
    if (getDelegate()) getDelegate()->onSweepTrigger(clickValue, count);
}

// Without a delegate both energy values read 0, the same as having none left.
int HSectionMapLayer::getCurEnergy() { return getDelegate() ? getDelegate()->getCurEnergy() : 0; }

int HSectionMapLayer::getDayEnergy() { return getDelegate() ? getDelegate()->getDayEnergy() : 0; }
