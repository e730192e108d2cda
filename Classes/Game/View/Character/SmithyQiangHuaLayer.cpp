/*
 * Builds the strengthen page and runs it from choosing goods to showing the outcome. showUI
 * creates the boxes, labels, buttons and the two lists. Touches on the lists fill the boxes,
 * touches on the boxes empty them, and UpdateSuccRate then derives the rate, option cost, button
 * state and effect labels from what the boxes hold. OnStrengthen reads the same boxes and hands a
 * packed request to the delegate; OnResult clears the stones, refills them and recomputes. The
 * equipment's level is looked up through the delegate by uid at each use, and removeUI nulls the
 * child pointers that the other methods test.
 */
#include "Game/View/Character/SmithyQiangHuaLayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Items/CItemViewBox.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Battle/EffectInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/EquipmentInfo.h"
#include "Game/Config/Goods/EquipmentQiangHuaInfo.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Model/Objects/CContainerGoodsItem.h"
#include "Game/Model/Objects/ClanPart.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "Game/Model/Objects/IGoods.h"
#include "Game/Model/Objects/IThingPart.h"
#include "Game/Teach/HTipTeachLayer.h"
#include "Game/View/Character/SmithyPageSupport.h"
#include "Net/ByteArray.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "facade/Facade.h"
#include "Game/Config/Battle/StringResInfo.h"

// Read through costIndex, so both tables need an entry for each of the kLevels levels. At level 4
// this option costs 4 and the other 5, so both together cost 9.
const int SmithyQiangHuaLayer::kSuccessCost[kLevels] = {1,  1,  2,  2,  4,  4,  8,  8,  15, 15,
                                                        30, 30, 30, 30, 30, 50, 50, 50, 50, 50};
// The zeros make the option free at levels 0 to 2; UpdateSuccRate still prints the 0.
const int SmithyQiangHuaLayer::kPreventCost[kLevels] = {0,  0,  0,  2,  5,  5,   10,  10,  30,  30,
                                                        50, 50, 50, 50, 50, 100, 100, 100, 100, 100};

namespace {

const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kGreen(55, 255, 55);
// Tags of the nodes drawEffects adds. It removes exactly these before drawing, so a node added
// there under a new tag must be listed here too, or copies pile up at each update.
constexpr int kEffectTags[] = {251, 252, 253, 261, 262};

using smithy::flash;
using smithy::key;

int heroProp(int id) { return Hero::getInstance()->getPropNum(id); }

// A hero without a clan part has a bonus of 0. The parameter counts hundredths of a percent, as
// its use in AutoAddGoodsFoQianghua shows: 500 adds 5 % of the stones' own rate.
int guildBonus() {
    auto* clan = dynamic_cast<ClanPart*>(Hero::getInstance()->getPart(PART_ID_CLAN));
    return clan ? clan->getSkillParam(3) : 0;
}

// Null goods and missing configuration both give null, so callers can pass the content of a box
// straight in and test only the result.
GoodsInfo* goodsRecord(IContainerGoods* goods) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    return goods && centre ? centre->GetGoodsInfoByID(static_cast<int>(goods->GetGoodsID())) : nullptr;
}

CItemViewBox* makeSlot(eng::Node* parent, const eng::Point& at, int tag) {
    return smithy::makeSlot(parent, at.x, at.y, tag);
}

void showToast(const std::string& message) { smithy::toast(message); }

}  // namespace

// A level of -1 gives entry 0 and a level of 25 gives entry 19, so the result is always a valid
// index into the cost tables.
int SmithyQiangHuaLayer::costIndex(int level) { return std::max(0, std::min(level, kLevels - 1)); }

SmithyQiangHuaLayer* SmithyQiangHuaLayer::create() {
    return eng::initAndAutorelease(new SmithyQiangHuaLayer(), &SmithyQiangHuaLayer::init);
}

// The clone in selectedBox_ is the one node released by hand; the other node pointers refer to
// children of the page or to boxes of a list.
SmithyQiangHuaLayer::~SmithyQiangHuaLayer() { eng::safeRelease(selectedBox_); }

void SmithyQiangHuaLayer::setSelectedBox(CItemViewBox* box) { eng::safeAssign(selectedBox_, box); }

// Looked up by tag at each call, with no pointer kept. An index outside 0 to 2, or a page without
// its boxes, gives null.
CItemViewBox* SmithyQiangHuaLayer::stuffBox(int i) const {
    return i >= 0 && i < 3 ? dynamic_cast<CItemViewBox*>(getChildByTag(kStuffTagBase + i)) : nullptr;
}

IContainerGoods* SmithyQiangHuaLayer::placedGoods() const {
    return strengthenBox_ ? HViewBoxContainerBoxLayer::goodsOf(strengthenBox_) : nullptr;
}

// The popup asks with a signed uid, the page's delegate takes an unsigned one. A thing that is no
// equipment, such as a stone, comes back as null through the cast.
IEquipment* SmithyQiangHuaLayer::GetEquipmentByUID(int uid) {
    IThing* thing = getDelegate() ? getDelegate()->GetEquipmentByUID(static_cast<unsigned int>(uid)) : nullptr;
    return dynamic_cast<IEquipment*>(thing);
}

// Reads the level from the live object found by uid, not from the goods in the box, so a level
// changed by a strengthen result is seen at the next call.
int SmithyQiangHuaLayer::placedLevel() const {
    IContainerGoods* goods = placedGoods();
    IThing* thing = goods && getDelegate() ? getDelegate()->GetEquipmentByUID(goods->GetUID()) : nullptr;
    auto* equipment = dynamic_cast<IEquipment*>(thing);
    return equipment ? static_cast<int>(equipment->getSmeltLevel()) : -1;
}

// Goods without an equipment record get 0. As callers require a level below this maximum, such
// goods can't be placed or strengthened.
int SmithyQiangHuaLayer::maxLevelOf(IContainerGoods* goods) const {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    EquipmentInfo* record = goods && centre ? centre->getEquimentByGoodsID(static_cast<int>(goods->GetGoodsID())) : nullptr;
    return record ? record->GetMaxSmeltLevel() : 0;
}

void SmithyQiangHuaLayer::showUI() {
    if (isShowUI()) return;
    // removeUI leaves the terms as they were, so they are cleared here before the page can show
    // them again.
    for (float& term : terms_) term = 0.0f;
    equipmentList_ = nullptr;
    materialsList_ = nullptr;
    detail_ = nullptr;
    highlighted_ = nullptr;
    // The base call comes before refreshMoney, which does nothing while isShowUI is false.
    HBaseLayer::showUI();
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    const float left = window.width / 4.0f;
    if (eng::Sprite* navigation = eng::Sprite::create("SmithStore_QiangHuaNavigation.png")) {
        navigation->setPosition(eng::Point(left, window.height / 2.0f));
        addChild(navigation, 0);
    }
    // The boxes stand 138 apart around the middle of the left half: with a window 960 wide, left
    // is 240 and they sit at x 102, 240 and 378.
    for (int i = 0; i < 3; ++i) makeSlot(this, eng::Point(left + static_cast<float>(i - 1) * 138.0f, 330.0f), kStuffTagBase + i);
    strengthenBox_ = makeSlot(this, eng::Point(left - 60.0f, 480.0f), kStrengthenBoxTag);
    HCommonFun::addLabelInNodeW(this, 2, kPromptTag, eng::Point(left, 400.0f), key("StrengthenPrompt").c_str(), "Arial",
                                18.0f, 420.0f, kWhite);
    const std::string success = key("SuccessRate");
    HCommonFun::addLabelInNode(this, 2, kSuccessLabelTag, eng::Point(left - 10.0f, 262.0f), (success + ":").c_str(),
                               "Arial", 22.0f, 8, kWhite, eng::TextHAlignment::Right, eng::TextVAlignment::Center);
    rateLabel_ = HCommonFun::addLabelInNode(this, 2, kRateTag, eng::Point(left, 262.0f), "0.0%", "Arial", 22.0f, 8,
                                            kGreen, eng::TextHAlignment::Left, eng::TextVAlignment::Center);
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    addChild(menu, 5, kMenuTag);
    const int toggleTags[2] = {kSuccessToggleTag, kPreventToggleTag};
    const int costTags[2] = {kSuccessCostTag, kPreventCostTag};
    // The X1.3 in the label stands for the same bonus as the 30 % gold term in the rate
    // calculation; change them together.
    const std::string labels[2] = {success + "X1.3", key("PreventionDowngrade")};
    smithy::addOptionRows(this, menu, this, menu_selector(SmithyQiangHuaLayer::OnToggle), labels, toggleTags,
                          costTags);
    strengthenButton_ = HCommonFun::getScaleMenuItemSprite("SmithStore_QiangHua_Btn.png", nullptr, nullptr, this,
                                                           menu_selector(SmithyQiangHuaLayer::OnStrengthen), true);
    if (strengthenButton_) {
        strengthenButton_->setPosition(eng::Point(left, 70.0f));
        strengthenButton_->setTag(kStrengthenButtonTag);
        // Starts disabled because nothing is placed yet; UpdateSuccRate enables it once the rate
        // is above 0.
        strengthenButton_->setEnabled(false);
        menu->addChild(strengthenButton_);
    }
    if (eng::MenuItemSprite* buy = HCommonFun::getScaleMenuItemSprite(
            "SmithStore_goumaicailiao.png", nullptr, nullptr, this, menu_selector(SmithyQiangHuaLayer::OnBuy))) {
        buy->setPosition(eng::Point(left + 150.0f, 130.0f));
        buy->setTag(kBuyButtonTag);
        menu->addChild(buy);
    }
    const float right = window.width * 0.75f;
    HCommonFun::addLabelInNode(this, 2, 0, eng::Point(right, 600.0f), ("- " + key("Equipment") + " -").c_str(),
                               "Arial", 22.0f, 12, kWhite);
    HCommonFun::addLabelInNode(this, 2, 0, eng::Point(right, 272.0f), ("- " + key("Materials") + " -").c_str(),
                               "Arial", 22.0f, 12, kWhite);
    const char* icons[3] = {"castle_icon_gold.png", "castle_icon_silver.png", "castle_icon_crystal.png"};
    // The icons follow the order of the tags kGoldTag to kGoldTag + 2, into which showMoney writes
    // gold, silver and crystal.
    for (int i = 0; i < 3; ++i) {
        const float x = 40.0f + 150.0f * static_cast<float>(i);
        if (eng::Sprite* icon = eng::Sprite::create(icons[i])) {
            icon->setPosition(eng::Point(x, 555.0f));
            addChild(icon, 2);
        }
        HCommonFun::addLabelInNode(this, 2, kGoldTag + i, eng::Point(x + 18.0f, 555.0f), "0", "Arial", 20.0f, 8,
                                   kWhite, eng::TextHAlignment::Left, eng::TextVAlignment::Center);
    }
    // Replaces the "0" placeholders, so it has to follow the loop that creates the labels.
    refreshMoney();
    const unsigned int equipId = static_cast<unsigned int>(heroProp(103));
    const unsigned int bagId = static_cast<unsigned int>(heroProp(104));
    // The first arguments, 1 here and 2 for the materials, are the view types that getFilter and
    // getSubFilter tell apart.
    equipmentList_ = HViewBoxContainerBoxLayer::create(1, 3, 4, eng::Size(460, 290), eng::Size(100, 80), equipId,
                                                       bagId, 24);
    materialsList_ = HViewBoxContainerBoxLayer::create(2, 2, 4, eng::Size(460, 190), eng::Size(100, 80), bagId, 16);
    smithy::placeList(this, equipmentList_, this, eng::Point(window.width / 2.0f + 10.0f, 300.0f), kEquipmentListTag);
    smithy::placeList(this, materialsList_, this, eng::Point(window.width / 2.0f + 10.0f, 70.0f), kMaterialsListTag);
    detail_ = smithy::addDetail(this, this, 12, kDetailTag);
    resetTouchOrder();
    if (HTipTeachLayer* tip = HTipTeachLayer::createTipsLayer(this, 3, 10123, 0)) tip->resetTouchOrder();
}

// The pointers are nulled before the base class takes the page down, so a late UpdateSuccRate or
// AutoAddGoodsFoQianghua finds null and returns. The options and their cost are reset too, so they
// don't carry over to the next showUI.
void SmithyQiangHuaLayer::removeUI() {
    if (!isShowUI()) return;
    setSelectedBox(nullptr);
    strengthenBox_ = nullptr;
    rateLabel_ = nullptr;
    strengthenButton_ = nullptr;
    highlighted_ = nullptr;
    equipmentList_ = nullptr;
    materialsList_ = nullptr;
    detail_ = nullptr;
    successOption_ = false;
    preventOption_ = false;
    optionCost_ = 0;
    HBaseLayer::removeUI();
}

void SmithyQiangHuaLayer::refreshMoney() {
    if (!isShowUI()) return;
    smithy::showMoney(this, kGoldTag);
}

// The paired box is the list box the goods came from. Its frame has to go before the link is cut,
// as the link is the way to reach it. Stuff boxes get no such link on this page, so for them only
// the item is cleared.
void SmithyQiangHuaLayer::emptyBox(CItemViewBox* box) {
    if (!box) return;
    if (CItemViewBox* paired = box->GetAssistantItemBox()) paired->RemoveSelectedFrame();
    box->SetAssistantItemBox(nullptr);
    box->SetItem(nullptr);
}

// Equipment replaces what is in the strengthen box and triggers an automatic choice of stones; a
// stone goes into the first free stuff box. Goods the delegate can't find by uid are ignored.
void SmithyQiangHuaLayer::onTouched(HViewBoxContainerBoxLayer* view, IContainerGoods* goods, eng::Node* node) {
    auto* box = dynamic_cast<CItemViewBox*>(node);
    // Any live goods object will do: the stones are no equipment.
    IThing* live = goods && getDelegate() ? getDelegate()->GetEquipmentByUID(goods->GetUID()) : nullptr;
    if (!box || !strengthenBox_ || !live) return;
    // While the detail popup is open a touch only plays the box's effect and changes no choice.
    if (detail_ && detail_->isShowUI()) {
        box->PlaySelectedEffect();
        return;
    }
    if (view == equipmentList_) {
        auto* equipment = dynamic_cast<IEquipment*>(live);
        if (equipment && static_cast<int>(equipment->getSmeltLevel()) < maxLevelOf(goods)) {
            // The old list box loses its frame before the link moves to the new one; otherwise two
            // list boxes would stay framed.
            if (CItemViewBox* previous = strengthenBox_->GetAssistantItemBox()) previous->RemoveSelectedFrame();
            strengthenBox_->SetItem(box->GetItem());
            strengthenBox_->SetAssistantItemBox(box);
            box->AddSelectedEffectLayer();
            // Restoring comes before dimming, so touching the same box twice still leaves it at
            // opacity 100.
            if (highlighted_) highlighted_->setOpacity(255);
            highlighted_ = box;
            box->setOpacity(100);
            HSoundHelper::playSoundEffect(1);
            // Replaces stones the player placed by hand, since the best choice depends on the new
            // equipment's level.
            AutoAddGoodsFoQianghua();
            if (auto* prompt = dynamic_cast<eng::LabelTTF*>(getChildByTag(kPromptTag)))
                prompt->setString(key("StrengthenPrompt"));
        } else if (equipment) {
            showToast(key("StrengthenWarning"));
        }
    } else if (view == materialsList_) {
        unsigned int placed = 0;
        CItemViewBox* empty = nullptr;
        // Counts how many boxes already hold a unit of this stack and finds the first free box in
        // one pass. With a stack of 2 and two units placed, a third touch adds nothing.
        for (int i = 0; i < 3; ++i) {
            CItemViewBox* stuff = stuffBox(i);
            IContainerGoods* shown = HViewBoxContainerBoxLayer::goodsOf(stuff);
            if (shown && shown->GetUID() == goods->GetUID()) ++placed;
            if (!shown && !empty) empty = stuff;
        }
        if (empty && placed < goods->GetNumber()) {
            // Each placed unit gets an item of its own around the same goods, so one stack can
            // fill several boxes.
            CContainerGoodsItem* item = CContainerGoodsItem::creat();
            item->SetContext(goods);
            empty->SetItem(item);
            // A stuff box stands for a single unit, so the stack's count must not appear on it.
            empty->ShowRightNum(false);
            if (empty->getChildByTag(CItemViewBox::kCountTag)) empty->removeChildByTag(CItemViewBox::kCountTag, true);
            HSoundHelper::playSoundEffect(1);
        }
    }
    UpdateSuccRate();
    box->PlaySelectedEffect();
}

void SmithyQiangHuaLayer::onLongTouched(HViewBoxContainerBoxLayer* /*view*/, IContainerGoods* goods,
                                        eng::Node* /*box*/) {
    if (detail_ && goods) detail_->ShowUIWithGoods(goods, eng::Point(240, 320), true, false, false, false);
}

// Recomputes everything derived from the boxes and the two options, so it has to run after each
// change to either. Without equipment below its maximum level the costs and stone sum stay 0, and
// the effect labels are cleared.
void SmithyQiangHuaLayer::UpdateSuccRate() {
    if (!strengthenBox_) return;
    optionCost_ = 0;
    IContainerGoods* goods = placedGoods();
    const int level = placedLevel();
    int costA = 0;
    int costB = 0;
    int stoneSum = 0;
    const bool below = goods && level >= 0 && level < maxLevelOf(goods);
    if (below) {
        costA = kSuccessCost[costIndex(level)];
        costB = kPreventCost[costIndex(level)];
        // Only options that are switched on count towards the cost that OnStrengthen checks, while
        // the labels below show both prices regardless.
        if (successOption_) optionCost_ += costA;
        if (preventOption_) optionCost_ += costB;
        ConfigDataCenter* centre = ConfigDataCenter::current();
        EquipmentQiangHuaInfo* record = centre ? centre->GetInfoByLevel(level) : nullptr;
        for (int i = 0; i < 3 && record; ++i) {
            GoodsInfo* stone = goodsRecord(HViewBoxContainerBoxLayer::goodsOf(stuffBox(i)));
            // Rates are summed as integers in hundredths of a percent: three stones of 2500 give
            // 7500, a base of 75.0 after the division. The base is capped at 100 before the
            // bonuses are added.
            if (stone) stoneSum += record->GetSuccRate(stone->GetRank());
        }
    }
    const float base = std::min(100.0f, static_cast<float>(stoneSum) / 100.0f);
    const float total = smithy::rateTerms(base, successOption_, terms_);
    if (auto* label = dynamic_cast<eng::LabelTTF*>(getChildByTag(kSuccessCostTag))) label->setString(std::to_string(costA));
    if (auto* label = dynamic_cast<eng::LabelTTF*>(getChildByTag(kPreventCostTag))) label->setString(std::to_string(costB));
    char rate[32];
    std::snprintf(rate, sizeof rate, "%0.1f%%", static_cast<double>(total));
    if (rateLabel_) rateLabel_->setString(rate);
    // A rate of 0, as with no stones or no equipment, keeps the request from being sent.
    if (strengthenButton_) strengthenButton_->setEnabled(total > 0.0f);
    drawEffects(below ? level : -1, goods);
}

// Clears its earlier nodes first, so a level of -1 serves to wipe the display. Otherwise it draws
// the current effect, the next level's effect with an arrow, and the level itself.
void SmithyQiangHuaLayer::drawEffects(int level, IContainerGoods* goods) {
    for (int tag : kEffectTags)
        if (getChildByTag(tag)) removeChildByTag(tag, true);
    if (level < 0 || !goods || !strengthenBox_) return;
    ConfigDataCenter* centre = ConfigDataCenter::current();
    if (!centre) return;
    const eng::Point at = strengthenBox_->getPosition();
    auto* equipment = GetEquipmentByUID(static_cast<int>(goods->GetUID()));
    if (equipment)
        if (EffectInfo* now = centre->getEffectInfoOf(equipment->getEffect(5)))
            if (now->getEffectDes())
                HCommonFun::addLabelInNode(this, 2, 252, eng::Point(at.x + 60.0f, at.y + 20.0f),
                                           now->getEffectDes()->getCString(), "Arial", 18.0f, 12, kGreen,
                                           eng::TextHAlignment::Left, eng::TextVAlignment::Center);
    GoodsInfo* record = goodsRecord(goods);
    // Without a record for the next level neither its effect nor the arrow is drawn.
    if (EquipmentQiangHuaInfo* next = centre->GetInfoByLevel(level + 1)) {
        if (EffectInfo* effect = centre->getEffectInfoOf(next->GetEffectID(record ? record->GetSubClass() : 0)))
            if (effect->getEffectDes())
                HCommonFun::addLabelInNode(this, 2, 251, eng::Point(at.x + 200.0f, at.y + 20.0f),
                                           effect->getEffectDes()->getCString(), "Arial", 18.0f, 8, kGreen,
                                           eng::TextHAlignment::Left, eng::TextVAlignment::Center);
        if (eng::Sprite* arrow = eng::Sprite::create("fusionRoom_icon_4.png")) {
            arrow->setRotation(-90.0f);
            arrow->setScale(0.5f);
            arrow->setPosition(eng::Point(at.x + 180.0f, at.y + 20.0f));
            addChild(arrow, 2, 253);
        }
    }
    eng::LabelTTF* caption = HCommonFun::addLabelInNode(this, 2, 261, eng::Point(at.x + 60.0f, at.y - 20.0f),
                                                        key("CurrentStrengthenLevel").c_str(), "Arial", 18.0f, 10,
                                                        kGreen, eng::TextHAlignment::Left, eng::TextVAlignment::Center);
    const std::string levelText = std::to_string(level) + " " + key("Level");
    // The level follows the caption's text, a space after its end.
    float levelX = at.x + 200.0f;
    // Takes the larger of a fixed column and the end of the caption: a caption 150 wide ends at
    // at.x + 210, so the level moves from at.x + 200 to at.x + 218.
    if (caption) levelX = std::max(levelX, caption->getPositionX() + static_cast<float>(caption->getLayout().width) + 8.0f);
    HCommonFun::addLabelInNode(this, 2, 262, eng::Point(levelX, at.y - 20.0f), levelText.c_str(), "Arial",
                               18.0f, 8, kGreen, eng::TextHAlignment::Left, eng::TextVAlignment::Center);
}

// Fills the stuff boxes with the cheapest stones by rank that reach 100 %, or with the highest
// ranks available when none do. It returns before touching the boxes when it can't choose, so
// their content then stays. Callers run UpdateSuccRate afterwards to show the new rate.
void SmithyQiangHuaLayer::AutoAddGoodsFoQianghua() {
    if (!materialsList_ || !materialsList_->getItems()) return;
    IContainerGoods* goods = placedGoods();
    // With an empty strengthen box the stones are chosen as for level 0.
    int level = goods ? placedLevel() : 0;
    if (goods && (level < 0 || level >= maxLevelOf(goods))) return;
    if (level < 0) level = 0;
    // Stones by rank, ascending; each after the entries of lower or equal rank.
    struct Stone {
        int rank;
        CItemViewBox* box;
        IContainerGoods* goods;
    };
    std::vector<Stone> stones;
    for (eng::Ref* object : *materialsList_->getItems()) {
        auto* box = static_cast<CItemViewBox*>(object);
        IContainerGoods* stone = HViewBoxContainerBoxLayer::goodsOf(box);
        GoodsInfo* record = goodsRecord(stone);
        if (!stone || !record) continue;
        Stone entry{record->GetRank(), box, stone};
        // upper_bound puts a stack behind those of equal rank, so stacks of one rank are used up
        // in list order.
        auto at = std::upper_bound(stones.begin(), stones.end(), entry,
                                   [](const Stone& a, const Stone& b) { return a.rank < b.rank; });
        stones.insert(at, entry);
    }
    // Works on one to four stacks; with none or more than four, the boxes are left as they are.
    if (stones.empty() || stones.size() > 4) return;
    // Units of each rank over all its stacks, at most the three boxes.
    int available[5] = {0, 0, 0, 0, 0};
    for (const Stone& stone : stones)
        if (stone.rank >= 1 && stone.rank <= 4)
            available[stone.rank] =
                std::min(3, available[stone.rank] + static_cast<int>(std::min(3u, stone.goods->GetNumber())));
    ConfigDataCenter* centre = ConfigDataCenter::current();
    EquipmentQiangHuaInfo* record = centre ? centre->GetInfoByLevel(level) : nullptr;
    if (!record) return;
    const float guild = static_cast<float>(guildBonus());
    const float building = static_cast<float>(heroProp(94));
    const float gold = successOption_ ? 30.0f : 0.0f;
    int chosen[5] = {0, 0, 0, 0, 0};
    bool found = false;
    // The lowest rank varies fastest, so the first combination to reach 100 uses as few stones of
    // rank 4 as possible, then as few of rank 3, and so on. found ends all four loops at once.
    for (int c4 = 0; c4 <= available[4] && !found; ++c4)
        for (int c3 = 0; c3 <= available[3] && !found; ++c3)
            for (int c2 = 0; c2 <= available[2] && !found; ++c2)
                for (int c1 = 0; c1 <= available[1] && !found; ++c1) {
                    if (c1 + c2 + c3 + c4 > 3) continue;
                    const int counts[5] = {0, c1, c2, c3, c4};
                    float s = 0.0f;
                    for (int r = 1; r <= 4; ++r) s += static_cast<float>(counts[r] * record->GetSuccRate(r)) / 100.0f;
                    // The bonuses are parts of the stones' sum s, not flat points. With s 75,
                    // guild 500, building 2 and the gold option, this is 75 + 3.75 + 3.75 + 22.5 =
                    // 105, enough to stop the search.
                    const float reach = s + s * guild / 100.0f / 100.0f + s * building * 5.0f * 0.5f / 100.0f +
                                        s * gold / 100.0f;
                    // Copied for each valid combination, so if none reaches 100 the last one
                    // remains, which favours high ranks: with one stone of rank 4 and three each
                    // of ranks 3 and 1, it is one of rank 4 and two of rank 3.
                    std::copy(counts, counts + 5, chosen);
                    if (reach >= 100.0f) found = true;
                }
    // Each box takes a unit of the lowest rank still chosen, from the first stack of it that has one left.
    std::vector<unsigned int> used(stones.size(), 0);
    // Two stones of rank 1 and one of rank 3 fill the boxes as 1, 1, 3. Each box is emptied first,
    // so boxes beyond the chosen number end up empty.
    for (int i = 0; i < 3; ++i) {
        CItemViewBox* stuff = stuffBox(i);
        if (!stuff) continue;
        emptyBox(stuff);
        for (int r = 1; r <= 4; ++r) {
            if (chosen[r] <= 0) continue;
            --chosen[r];
            // used counts units taken per stack: with two stacks of one unit each, the second box
            // draws from the second stack.
            for (std::size_t s = 0; s < stones.size(); ++s)
                if (stones[s].rank == r && used[s] < stones[s].goods->GetNumber()) {
                    ++used[s];
                    // The box gets the list box's own item, where onTouched wraps the goods in a
                    // new one; both lead to the same goods object.
                    stuff->SetItem(stones[s].box->GetItem());
                    if (stuff->getChildByTag(CItemViewBox::kCountTag))
                        stuff->removeChildByTag(CItemViewBox::kCountTag, true);
                    break;
                }
            // Ends the rank loop after one unit, as a box holds a single stone.
            break;
        }
    }
}

// Remembers a press on a filled box as a clone in selectedBox_, for onTouchEnded to compare with.
// A press on the success label opens the breakdown of the rate instead.
bool SmithyQiangHuaLayer::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    if (!isShowUI() || !touch) return false;
    const eng::Point point = convertTouchToNodeSpace(touch);
    CItemViewBox* pressed = nullptr;
    for (int i = 0; i < 3 && !pressed; ++i) {
        CItemViewBox* stuff = stuffBox(i);
        if (stuff && HViewBoxContainerBoxLayer::goodsOf(stuff) && stuff->CheckTapBoxWithTouchPos(point)) pressed = stuff;
    }
    // placedGoods is null without a strengthen box, so testing it first also guards the call on
    // strengthenBox_.
    if (!pressed && placedGoods() && strengthenBox_->CheckTapBoxWithTouchPos(point)) pressed = strengthenBox_;
    if (pressed) {
        flash(pressed);
        setSelectedBox(pressed->clone());
    }
    smithy::showRateTermsAt(this, detail_, kSuccessLabelTag, point, terms_, 28);
    return false;
}

// Empties a box only when the release lies on the box that was pressed and it still holds the same
// goods. Taking out the equipment leaves the stones in place, but the rate drops to 0.
void SmithyQiangHuaLayer::onTouchEnded(eng::Touch* touch, eng::Event* /*event*/) {
    if (!isShowUI() || !touch) return;
    const eng::Point point = convertTouchToNodeSpace(touch);
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    // The lists lie in the right half, so a release there is not meant for the boxes.
    if (point.x > window.width / 2.0f) return;
    if (selectedBox_) {
        IContainerGoods* held = HViewBoxContainerBoxLayer::goodsOf(selectedBox_);
        bool done = false;
        for (int i = 0; i < 3 && !done; ++i) {
            CItemViewBox* stuff = stuffBox(i);
            // Several boxes can hold units of one stack, so equal goods are not enough; the
            // position decides which box is emptied.
            if (stuff && held && HViewBoxContainerBoxLayer::goodsOf(stuff) == held && stuff->CheckTapBoxWithTouchPos(point)) {
                emptyBox(stuff);
                flash(stuff);
                done = true;
            }
        }
        if (!done && held && placedGoods() == held && strengthenBox_->CheckTapBoxWithTouchPos(point)) {
            emptyBox(strengthenBox_);
            // The list box was dimmed when its equipment was placed and has to be restored once
            // that equipment is taken out.
            if (highlighted_) highlighted_->setOpacity(255);
            highlighted_ = nullptr;
        }
    }
    setSelectedBox(nullptr);
    UpdateSuccRate();
}

void SmithyQiangHuaLayer::onTouchCancelled(eng::Touch* /*touch*/, eng::Event* /*event*/) { setSelectedBox(nullptr); }

// Updates the rate and cost for the stones already placed. It doesn't choose them again; the
// changed option counts at the next automatic choice.
void SmithyQiangHuaLayer::OnToggle(eng::Ref* sender) {
    auto* toggle = dynamic_cast<eng::MenuItemToggle*>(sender);
    if (!toggle) return;
    const bool on = toggle->getSelectedIndex() == 1;
    if (toggle->getTag() == kSuccessToggleTag) successOption_ = on;
    if (toggle->getTag() == kPreventToggleTag) preventOption_ = on;
    UpdateSuccRate();
}

void SmithyQiangHuaLayer::OnBuy(eng::Ref* /*sender*/) {
    if (!getDelegate()) return;
    // The delegate gets -1 when nothing is placed, which keeps that case apart from equipment at
    // level 0.
    getDelegate()->OnBuyStuff(placedGoods() ? placedLevel() : -1);
}

void SmithyQiangHuaLayer::OnStrengthen(eng::Ref* /*sender*/) {
    // Compares with the cost from the last UpdateSuccRate; an amount equal to the cost is enough.
    if (heroProp(62) < optionCost_) {
        showToast(smithy::text(30449));
        return;
    }
    IContainerGoods* goods = placedGoods();
    if (!goods || !getDelegate()) return;
    // The request is the equipment's uid, three stone uids and two option bytes: 18 bytes with
    // 4-byte integers, within the 32 reserved.
    char bytes[32] = {};
    ByteArray block(bytes, sizeof bytes, false);
    block.writeInt(static_cast<int>(goods->GetUID()));
    for (int i = 0; i < 3; ++i) {
        IContainerGoods* stone = HViewBoxContainerBoxLayer::goodsOf(stuffBox(i));
        // An empty box still writes a value, -1, so the option bytes keep their place in the
        // block.
        block.writeInt(stone ? static_cast<int>(stone->GetUID()) : -1);
    }
    block.writeByte(successOption_ ? 1 : 0);
    block.writeByte(preventOption_ ? 1 : 0);
    // The block lives on the stack, so the delegate has to use or copy it before returning.
    getDelegate()->OnStrengthenWithData(&block);
    // Blocks a second request for the same choice until UpdateSuccRate sets the button again, as
    // OnResult does.
    if (strengthenButton_) strengthenButton_->setEnabled(false);
}

// Any result clears and refills the stones; only 1 plays the animation. The equipment stays in its
// box, so the next attempt can follow at once.
void SmithyQiangHuaLayer::OnResult(int result) {
    if (!isShowUI()) return;
    // Has to come first: AutoAddGoodsFoQianghua may return without touching the boxes, which would
    // leave the old stones showing.
    for (int i = 0; i < 3; ++i) emptyBox(stuffBox(i));
    if (result == 1) {
        const eng::Size window = eng::Director::getInstance()->getWinSize();
        HCommonFun::playAnimationEffectInNode(this, 20, 0, eng::Point(window.width * 0.25f, window.height * 0.7f + 5.0f),
                                              55);
    }
    AutoAddGoodsFoQianghua();
    UpdateSuccRate();
}
