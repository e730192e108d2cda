/*
 * Shows the dungeons as a paged list, one per page, with a status bar, a reward preview and a way
 * into a room. Showing the screen filters and sorts the configured dungeons into a retained array,
 * then wraps each in a page cell that is drawn when the page view asks for it. Page order equals
 * array order, and the preview relies on this to find the current dungeon. Touching an unlocked
 * page, or an outside entry request by dungeon id, ends in chooseDungeon, which hands id and
 * difficulty to the delegate. Energy values are kept in the layer so they can arrive before the
 * status bar exists.
 */
#include "Game/View/Rooms/HPVEZoneLayer.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Items/ItemBoxSprite.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Battle/ActorLevelInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Config/Scenes/FuBenPrizePreviewInfo.h"
#include "Game/Config/Scenes/FuBensInfo.h"
#include "Game/Config/Scenes/ScenesInfo.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/View/Cards/HCardSprite.h"
#include "HIGameApp.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ProgressTimer.h"

namespace {

// Serves as both the cell size and the page size, and the contents of a cell are placed relative
// to it.
const eng::Size kPageSize(650.0f, 380.0f);
const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kYellow(255, 220, 90);
const char* const kClassIcons[] = {"GameHall_Warrior.png", "GameHall_Ranger.png", "GameHall_Mage.png",
                                   "GameHall_Priest.png"};

ConfigDataCenter* centre() {
    return g_pGameApp ? g_pGameApp->getConfigDataCenter() : nullptr;
}

// The hero's level as shown (stored plus one).
int shownLevel() {
    return Hero::getInstance()->getPropNum(33) + 1;
}

int countOf(eng::Array* list) {
    return list ? static_cast<int>(list->count()) : 0;
}

// The configuration lists hold numbers as strings. A null list, an index outside it or an element
// that is not a string gives 0, so callers cannot tell these cases from a stored 0.
int intAt(eng::Array* list, int index) {
    if (!list || index < 0 || index >= countOf(list)) return 0;
    auto* text = dynamic_cast<eng::String*>(list->objectAtIndex(static_cast<std::size_t>(index)));
    return text ? text->intValue() : 0;
}

eng::MenuItemSprite* button(const char* picture, eng::Ref* target, eng::SEL_MenuHandler handler) {
    return HCommonFun::getScaleMenuItemSprite(picture, nullptr, nullptr, target, handler);
}

// The midpoint on the left edge and a change rate along x only make the bar fill from left to
// right. The result is null when the picture cannot be loaded, so callers test it before placing
// the bar.
eng::ProgressTimer* bar(const char* picture, float percent) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    if (!sprite) return nullptr;
    eng::ProgressTimer* timer = eng::ProgressTimer::create(sprite);
    timer->setType(eng::ProgressTimer::Type::Bar);
    timer->setMidpoint(eng::Point(0.0f, 0.5f));
    timer->setBarChangeRate(eng::Point(1.0f, 0.0f));
    timer->setPercentage(percent);
    return timer;
}

}  // namespace

// ---- PVEZoneCell ----

PVEZoneCell* PVEZoneCell::create() {
    auto* cell = new PVEZoneCell();
    cell->setContentSize(kPageSize);
    cell->setAnchorPoint(eng::Point(0.5f, 0.5f));
    return eng::autoreleased(cell);
}

PVEZoneCell::~PVEZoneCell() {
    // The cell holds its own reference to the dungeon record, taken through setFuBensInfo, and
    // gives it up here. It therefore does not depend on the layer's array staying alive.
    eng::safeRelease(fuBensInfo_);
}

void PVEZoneCell::setFuBensInfo(FuBensInfo* info) {
    eng::safeAssign(fuBensInfo_, info);
}

// ---- HPVEZoneLayer ----

HPVEZoneLayer* HPVEZoneLayer::create() {
    return eng::initAndAutorelease(new HPVEZoneLayer(), &HPVEZoneLayer::init);
}

HPVEZoneLayer::~HPVEZoneLayer() {
    eng::safeRelease(ectypeInfoArray_);
}

// Picks the hardest listed difficulty as a zero-based index, capped at 2: one entry gives 0, two
// give 1, five give 2. A null record or an empty list gives -1, which callers must test before
// using the value as an index.
int HPVEZoneLayer::shownDifficulty(FuBensInfo* info) {
    const int count = info ? countOf(info->getDifficultyIDs()) : 0;
    if (count < 1) return -1;
    return std::min(count - 1, 2);
}

// Takes the lowest entry level over all difficulties, so a dungeon opens as soon as one of them
// can be entered. With entry levels 20, 10 and 30 the result is 10. Ids without a scene record are
// skipped, and if none is found the result is 0.
int HPVEZoneLayer::GetEctypeMinOpenLevel(FuBensInfo* info) {
    ConfigDataCenter* data = centre();
    if (!info || !data) return 0;
    eng::Array* scenes = info->getDifficultyIDs();
    bool found = false;
    int level = 0;
    for (int i = 0; i < countOf(scenes); ++i) {
        ScenesInfo* scene = data->getSceneInfo(intAt(scenes, i));
        if (!scene) continue;
        // The found flag lets the first scene set the level whatever its value; comparing with the
        // initial 0 alone would keep 0 for positive levels.
        if (!found || scene->m_iEnterMinLevel < level) level = scene->m_iEnterMinLevel;
        found = true;
    }
    return level;
}

int HPVEZoneLayer::experiencePercent(int experience, int needed) {
    // A level that needs no experience counts as full, which also avoids dividing by zero.
    if (needed == 0) return 100;
    // The product is widened first because experience times 100 can exceed an int: 30,000,000
    // would already become 3,000,000,000. The division truncates, so 2 of 3 gives 66. The result
    // is not limited to 100 here; the status bar clamps it.
    return static_cast<int>(static_cast<long long>(experience) * 100 / needed);
}

// Builds the array that the pages, the preview and entry by id all read. Without configuration
// data it still ends with an empty array rather than null.
void HPVEZoneLayer::buildList() {
    eng::safeRelease(ectypeInfoArray_);
    std::vector<FuBensInfo*> kept;
    ConfigDataCenter* data = centre();
    eng::Array* all = data ? data->getFubenScenes() : nullptr;
    if (all)
        for (eng::Ref* object : *all) {
            auto* info = dynamic_cast<FuBensInfo*>(object);
            if (!info) continue;
            // A dungeon whose m_iHideByActivity is 1 or more is listed only if the delegate
            // reports it open; with no delegate it is left out.
            if (info->m_iHideByActivity < 1 || (getDelegate() && getDelegate()->isOpenRoom(info->m_iID)))
                kept.push_back(info);
        }
    // Pages follow ascending dungeon id. The stable sort keeps records with equal ids in
    // configuration order.
    std::stable_sort(kept.begin(), kept.end(),
                     [](FuBensInfo* a, FuBensInfo* b) { return a->m_iID < b->m_iID; });
    ectypeInfoArray_ = eng::Array::createWithCapacity(kept.size());
    for (FuBensInfo* info : kept)
        ectypeInfoArray_->addObject(info);
    // The array comes from a create call that does not leave ownership with the caller, so this
    // retain keeps it past the current frame. It is balanced by the releases in removeUI, the
    // destructor and the next buildList.
    ectypeInfoArray_->retain();
}

void HPVEZoneLayer::showUI() {
    if (isShowUI()) return;
    HScreenLayer<HPVEZoneLayerDelegate>::showUI();
    setModeDialog(true);
    // The list must exist before CreateZoneUI, which makes one cell per entry.
    if (!ectypeInfoArray_) buildList();
    CreateZoneUI();
}

void HPVEZoneLayer::removeUI() {
    if (!isShowUI()) return;
    HScreenLayer<HPVEZoneLayerDelegate>::removeUI();
    eng::safeRelease(ectypeInfoArray_);
}

void HPVEZoneLayer::CreateZoneUI() {
    addChild(eng::LayerColor::create(eng::Color4B(20, 24, 36, 255), 960.0f, 640.0f), -1);
    createStatusBar();

    eng::LayerColor* frame = eng::LayerColor::create(eng::Color4B(44, 52, 72, 255), 700.0f, 430.0f);
    frame->setPosition(eng::Point(540.0f - 350.0f, 300.0f - 215.0f));
    addChild(frame, 0);
    if (eng::Sprite* panel = eng::Sprite::create("GameHall_zjmzhandoudi.png")) {
        panel->setPosition(eng::Point(540.0f, 300.0f));
        addChild(panel, 0);
    }
    // The cells start empty apart from their dungeon record; reloadDataForCell adds the pictures
    // and labels later. They are added in array order because currentDungeon turns a page number
    // straight into an array index.
    eng::Array* cells = eng::Array::create();
    for (int i = 0; i < countOf(ectypeInfoArray_); ++i) {
        PVEZoneCell* cell = PVEZoneCell::create();
        cell->setFuBensInfo(
            static_cast<FuBensInfo*>(ectypeInfoArray_->objectAtIndex(static_cast<std::size_t>(i))));
        cells->addObject(cell);
    }
    HPageView* pages = HPageView::create(this, 1, 1, kPageSize, kPageSize, cells);
    pages->setShowPage(true);
    // The subtraction of half the page size turns the intended centre (540, 300) into a corner
    // position: 540 - 325 = 215 and 300 - 190 = 110.
    pages->setPosition(eng::Point(540.0f - kPageSize.width / 2.0f, 300.0f - kPageSize.height / 2.0f));
    addChild(pages, 1, kPVEZonePagesTag);
    // The pages see a touch before the modal screen claims it.
    pages->resetTouchOrder();

    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    if (eng::MenuItemSprite* preview =
            button("Ectype_ajfubenfanpai.png", this, menu_selector(HPVEZoneLayer::onDropPrizeMenu))) {
        preview->setPosition(eng::Point(540.0f, 50.0f));
        menu->addChild(preview, 0, kPVEZonePreviewButtonTag);
    }
    if (eng::MenuItemSprite* close =
            button("task_btn_close_n.png", this, menu_selector(HPVEZoneLayer::onCloseMenu))) {
        close->setPosition(eng::Point(910.0f, 590.0f));
        menu->addChild(close, 0, kPVEZoneCloseButtonTag);
    }
    addChild(menu, 5, kPVEZoneMenuTag);
}

void HPVEZoneLayer::createStatusBar() {
    Hero* hero = Hero::getInstance();
    ConfigDataCenter* data = centre();
    // The level record is looked up with the stored level, while the label further down shows that
    // level plus one.
    ActorLevelInfo* level = data ? data->getActorLevelInfo(hero->getPropNum(33)) : nullptr;
    // Without a level record the status bar is not drawn.
    if (!level) return;
    eng::Node* status = eng::Node::create();
    status->setPosition(eng::Point(10.0f, 540.0f));
    addChild(status, 2, kPVEZoneStatusTag);
    if (eng::Sprite* back = eng::Sprite::create("GameHall_zjmmohudi.jpg")) {
        back->setAnchorPoint(eng::Point(0.0f, 0.0f));
        status->addChild(back, 0);
    }
    if (eng::Sprite* front = eng::Sprite::create("GameHall_RuWuZhuangTai_S.png")) {
        front->setAnchorPoint(eng::Point(0.0f, 0.0f));
        status->addChild(front, 1);
    }
    if (eng::Sprite* energyBack = eng::Sprite::create("GameHall_jinglidi_1.png")) {
        energyBack->setPosition(eng::Point(190.0f, 60.0f));
        status->addChild(energyBack, 2);
    }
    if (eng::ProgressTimer* energy = bar("GameHall_jinglidi_2.png", 0.0f)) {
        energy->setPosition(eng::Point(190.0f, 60.0f));
        status->addChild(energy, 3, kPVEZoneEnergyBarTag);
    }
    HCommonFun::addLabelInNodeW(status, 4, kPVEZoneEnergyLabelTag, eng::Point(190.0f, 60.0f), "0/0", "Arial",
                                16.0f, 0.0f, kWhite);
    const int percent = experiencePercent(hero->getPropNum(83), level->m_iNextLevelExp);
    // The percentage is clamped because experience beyond the level's requirement would give more
    // than 100.
    if (eng::ProgressTimer* exp =
            bar("GameHall_jingyan.png", static_cast<float>(std::clamp(percent, 0, 100)))) {
        exp->setPosition(eng::Point(190.0f, 30.0f));
        status->addChild(exp, 3, kPVEZoneExpBarTag);
    }
    const int job = hero->getPropNum(34);
    // Jobs run from 1 to 4 and the icon table from 0 to 3. Any other value draws no icon instead
    // of reading outside the table.
    if (job >= 1 && job <= 4)
        if (eng::Sprite* icon = eng::Sprite::create(kClassIcons[job - 1])) {
            icon->setPosition(eng::Point(40.0f, 45.0f));
            status->addChild(icon, 4, kPVEZoneClassTag);
        }
    eng::String* name = hero->getName();
    HCommonFun::addLabelInNodeW(status, 4, kPVEZoneNameTag, eng::Point(110.0f, 82.0f),
                                name ? name->getCString() : "", "Arial", 18.0f, 0.0f, kWhite,
                                eng::TextHAlignment::Left);
    HCommonFun::addLabelInNodeW(status, 4, kPVEZoneLevelTag, eng::Point(80.0f, 20.0f),
                                std::to_string(shownLevel()).c_str(), "Arial", 18.0f, 0.0f, kYellow);
    // Replays the last known energy into the new bar and label, which were created with 0 and
    // "0/0". It has to come after both are added, since onUpdateEnergy finds them by tag.
    onUpdateEnergy(energy_, energyMax_);
}

HPageView* HPVEZoneLayer::getPageView() const {
    return dynamic_cast<HPageView*>(getChildByTag(kPVEZonePagesTag));
}

// Redraws a page from scratch. Depending on the hero's level it ends either with a lock and the
// required level, or unlocked with a possible "new" mark. A node that is not a zone cell, or has
// no dungeon, is left untouched.
void HPVEZoneLayer::reloadDataForCell(HPageView* view, eng::Node* node) {
    (void)view;
    auto* cell = dynamic_cast<PVEZoneCell*>(node);
    FuBensInfo* info = cell ? cell->getFuBensInfo() : nullptr;
    if (!info) return;
    // The cell can be drawn more than once, so the old children go first; otherwise pictures and
    // labels would pile up under the same tags.
    cell->removeAllChildrenWithCleanup(true);
    const eng::Point middle(kPageSize.width / 2.0f, kPageSize.height / 2.0f);
    const std::string pic = info->getPic() ? info->getPic()->str() : std::string();
    const std::string file = pic + ".png";
    // The picture is searched for in three steps: by its plain name, then in the writable folder,
    // then a fixed default. An empty name goes straight to the default.
    eng::Sprite* picture = pic.empty() ? nullptr : eng::Sprite::create(file);
    if (!picture && !pic.empty())
        picture = eng::Sprite::create(eng::FileUtils::getInstance()->getWritablePath() + file);
    if (!picture) picture = eng::Sprite::create("baiguchengbao_s.png");
    if (picture) {
        picture->setPosition(middle);
        cell->addChild(picture, 0, kPVEZoneCellPictureTag);
    }
    HCommonFun::addStrokeLabelInNodeW(
        cell, 3, kPVEZoneCellNameTag, eng::Point(middle.x, kPageSize.height - 30.0f),
        info->getName() ? info->getName()->getCString() : "", "Arial", 26.0f, 0.0f, kWhite,
        eng::TextHAlignment::Center, eng::TextVAlignment::Center, 1.0f, eng::Color3B(0, 0, 0));
    const int shown = shownDifficulty(info);
    if (shown >= 0) {
        char badge[32];
        std::snprintf(badge, sizeof badge, "Ectype_Level_%d.png", shown);
        if (eng::Sprite* sprite = eng::Sprite::create(badge)) {
            sprite->setPosition(eng::Point(kPageSize.width - 70.0f, kPageSize.height - 40.0f));
            cell->addChild(sprite, 2, kPVEZoneCellBadgeTag);
        }
    }
    const int minLevel = GetEctypeMinOpenLevel(info);
    // The lock is reset on every redraw, so a page locked earlier opens once the hero has reached
    // the level.
    cell->setLocked(false);
    // The comparison uses the shown level: a stored level of 9 is shown as 10 and opens a dungeon
    // with minimum 10, while a stored 8 is locked.
    if (shownLevel() < minLevel) {
        if (eng::Sprite* lock = eng::Sprite::create("GameHall_zhandousuo.png")) {
            lock->setPosition(middle);
            cell->addChild(lock, 4, kPVEZoneCellLockTag);
        }
        char text[128];
        std::snprintf(text, sizeof text, "%d%s", minLevel,
                      HLocalizedStringGetter::getStringByKey("AlchemyOpen"));
        HCommonFun::addLabelInNodeW(cell, 5, kPVEZoneCellLockLabelTag, eng::Point(middle.x, middle.y - 60.0f),
                                    text, "Arial", 24.0f, 0.0f, kYellow);
        cell->setLocked(true);
        // Leaving here keeps a locked page from using up the one-time "new" mark handled below.
        return;
    }
    if (shownLevel() < 15) {
        char key[64];
        // The key holds the hero's id but no dungeon id, for example "42_PVE_MAP" for id 42. The
        // mark therefore appears once per hero, on the first unlocked page drawn while the shown
        // level is below 15.
        std::snprintf(key, sizeof key, "%d_%s", Hero::getInstance()->getActorDBID(), "PVE_MAP");
        eng::UserDefault* settings = eng::UserDefault::getInstance();
        if (!settings->getBoolForKey(key)) {
            if (eng::Sprite* fresh = eng::Sprite::create("GameHall_new.png")) {
                fresh->setPosition(eng::Point(60.0f, kPageSize.height - 40.0f));
                cell->addChild(fresh, 3, kPVEZoneCellNewTag);
            }
            // The flag is set at drawing time, not on touch, so redrawing the same page already
            // removes the mark.
            settings->setBoolForKey(key, true);
        }
    }
}

void HPVEZoneLayer::PageCellTouched(HPageView* view, eng::Node* node, eng::Touch* touch) {
    (void)view;
    (void)touch;
    auto* cell = dynamic_cast<PVEZoneCell*>(node);
    // The lock state is the one found at the last redraw; chooseDungeon checks the level again
    // with current values.
    if (!cell || cell->getLocked() || !cell->getFuBensInfo()) return;
    chooseDungeon(cell->getFuBensInfo());
}

// Looks only in the filtered list, so the request has no effect for a dungeon that was left out or
// while there is no list. The mode is ignored, and chooseDungeon derives the difficulty itself.
void HPVEZoneLayer::onEnrtyFuBen(int dungeonId, int mode) {
    (void)mode;
    for (int i = 0; i < countOf(ectypeInfoArray_); ++i) {
        auto* info = static_cast<FuBensInfo*>(ectypeInfoArray_->objectAtIndex(static_cast<std::size_t>(i)));
        if (info->m_iID == dungeonId) {
            chooseDungeon(info);
            return;
        }
    }
}

// The single point through which both a touch and an entry by id ask for a room. The caller must
// pass a valid record.
void HPVEZoneLayer::chooseDungeon(FuBensInfo* info) {
    const int count = countOf(info->getDifficultyIDs());
    // Follows the same cap as shownDifficulty, except that an empty list gives 2 here instead of
    // -1.
    const int difficulty = count < 1 ? 2 : std::min(count - 1, 2);
    // The level test is needed here because entry by id never passes through a cell and its lock.
    // A refusal leaves the previous choice unchanged.
    if (!getDelegate() || GetEctypeMinOpenLevel(info) > shownLevel()) return;
    chosenDungeon_ = info->m_iID;
    chosenDifficulty_ = difficulty;
    // The choice is stored before this call so that the getters, if read during it, already give
    // the new dungeon and difficulty.
    getDelegate()->onCreateRoom(chosenDungeon_, chosenDifficulty_);
}

void HPVEZoneLayer::onCloseMenu(eng::Ref* sender) {
    (void)sender;
    HSoundHelper::playSoundEffect(28);
    if (getDelegate()) getDelegate()->onExit();
}

// Finds the dungeon of the visible page, or null when there are no pages or no dungeons. The empty
// case must return before the clamp, whose upper bound would otherwise be -1, below its lower
// bound.
FuBensInfo* HPVEZoneLayer::currentDungeon() const {
    HPageView* pages = getPageView();
    if (!pages || countOf(ectypeInfoArray_) < 1) return nullptr;
    // Page numbers are treated as starting at 1, so page 3 reads index 2. The clamp turns a page
    // number of 0 into the first dungeon and one past the end into the last.
    const int index =
        std::clamp(static_cast<int>(pages->getCurrentPage()) - 1, 0, countOf(ectypeInfoArray_) - 1);
    return static_cast<FuBensInfo*>(ectypeInfoArray_->objectAtIndex(static_cast<std::size_t>(index)));
}

void HPVEZoneLayer::onDropPrizeMenu(eng::Ref* sender) {
    (void)sender;
    // The tag guards against stacking: while one preview is open, another press does nothing.
    if (getChildByTag(kPVEZonePreviewTag)) return;
    HBaseLayer* preview = HBaseLayer::create();
    preview->setModeDialog(true);
    addChild(preview, 10, kPVEZonePreviewTag);
    preview->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 125), 960.0f, 640.0f), -1);
    eng::Node* panel =
        HCommonFun::createPanelAtLeast("tower_alert_background.png", eng::Size(560.0f, 340.0f));
    if (!panel) panel = eng::Node::create();
    panel->setPosition(eng::Point(480.0f, 320.0f));
    preview->addChild(panel, 0, kPVEZonePreviewPanelTag);
    const eng::Size size = panel->getContentSize();
    HCommonFun::addStrokeLabelInNodeW(panel, 2, -1, eng::Point(size.width / 2.0f, size.height - 30.0f),
                                      HLocalizedStringGetter::getStringByKey("RewardPreview"), "Arial", 26.0f,
                                      0.0f, kYellow, eng::TextHAlignment::Center, eng::TextVAlignment::Center,
                                      1.0f, eng::Color3B(0, 0, 0));
    // The close button is added before any reward is looked up, so a preview that ends early for
    // lack of data can still be closed.
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    if (eng::MenuItemSprite* close =
            button("tower_button_close.png", this, menu_selector(HPVEZoneLayer::onClosePreview))) {
        close->setPosition(eng::Point(size.width - 20.0f, size.height - 20.0f));
        menu->addChild(close);
    }
    panel->addChild(menu, 5);

    // The preview id of the shown difficulty; none without difficulties or past the end of the list.
    FuBensInfo* info = currentDungeon();
    const int shown = shownDifficulty(info);
    eng::Array* previews = info ? info->getPrizeViewIDs() : nullptr;
    ConfigDataCenter* data = centre();
    // The shown difficulty indexes the preview ids directly, so a dungeon with three difficulties
    // but two preview ids stops here with an empty panel.
    if (shown < 0 || shown >= countOf(previews) || !data) {
        if (info)
            eng::log("HPVEZoneLayer: dungeon %d has no reward preview for difficulty %d", info->m_iID, shown);
        return;
    }
    // The getter finds the rows one below the id it is given, as its callers pass it.
    eng::Array* entries = data->GetInfoByPreviewID(intAt(previews, shown));
    const int count = countOf(entries);
    const float step = 110.0f;
    // Centres a row of up to five boxes 110 apart. On a panel 560 wide, three entries start at 280
    // - 110 = 170 and sit at 170, 280 and 390; five or more start at 60.
    const float left = size.width / 2.0f - step * static_cast<float>(std::min(count, 5) - 1) / 2.0f;
    for (int i = 0; i < count; ++i) {
        auto* entry =
            dynamic_cast<FuBenPrizePreviewInfo*>(entries->objectAtIndex(static_cast<std::size_t>(i)));
        // A skipped entry leaves its place empty, because positions and tags come from the loop
        // index and not from a count of boxes drawn.
        if (!entry) continue;
        eng::Sprite* box = eng::Sprite::create("GameHallUI_Online_BoxZxbxpai_1.png");
        if (!box) continue;
        box->setPosition(
            eng::Point(left + step * static_cast<float>(i % 5), size.height / 2.0f - 100.0f * (i / 5)));
        panel->addChild(box, 1, kPVEZonePreviewBoxTag + i);
        OpenBoxInNode(box, entry->m_iType, entry->m_iPrizeID, entry->m_iNum);
    }
}

// Fills one reward box by type. Types 1 and 2 show a coin picture with the amount, type 3 a card
// at half size, and type 4 an item with its name underneath. The number is drawn only for the coin
// types, and an unknown type leaves the box empty.
void HPVEZoneLayer::OpenBoxInNode(eng::Node* box, int type, int prizeId, int number) {
    const eng::Size size = box->getContentSize();
    const eng::Point middle(size.width / 2.0f, size.height / 2.0f);
    char amount[32];
    std::snprintf(amount, sizeof amount, "%d", number);
    if (type == 1 || type == 2) {
        if (eng::Sprite* coin =
                eng::Sprite::create(type == 1 ? "MoneyIcon_yinbida.png" : "MoneyIcon_jinbida.png")) {
            coin->setPosition(middle);
            box->addChild(coin, 1);
        }
        HCommonFun::addLabelInNodeW(box, 2, 1, eng::Point(middle.x, 10.0f), amount, "Arial", 18.0f, 0.0f,
                                    kWhite);
    } else if (type == 3) {
        if (HCardSprite* card = HCardSprite::create(prizeId, false, true)) {
            card->setScale(0.5f);
            card->setPosition(middle);
            box->addChild(card, 1);
            card->showUI();
        }
    } else if (type == 4) {
        ConfigDataCenter* data = centre();
        GoodsInfo* goods = data ? data->GetGoodsInfoByID(prizeId) : nullptr;
        // Without a goods record there is neither a picture nor a name to show, so the box stays
        // bare.
        if (!goods) return;
        // An item without a picture name uses a fixed placeholder picture.
        const std::string picture = goods->getArticleID_z() ? goods->getArticleID_z()->str() + ".jpg"
                                                            : std::string("zhuangbeizairu.png");
        if (ItemBoxSprite* item = ItemBoxSprite::create(picture.c_str())) {
            item->SetGoodsID(prizeId);
            item->setPosition(middle);
            box->addChild(item, 1);
        }
        HCommonFun::addLabelInNodeW(box, 2, 1, eng::Point(middle.x, -12.0f),
                                    goods->getName() ? goods->getName()->getCString() : "", "Arial", 16.0f,
                                    0.0f, kWhite);
    }
}

void HPVEZoneLayer::onClosePreview(eng::Ref* sender) {
    (void)sender;
    eng::Node* preview = getChildByTag(kPVEZonePreviewTag);
    if (!preview) return;
    // Holds the preview until the function ends, so it still exists for the second call even if
    // removeUI drops the last other reference.
    eng::ScopedRetain hold(preview);
    if (auto* layer = dynamic_cast<HBaseLayer*>(preview)) layer->removeUI();
    preview->removeFromParentAndCleanup(true);
}

// Stores the values before looking for the status bar, so an update that comes while no bar exists
// is kept and drawn later by createStatusBar.
void HPVEZoneLayer::onUpdateEnergy(int current, int maximum) {
    energy_ = current;
    energyMax_ = maximum;
    eng::Node* status = getChildByTag(kPVEZoneStatusTag);
    if (!status) return;
    // A maximum of 0 or less leaves the bar as it was, avoiding a division by zero, while the
    // label below still shows the numbers. Otherwise the percentage is a whole number: 45 of 120
    // gives 37.
    if (maximum > 0)
        if (auto* energyBar = dynamic_cast<eng::ProgressTimer*>(status->getChildByTag(kPVEZoneEnergyBarTag)))
            energyBar->setPercentage(static_cast<float>(static_cast<long long>(current) * 100 / maximum));
    if (auto* label = dynamic_cast<eng::LabelTTF*>(status->getChildByTag(kPVEZoneEnergyLabelTag))) {
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", current, maximum);
        label->setString(text);
    }
}
