/*
 * Draws the hero's character screen: equipment slots, a paged bag, values read from Hero, and the
 * popups for using, selling and trimming goods. showUI builds a content node and opens tab 1,
 * where CreateLayerUI places widgets under tags; the refresh methods later find them by tag and
 * rewrite them. Touches and panel buttons end as calls on the delegate, HSocketProxy or the
 * facade. A goods entry that waits for a dialog's answer is kept in sale_ or medica_ and resolved
 * again on confirmation. Emptying the content also has to drop pageView_, cells_ and the delayed
 * package opening.
 */
#include "Game/View/Character/HCharacterLayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Items/CItemViewBox.h"
#include "Game/CommonUI/Items/ItemBoxSprite.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Battle/ActorLevelInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/EquipmentInfo.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Config/Goods/MedicamentInfo.h"
#include "Game/Model/Objects/CContainerMgr.h"
#include "Game/Model/Objects/CMedicament.h"
#include "Game/Model/Objects/Container.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/IContainer.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "Game/Model/Objects/IContainerHolder.h"
#include "Game/Model/Objects/IThingPart.h"
#include "Game/Model/Objects/Item.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Game/Teach/HTipTeachLayer.h"
#include "Game/View/Battle/HCreatureSprite.h"
#include "Game/View/Character/HChangeNameView.h"
#include "Game/View/Character/HRecGoodView.h"
#include "Game/View/Character/SmithyPageSupport.h"
#include "Net/HSocketProxy.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"

namespace {

const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kPromptColor(255, 255, 155);

// Action tags on the layer.
constexpr int kOpenPackageAction = 7301;
// The two trim actions exclude each other: the first bag change after a trim stops the timeout and
// starts the finish wait.
constexpr int kTrimFinishAction = 7302;
constexpr int kTrimTimeoutAction = 7303;
// Doubles as a guard: while an action with this tag runs, onExitMenu ignores further taps.
constexpr int kCloseAction = 7304;
// Currency labels on the content node.
constexpr int kGoldTag = 361;
constexpr int kSilverTag = 362;
constexpr int kCrystalTag = 363;

const char* const kOccupationKeys[6] = {"NOT", "Soldier", "Ranger", "Master", "Pastor", "Normal"};

// location is the equipment position and, added to kEquipTagBase, the slot's tag. x and y are
// offsets from (70, 180), so the helmet at (0, 258) lands on (70, 438) before the anchor is
// subtracted. The table follows the layout and not the location order, so its index must not be
// used as a location.
struct SlotPlace {
    int location;
    const char* label;
    float x;
    float y;
};
// Left column, bottom row, right column.
const SlotPlace kSlots[HCharacterLayer::kEquipSlots] = {
    {0, "Helmet", 0, 258},     {1, "Clothes", 0, 172},  {2, "Weapon", 0, 86},        {3, "Cloak", 38, 0},
    {4, "fuwen", 124, 0},      {8, "Earring", 210, 0},  {6, "Necklace", 296, 0},     {7, "Accessories", 334, 86},
    {5, "Ring", 334, 172},     {9, "FashionableDress", 334, 258}};

// Ties a value label to the localisation keys of the explanation that onTouchBegan opens when the
// label is tapped.
struct ValueInfo {
    int tag;
    const char* title;
    const char* content;
};
// The order must match the cases of combatValue and the positions in valueAt, because the three
// are read with the same index. Moving a row here alone would show one value under another's tag
// and explanation.
const ValueInfo kValues[4] = {{HCharacterLayer::kLifeTag, "HeroLife", "HeroLifeDes"},
                              {HCharacterLayer::kHeroBashTag, "HeroBash", "HeroBashDes"},
                              {HCharacterLayer::kSoldierBashTag, "SoldierBash", "SoldierBashDes"},
                              {HCharacterLayer::kWardOffTag, "SoldierWardOff", "SoldierWardOffDes"}};

const char* key(const char* name) { return HLocalizedStringGetter::getStringByKey(name); }

// Properties are read by bare number. The uses below show the meaning of several: 33 is the level
// counted from zero, 34 the job, 51 the VIP level, 62 the gold and 102 the combat effectiveness.
int prop(int id) { return Hero::getInstance()->getPropNum(id); }

std::string number(int value) { return std::to_string(value); }

eng::Size winSize() { return eng::Director::getInstance()->getWinSize(); }

// A job outside 0 to 5 falls back to the first key, so 7 gives "NOT" instead of reading past the
// table.
const char* occupationKey(int job) { return job >= 0 && job < 6 ? kOccupationKeys[job] : kOccupationKeys[0]; }

std::string jobText() {
    char text[256];
    std::snprintf(text, sizeof text, "%s: %s", key("Job"), key(occupationKey(prop(34))));
    return text;
}

// The shown value of each of the four combat values: life, then the bash and ward-off values in hundredths.
int combatValue(int index) {
    // Integer division drops the remainder, so a property of 1299 is shown as 12. The default case
    // serves index 3.
    switch (index) {
        case 0: return prop(3);
        case 1: return prop(43) / 100;
        case 2: return prop(37) / 100;
        default: return prop(40) / 100;
    }
}

// Experience to the next level, the experience shown (at most that) and its percent; false without a
// level record.
bool experience(int& need, int& shown, int& percent) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    ActorLevelInfo* level = centre ? centre->getActorLevelInfo(prop(33)) : nullptr;
    // The three results stay unset on this path, so callers must test the return value before they
    // read them.
    if (!level) return false;
    need = level->m_iNextLevelExp;
    // Experience above the requirement is cut: with 250 gained and 200 needed, 200 is shown at 100
    // percent, while 50 of 200 gives 25. A requirement of zero counts as full, which also avoids a
    // division by zero.
    shown = std::min(prop(83), need);
    // 64-bit product: experience near the top of the int range times 100 does not wrap.
    percent = need > 0 ? static_cast<int>(static_cast<long long>(shown) * 100 / need) : 100;
    return true;
}

void setText(eng::Node* parent, int tag, const std::string& text) {
    // A missing parent, a missing child or a child that is not a label makes this a no-op. The
    // refresh methods rely on that when the bag tab's widgets do not exist.
    if (auto* label = dynamic_cast<eng::LabelTTF*>(parent ? parent->getChildByTag(tag) : nullptr))
        label->setString(text);
}

GoodsInfo* goodsRecord(IContainerGoods* goods) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    // Null for a null entry or while there is no config centre, so callers can pass an unresolved
    // entry straight in.
    return centre && goods ? centre->GetGoodsInfoByID(static_cast<int>(goods->GetGoodsID())) : nullptr;
}

EquipmentInfo* equipmentRecord(IContainerGoods* goods) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    // A null result is also how OnEquipWithGoods tells that an entry is not equipment.
    return centre && goods ? centre->getEquimentByGoodsID(static_cast<int>(goods->GetGoodsID())) : nullptr;
}

// The hero's equipment container: that of its equipment part, else the one named by property 103.
IContainer* equipmentContainer() {
    if (auto* holder = dynamic_cast<IContainerHolder*>(Hero::getInstance()->getPart(PART_ID_EQUIP)))
        if (holder->GetContainer()) return holder->GetContainer();
    // Reached when the hero has no equipment part or that part has no container yet. The result
    // may still be null, which OnEquipWithGoods treats as a refusal.
    CContainerMgr* manager = CContainerMgr::current();
    return manager ? manager->GetContainer(static_cast<unsigned int>(prop(103))) : nullptr;
}

// A label added under the tag without first looking for an older one.
eng::LabelTTF* addLabel(eng::Node* parent, int zOrder, int tag, const eng::Point& position, const char* text,
                        float fontSize, const eng::Color3B& colour = kWhite,
                        eng::TextHAlignment hAlign = eng::TextHAlignment::Center) {
    // The tag is set after the label is made. Callers pass 0 for labels that are not looked up
    // again, and a caller that replaces a label has to remove the old one first.
    eng::LabelTTF* label =
        HCommonFun::addLabelInNodeW(parent, zOrder, 0, position, text, "Arial", fontSize, 0.0f, colour, hAlign);
    if (label) label->setTag(tag);
    return label;
}

void removeTagged(eng::Node* parent, int tag) {
    if (parent && parent->getChildByTag(tag)) parent->removeChildByTag(tag, true);
}

// With the menu at the origin, the item's own position can be given in the coordinates of the node
// that receives the menu.
eng::Menu* menuWith(eng::MenuItem* item) {
    eng::Menu* menu = eng::Menu::createWithItem(item);
    menu->setPosition(eng::Point(0.0f, 0.0f));
    return menu;
}

}  // namespace

HCharacterLayer* HCharacterLayer::create() {
    return eng::initAndAutorelease(new HCharacterLayer(), &HCharacterLayer::init);
}

HCharacterLayer::~HCharacterLayer() {
    // The layer holds its own references on these two arrays. removeUI releases them as well; this
    // covers a layer destroyed without it.
    eng::safeRelease(cells_);
    eng::safeRelease(pendingRecGoods_);
}

bool HCharacterLayer::init() {
    if (!HScreenLayer<HCharacterLayerDelegate>::init()) return false;
    setFullScreen(true);
    return true;
}

// ---- Opening and closing ----

void HCharacterLayer::showUI() {
    // A second call while the layer is shown would add another content node and another pair of
    // menus.
    if (isShowUI()) return;
    HBaseLayer::showUI();
    // Zero means that no bag size is known. Without the reset, a reopened layer that got the same
    // size as before would skip it in onUpdateItemBoxCount and leave its new cells unmarked.
    appliedBagSize_ = 0;
    const eng::Size win = winSize();
    setContentSize(win);
    setModeDialog(true, eng::Rect(0.0f, 0.0f, win.width, win.height));

    // Everything that belongs to a tab goes into this node, so that a tab change can clear it in
    // one call. The close and tab menus are children of the layer itself, at a higher z order, and
    // survive the change.
    content_ = eng::LayerColor::create(eng::Color4B(0, 0, 0, 255), win.width, win.height);
    addChild(content_, -3, kContentTag);

    if (eng::MenuItemSprite* close = HCommonFun::getScaleMenuItemSprite(
            "Character_btn_close_n.png", nullptr, nullptr, this, menu_selector(HCharacterLayer::onExitMenu))) {
        const eng::Size size = close->getContentSize();
        close->setPosition(eng::Point(win.width - size.width / 2.0f - 10.0f, win.height - size.height / 2.0f - 10.0f));
        addChild(menuWith(close), 21, kCloseMenuTag);
    }

    // No tab is open yet. If an old value of 1 remained, openViewOfTab(1) below would return at
    // once and leave the content empty.
    tab_ = 0;
    tabMenu_ = eng::Menu::create();
    struct TabPictures {
        const char* normal;
        const char* selected;
    };
    const TabPictures tabs[2] = {{"Character_Package_BtnB.png", "Character_Package_BtnA.png"},
                                 {"Character_account_btn_n.png", "Character_account_btn_s.png"}};
    eng::Size itemSize;
    for (int i = 0; i < 2; ++i) {
        eng::MenuItemSprite* item = HCommonFun::getScaleMenuItemSprite(
            tabs[i].normal, tabs[i].selected, nullptr, this, menu_selector(HCharacterLayer::OnTabChanged));
        if (!item) continue;
        // The tag is the tab number that OnTabChanged reads back. Counting starts at 1, which
        // leaves 0 free to mean that no tab is open.
        item->setTag(i + 1);
        if (i == 0) {
            // The first tab is opened directly and not through OnTabChanged, so its selected
            // picture has to be set here.
            item->selected();
            itemSize = item->getContentSize();
        }
        tabMenu_->addChild(item);
    }
    tabMenu_->alignItemsHorizontallyWithPadding(3.0f);
    // Only the first item's size is used. With a width of 100 the centre lies at (300 + 12) / 2 +
    // 13 = 169.
    tabMenu_->setPosition(
        eng::Point((3.0f * itemSize.width + 12.0f) / 2.0f + 13.0f, getContentSize().height - itemSize.height / 2.0f - 18.0f));
    addChild(tabMenu_, 21, kTabMenuTag);

    // Has to follow the creation of content_ and tabMenu_, because openViewOfTab does nothing
    // without a content node.
    openViewOfTab(1);

    if (HTipTeachLayer* tip = HTipTeachLayer::createTipsLayer(this, 8, 10130, 10132, 10131, 0))
        tip->addJianTou(HJianTouState(255, 120), HJianTouState(400, 560), HJianTouState(550, 440, true),
                        HJianTouState());
}

void HCharacterLayer::removeUI() {
    if (!isShowUI()) return;
    // Keeps the layer alive up to setVisible(false), even if the base class's removeUI drops the
    // last other reference.
    eng::ScopedRetain hold(this);
    // These actions end in callbacks on this layer. They are stopped first so that none fires once
    // the view is taken apart.
    for (int tag : {kOpenPackageAction, kTrimFinishAction, kTrimTimeoutAction, kCloseAction}) stopActionByTag(tag);
    stopTracking();
    trimPending_ = false;
    sale_.clear();
    medica_.clear();
    eng::safeRelease(pendingRecGoods_);
    eng::safeRelease(cells_);
    // These three point at child nodes without a reference of their own. Once they are null, late
    // refreshes such as UpdateGold or ShowWithActor find nothing to write to and return.
    pageView_ = nullptr;
    tabMenu_ = nullptr;
    content_ = nullptr;
    tab_ = 0;
    HBaseLayer::removeUI();
    setVisible(false);
}

void HCharacterLayer::onExitMenu(eng::Ref* sender) {
    // The slide is still running, so a second tap must not start another one and report the exit
    // twice.
    if (getActionByTag(kCloseAction)) return;
    (void)sender;
    HSoundHelper::playSoundEffect(28);
    // The layer moves back to its enter position for 0.2 seconds and then calls closed(). The
    // callback captures this, which is why removeUI has to stop the action by its tag.
    eng::Action* slide = eng::Sequence::create(eng::MoveTo::create(0.2f, getEnterPos()),
                                               eng::CallFunc::create([this] { closed(); }), nullptr);
    slide->setTag(kCloseAction);
    runAction(slide);
}

void HCharacterLayer::closed() {
    // The delegate is merely told about the exit; the layer does not remove itself here.
    if (HCharacterLayerDelegate* delegate = getDelegate()) delegate->onExit();
}

// ---- Tabs ----

eng::MenuItem* HCharacterLayer::getTabItem(int tab) const {
    // Tab 0 has no item, so this also answers whether a tab is open at all.
    return tabMenu_ ? dynamic_cast<eng::MenuItem*>(tabMenu_->getChildByTag(tab)) : nullptr;
}

void HCharacterLayer::OnTabChanged(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::MenuItem*>(sender);
    if (!item) return;
    // Unselecting comes before selecting, so a tap on the tab that is already open leaves its
    // picture selected. openViewOfTab then ignores the repeated number.
    if (eng::MenuItem* current = getTabItem(tab_)) current->unselected();
    item->selected();
    openViewOfTab(item->getTag());
}

void HCharacterLayer::emptyContent() {
    // The tracked slot is about to be destroyed, and the tap timer must not go on looking for it.
    stopTracking();
    // The delayed onOpenPackage belongs to the cells being removed. Left running, it would reach
    // the delegate after the bag is gone.
    stopActionByTag(kOpenPackageAction);
    pageView_ = nullptr;
    eng::safeRelease(cells_);
    if (content_) content_->removeAllChildrenWithCleanup(true);
}

void HCharacterLayer::openViewOfTab(int tab) {
    if (tab == tab_ || !content_) return;
    // On the first opening tab_ is 0, no item is found and there is nothing to clear.
    if (getTabItem(tab_)) emptyContent();
    if (tab == 1) {
        const eng::Size win = winSize();
        if (eng::Sprite* background = eng::Sprite::create("Character_FrameBg.jpg")) {
            background->setPosition(eng::Point(win.width / 2.0f, win.height / 2.0f));
            content_->addChild(background, 0);
        }
        CreateLayerUI();
        // Set before the delegate is called, and after the slots exist: ShowWithActor and
        // onUpdateName return early unless tab_ is 1, so anything the delegate pushes back during
        // onOpenEquip would otherwise be lost.
        tab_ = tab;
        if (HCharacterLayerDelegate* delegate = getDelegate()) delegate->onOpenEquip();
        openPackageLater();
        if (eng::MenuItemSprite* trim = HCommonFun::getScaleMenuItemSprite(
                "Character_zhengli.png", nullptr, nullptr, this, menu_selector(HCharacterLayer::OnTrim), true)) {
            trim->setPosition(eng::Point(0.58f * win.width, win.height - 44.0f));
            content_->addChild(menuWith(trim), 12, kTrimMenuTag);
        }
    }
    tab_ = tab;
}

// Asks the delegate for the bag's contents 0.21 seconds later, not in the same call that builds
// the cells. The tag lets emptyContent and removeUI cancel the wait.
void HCharacterLayer::openPackageLater() {
    eng::Action* wait = eng::Sequence::create(eng::DelayTime::create(0.21f), eng::CallFunc::create([this] {
                                                  if (HCharacterLayerDelegate* delegate = getDelegate())
                                                      delegate->onOpenPackage();
                                              }),
                                              nullptr);
    wait->setTag(kOpenPackageAction);
    runAction(wait);
}

// ---- The bag tab ----

void HCharacterLayer::CreateLayerUI() {
    if (!content_) return;
    const eng::Size win = winSize();

    for (const SlotPlace& place : kSlots) {
        CItemViewBox* slot = CItemViewBox::create(eng::Color4B(0, 0, 0, 0), 76.0f, 76.0f);
        if (!slot) continue;
        const eng::Point anchor = slot->getAnchorPointInPoints();
        // The anchor offset is subtracted because the table's coordinates are meant for the slot
        // without it.
        slot->setPosition(eng::Point(70.0f + place.x - anchor.x, 180.0f + place.y - anchor.y));
        if (eng::Sprite* frame = eng::Sprite::create("Character_FrameBoxB.png")) {
            frame->setPosition(eng::Point(38.0f, 38.0f));
            slot->addChild(frame, -2);
        }
        // Drawn between the frame at -2 and the slot's content, as a hint of what belongs there.
        // onBoxChanged hides it while the slot is filled.
        if (eng::LabelTTF* label = addLabel(slot, -1, kSlotLabelTag, eng::Point(38.0f, 38.0f), key(place.label), 20.0f))
            label->setOpacity(150);
        content_->addChild(slot, 11, kEquipTagBase + place.location);
    }

    // The array is held by the layer, and has to be released whenever the page view goes, as
    // emptyContent and removeUI do.
    eng::safeAssign(cells_, eng::Array::create());
    for (int i = 0; i < kBagCells; ++i) {
        CItemViewBox* cell = CItemViewBox::create(eng::Color4B(0, 0, 0, 0), 100.0f, 100.0f);
        if (!cell) continue;
        cell->ignoreAnchorPointForPosition(false);
        cell->setAnchorPoint(eng::Point(0.5f, 0.5f));
        // The tag carries the bag index: subtracting kBagTagBase gives the location that is sent
        // with AddPackageGoods.
        cell->setTag(kBagTagBase + i);
        if (eng::Sprite* frame = eng::Sprite::create("Character_FrameBoxA.png")) {
            frame->setPosition(eng::Point(50.0f, 50.0f));
            cell->addChild(frame, -2);
        }
        cells_->addObject(cell);
    }
    pageView_ = HPageView::create(this, 5, 4, eng::Size(460.0f, 520.0f), eng::Size(100.0f, 100.0f), cells_);
    if (pageView_) {
        pageView_->setPosition(eng::Point(win.width / 2.0f + 8.0f, 52.0f));
        pageView_->doubleTouchMode = true;
        pageView_->setShowType(kPageShowDots);
        pageView_->setShowPage(true);
        content_->addChild(pageView_, 1);
        // When the bag tab is built again, the size received earlier is applied to the new cells.
        // Straight after showUI the size is 0 and nothing is marked.
        markLockedCells();
    }

    Hero* hero = Hero::getInstance();
    addNameLabel(0.82f * win.height + 52.0f);
    addLabel(content_, 5, 0, eng::Point(0.1f * win.width - 64.0f, 0.8f * win.height - 16.0f),
                                number(hero->getActorDBID()).c_str(), 24.0f, kWhite);
    addLabel(content_, 5, kJobTag, eng::Point(0.25f * win.width, 0.8f * win.height - 16.0f),
                                jobText().c_str(), 20.0f, kWhite);
    const int vip = prop(51);
    // No icon at level 0. Levels above 10 share the last picture, so 12 loads
    // Character_VIPIcon_10.png.
    if (vip > 0) {
        char picture[64];
        std::snprintf(picture, sizeof picture, "Character_VIPIcon_%d.png", std::min(vip, 10));
        if (eng::Sprite* icon = eng::Sprite::create(picture)) {
            icon->setPosition(eng::Point(0.35f * win.width, 0.7f * win.height));
            content_->addChild(icon, 5, kVipTag);
        }
    }
    if (eng::MenuItemSprite* change = HCommonFun::getScaleMenuItemSprite(
            "Character_zhuanzhi.png", nullptr, nullptr, this, menu_selector(HCharacterLayer::OnChangeJob))) {
        change->setPosition(eng::Point(0.42f * win.width, 0.78f * win.height));
        content_->addChild(menuWith(change), 12, kChangeJobMenuTag);
    }

    // Truncated to whole points: a width of 1136 gives 117.6 and so 117. addExperience computes
    // the same origin by itself, so a change to either formula must be made in both places or the
    // bar drifts away from the level label.
    const float x0 = static_cast<float>(static_cast<int>(0.1f * win.width + 4.0f));
    const float y0 = static_cast<float>(static_cast<int>(0.15f * win.height + 20.0f));
    // The property counts levels from zero, so 0 is shown as level 1. UpdateExp and OnUpdateUI add
    // the same one.
    addLabel(content_, 5, kLevelTag, eng::Point(x0 - 10.0f, y0 + 4.0f), number(prop(33) + 1).c_str(), 24.0f, kWhite,
             eng::TextHAlignment::Left);
    addExperience();
    // Two rows of two, filled left to right in the order of kValues.
    const eng::Point valueAt[4] = {eng::Point(x0 + 50.0f, y0 - 40.0f), eng::Point(x0 + 260.0f, y0 - 40.0f),
                                   eng::Point(x0 + 50.0f, y0 - 80.0f), eng::Point(x0 + 260.0f, y0 - 80.0f)};
    for (int i = 0; i < 4; ++i)
        addLabel(content_, 5, kValues[i].tag, valueAt[i], number(combatValue(i)).c_str(), 24.0f);
    char power[256];
    std::snprintf(power, sizeof power, "%s %d", key("CombatEffectiveness"), prop(102));
    addLabel(content_, 5, kPowerTag, eng::Point(0.25f * win.width + 4.0f, 0.3f * win.height + 56.0f),
                                power, 24.0f, kWhite);

    struct Currency {
        const char* icon;
        float x;
        int property;
        int tag;
    };
    const Currency currencies[3] = {{"castle_icon_gold.png", 420.0f, 62, kGoldTag},
                                    {"castle_icon_silver.png", 567.0f, 84, kSilverTag},
                                    {"castle_icon_crystal.png", 715.0f, 99, kCrystalTag}};
    for (const Currency& currency : currencies) {
        const eng::Point at(x0 + currency.x, y0 - 85.0f);
        // Stays 0 if the picture cannot be loaded, and the number then stands 15 points right of
        // the icon's place. With an icon 40 wide the distance is 20.4 + 15 = 35.4 points.
        float width = 0.0f;
        if (eng::Sprite* icon = eng::Sprite::create(currency.icon)) {
            icon->setPosition(at);
            content_->addChild(icon, 5);
            width = icon->getContentSize().width;
        }
        addLabel(content_, 5, currency.tag, eng::Point(at.x + 0.51f * width + 15.0f, at.y),
                 number(prop(currency.property)).c_str(), 20.0f, kWhite, eng::TextHAlignment::Left);
    }
}

void HCharacterLayer::addNameLabel(float y) {
    if (!content_) return;
    // A hero without a name gets an empty label, so the tag is still there for the next update.
    eng::String* name = Hero::getInstance()->getName();
    if (eng::LabelTTF* label = HCommonFun::addStrokeLabelInNodeW(
            content_, 6, 0, eng::Point(0.25f * winSize().width, y), name ? name->getCString() : "", "Arial", 28.0f,
            0.0f, kWhite, eng::TextHAlignment::Center, eng::TextVAlignment::Center, 1.0f, eng::Color3B(0, 0, 0)))
        label->setTag(kNameTag);
}

void HCharacterLayer::addExperience() {
    int need = 0;
    int shown = 0;
    int percent = 0;
    // Without a level record neither bar nor texts are built. UpdateExp returns at the same test,
    // so it does not expect them.
    if (!experience(need, shown, percent)) return;
    const eng::Size win = winSize();
    const float x0 = static_cast<float>(static_cast<int>(0.1f * win.width + 4.0f));
    const float y0 = static_cast<float>(static_cast<int>(0.15f * win.height + 20.0f));
    eng::Sprite* frame = eng::Sprite::create("Character_Frame_LifeProA.png");
    // A missing frame counts as width 0: the fill and the texts are still added, all starting at
    // x0.
    const float frameWidth = frame ? frame->getContentSize().width : 0.0f;
    const eng::Point at(x0 + 0.6f * frameWidth, y0);
    if (frame) {
        frame->setPosition(at);
        content_->addChild(frame, 4);
    }
    if (eng::Sprite* fill = eng::Sprite::create("Character_Frame_LifeProB.png")) {
        eng::ProgressTimer* bar = eng::ProgressTimer::create(fill);
        bar->setType(eng::ProgressTimer::Type::Bar);
        // The midpoint at the left edge together with a change rate of (1, 0) makes the bar grow
        // from left to right at full height.
        bar->setMidpoint(eng::Point(0.0f, 0.5f));
        bar->setBarChangeRate(eng::Point(1.0f, 0.0f));
        bar->setPercentage(static_cast<float>(percent));
        bar->setPosition(at);
        content_->addChild(bar, 5, kExpBarTag);
    }
    char text[64];
    std::snprintf(text, sizeof text, "%d / %d", shown, need);
    if (eng::LabelTTF* numbers =
            addLabel(content_, 6, kExpNumbersTag, at, text, 22.0f, kWhite))
        numbers->setOpacity(175);
    std::snprintf(text, sizeof text, "%d%%", percent);
    addLabel(content_, 6, kExpPercentTag, eng::Point(at.x + 0.6f * frameWidth, at.y), text, 22.0f, kWhite);
}

// ---- Refreshes ----

void HCharacterLayer::UpdateExp() {
    if (!content_) return;
    // The level is written before the experience test, so it is refreshed even when no level
    // record is found.
    setText(content_, kLevelTag, number(prop(33) + 1));
    int need = 0;
    int shown = 0;
    int percent = 0;
    if (!experience(need, shown, percent)) return;
    if (auto* bar = dynamic_cast<eng::ProgressTimer*>(content_->getChildByTag(kExpBarTag)))
        bar->setPercentage(static_cast<float>(percent));
    char text[64];
    std::snprintf(text, sizeof text, "%d / %d", shown, need);
    setText(content_, kExpNumbersTag, text);
    std::snprintf(text, sizeof text, "%d%%", percent);
    setText(content_, kExpPercentTag, text);
}

void HCharacterLayer::UpdateGold(int gold, int silver, int crystal) {
    // A negative amount means "leave this label alone": (-1, 50, -1) changes the silver alone,
    // while 0 is a real amount and is shown.
    if (gold >= 0) setText(content_, kGoldTag, number(gold));
    if (silver >= 0) setText(content_, kSilverTag, number(silver));
    if (crystal >= 0) setText(content_, kCrystalTag, number(crystal));
}

void HCharacterLayer::OnUpdateUI() {
    if (!content_) return;
    setText(content_, kJobTag, jobText());
    setText(content_, kLevelTag, number(prop(33) + 1));
    // Uses the same index for tag and value as the build did. Experience and currencies are not
    // touched here; they have UpdateExp and UpdateGold.
    for (int i = 0; i < 4; ++i) setText(content_, kValues[i].tag, number(combatValue(i)));
    char power[256];
    std::snprintf(power, sizeof power, "%s:%i", key("CombatEffectiveness"), prop(102));
    setText(content_, kPowerTag, power);
}

void HCharacterLayer::onUpdateName() {
    if (!content_ || tab_ != 1) return;
    // The name label is rebuilt, not rewritten. addNameLabel does not look for an older one, so
    // without this removal two names would overlap.
    removeTagged(content_, kNameTag);
    addNameLabel(0.82f * winSize().height + 8.0f);
}

void HCharacterLayer::ShowWithActor(Actor* actor) {
    // The figure belongs to the bag tab.
    if (!actor || !content_ || tab_ != 1) return;
    // The old figure goes before the new one is made. If the creation below fails, the tab shows
    // no figure instead of an outdated one.
    removeTagged(content_, kFigureTag);
    int ids[4];
    for (int i = 0; i < 4; ++i) ids[i] = actor->getShowRes(i);
    const int job = prop(34);
    // Jobs 0 to 4 are passed on and anything else becomes 0, a narrower range than that of
    // occupationKey, which also accepts 5.
    HComposeSprite* figure = HComposeSprite::createComposeSprite(ids, actor->getSex(), job >= 0 && job <= 4 ? job : 0);
    if (!figure) return;
    figure->setPosition(eng::Point(240.0f, 330.0f));
    content_->addChild(figure, 10, kFigureTag);
}

void HCharacterLayer::onUpdateItemBoxCount(int size) {
    // A repeated size needs no work, since the locks already match it.
    if (size == appliedBagSize_) return;
    // Kept while another tab shows: the bag tab marks its cells when it is built again.
    appliedBagSize_ = size;
    markLockedCells();
}

void HCharacterLayer::markLockedCells() {
    // A size of 0 or less is treated as unknown, not as an empty bag, so no cell is locked by it.
    if (!pageView_ || appliedBagSize_ <= 0) return;
    const int size = appliedBagSize_;
    // The first 36 cells are not considered at all and never show a lock, whatever the size.
    for (int i = 36; i < kBagCells; ++i) {
        CItemViewBox* cell = GetBoxByPackageIndex(i);
        if (!cell) continue;
        // Old locks are removed before the test, so that a grown bag frees its cells and a second
        // pass does not stack two locks on one cell.
        removeTagged(cell, kLockTag);
        if (i < size) continue;
        eng::Sprite* lock = eng::Sprite::create("Character_suogezi.jpg");
        if (!lock) continue;
        lock->setPosition(eng::Point(50.0f, 50.0f));
        cell->addChild(lock, 2, kLockTag);
        // One cell gets the unlock button, the fourth locked one: with a size of 40 the locks
        // start at index 40 and the button sits on 43.
        if (i != size + 3) continue;
        eng::MenuItemSprite* unlock = HCommonFun::getScaleMenuItemSprite(
            "Character_jiesuodi.png", nullptr, nullptr, this, menu_selector(HCharacterLayer::onUnLockPack));
        if (!unlock) continue;
        const eng::Size button = unlock->getContentSize();
        unlock->setPosition(eng::Point(button.width / 2.0f, button.height / 2.0f));
        addLabel(unlock, 1, 0, eng::Point(button.width / 2.0f, button.height / 2.0f),
                                    key("PackageUnLock"), 22.0f, eng::Color3B(255, 246, 0));
        eng::Menu* menu = eng::Menu::createWithItem(unlock);
        menu->setPosition(eng::Point(80.0f - button.width / 2.0f, 38.0f));
        // The button is a child of the lock, so removing the lock in a later pass takes the button
        // with it.
        lock->addChild(menu, 3, kUnlockMenuTag);
    }
}

CItemViewBox* HCharacterLayer::GetBoxByEquipIndex(int location) const {
    // The argument is an equipment position, not a row of kSlots. An unknown position gives null,
    // as does a layer without content.
    return content_ ? dynamic_cast<CItemViewBox*>(content_->getChildByTag(kEquipTagBase + location)) : nullptr;
}

CItemViewBox* HCharacterLayer::GetBoxByPackageIndex(int location) const {
    return pageView_ ? dynamic_cast<CItemViewBox*>(pageView_->getCellAtIndex(location)) : nullptr;
}

CItemViewBox* HCharacterLayer::GetEmptyBoxByPackage() const {
    if (!pageView_) return nullptr;
    // Cells past the bag's size are locked: they take nothing.
    const int cells = appliedBagSize_ > 0 ? std::min(appliedBagSize_, static_cast<int>(kBagCells)) : kBagCells;
    for (int i = 0; i < cells; ++i) {
        CItemViewBox* cell = GetBoxByPackageIndex(i);
        // The lowest free index wins. Null at the end means that the usable part of the bag is
        // full, and callers then drop the request.
        if (cell && !goodsOf(cell)) return cell;
    }
    return nullptr;
}

void HCharacterLayer::onBoxChanged(CItemViewBox* box) {
    // Works for any box: one without a slot label, such as a bag cell, is left as it is.
    if (eng::Node* label = box ? box->getChildByTag(kSlotLabelTag) : nullptr) label->setVisible(!goodsOf(box));
}

IContainerGoods* HCharacterLayer::goodsOf(CItemViewBox* box) {
    // Each link may be missing: no box, no item in it, or an item whose context is not a goods
    // entry. In all three cases the box counts as empty.
    Item* item = box ? box->GetItem() : nullptr;
    return item ? dynamic_cast<IContainerGoods*>(item->GetContext()) : nullptr;
}

// ---- Popups the mediator opens ----

void HCharacterLayer::onChangeNameUI(IContainerGoods* goods) {
    HChangeNameView* view = HChangeNameView::create();
    if (!view) return;
    // The entry is handed over before showUI, so the popup already has it when it is built.
    view->setUserGoods(goods);
    addChild(view, 100, kPopupTag);
    view->showUI();
}

void HCharacterLayer::onChangeSexUI(IContainerGoods* goods) {
    HChangeSexView* view = HChangeSexView::create();
    if (!view) return;
    view->setUserGoods(goods);
    addChild(view, 100, kPopupTag);
    view->showUI();
}

void HCharacterLayer::onRecGoodsForUserGoods(eng::Array* list) {
    if (!list) return;
    auto* first = list->count() > 0 ? dynamic_cast<HRecGoodVo*>(list->objectAtIndex(0)) : nullptr;
    // The first entry's b decides for the whole list; an empty list counts as 0 and is merely
    // waited on.
    const int flag = first ? first->b : 0;
    if (!pendingRecGoods_) eng::safeAssign(pendingRecGoods_, eng::Array::create());
    // Lists are gathered until one arrives with the flag 1. Three calls flagged 0, 0 and 1
    // therefore open one view with the entries of all three.
    for (eng::Ref* entry : *list) pendingRecGoods_->addObject(entry);
    if (flag != 1) return;
    HRecGoodView* view = HRecGoodView::create();
    // If the view cannot be made, the gathered entries stay and are shown with the next flagged
    // list.
    if (!view) return;
    view->setGoodListArray(pendingRecGoods_);
    // Ends this collection. The next list must find the pointer null, or it would be appended to
    // goods that were already handed over.
    eng::safeRelease(pendingRecGoods_);
    addChild(view, 100, kRecGoodsTag);
    view->showUI();
}

// ---- Trim ----

eng::MenuItem* HCharacterLayer::getTrimButton() const {
    eng::Node* menu = content_ ? content_->getChildByTag(kTrimMenuTag) : nullptr;
    // menuWith puts a single item into the menu, so the first child is the button. Null while the
    // bag tab is not built.
    if (!menu || !menu->getChildren() || menu->getChildren()->count() == 0) return nullptr;
    return dynamic_cast<eng::MenuItem*>(menu->getChildren()->objectAtIndex(0));
}

void HCharacterLayer::setTrimEnabled(bool enabled) {
    if (eng::MenuItem* trim = getTrimButton()) trim->setEnabled(enabled);
}

void HCharacterLayer::OnTrim(eng::Ref* /*sender*/) {
    if (HCharacterLayerDelegate* delegate = getDelegate()) delegate->OnTrimPackage();
    setTrimEnabled(false);
    trimPending_ = true;
    // The previous wait, if any, is dropped so that the full kTrimTimeout counts from this tap.
    stopActionByTag(kTrimTimeoutAction);
    eng::Action* timeout = eng::Sequence::create(eng::DelayTime::create(kTrimTimeout),
                                                 eng::CallFunc::create([this] { trimTimedOut(); }), nullptr);
    timeout->setTag(kTrimTimeoutAction);
    runAction(timeout);
}

void HCharacterLayer::onPackageChanged() {
    // Bag changes that no trim asked for need no toast.
    if (!trimPending_) return;
    // A trim arrives as a burst of slot changes: the toast waits for its end.
    stopActionByTag(kTrimTimeoutAction);
    // Each change restarts the 0.2 second wait: with changes at 0, 0.1 and 0.25 seconds the toast
    // appears at about 0.45.
    stopActionByTag(kTrimFinishAction);
    eng::Action* finish = eng::Sequence::create(eng::DelayTime::create(0.2f),
                                                eng::CallFunc::create([this] { trimFinished(); }), nullptr);
    finish->setTag(kTrimFinishAction);
    runAction(finish);
}

void HCharacterLayer::trimFinished() {
    // From here on, bag changes are ordinary again until the next tap on the trim button.
    trimPending_ = false;
    smithy::toast(key("TrimFinish"));
    setTrimEnabled(true);
}

void HCharacterLayer::trimTimedOut() {
    eng::log("HCharacterLayer: no bag update after the trim; the trim button is enabled again");
    // Leaves the same state as a finished trim but without the toast, so the player can try again.
    trimPending_ = false;
    setTrimEnabled(true);
}

// ---- Buttons ----

void HCharacterLayer::OnChangeJob(eng::Ref* /*sender*/) {
    if (HCharacterLayerDelegate* delegate = getDelegate()) delegate->OnChangeJob();
}

void HCharacterLayer::onUnLockPack(eng::Ref* /*sender*/) {
    // Nothing is unlocked yet. The tag tells okMenuItemCallback which question was answered, and
    // the request goes out from there.
    if (HDialogBox* box = HDialogBox::create(this, key("PackageUnLockTip"), key("Prompt"), false,
                                             DIALOG_MENU_TYPE_PICTURE))
        addChild(box, 20, kUnlockBoxTag);
}

// ---- Touches ----

HEquipInfoLayer* HCharacterLayer::getDetailPanel() const {
    return content_ ? dynamic_cast<HEquipInfoLayer*>(content_->getChildByTag(kPanelTag)) : nullptr;
}

HEquipInfoLayer* HCharacterLayer::newDetailPanel() {
    if (!content_) return nullptr;
    // One detail panel at a time: the old one is removed even if the new one then cannot be
    // created.
    removeTagged(content_, kPanelTag);
    HEquipInfoLayer* panel = HEquipInfoLayer::create();
    if (!panel) return nullptr;
    panel->setdelegate(this);
    content_->addChild(panel, 13, kPanelTag);
    return panel;
}

// -1 stands for no tracked slot. A non-null result also proves that content_ exists, which the
// move and end handlers rely on.
CItemViewBox* HCharacterLayer::trackedSlot() const { return tracked_ >= 0 ? GetBoxByEquipIndex(tracked_) : nullptr; }

// Resets the slot, the tap count and the timer together. Callers that still need the tracked slot
// must read it first.
void HCharacterLayer::stopTracking() {
    unschedule(schedule_selector(HCharacterLayer::doubleTouchedUpdata));
    tracked_ = -1;
    taps_ = 0;
    tapTimer_ = 0.0f;
}

// Returning true claims the touch, so that its moves and end arrive here too. Slots are tested
// first, then the VIP icon, then the four value labels; a touch on none of them is refused and
// left to others.
bool HCharacterLayer::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    if (!content_ || tab_ != 1) return false;
    const eng::Point point = content_->convertTouchToNodeSpace(touch);
    for (int location = 0; location < kEquipSlots; ++location) {
        CItemViewBox* slot = GetBoxByEquipIndex(location);
        if (!slot || !slot->CheckTapBoxWithTouchPos(point)) continue;
        slot->PlaySelectedEffect();
        // A second touch on the same slot counts at once. The first tap counts when it ends,
        // making 1, and this makes 2, so a double tap is recognised as the second touch begins.
        if (tracked_ == location) {
            ++taps_;
        } else {
            // A touch on another slot starts from zero, so that taps on two slots do not add up to
            // a double tap.
            stopTracking();
            tracked_ = location;
        }
        return true;
    }
    if (eng::Node* vip = content_->getChildByTag(kVipTag)) {
        if (vip->boundingBox().containsPoint(point)) {
            if (HEquipInfoLayer* panel = newDetailPanel())
                panel->ShowUIWithKind(0, eng::String::create(number(prop(51))), false);
            HSoundHelper::playSoundEffect(25);
            return true;
        }
    }
    for (const ValueInfo& value : kValues) {
        eng::Node* label = content_->getChildByTag(value.tag);
        if (!label || !label->boundingBox().containsPoint(point)) continue;
        eng::Dictionary* texts = eng::Dictionary::create();
        texts->setObject(eng::String::create(key(value.title)), "OPTION_TITLE_KEY");
        texts->setObject(eng::String::create(key(value.content)), "OPTION_CONTENT_KEY");
        if (HEquipInfoLayer* panel = newDetailPanel()) panel->ShowUIWithKind(10, texts, false);
        HSoundHelper::playSoundEffect(25);
        return true;
    }
    return false;
}

void HCharacterLayer::onTouchMoved(eng::Touch* touch, eng::Event* /*event*/) {
    CItemViewBox* slot = trackedSlot();
    if (!slot) return;
    // Sliding off the slot cancels the tap: the end of the touch finds no tracked slot and opens
    // nothing, even if the finger has come back.
    if (!slot->CheckTapBoxWithTouchPos(content_->convertTouchToNodeSpace(touch))) tracked_ = -1;
}

void HCharacterLayer::onTouchEnded(eng::Touch* touch, eng::Event* /*event*/) {
    CItemViewBox* slot = trackedSlot();
    if (!slot) return;
    if (slot->CheckTapBoxWithTouchPos(content_->convertTouchToNodeSpace(touch))) {
        ++taps_;
        // Unscheduled first, as a second tap may end while the timer still runs. tapTimer_ is not
        // reset here, so the time goes on counting from the first tap.
        unschedule(schedule_selector(HCharacterLayer::doubleTouchedUpdata));
        schedule(schedule_selector(HCharacterLayer::doubleTouchedUpdata));
    } else {
        taps_ = 0;
        tapTimer_ = 0.0f;
        tracked_ = -1;
    }
}

void HCharacterLayer::doubleTouchedUpdata(float dt) {
    tapTimer_ += dt;
    // No second touch came within 0.2 seconds, so this was a single tap and opens the detail
    // panel. The price is that a single tap is answered with that delay.
    if (tapTimer_ > 0.2f) {
        CItemViewBox* slot = trackedSlot();
        // Read before stopTracking, which forgets the slot.
        IContainerGoods* goods = goodsOf(slot);
        stopTracking();
        if (goods) {
            if (HEquipInfoLayer* panel = newDetailPanel())
                panel->ShowUIWithGoods(goods, eng::Point(700.0f, 320.0f), false, true, true, true);
            HSoundHelper::playSoundEffect(25);
        }
        return;
    }
    // Keep waiting: one tap so far, and the time for a second is not over.
    if (taps_ < 2) return;
    IContainerGoods* goods = goodsOf(trackedSlot());
    stopTracking();
    // A double tap takes the equipment off into the first free bag cell. With a full bag or an
    // empty slot nothing is sent.
    CItemViewBox* empty = GetEmptyBoxByPackage();
    if (goods && empty && getDelegate())
        getDelegate()->AddPackageGoods(goods, empty->getTag() - kBagTagBase, static_cast<int>(goods->GetNumber()));
}

// ---- Bag cells ----

void HCharacterLayer::PageCellTouchedBegan(HPageView* /*view*/, eng::Node* cell) {
    if (auto* box = dynamic_cast<CItemViewBox*>(cell)) box->PlaySelectedEffect();
}

void HCharacterLayer::PageCellTouched(HPageView* /*view*/, eng::Node* cell, eng::Touch* /*touch*/) {
    IContainerGoods* goods = goodsOf(dynamic_cast<CItemViewBox*>(cell));
    if (!goods || !content_) return;
    // Holds the entry to the end of the method, across the removal of the old panel and the
    // building of the new ones.
    eng::ScopedRetain hold(goods);
    HEquipInfoLayer* panel = newDetailPanel();
    if (!panel) return;
    eng::Point at(240.0f, 320.0f);
    EquipmentInfo* equipment = equipmentRecord(goods);
    // Looks up what is worn in the position this equipment would take. For goods that are not
    // equipment, or for a free position, there is nothing to compare.
    IContainerGoods* worn = equipment ? goodsOf(GetBoxByEquipIndex(equipment->m_iEquipPos1)) : nullptr;
    if (worn) {
        removeTagged(content_, kCompanionTag);
        HEquipInfoLayer* companion = HEquipInfoLayer::create();
        if (companion) {
            companion->setdelegate(this);
            content_->addChild(companion, 13, kCompanionTag);
            companion->ShowUIWithGoods(worn, eng::Point(255.0f, 320.0f), false, true, false, true);
            // The two panels are linked in both directions so that each can reach the other.
            companion->setCompanion(panel);
            panel->setCompanion(companion);
            // The tapped goods move right to make room: the worn piece stands at x 255 and this
            // panel at 600 instead of 240.
            at = eng::Point(600.0f, 320.0f);
        }
    }
    panel->ShowUIWithGoods(goods, at, false, false, true, true);
    HSoundHelper::playSoundEffect(25);
}

void HCharacterLayer::PagetCellDoubleTouched(HPageView* /*view*/, eng::Node* cell) {
    if (IContainerGoods* goods = goodsOf(dynamic_cast<CItemViewBox*>(cell))) OnEquipWithGoods(goods);
}

// ---- Detail panel actions ----

IEquipment* HCharacterLayer::GetEquipmentByUID(int uid) {
    return getDelegate() ? getDelegate()->GetEquipmentWithGoodsUID(uid) : nullptr;
}

void HCharacterLayer::OnEquipWithGoods(IContainerGoods* goods) {
    if (!goods) return;
    if (EquipmentInfo* equipment = equipmentRecord(goods)) {
        IContainer* own = goods->GetContainer();
        // Both ends are asked before the request: the present container must let the entry go and
        // the equipment container must accept it at that position. A refusal ends quietly, without
        // a message.
        if (!own || !own->CanRemove(goods, goods->GetLocation())) return;
        IContainer* worn = equipmentContainer();
        if (!worn || !worn->CanAdd(goods, equipment->m_iEquipPos1)) return;
        if (getDelegate())
            getDelegate()->AddEquipGoods(goods, equipment->m_iEquipPos1, static_cast<int>(goods->GetNumber()));
        // Equipment never falls through to the type tests below, even without a delegate.
        return;
    }
    GoodsInfo* record = goodsRecord(goods);
    if (!record) return;
    // Goods of this type and subclass are not used here: a notification with the goods ID as text
    // asks for the smith layer instead. Type 2 goes to the medicament path, and other types do
    // nothing.
    if (record->GetType() == 3 && record->GetSubClass() == 2) {
        mvc::Facade::getInstance()->sendNotification(
            "ShowHSmithStoreLayer_E", eng::String::create(number(static_cast<int>(goods->GetGoodsID()))),
            "ShowSmithFuWenLayer_E");
    } else if (record->GetType() == 2) {
        OnMedicaWithGoods(goods);
    }
}

void HCharacterLayer::OnRemoveEquipWithGoods(IContainerGoods* goods) {
    // Same request as a double tap on the slot, sent from the panel's button; without a free cell
    // nothing happens.
    CItemViewBox* empty = GetEmptyBoxByPackage();
    if (!goods || !empty || !getDelegate()) return;
    getDelegate()->AddPackageGoods(goods, empty->getTag() - kBagTagBase, static_cast<int>(goods->GetNumber()));
}

void HCharacterLayer::OnMedicaWithGoods(IContainerGoods* goods) {
    // True from SureMsg means that an alert is open and the use waits for its answer. Otherwise
    // the goods are used at once.
    if (!goods || SureMsg(goods)) return;
    if (getDelegate()) getDelegate()->OnUsingMedica(goods);
}

bool HCharacterLayer::SureMsg(IContainerGoods* goods) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    auto* live = dynamic_cast<CMedicament*>(smithy::liveThing(goods->GetUID()));
    MedicamentInfo* info = centre ? centre->getMedicamentByID(static_cast<int>(goods->GetGoodsID())) : nullptr;
    if (!live || !info) return false;
    // Capped at 7 so the price stops rising in its table: no uses yet reads parameter 3, two uses
    // parameter 5, and seven or more parameter 10.
    const unsigned int uses = std::min(live->getUseNub(), 7u);
    const int b = static_cast<int>(uses) + 2;
    const int cost = info->getParam(b + 1);
    // No question is asked without a positive cost or for another process ID, and the caller goes
    // on directly.
    if (cost <= 0 || info->m_iProcessID != 6) return false;
    QivAlertView* alert =
        QivAlertView::createAlertView("tower_alert_background.png", this, kAlertTag, ALERTVIEW_TYPE_TWO_BUTTONS);
    if (!alert) return false;
    alert->m_mainPicture = "deck_btn_sure.png";
    alert->m_secondPicture = "deck_btn_cancel.png";
    alert->setUserInfo(goods);
    // The entry and its cost are stored before showView, because willShowQivAlertView and
    // didClickQivAlertViewButton read them.
    medica_.set(goods);
    medicaCost_ = cost;
    // An alert that is still open has the same tag and must go before the new one is added.
    removeTagged(this, kAlertTag);
    addChild(alert, 100, kAlertTag);
    alert->showView();
    return true;
}

void HCharacterLayer::willShowQivAlertView(QivAlertView* view, const eng::Size& size, int /*ownerTag*/) {
    if (!view) return;
    addLabel(view, 2, 0, eng::Point(size.width / 2.0f, size.height - 22.0f), key("Prompt"), 24.0f, kPromptColor);
    const float y = size.height - 90.0f;
    // x runs along the sentence: after each piece it moves by that piece's width plus 5, so "Use"
    // at 60 with a width of 40 puts the name at 105.
    float x = 0.2f * size.width;
    if (eng::LabelTTF* use = HCommonFun::addLabelInNodeW(view, 2, 0, eng::Point(x, y), key("Use"), "Arial", 20.0f, 0.0f,
                                                         kPromptColor, eng::TextHAlignment::Left))
        x += use->getContentSize().width + 5.0f;
    IContainerGoods* goods = medica_.resolve();
    GoodsInfo* record = goodsRecord(goods);
    const int rank = record ? record->GetRank() : 0;
    // Ranks 0 to 5 index the colour table; any other rank gets a fixed colour instead of reading
    // outside it. Missing records count as rank 0.
    const eng::Color3B colour = rank >= 0 && rank <= 5 ? g_strEquipQualityColor[rank] : eng::Color3B(218, 5, 226);
    std::string name = "[";
    if (goods && goods->GetName()) name += goods->GetName()->getCString();
    name += "]";
    if (ItemBoxLabel* item = ItemBoxLabel::create(name.c_str(), "Arial", 20.0f, 0.0f, colour)) {
        if (goods) item->SetGoodsID(static_cast<int>(goods->GetGoodsID()));
        item->setPosition(eng::Point(x, y));
        view->addChild(item, 2);
        x += item->getContentSize().width + 5.0f;
    }
    addLabel(view, 2, 0, eng::Point(x, y), key("NeedXiaoHao"), 20.0f, kPromptColor,
                                eng::TextHAlignment::Left);
    const float costY = size.height - 150.0f;
    if (eng::Sprite* gold = eng::Sprite::create("castle_icon_gold.png")) {
        // The icon's right edge meets the middle of the alert and the number starts 5 points after
        // it.
        gold->setPosition(eng::Point(size.width / 2.0f - gold->getContentSize().width / 2.0f, costY));
        view->addChild(gold, 2);
    }
    addLabel(view, 2, kCostTag, eng::Point(size.width / 2.0f + 5.0f, costY),
                                number(medicaCost_).c_str(), 20.0f, kPromptColor,
                                eng::TextHAlignment::Left);
}

void HCharacterLayer::didClickQivAlertViewButton(QivAlertView* view, int buttonTag, int /*ownerTag*/) {
    // Copied and cleared before the button is examined, so that cancelling also ends the pending
    // use and a later click cannot reuse the entry.
    const HGoodsEntryRef goods = medica_;
    medica_.clear();
    if (!view || buttonTag != view->m_mainTag) return;
    eng::Node* background = view->getBackground();
    auto* label = dynamic_cast<eng::LabelTTF*>(background ? background->getChildByTag(kCostTag) : nullptr);
    // The amount on the label is used when one is found under the background, otherwise the stored
    // cost.
    const int cost = label ? std::atoi(label->getString().c_str()) : medicaCost_;
    if (prop(62) < cost) {
        smithy::toast(smithy::text(30411));
        return;
    }
    // The entry may have gone while the alert was open, so it is looked up again and not taken
    // from a kept pointer.
    IContainerGoods* entry = goods.resolveOrToast();
    if (!entry) return;
    if (HSocketProxy* proxy = smithy::socketProxy()) proxy->sendUserGoods(entry->GetUID(), 1);
}

void HCharacterLayer::OnSaleWithGoods(IContainerGoods* goods) {
    if (!goods) return;
    HDialogBox* box = HDialogBox::create(this, key("SellContestTip"), key("Prompt"), false, DIALOG_MENU_TYPE_PICTURE);
    // Without a box there is no question to answer, so sale_ keeps its former state.
    if (!box) return;
    // The box keeps the entry by container and UID: it may be sold or moved while the box is open.
    sale_.set(goods);
    addChild(box, 20, kSaleBoxTag);
}

void HCharacterLayer::OnExtendWithGoods(IContainerGoods* goods) {
    if (!goods || !content_) return;
    if (HDialogBox* box = HDialogBox::createWithEquipExtend(this, goods)) content_->addChild(box, 20);
}

void HCharacterLayer::OnEquipExtend(IContainerGoods* goods, int option) {
    if (getDelegate()) getDelegate()->OnEquipExtend(goods, option);
}

void HCharacterLayer::okMenuItemCallback(HDialogBox* box) {
    if (!box) return;
    // Several dialogs report here, and the box's tag is what tells them apart. A box with any
    // other tag is ignored.
    if (box->getTag() == kSaleBoxTag) {
        const HGoodsEntryRef sale = sale_;
        // Cleared before the lookup, so one confirmation can sell at most one entry, whether or
        // not it still exists.
        sale_.clear();
        IContainerGoods* goods = sale.resolveOrToast();
        if (!goods) return;
        if (getDelegate()) getDelegate()->OnTradeSaleWithGoodsUID(goods->GetUID());
        HSoundHelper::playSoundEffect(23);
    } else if (box->getTag() == kUnlockBoxTag) {
        if (getDelegate()) getDelegate()->onUnLockPackageSize();
    }
}
