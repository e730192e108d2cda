/*
 * Holds the pieces of layout, rate arithmetic and lookup that a smithy page calls on instead of
 * keeping its own copy. The functions keep no state: a page passes in its nodes, tags and term
 * array and gets back a node, a value or an updated label. The rate path has two ends that must
 * agree, as rateTerms fills four terms in a fixed order and showRateTermsAt later names them by
 * index. Lookups go through the config centre, the hero or the facade, and several answer with
 * null or an empty string when something is absent, which callers have to expect.
 */
#include "Game/View/Character/SmithyPageSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Game/Command/Objects/HContainerCommand.h"
#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Items/CItemViewBox.h"
#include "Game/CommonUI/Items/HEquipInfoLayer.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Model/Objects/ClanPart.h"
#include "Game/Model/Objects/IThingPart.h"
#include "engine/actions/ActionInterval.h"
#include "engine/graphics/Sprite.h"
#include "Game/Config/Battle/StringResInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/Model/Objects/ThingTableProxy.h"
#include "Game/View/Character/HViewBoxContainerBoxLayer.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "facade/Facade.h"

namespace smithy {

// Rounds by printing and reading back, so the number used in sums is the one a "%.1f" label shows:
// 7.26 becomes 7.3. The buffer has room for the largest float in this form.
float oneDecimal(float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%0.1f", static_cast<double>(value));
    return std::strtof(buffer, nullptr);
}

// Splits the success rate into base, building, guild and gold parts, in that index order, and
// returns their sum capped at 100. With base 40, building 4, guild 500 and the gold option on, the
// parts are 40.0, 4.0, 2.0 and 12.0, and the total is 58.0.
float rateTerms(float base, bool goldOption, float terms[4]) {
    auto* clan = dynamic_cast<ClanPart*>(Hero::getInstance()->getPart(PART_ID_CLAN));
    // A hero without a clan part gets no guild bonus.
    const float guild = static_cast<float>(clan ? clan->getSkillParam(3) : 0);
    const float building = static_cast<float>(Hero::getInstance()->getPropNum(94));
    terms[0] = oneDecimal(base);
    terms[1] = oneDecimal(base * building * 5.0f * 0.5f / 100.0f);
    terms[2] = oneDecimal(base * guild / 100.0f / 100.0f);
    terms[3] = oneDecimal(goldOption ? base * 30.0f / 100.0f : 0.0f);
    // Adds the rounded parts, so the total matches the figures in the breakdown. The cap applies
    // to the sum alone: base 90 with the gold option has parts 90 and 27 but returns 100.
    return std::min(100.0f, oneDecimal(terms[0] + terms[2] + terms[1] + terms[3]));
}

// Builds an empty 76 by 76 item slot and adds it to the parent under the given tag. Returns null
// if the box can't be created; a missing frame picture just leaves the slot without a frame.
CItemViewBox* makeSlot(eng::Node* parent, float x, float y, int tag) {
    CItemViewBox* box = CItemViewBox::create(eng::Color4B(0, 0, 0, 0), 76.0f, 76.0f);
    if (!box) return nullptr;
    // Makes the position refer to the anchor set below, so x and y give the centre of the slot.
    box->ignoreAnchorPointForPosition(false);
    box->setAnchorPoint(eng::Point(0.5f, 0.5f));
    box->setPosition(eng::Point(x, y));
    if (eng::Sprite* frame = eng::Sprite::create("Character_FrameBoxA.png")) {
        // Half of 76, which centres the frame; its negative z-order draws it behind the box's own
        // content.
        frame->setPosition(eng::Point(38.0f, 38.0f));
        frame->setOpacity(220);
        box->addChild(frame, -1);
    }
    box->ShowRightNum(false);
    parent->addChild(box, 11, tag);
    return box;
}

void flash(eng::Node* node) {
    if (!node) return;
    // Ends a flash still running, so that two fades don't work on the opacity at once. It stops
    // every other action on the node too, and the fade ends at 255 whatever the opacity was
    // before.
    node->stopAllActions();
    node->runAction(eng::Sequence::createWithTwoActions(eng::FadeTo::create(0.1f, 10), eng::FadeTo::create(0.5f, 255)));
}

// Shows nothing itself: the text goes out as a facade notification, and display is up to whoever
// observes it.
void toast(const std::string& message) {
    mvc::Facade::getInstance()->sendNotification("FLOAT_MESSAGE", eng::String::create(message));
}

std::string key(const char* name) { return HLocalizedStringGetter::getStringByKey(name); }

// Falls back to an empty string if the config centre, the record or its content is absent, so
// callers can pass the result on unchecked.
std::string text(int id) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    StringResInfo* info = centre ? centre->getStringResInfoOf(id) : nullptr;
    eng::String* content = info ? info->getContentDes() : nullptr;
    return content ? content->getCString() : "";
}

// Null goods, no config centre or an unknown goods ID all count as "not this kind".
bool isKind(IContainerGoods* goods, int kind, int subClass) {
    ConfigDataCenter* centre = ConfigDataCenter::current();
    GoodsInfo* record = goods && centre ? centre->GetGoodsInfoByID(static_cast<int>(goods->GetGoodsID())) : nullptr;
    return record && record->GetType() == kind && record->GetSubClass() == subClass;
}

// Passes a container change on to the list. Any type other than add or remove is handled as a
// modification, and marked matters for additions alone.
void applyChange(HViewBoxContainerBoxLayer* list, const std::string& type, ContainerGoodsMsg* msg, bool marked) {
    if (!list || !msg) return;
    if (type == "TYPE_ADD") {
        list->onItemAdd(msg->location, msg->goods, msg->containerID, marked);
    } else if (type == "TYPE_REMOVE") {
        list->onItemRemove(msg->location, msg->goods, msg->containerID);
    } else {
        list->onItemModify(msg->location, msg->goods, msg->containerID);
    }
}

// Tells whether a property change concerns the hero and one of the listed properties. The body is
// cast without a type check, so call this just for notifications that carry a ThingPropChangeVO; a
// null body gives false.
bool isHeroProp(void* body, std::initializer_list<int> props) {
    auto* change = static_cast<ThingPropChangeVO*>(body);
    // The hero is cast to IThing so that both sides are compared as pointers to the same base
    // type.
    if (!change || change->thing != static_cast<IThing*>(Hero::getInstance())) return false;
    for (int prop : props)
        if (change->propId == prop) return true;
    return false;
}

// Null when no proxy is registered under that name or it is of another type.
HSocketProxy* socketProxy() {
    return dynamic_cast<HSocketProxy*>(mvc::Facade::getInstance()->retrieveProxy(HSocketProxy::NAME));
}

// Prefers the registered proxy and goes straight to the table if there is none.
IThing* liveThing(unsigned int uid) {
    auto* proxy = dynamic_cast<ThingTableProxy*>(mvc::Facade::getInstance()->retrieveProxy(ThingTableProxy::NAME));
    return proxy ? proxy->getThing(uid) : ThingTable::getInstance()->getThing(uid);
}

// Attaches a list to the page and shows it. A null list is passed through as null, so the result
// of a create call can be handed in directly.
HViewBoxContainerBoxLayer* placeList(eng::Node* page, HViewBoxContainerBoxLayer* list,
                                     HViewBoxContainerBoxLayerDelegate* delegate, const eng::Point& position,
                                     int tag) {
    if (!list) return nullptr;
    // Set before showUI, so the delegate is already there if the list consults it while showing.
    list->setDelegate(delegate);
    list->setPosition(position);
    page->addChild(list, 3, tag);
    list->showUI();
    return list;
}

// Adds the popup to the page without showing it; that happens when one of its ShowUI calls is
// made. The result may be null, so callers test it before use.
HEquipInfoLayer* addDetail(eng::Node* page, HEquipInfoLayerDelegate* delegate, int zOrder, int tag) {
    HEquipInfoLayer* detail = HEquipInfoLayer::create();
    if (!detail) return nullptr;
    detail->setdelegate(delegate);
    page->addChild(detail, zOrder, tag);
    return detail;
}

// Expects three labels with consecutive tags in the order of props: firstTag 381 puts property 62
// on 381, 84 on 382 and 99 on 383. A tag without a label is skipped.
void showMoney(eng::Node* page, int firstTag) {
    const int props[3] = {62, 84, 99};
    for (int i = 0; i < 3; ++i)
        if (auto* label = dynamic_cast<eng::LabelTTF*>(page->getChildByTag(firstTag + i)))
            label->setString(std::to_string(Hero::getInstance()->getPropNum(props[i])));
}

// Builds two rows of toggle, text, gold icon and cost, at y = 215 and y = 177. All three arrays
// need two entries in matching order. Toggles go into the menu and the rest onto the page, so the
// menu has to sit at the page's origin for a row to line up.
void addOptionRows(eng::Node* page, eng::Menu* menu, eng::Ref* target, eng::SEL_MenuHandler toggled,
                   const std::string labels[2], const int toggleTags[2], const int costTags[2]) {
    const eng::Color3B white(255, 255, 255);
    const eng::Color3B cost(255, 255, 55);
    for (int i = 0; i < 2; ++i) {
        const float y = 215.0f - 38.0f * static_cast<float>(i);
        // The two sprites get no target of their own, because the toggle around them reports the
        // press.
        eng::MenuItemSprite* off =
            HCommonFun::getScaleMenuItemSprite("SmithStore_SelectCancel.png", nullptr, nullptr, nullptr, nullptr);
        eng::MenuItemSprite* on =
            HCommonFun::getScaleMenuItemSprite("SmithStore_Select.png", nullptr, nullptr, nullptr, nullptr);
        // If either picture fails to load, the row has text and cost but no toggle, and a later
        // lookup by its tag finds nothing.
        if (off && on) {
            // The order sets the index meaning: 0 is off and 1 is on, and a new toggle starts at
            // 0.
            eng::MenuItemToggle* toggle = eng::MenuItemToggle::createWithTarget(target, toggled, off, on, nullptr);
            toggle->setPosition(eng::Point(40.0f, y));
            toggle->setTag(toggleTags[i]);
            menu->addChild(toggle);
        }
        HCommonFun::addLabelInNode(page, 2, 0, eng::Point(62.0f, y), labels[i].c_str(), "Arial", 20.0f, 12, white,
                                   eng::TextHAlignment::Left, eng::TextVAlignment::Center);
        if (eng::Sprite* gold = eng::Sprite::create("castle_icon_gold.png")) {
            gold->setPosition(eng::Point(330.0f, y));
            page->addChild(gold, 2);
        }
        // Starts at "0" and carries the tag by which the page finds it to write the current price.
        HCommonFun::addLabelInNode(page, 2, costTags[i], eng::Point(348.0f, y), "0", "Arial", 20.0f, 6, cost,
                                   eng::TextHAlignment::Left, eng::TextVAlignment::Center);
    }
}

// Opens the rate breakdown if the point lies on the label with the given tag. The point must be in
// the page's own coordinates, because boundingBox is measured in the label's parent.
void showRateTermsAt(eng::Node* page, HEquipInfoLayer* detail, int labelTag, const eng::Point& point,
                     const float terms[4], int sound) {
    eng::Node* label = page->getChildByTag(labelTag);
    if (!detail || !label || !label->boundingBox().containsPoint(point)) return;
    eng::Dictionary* values = eng::Dictionary::create();
    // Must stay in the order in which rateTerms fills its array: base, building, guild, gold.
    // Otherwise the popup would show figures under the wrong names.
    const char* keys[4] = {"BaseRate_Key", "BuildRate_Key", "GuildRate_Key", "GoldRate_Key"};
    for (int i = 0; i < 4; ++i)
        values->setObject(eng::String::createWithFormat("%.1f", static_cast<double>(terms[i])), keys[i]);
    detail->ShowUIWithKind(3, values, true);
    HSoundHelper::playSoundEffect(sound);
}

}  // namespace smithy
