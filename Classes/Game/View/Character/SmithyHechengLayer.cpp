/*
 * Lets the player gather pieces from the equipment list into four compound boxes, prices and rates
 * the combination, and sends it on through the page's delegate. List touches, releases over a box
 * and toggle presses change the boxes or the two option flags and then call updateRate, which
 * works out costs, rate and result preview afresh from what the boxes hold. A filled compound box
 * stays linked to the list box it came from, so that the list box can be dimmed and restored. The
 * raw child pointers are valid between showUI and removeUI. OnCompound sends the request, and
 * OnResult clears the page when the answer comes.
 */
#include "Game/View/Character/SmithyHechengLayer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Items/CItemViewBox.h"
#include "Game/Config/Battle/EffectInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/EquipmentInfo.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "Game/Model/Objects/IGoods.h"
#include "Game/Teach/HTipTeachLayer.h"
#include "Game/View/Character/SmithyPageSupport.h"
#include "Net/ByteArray.h"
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

namespace {

const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kGreen(55, 255, 55);
const int kSuccessUnit[6] = {1, 3, 10, 30, 80, 500};
const int kFillUnit[7] = {0, 10, 50, 400, 8000, 50000, 800000};
// Tags of the nodes that describe the result next to its box. Any tag updateRate gives such a node
// must be listed here, or removeEffectLabels would leave the old node in place under the new one.
constexpr int kEffectTags[] = {251, 252, 253, 254, 255, 256, 257, 258, 261};

using smithy::key;

int heroProp(int id) { return Hero::getInstance()->getPropNum(id); }

// Null when there is no config centre; callers also treat a null result as "no such equipment".
EquipmentInfo* equipmentRecord(int goodsId) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    return centre ? centre->getEquimentByGoodsID(goodsId) : nullptr;
}

GoodsInfo* goodsRecord(int goodsId) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    return centre ? centre->GetGoodsInfoByID(goodsId) : nullptr;
}

eng::LabelTTF* labelOf(eng::Node* page, int tag) { return dynamic_cast<eng::LabelTTF*>(page->getChildByTag(tag)); }

}  // namespace

// The rank is clamped to the six entries of the table and a negative piece count costs nothing.
// Rank 2 with 3 pieces gives 10 * 3 = 30; rank 9 is read as rank 5, so one piece costs 500.
int SmithyHechengLayer::successPrice(int rank, int pieces) {
    return std::max(0, pieces) * kSuccessUnit[std::max(0, std::min(rank, 5))];
}

// Price for a single empty box; updateRate multiplies it by the number of empty boxes. At rank 3
// with two boxes empty that is 2 * 400 = 800. This table has one entry more than the success
// table, hence the different upper clamp.
int SmithyHechengLayer::fillPrice(int rank) { return kFillUnit[std::max(0, std::min(rank, 6))]; }

SmithyHechengLayer* SmithyHechengLayer::create() {
    return eng::initAndAutorelease(new SmithyHechengLayer(), &SmithyHechengLayer::init);
}

// Gives up the reference to the pressed box that setSelectedBox may still hold.
SmithyHechengLayer::~SmithyHechengLayer() { eng::safeRelease(selectedBox_); }

void SmithyHechengLayer::setSelectedBox(CItemViewBox* box) { eng::safeAssign(selectedBox_, box); }

// Looks the box up by tag on every call, so it gives null for an index outside 0 to 3 and also
// while the page's children don't exist.
CItemViewBox* SmithyHechengLayer::compoundBox(int i) const {
    return i >= 0 && i < 4 ? dynamic_cast<CItemViewBox*>(getChildByTag(kCompoundTagBase + i)) : nullptr;
}

// The toggles are children of the menu and not of the page, so the lookup takes two steps. The
// result is null if the toggle's sprites could not be made.
eng::MenuItemToggle* SmithyHechengLayer::toggle(int tag) const {
    eng::Node* menu = getChildByTag(kMenuTag);
    return menu ? dynamic_cast<eng::MenuItemToggle*>(menu->getChildByTag(tag)) : nullptr;
}

// Asks the page's delegate for the live object. Without a delegate, or when the thing is not an
// equipment, the result is null, and onTouched then ignores the piece.
IEquipment* SmithyHechengLayer::GetEquipmentByUID(int uid) {
    IThing* thing = getDelegate() ? getDelegate()->GetEquipmentByUID(static_cast<unsigned int>(uid)) : nullptr;
    return dynamic_cast<IEquipment*>(thing);
}

void SmithyHechengLayer::showUI() {
    if (isShowUI()) return;
    // Clears what an earlier showing left behind before any child is built, since highlighted_ and
    // equipmentList_ refer to nodes of that showing.
    for (float& term : terms_) term = 0.0f;
    for (CItemViewBox*& box : highlighted_) box = nullptr;
    equipmentList_ = nullptr;
    HBaseLayer::showUI();
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    const float left = window.width / 4.0f;
    if (eng::Sprite* navigation = eng::Sprite::create("SmithStore_HeChengNavigation.png")) {
        navigation->setPosition(eng::Point(left, window.height / 2.0f));
        addChild(navigation, 0);
    }
    // Centres the four slots on the left quarter line of the window: the factors -1.5, -0.5, 0.5
    // and 1.5 give offsets of -171, -57, 57 and 171.
    for (int i = 0; i < 4; ++i)
        smithy::makeSlot(this, left + (static_cast<float>(i) - 1.5f) * 114.0f, 330.0f, kCompoundTagBase + i);
    resultBox_ = smithy::makeSlot(this, left - 60.0f, 480.0f, kResultBoxTag);
    HCommonFun::addLabelInNodeW(this, 2, kPromptTag, eng::Point(left, 400.0f), key("CompoundPrompt").c_str(), "Arial",
                                18.0f, 420.0f, kWhite);
    const std::string success = key("SuccessRate");
    HCommonFun::addLabelInNode(this, 2, kSuccessLabelTag, eng::Point(left - 10.0f, 262.0f), (success + ":").c_str(),
                               "Arial", 22.0f, 8, kWhite, eng::TextHAlignment::Right, eng::TextVAlignment::Center);
    rateLabel_ = HCommonFun::addLabelInNode(this, 2, kRateTag, eng::Point(left, 262.0f), "0.0%", "Arial", 22.0f, 8,
                                            kGreen, eng::TextHAlignment::Left, eng::TextVAlignment::Center);
    eng::Menu* menu = eng::Menu::create();
    // With the menu at the origin, positions of its items are page coordinates, so toggles and
    // button line up with labels added directly to the page.
    menu->setPosition(eng::Point(0.0f, 0.0f));
    addChild(menu, 5, kMenuTag);
    // Both tag arrays and the label array share one order, success option first and fill option
    // second, because addOptionRows pairs them by index.
    const int toggleTags[2] = {kSuccessToggleTag, kFillToggleTag};
    const int costTags[2] = {kSuccessCostTag, kFillCostTag};
    const std::string labels[2] = {success + "X1.3", key("FillMaterial")};
    smithy::addOptionRows(this, menu, this, menu_selector(SmithyHechengLayer::OnToggle), labels, toggleTags, costTags);
    button_ = HCommonFun::getScaleMenuItemSprite("SmithStore_HeCheng_Btn.png", nullptr, nullptr, this,
                                                 menu_selector(SmithyHechengLayer::OnCompound), true);
    if (button_) {
        button_->setPosition(eng::Point(left, 70.0f));
        button_->setTag(kButtonTag);
        // Disabled until updateRate finds a rate above zero.
        button_->setEnabled(false);
        menu->addChild(button_);
    }
    HCommonFun::addLabelInNode(this, 2, 0, eng::Point(window.width * 0.75f, 600.0f),
                               ("- " + key("Equipment") + " -").c_str(), "Arial", 22.0f, 12, kWhite);
    const char* icons[3] = {"castle_icon_gold.png", "castle_icon_silver.png", "castle_icon_crystal.png"};
    for (int i = 0; i < 3; ++i) {
        const float x = 40.0f + 150.0f * static_cast<float>(i);
        if (eng::Sprite* icon = eng::Sprite::create(icons[i])) {
            icon->setPosition(eng::Point(x, 555.0f));
            addChild(icon, 2);
        }
        // Tags 381 to 383 follow the icon order gold, silver, crystal. refreshMoney passes 381 as
        // the first tag, so the labels must exist before it is called below.
        HCommonFun::addLabelInNode(this, 2, 381 + i, eng::Point(x + 18.0f, 555.0f), "0", "Arial", 20.0f, 8, kWhite,
                                   eng::TextHAlignment::Left, eng::TextVAlignment::Center);
    }
    refreshMoney();
    equipmentList_ = HViewBoxContainerBoxLayer::create(1, 5, 4, eng::Size(460, 480), eng::Size(100, 88),
                                                       static_cast<unsigned int>(heroProp(103)),
                                                       static_cast<unsigned int>(heroProp(104)), 36);
    smithy::placeList(this, equipmentList_, this, eng::Point(window.width / 2.0f + 10.0f, 90.0f), kEquipmentListTag);
    detail_ = smithy::addDetail(this, this, 12, kDetailTag);
    resetTouchOrder();
    if (HTipTeachLayer* tip = HTipTeachLayer::createTipsLayer(this, 2, 10124, 0)) tip->resetTouchOrder();
}

// Drops every pointer to a child before the base class takes the page down. The option flags go
// back to false so that they agree with the toggles a later showUI builds, which start in the off
// state.
void SmithyHechengLayer::removeUI() {
    if (!isShowUI()) return;
    setSelectedBox(nullptr);
    resultBox_ = nullptr;
    rateLabel_ = nullptr;
    button_ = nullptr;
    equipmentList_ = nullptr;
    detail_ = nullptr;
    for (CItemViewBox*& box : highlighted_) box = nullptr;
    successOption_ = false;
    fillOption_ = false;
    HBaseLayer::removeUI();
}

void SmithyHechengLayer::refreshMoney() {
    if (!isShowUI()) return;
    smithy::showMoney(this, 381);
}

// Takes the piece out of box i and undoes the marks on its list box: frame, link and dimming. The
// early return also protects highlighted_[i], since compoundBox yields null for an index out of
// range.
void SmithyHechengLayer::emptyCompound(int i) {
    CItemViewBox* box = compoundBox(i);
    if (!box) return;
    if (CItemViewBox* paired = box->GetAssistantItemBox()) paired->RemoveSelectedFrame();
    box->SetAssistantItemBox(nullptr);
    box->SetItem(nullptr);
    if (highlighted_[i]) highlighted_[i]->setOpacity(255);
    highlighted_[i] = nullptr;
}

// Puts the list box's item into compound box i, replacing what was there. Both boxes then share
// the same item, which is why other methods can compare goods by pointer.
void SmithyHechengLayer::place(int i, CItemViewBox* listBox) {
    CItemViewBox* box = compoundBox(i);
    if (!box || !listBox) return;
    if (CItemViewBox* previous = box->GetAssistantItemBox()) previous->RemoveSelectedFrame();
    box->SetItem(listBox->GetItem());
    box->SetAssistantItemBox(listBox);
    listBox->AddSelectedEffectLayer();
    // The old list box gets its full opacity back before the new one is dimmed. In this order,
    // placing the same list box again still leaves it dimmed.
    if (highlighted_[i]) highlighted_[i]->setOpacity(255);
    highlighted_[i] = listBox;
    listBox->setOpacity(100);
}

// Places a touched piece, keeping all boxes on one goods ID. A piece that is unknown to the
// delegate, has no config record or has no next equipment is not placed.
void SmithyHechengLayer::onTouched(HViewBoxContainerBoxLayer* /*view*/, IContainerGoods* goods, eng::Node* node) {
    auto* listBox = dynamic_cast<CItemViewBox*>(node);
    if (!goods || !listBox || !GetEquipmentByUID(static_cast<int>(goods->GetUID()))) return;
    EquipmentInfo* record = equipmentRecord(static_cast<int>(goods->GetGoodsID()));
    if (!record) return;
    if (record->GetNextEquipID() < 1) {
        smithy::toast(key("StrengthenWarning"));
        updateRate(2);
        return;
    }
    // The loop picks the box to use and clears out other equipment on the way. With A, A, -, - and
    // a touch on B, box 0 becomes the target and box 1 is emptied. With a touch on a third A, box
    // 2 becomes the target. With four A already placed, target stays -1 and nothing is added.
    int target = -1;
    bool sameKind = true;
    for (int i = 0; i < 4; ++i) {
        IContainerGoods* shown = HViewBoxContainerBoxLayer::goodsOf(compoundBox(i));
        // The same piece must not count twice, so a touch on one that is already placed adds
        // nothing.
        if (shown && shown->GetUID() == goods->GetUID()) {
            updateRate(2);
            return;
        }
        if (shown && shown->GetGoodsID() == goods->GetGoodsID()) {
            // Despite its name, sameKind turns false when a box already holds this goods ID. It
            // stays true when the touched piece begins a new set.
            sameKind = false;
        } else if (shown) {
            if (target < 0) {
                target = i;
                sameKind = true;
            } else {
                emptyCompound(i);
            }
        } else if (target < 0) {
            target = i;
        }
    }
    if (target >= 0) {
        place(target, listBox);
        if (eng::LabelTTF* prompt = labelOf(this, kPromptTag)) prompt->setString(key("CompoundPrompt"));
        // Fills up the other boxes when a new set starts in box 0. A piece added to an existing
        // set goes in alone, so boxes the player has emptied are not refilled.
        if (target == 0 && sameKind) AutoAddGoodsForHeCheng();
    }
    updateRate(2);
}

void SmithyHechengLayer::onLongTouched(HViewBoxContainerBoxLayer* /*view*/, IContainerGoods* goods,
                                       eng::Node* /*box*/) {
    if (detail_ && goods) detail_->ShowUIWithGoods(goods, eng::Point(240, 320), true, false, false, false);
}

// Completes the set with list pieces that share the goods ID of box 0. When onTouched calls it,
// boxes 1 to 3 are empty: a box with the same goods would have cleared sameKind, and one with
// different goods was emptied.
void SmithyHechengLayer::AutoAddGoodsForHeCheng() {
    IContainerGoods* first = HViewBoxContainerBoxLayer::goodsOf(compoundBox(0));
    if (!first || !equipmentList_) return;
    std::vector<CItemViewBox*> same;
    for (eng::Ref* object : *equipmentList_->FindGoodsWithId(static_cast<int>(first->GetGoodsID()))) {
        auto* box = static_cast<CItemViewBox*>(object);
        if (HViewBoxContainerBoxLayer::goodsOf(box) != first) same.push_back(box);
    }
    // Needs at least two further pieces, that is three with the one in box 0; with fewer, nothing
    // is added. Two further pieces go to boxes 1 and 2, three to boxes 1 to 3.
    if (same.size() < 2) return;
    std::size_t next = 0;
    for (int i = 1; i < 4 && next < same.size(); ++i) {
        CItemViewBox* box = compoundBox(i);
        IContainerGoods* shown = HViewBoxContainerBoxLayer::goodsOf(box);
        CItemViewBox* candidate = same[next];
        if (shown && shown == HViewBoxContainerBoxLayer::goodsOf(candidate)) {
            ++next;
            continue;
        }
        if (!shown) place(i, same[next]);
        ++next;
    }
}

// Changes flag and toggle together, so that an option refused by code doesn't stay ticked on
// screen. A missing toggle is skipped and the flag still changes.
void SmithyHechengLayer::setOption(int tag, bool on) {
    if (tag == kSuccessToggleTag) successOption_ = on;
    if (tag == kFillToggleTag) fillOption_ = on;
    if (eng::MenuItemToggle* item = toggle(tag)) item->setSelectedIndex(on ? 1 : 0);
}

void SmithyHechengLayer::removeEffectLabels() {
    for (int tag : kEffectTags)
        if (getChildByTag(tag)) removeChildByTag(tag, true);
}

// Recomputes both costs, the rate, the fill display, the result preview and the button from the
// current boxes. It may switch an option off when the hero's gold does not cover it; sender
// decides how that is done for the success option.
void SmithyHechengLayer::updateRate(int sender) {
    int filled = 0;
    int firstIndex = -1;
    for (int i = 0; i < 4; ++i)
        if (HViewBoxContainerBoxLayer::goodsOf(compoundBox(i))) {
            ++filled;
            if (firstIndex < 0) firstIndex = i;
        }
    // With no piece placed it returns before touching any label, so callers that empty the page
    // must clear the result themselves.
    if (filled == 0) return;
    IContainerGoods* piece = HViewBoxContainerBoxLayer::goodsOf(compoundBox(firstIndex));
    IEquipment* equipment = piece ? GetEquipmentByUID(static_cast<int>(piece->GetUID())) : nullptr;
    EquipmentInfo* record = piece ? equipmentRecord(static_cast<int>(piece->GetGoodsID())) : nullptr;
    const int gold = heroProp(62);
    int costS = 0;
    int costF = 0;
    float base = 0.0f;
    const bool hasNext = record && record->GetNextEquipID() >= 1;
    if (hasNext) {
        GoodsInfo* goods = goodsRecord(static_cast<int>(piece->GetGoodsID()));
        const int rank = goods ? goods->GetRank() : 0;
        const int empty = 4 - filled;
        // Worked out even while the option is off, so the row shows what choosing it would cost.
        costF = empty * fillPrice(rank);
        // One piece is the base and is not counted, so four filled boxes count as 3. Fill material
        // stands in for the missing pieces and also gives 3. Without it, two pieces count as 1 and
        // a single piece as 0.
        int counted = 3;
        if (!fillOption_ || costF > gold) {
            setOption(kFillToggleTag, false);
            counted = filled - 1;
        }
        costS = successPrice(rank, counted);
        // Gold may cover each option alone but not both. Fill material is then dropped first, and
        // the success price is worked out again for the smaller count.
        if (successOption_ && fillOption_ && gold < costS + costF) {
            setOption(kFillToggleTag, false);
            counted = filled - 1;
            costS = successPrice(rank, counted);
        }
        // The player has just pressed the success toggle, so the refusal is announced. For sender
        // 2 the option is dropped silently below and the update goes on.
        if (sender == 0 && successOption_ && (gold < costS || (fillOption_ && gold < costS + costF))) {
            setOption(kSuccessToggleTag, false);
            smithy::toast(smithy::text(30449));
            return;
        }
        if (sender == 2 && successOption_ && gold < costS) setOption(kSuccessToggleTag, false);
        // The configured rate is in hundredths of a percent per counted piece: 2500 with 3 counted
        // gives 7500, shown as 75.0%. The base is capped at 100 before bonuses are added.
        int rate = record->GetInitRate() * counted;
        if (fillOption_) rate = record->GetInitRate() * 3;
        base = std::min(100.0f, static_cast<float>(rate) / 100.0f);
    }
    // Keeps the four parts in terms_, where onTouchBegan reads them for the breakdown popup.
    const float total = smithy::rateTerms(base, successOption_, terms_);
    if (eng::LabelTTF* label = labelOf(this, kSuccessCostTag)) label->setString(std::to_string(costS));
    if (eng::LabelTTF* label = labelOf(this, kFillCostTag)) label->setString(std::to_string(costF));
    // Boxes without a piece show the first piece's item while fill material is on; passing null
    // takes that display away again.
    for (int i = 0; i < 4; ++i) {
        CItemViewBox* box = compoundBox(i);
        if (!box || HViewBoxContainerBoxLayer::goodsOf(box)) continue;
        box->FillItem(fillOption_ && hasNext ? compoundBox(firstIndex)->GetItem() : nullptr);
    }
    if (resultBox_) {
        if (hasNext && goodsRecord(record->GetNextEquipID())) {
            resultBox_->ShowGoods(record->GetNextEquipID(), 1);
        } else {
            resultBox_->SetItem(nullptr);
        }
    }
    char rate[32];
    std::snprintf(rate, sizeof rate, "%0.1f%%", static_cast<double>(total));
    if (rateLabel_) rateLabel_->setString(rate);
    // Bonuses are shares of the base, so a zero base means a zero total. One piece without fill
    // material, or equipment with no next step, therefore leaves the button disabled.
    if (button_) button_->setEnabled(total > 0.0f);
    removeEffectLabels();
    if (!hasNext || !resultBox_) return;
    EquipmentInfo* shownRecord = equipmentRecord(record->GetNextEquipID());
    // The goods record is chosen before shownRecord falls back, so name and limit describe the
    // same equipment: the next one if it has an equipment record, otherwise the current one.
    GoodsInfo* shownGoods = goodsRecord(shownRecord ? record->GetNextEquipID() : static_cast<int>(piece->GetGoodsID()));
    if (!shownRecord) shownRecord = record;
    const eng::Point at = resultBox_->getPosition();
    if (eng::Sprite* arrow = eng::Sprite::create("fusionRoom_icon_4.png")) {
        arrow->setScale(0.5f);
        arrow->setPosition(eng::Point(at.x, at.y - 60.0f));
        addChild(arrow, 2, 261);
    }
    ConfigDataCenter* centre = ConfigDataCenter::current();
    float y = at.y + 30.0f;
    if (EffectInfo* effect = centre ? centre->getEffectInfoOf(shownRecord->m_iEffects[0]) : nullptr)
        if (effect->getEffectDes())
            HCommonFun::addLabelInNode(this, 2, 251, eng::Point(at.x + 60.0f, y), effect->getEffectDes()->getCString(),
                                       "Arial", 18.0f, 14, kGreen, eng::TextHAlignment::Left,
                                       eng::TextVAlignment::Center);
    // The row height is taken off even if the line above was not drawn, so every line keeps its
    // place. For a result box at y = 480 the rows sit at 510, 488, 466 and 444.
    y -= 22.0f;
    // This is the smelt level of the first placed piece, while the other lines come from config
    // records.
    if (equipment) {
        const std::string level = key("StrengthenLevel") + ":" + std::to_string(equipment->getSmeltLevel());
        HCommonFun::addLabelInNode(this, 2, 252, eng::Point(at.x + 60.0f, y), level.c_str(), "Arial", 18.0f, 14,
                                   kGreen, eng::TextHAlignment::Left, eng::TextVAlignment::Center);
    }
    y -= 22.0f;
    const std::string limit = key("StrengthenLimit") + ":" + std::to_string(shownRecord->GetMaxSmeltLevel());
    HCommonFun::addLabelInNode(this, 2, 253, eng::Point(at.x + 60.0f, y), limit.c_str(), "Arial", 18.0f, 14, kGreen,
                               eng::TextHAlignment::Left, eng::TextVAlignment::Center);
    y -= 22.0f;
    if (shownGoods && shownGoods->getName())
        HCommonFun::addLabelInNode(this, 2, 254, eng::Point(at.x + 60.0f, y), shownGoods->getName()->getCString(),
                                   "Arial", 18.0f, 14, kGreen, eng::TextHAlignment::Left, eng::TextVAlignment::Center);
}

// Remembers the pressed box for onTouchEnded; compound boxes are tested before the result box. The
// same point is also tested against the success label, which opens the rate breakdown.
bool SmithyHechengLayer::onTouchBegan(eng::Touch* touch, eng::Event* /*event*/) {
    if (!isShowUI() || !touch) return false;
    const eng::Point point = convertTouchToNodeSpace(touch);
    CItemViewBox* pressed = nullptr;
    for (int i = 0; i < 4 && !pressed; ++i)
        if (compoundBox(i) && compoundBox(i)->CheckTapBoxWithTouchPos(point)) pressed = compoundBox(i);
    if (!pressed && resultBox_ && resultBox_->CheckTapBoxWithTouchPos(point)) pressed = resultBox_;
    if (pressed) {
        smithy::flash(pressed);
        setSelectedBox(pressed);
    }
    smithy::showRateTermsAt(this, detail_, kSuccessLabelTag, point, terms_, 25);
    return false;
}

// Removes a piece when the touch ends on the compound box that holds the pressed goods. If the
// finger has moved off the box, the piece stays.
void SmithyHechengLayer::onTouchEnded(eng::Touch* touch, eng::Event* /*event*/) {
    if (!isShowUI() || !touch) return;
    const eng::Point point = convertTouchToNodeSpace(touch);
    IContainerGoods* held = selectedBox_ ? HViewBoxContainerBoxLayer::goodsOf(selectedBox_) : nullptr;
    if (held) {
        for (int i = 0; i < 4; ++i) {
            CItemViewBox* box = compoundBox(i);
            if (box && HViewBoxContainerBoxLayer::goodsOf(box) == held && box->CheckTapBoxWithTouchPos(point)) {
                emptyCompound(i);
                smithy::flash(box);
                break;
            }
        }
        // Once the last piece is gone, updateRate returns early, so the result box, any fill
        // display and the description are cleared here.
        bool allEmpty = true;
        for (int i = 0; i < 4; ++i)
            if (HViewBoxContainerBoxLayer::goodsOf(compoundBox(i))) allEmpty = false;
        if (allEmpty) {
            if (resultBox_) resultBox_->SetItem(nullptr);
            for (int i = 0; i < 4; ++i)
                if (compoundBox(i)) compoundBox(i)->SetItem(nullptr);
            removeEffectLabels();
        }
    }
    setSelectedBox(nullptr);
    updateRate(2);
}

void SmithyHechengLayer::onTouchCancelled(eng::Touch* /*touch*/, eng::Event* /*event*/) { setSelectedBox(nullptr); }

void SmithyHechengLayer::OnToggle(eng::Ref* sender) {
    auto* item = dynamic_cast<eng::MenuItemToggle*>(sender);
    if (!item) return;
    // Index 1 is the ticked sprite, following the off, on order in which addOptionRows creates the
    // toggle.
    const bool on = item->getSelectedIndex() == 1;
    if (item->getTag() == kSuccessToggleTag) {
        successOption_ = on;
        updateRate(0);
    } else if (item->getTag() == kFillToggleTag) {
        // Fill material needs a VIP level of at least 4. Below that the toggle, which has already
        // flipped, is set back and a message is shown.
        if (Hero::getInstance()->getVipLevel() > 3) {
            fillOption_ = on;
            updateRate(1);
        } else {
            setOption(kFillToggleTag, false);
            smithy::toast(smithy::text(30518));
        }
    }
}

// Writes four piece UIDs in box order, with -1 for an empty box so that positions stay fixed, then
// one byte for each option, success before fill.
void SmithyHechengLayer::OnCompound(eng::Ref* /*sender*/) {
    if (!getDelegate()) return;
    char bytes[32] = {};
    ByteArray block(bytes, sizeof bytes, false);
    for (int i = 0; i < 4; ++i) {
        IContainerGoods* piece = HViewBoxContainerBoxLayer::goodsOf(compoundBox(i));
        block.writeInt(piece ? static_cast<int>(piece->GetUID()) : -1);
    }
    block.writeByte(successOption_ ? 1 : 0);
    block.writeByte(fillOption_ ? 1 : 0);
    // The block and its buffer live on this stack frame, so the delegate must use the data during
    // the call and not keep the pointer.
    getDelegate()->OnCompoundWithData(&block);
    // Blocks a second press on the same set; the button comes back when updateRate next finds a
    // rate above zero.
    if (button_) button_->setEnabled(false);
}

// Empties the page whatever the outcome, which also restores the dimmed list boxes. A result of 1
// or more plays the success animation. An answer that arrives after the page was closed is
// ignored.
void SmithyHechengLayer::OnResult(int result) {
    if (!isShowUI()) return;
    for (int i = 0; i < 4; ++i) {
        emptyCompound(i);
        if (compoundBox(i)) compoundBox(i)->SetItem(nullptr);
    }
    if (resultBox_) resultBox_->SetItem(nullptr);
    removeEffectLabels();
    // Set by hand because updateRate leaves rate and button alone when no box is filled.
    if (rateLabel_) rateLabel_->setString("0.0%");
    if (button_) button_->setEnabled(false);
    if (result >= 1) {
        const eng::Size window = eng::Director::getInstance()->getWinSize();
        HCommonFun::playAnimationEffectInNode(this, 20, 0, eng::Point(window.width * 0.25f, window.height * 0.7f + 5.0f),
                                              55);
    } else {
        updateRate(2);
    }
}
