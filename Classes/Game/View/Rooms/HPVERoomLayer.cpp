/*
 * Runs the room screen of a PVE dungeon: its description, entry costs, members, deck and a list of
 * friends to pick a helper from. Room updates arrive through ResetGameUI and UpdateEctypeUI, which
 * work out whether entry is allowed. A press on start passes the cost question and the deck checks
 * before the delegate is told to start. The flags allowed_, matching_ and startPending_ together
 * decide which controls are enabled, so a method that changes one of them also reapplies the
 * controls. Child nodes are found by tag instead of being kept as members, apart from the friend
 * table.
 */
#include "Game/View/Rooms/HPVERoomLayer.h"

#include <cstdio>
#include <string>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Helpers/HSoundHelper.h"
#include "Game/CommonUI/Items/ItemBoxSprite.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/CommonUI/Views/HTabInfo.h"
#include "Game/Config/Battle/StringResInfo.h"
#include "Game/Config/Core/CDataCenter.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Goods/GoodsInfo.h"
#include "Game/Config/Scenes/FuBensInfo.h"
#include "Game/Config/TimedActivity/ActivityInfo.h"
#include "Game/Model/Objects/CHeroPartPacket.h"
#include "Game/Model/Objects/Creature.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/IContainerGoods.h"
#include "Game/Model/Objects/IThing.h"
#include "Game/Model/Objects/IThingPart.h"
#include "Game/Model/Rooms/Room.h"
#include "Game/Model/Shop/HTimedActivityProxy.h"
#include "Game/Model/Shop/ITimeActivity.h"
#include "Game/Model/Social/HFriendVo.h"
#include "HIGameApp.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuItemToggle.h"
#include "facade/Facade.h"

namespace {

const eng::Color3B kWhite(255, 255, 255);
const eng::Color3B kYellow(255, 220, 90);
const eng::Color3B kBlack(0, 0, 0);
// Cell layout, friend table width and SizeForSection share this size, so rows and table stay
// matched when it changes.
const eng::Size kRowSize(480.0f, 125.0f);

mvc::Facade* facade() {
    return mvc::Facade::getInstance();
}

ConfigDataCenter* centre() {
    return g_pGameApp ? g_pGameApp->getConfigDataCenter() : nullptr;
}

// Gives null when no such proxy is registered; the callers check for that before sending.
HSocketProxy* socket() {
    return dynamic_cast<HSocketProxy*>(facade()->retrieveProxy(HSocketProxy::NAME));
}

std::string textOf(eng::String* text) {
    return text ? text->str() : std::string();
}

// String resource `id` with "%1" replaced by the value; just the value when the resource is missing.
std::string resourceWith(int id, int value) {
    ConfigDataCenter* data = centre();
    StringResInfo* info = data ? data->getStringResInfoOf(id) : nullptr;
    std::string text = info ? textOf(info->getContentDes()) : std::string();
    const std::string number = std::to_string(value);
    // An empty description counts like a missing resource, so the player still sees the number.
    if (text.empty()) return number;
    const std::size_t at = text.find("%1");
    if (at != std::string::npos) text.replace(at, 2, number);
    return text;
}

// Whether a timed activity of the client type is running.
bool activityOfTypeIsOpen(int clientType) {
    auto* proxy = dynamic_cast<HTimedActivityProxy*>(facade()->retrieveProxy(HTimedActivityProxy::NAME));
    ConfigDataCenter* data = centre();
    // Without the proxy or the config data the activity counts as not running.
    if (!proxy || !data) return false;
    for (eng::Ref* object : *proxy->getAllActivitys()) {
        auto* activity = dynamic_cast<ITimeActivity*>(object);
        ActivityInfo* templet =
            activity ? data->getActivityInfoByTempleID(activity->getTempletID()) : nullptr;
        // Being in the proxy's list is enough here; no start or end time is compared.
        if (templet && templet->m_iClientType == clientType) return true;
    }
    return false;
}

int heroVip() {
    return Hero::getInstance()->getVipLevel();
}

eng::MenuItemSprite* button(const char* picture, eng::Ref* target, eng::SEL_MenuHandler handler) {
    return HCommonFun::getScaleMenuItemSprite(picture, nullptr, nullptr, target, handler);
}

eng::LabelTTF* label(eng::Node* parent, int tag, const eng::Point& at, const std::string& text, float size,
                     const eng::Color3B& color, eng::TextHAlignment align = eng::TextHAlignment::Center) {
    return HCommonFun::addLabelInNodeW(parent, 3, tag, at, text.c_str(), "Arial", size, 0.0f, color, align);
}

}  // namespace

// ---- CPVERoomTableCell ----

CPVERoomTableCell* CPVERoomTableCell::create() {
    auto* cell = new CPVERoomTableCell();
    cell->setContentSize(kRowSize);
    cell->setAnchorPoint(eng::Point(0.5f, 0.5f));
    return eng::autoreleased(cell);
}

// Adds children without removing earlier ones, so a cell is meant to be filled once;
// CellForSection creates a new cell for each request. A null friend leaves the row with no
// content.
void CPVERoomTableCell::showCellUI(HFriendVo* friendVo) {
    if (!friendVo) return;
    setActorID(friendVo->getID());
    // Redraws the background for the state already stored, which is why CellForSection can choose
    // the state before filling the cell.
    setSelected(selected_, false);
    const float middle = kRowSize.height / 2.0f;
    if (eng::Sprite* frame = eng::Sprite::create("friends_icon_frame.png")) {
        frame->setPosition(eng::Point(60.0f, middle));
        addChild(frame, 1, kPortraitTag);
        if (eng::Sprite* face = eng::Sprite::create(friendVo->getSex() == 0 ? "friends_icon_male.png"
                                                                            : "friends_icon_famale.png")) {
            face->setPosition(
                eng::Point(frame->getContentSize().width / 2.0f, frame->getContentSize().height / 2.0f));
            frame->addChild(face);
        }
    }
    HCommonFun::addStrokeLabelInNodeW(this, 3, kNameTag, eng::Point(120.0f, middle + 30.0f),
                                      textOf(friendVo->getSzName()).c_str(), "Arial-Bold", 24.0f, 0.0f,
                                      kWhite, eng::TextHAlignment::Left, eng::TextVAlignment::Center, 1.0f,
                                      kBlack);
    // Created empty and filled by updateStatus, so the first display and later online changes
    // share one path for text and colour.
    label(this, kStatusTag, eng::Point(400.0f, middle + 30.0f), "", 18.0f, kWhite);
    updateStatus(friendVo->isOnline());
    char text[128];
    // The level text may carry its own place for the number.
    std::string level = HLocalizedStringGetter::getStringByKey("Level2");
    // The stored level counts from 0, so 1 is added: for level 9 a text "Lv %d" becomes "Lv 10",
    // and a text "Level" without a placeholder becomes "Level:10".
    const std::size_t at = level.find("%d");
    if (at != std::string::npos)
        level.replace(at, 2, std::to_string(friendVo->getLevel() + 1));
    else
        level += ":" + std::to_string(friendVo->getLevel() + 1);
    label(this, kLevelTag, eng::Point(120.0f, middle), level, 18.0f, kWhite, eng::TextHAlignment::Left);
    std::snprintf(text, sizeof text, "%s: %d", HLocalizedStringGetter::getStringByKey("CombatEffectiveness"),
                  friendVo->getCombat());
    label(this, kPowerTag, eng::Point(120.0f, middle - 30.0f), text, 18.0f, kWhite,
          eng::TextHAlignment::Left);
    // The friend record carries no class or guild: those marks are not drawn.
}

void CPVERoomTableCell::updateStatus(bool online) {
    if (auto* status = dynamic_cast<eng::LabelTTF*>(getChildByTag(kStatusTag))) {
        status->setString(HLocalizedStringGetter::getStringByKey(online ? "Online" : "Offline"));
        status->setColor(online ? kYellow : kWhite);
    }
}

void CPVERoomTableCell::setSelected(bool selected, bool animated) {
    (void)animated;
    // Stored before the picture is built, so the state holds even if no background can be made.
    selected_ = selected;
    if (eng::Node* old = getChildByTag(kBackgroundTag)) old->removeFromParentAndCleanup(true);
    eng::Node* back = HCommonFun::createPanelAtLeast(
        selected ? "Ectype_zhushoudi_2.png" : "Ectype_zhushoudi.png", kRowSize);
    if (!back) return;
    back->setPosition(eng::Point(kRowSize.width / 2.0f, kRowSize.height / 2.0f));
    // Order 0 keeps the new background under the portrait (1) and the labels (3), although it is
    // added after them.
    addChild(back, 0, kBackgroundTag);
}

// ---- HPVERoomLayer ----

HPVERoomLayer* HPVERoomLayer::create() {
    return eng::initAndAutorelease(new HPVERoomLayer(), &HPVERoomLayer::init);
}

// removeUI gives up the friend list but keeps the dungeon record, so both are released here.
HPVERoomLayer::~HPVERoomLayer() {
    eng::safeRelease(fuBensInfo_);
    eng::safeRelease(friends_);
}

void HPVERoomLayer::setFuBensInfo(FuBensInfo* info) {
    eng::safeAssign(fuBensInfo_, info);
}

// Unpacks one dungeon's counter from a value that holds sixteen of them, two bits each, with
// positions counted from 1. With packed = 36 (binary 100100), position 2 gives (36 >> 2) & 3 = 1
// and position 3 gives (36 >> 4) & 3 = 2. A counter is at most 3, and a position outside 1 to 16
// gives 0.
int HPVERoomLayer::counterAt(int packed, int pvePos) {
    if (pvePos < 1 || pvePos > 16) return 0;
    // Shifting as unsigned brings in zeros from the left, so position 16 reads correctly even when
    // the top bit is set.
    const unsigned int bits = static_cast<unsigned int>(packed);
    return static_cast<int>((bits >> (2 * (pvePos - 1))) & 3u);
}

std::string HPVERoomLayer::iconNameOf(const std::string& picture) {
    const std::size_t at = picture.find("_s");
    if (at == std::string::npos) return std::string();
    std::string icon = picture;
    // Replaces up to nine characters from the first "_s" on: "cave_s.jpg" becomes "cave_icon.jpg".
    // Characters beyond those nine stay, so the picture name must not have a longer ending. A name
    // without "_s" gives an empty string, and the caller then draws no icon.
    icon.replace(at, 9, "_icon.jpg");
    return icon;
}

void HPVERoomLayer::showUI() {
    if (isShowUI()) return;
    HRoomLayer::showUI();
    setModeDialog(true);
    // -1 matches neither of the modes 0 and 2 that ResetGameUI passes, so the first update after
    // opening builds the stage mark, buttons and matching panel.
    lastMode_ = -1;
    startPending_ = false;
    matching_ = false;
    // A plain backdrop below the picture, so the screen is covered even if the picture cannot be
    // loaded.
    addChild(eng::LayerColor::create(eng::Color4B(24, 30, 40, 255), 960.0f, 640.0f), -2);
    if (eng::Sprite* back = eng::Sprite::create("Ectype_fubendi_1.jpg")) {
        back->setPosition(eng::Point(480.0f, 320.0f));
        addChild(back, -1, kPVERoomBackgroundTag);
    }
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0.0f, 0.0f));
    // This menu has to exist before UpdateEctypeUI runs, because controlMenu finds it by tag and
    // the start button and assist toggle are added to it.
    addChild(menu, 6, kPVERoomMenuTag);
    if (eng::MenuItemSprite* close =
            button("task_btn_close_n.png", this, menu_selector(HPVERoomLayer::onCloseMenu))) {
        close->setPosition(eng::Point(910.0f, 590.0f));
        menu->addChild(close, 0, kPVERoomCloseTag);
    }
    if (eng::MenuItemSprite* deck =
            button("SectionMap_Read_Btn_CardChange.png", this, menu_selector(HPVERoomLayer::onDeckMenu))) {
        deck->setPosition(eng::Point(110.0f, 140.0f));
        menu->addChild(deck, 0, kPVERoomDeckButtonTag);
    }
    eng::Node* members = eng::Node::create();
    members->setPosition(eng::Point(40.0f, 300.0f));
    addChild(members, 3, kPVERoomMembersTag);
    members_.clear();

    eng::Array* tabs = eng::Array::create();
    tabs->addObject(HTabInfo::create("Ectype_bqhaoyouzhushou_1.png", "Ectype_bqhaoyouzhushou_2.png", nullptr,
                                     kPVERoomFriendTab));
    HTabView* tabView = HTabView::createWtihTabList(tabs, this, eng::Size(500.0f, 420.0f));
    tabView->setPosition(eng::Point(440.0f, 110.0f));
    addChild(tabView, 2, kPVERoomTabsTag);
    tabView->showTabView(eng::Point(0.0f, 420.0f), 10, true);
    UpdateDeckCard();
}

void HPVERoomLayer::removeUI() {
    if (!isShowUI()) return;
    // The delayed action sets started_ and clears the chosen friend; stopping it first keeps it
    // from changing a closed screen.
    stopActionByTag(kPVERoomStartedActionTag);
    // The table belongs to the tab content and goes away with it, so the plain pointer is cleared
    // to keep reloadFriends and updateFriendStatus off it.
    friendTable_ = nullptr;
    eng::safeRelease(friends_);
    members_.clear();
    HRoomLayer::removeUI();
}

eng::Menu* HPVERoomLayer::controlMenu() const {
    return dynamic_cast<eng::Menu*>(getChildByTag(kPVERoomMenuTag));
}

// Looked up on each use because UpdateEctypeUI replaces the button; a stored pointer would go
// stale.
eng::MenuItem* HPVERoomLayer::getStartButton() const {
    eng::Menu* menu = controlMenu();
    return menu ? dynamic_cast<eng::MenuItem*>(menu->getChildByTag(kPVERoomStartTag)) : nullptr;
}

eng::MenuItemToggle* HPVERoomLayer::getAssistToggle() const {
    eng::Menu* menu = controlMenu();
    return menu ? dynamic_cast<eng::MenuItemToggle*>(menu->getChildByTag(kPVERoomAssistTag)) : nullptr;
}

void HPVERoomLayer::setControlsEnabled(bool start, bool assist) {
    if (eng::MenuItem* item = getStartButton()) item->setEnabled(start);
    if (eng::MenuItemToggle* toggle = getAssistToggle()) toggle->setEnabled(assist);
}

// Works in two parts: name and description are redrawn on each call, while the stage mark, entry
// needs, buttons and matching panel are rebuilt only when the mode changes. An unknown dungeon or
// a closed screen changes nothing.
void HPVERoomLayer::UpdateEctypeUI(int dungeonId, int mode) {
    ConfigDataCenter* data = centre();
    FuBensInfo* info = data ? data->getFuBensInfo(dungeonId) : nullptr;
    if (!info || !isShowUI()) return;
    setFuBensInfo(info);
    if (eng::Node* old = getChildByTag(kPVERoomNameTag)) old->removeFromParentAndCleanup(true);
    HCommonFun::addStrokeLabelInNodeW(this, 3, kPVERoomNameTag, eng::Point(220.0f, 580.0f),
                                      textOf(info->getName()).c_str(), "Arial", 24.0f, 0.0f, kYellow,
                                      eng::TextHAlignment::Center, eng::TextVAlignment::Center, 1.0f, kBlack);
    if (eng::Node* old = getChildByTag(kPVERoomDescTag)) old->removeFromParentAndCleanup(true);
    HCommonFun::addLabelInNodeW(this, 3, kPVERoomDescTag, eng::Point(220.0f, 400.0f),
                                textOf(info->getDesc()).c_str(), "Arial", 18.0f, 360.0f, kWhite);
    const std::string icon = iconNameOf(textOf(info->getPic()));
    if (!getChildByTag(kPVERoomIconTag) && !icon.empty())
        if (eng::Sprite* sprite = eng::Sprite::create(icon)) {
            sprite->setPosition(eng::Point(220.0f, 500.0f));
            addChild(sprite, 2, kPVERoomIconTag);
        }
    if (mode == lastMode_) return;
    lastMode_ = mode;

    if (eng::Node* old = getChildByTag(kPVERoomStageTag)) old->removeFromParentAndCleanup(true);
    if (eng::Sprite* stage = eng::Sprite::create("Ectype_guanqia.png")) {
        stage->setPosition(eng::Point(220.0f, 300.0f));
        addChild(stage, 2, kPVERoomStageTag);
        if (eng::Sprite* number =
                eng::Sprite::create(mode < 1 ? "Ectype_PVEfjshuzi_1.png" : "Ectype_PVEfjshuzi_2.png")) {
            number->setPosition(
                eng::Point(stage->getContentSize().width / 2.0f, stage->getContentSize().height / 2.0f));
            stage->addChild(number);
        }
    }
    // Draws the needs panel and also yields the entry verdict, which the later enable calls reuse
    // until the needs are evaluated again.
    allowed_ = onAddEntryFuBenNeed();

    eng::Menu* menu = controlMenu();
    if (!menu) return;
    if (eng::Node* old = menu->getChildByTag(kPVERoomStartTag)) old->removeFromParentAndCleanup(true);
    if (eng::MenuItemSprite* start = button(mode < 1 ? "SectionMap_Read_Btn_Start.png" : "Ectype_ajjixu.png",
                                            this, menu_selector(HPVERoomLayer::OnUIStart))) {
        start->setScale(0.95f);
        start->setPosition(eng::Point(320.0f, 60.0f));
        menu->addChild(start, 0, kPVERoomStartTag);
    }
    if (eng::Node* old = menu->getChildByTag(kPVERoomAssistTag)) old->removeFromParentAndCleanup(true);
    eng::MenuItemSprite* off = button("Ectype_xielikaishi.png", nullptr, nullptr);
    eng::MenuItemSprite* on = button("Ectype_xieliquxiao.png", nullptr, nullptr);
    if (off && on) {
        // The order of the faces fixes the meaning of the index that OnXieLi reads: 0 is off and 1
        // is on. The faces have no handler of their own since the toggle reports the click, and
        // the null ends the argument list.
        eng::MenuItemToggle* toggle = eng::MenuItemToggle::createWithTarget(
            this, menu_selector(HPVERoomLayer::OnXieLi), off, on, nullptr);
        toggle->setPosition(eng::Point(120.0f, 60.0f));
        menu->addChild(toggle, 0, kPVERoomAssistTag);
    }
    // The buttons were just created anew, so the verdict must be applied to them again.
    setControlsEnabled(allowed_, allowed_);

    if (eng::Node* old = getChildByTag(kPVERoomMatchingTag)) old->removeFromParentAndCleanup(true);
    if (eng::Node* panel = HCommonFun::createPanelAtLeast("pvp_matching_bg.png", eng::Size(420.0f, 90.0f))) {
        panel->setPosition(eng::Point(480.0f, 320.0f));
        // A vertical scale of 0 hides the panel until OnMatchingUpdata stretches it to 1.
        panel->setScaleY(0.0f);
        addChild(panel, 5, kPVERoomMatchingTag);
        const eng::Size size = panel->getContentSize();
        label(panel, 1, eng::Point(size.width / 2.0f, size.height / 2.0f),
              HLocalizedStringGetter::getStringByKey("PVEMatch"), 32.0f, kWhite);
    }
    matching_ = false;
    startPending_ = false;
}

void HPVERoomLayer::ResetGameUI(Room* room) {
    auto* pve = dynamic_cast<PVERoom*>(room);
    if (!pve) return;
    // Any next stage from 1 up is shown as mode 2 and anything lower as mode 0, so moving on from
    // stage 1 to 2 does not rebuild the buttons.
    UpdateEctypeUI(pve->getSceneID(), pve->getNextGuanKa() >= 1 ? 2 : 0);
    // The room answered a start.
    startPending_ = false;
    // Needed even after UpdateEctypeUI, which returns early when the mode is unchanged and would
    // leave the controls off after a start.
    setControlsEnabled(allowed_ && !matching_, allowed_);
}

// Fetches the hero's packed counters and picks the field at the dungeon's position, so the result
// lies between 0 and 3; without a dungeon it is 0.
int HPVERoomLayer::getChallengeNub() const {
    if (!fuBensInfo_) return 0;
    const int packed =
        CDataCenter::GetInstance()->GetFixeLengthData(Hero::getInstance()->getActorDBID(), 3, 8);
    return counterAt(packed, fuBensInfo_->m_iPVEPos);
}

// Reads a second packed value laid out like the one in getChallengeNub. onAddEntryFuBenNeed adds
// the two counters together to get what has been spent.
int HPVERoomLayer::getBuyChallengnNub() const {
    if (!fuBensInfo_) return 0;
    const int packed =
        CDataCenter::GetInstance()->GetFixeLengthData(Hero::getInstance()->getActorDBID(), 3, 9);
    return counterAt(packed, fuBensInfo_->m_iPVEPos);
}

bool HPVERoomLayer::getIsCanFreeChallengeNub() const {
    if (!fuBensInfo_) return false;
    const int used = getChallengeNub();
    const int vip = heroVip();
    const int times = fuBensInfo_->m_iTimesDay;
    const bool extra = fuBensInfo_->m_iType != 0 && activityOfTypeIsOpen(32);
    // Type 1 depends on the VIP level. With m_iTimesDay = 2 and 2 used, a VIP hero is refused
    // normally but gets a third challenge (2 < 3) while the activity runs. A hero at VIP 0 is
    // refused normally and gets a single challenge during the activity.
    if (fuBensInfo_->m_iType == 1) {
        if (!extra) return vip > 0 && used < times;
        return (vip > 0 && used < times + 1) || (vip == 0 && used < 1);
    }
    // A dungeon that asks for neither ticket nor gold stays free however often it was used.
    return used < times || (fuBensInfo_->m_iGoodsID == 0 && fuBensInfo_->m_iCostGold == 0);
}

// Rebuilds the needs panel and returns whether the hero may enter. Three cases are told apart:
// type 1 by VIP level and activity, ticket dungeons by the tickets in the bag, and the rest by the
// daily limit. With no dungeon set nothing is drawn and entry is allowed.
bool HPVERoomLayer::onAddEntryFuBenNeed() {
    if (!fuBensInfo_) return true;
    // The lines and icons are children of this panel, so removing it clears the whole earlier
    // display at once.
    if (eng::Node* old = getChildByTag(kPVERoomNeedsTag)) old->removeFromParentAndCleanup(true);
    eng::Node* panel = eng::Node::create();
    panel->setPosition(eng::Point(220.0f, 240.0f));
    addChild(panel, 2, kPVERoomNeedsTag);
    FuBensInfo* info = fuBensInfo_;
    const int used = getChallengeNub();
    const int spent = used + getBuyChallengnNub();
    const int vip = heroVip();
    const bool free = getIsCanFreeChallengeNub();
    bool allowed = true;
    std::string line;
    if (info->m_iType == 1) {
        const bool extra = activityOfTypeIsOpen(32);
        if (!extra) {
            if (vip < 1) {
                line = resourceWith(30235, 1);
                allowed = false;
            } else if (used < info->m_iTimesDay) {
                // The number shown is what is left: 2 daily plus 1 free minus 1 spent gives 2.
                line = resourceWith(80109, info->m_iTimesDay + info->m_iFreeTime - spent);
            } else {
                line = resourceWith(80109, 0);
                allowed = false;
            }
        } else if (vip >= 1 && used >= info->m_iTimesDay + 1) {
            line = resourceWith(80109, 0);
            allowed = false;
        } else if (vip >= 1 || used < 1) {
            // The activity adds one challenge for a VIP hero, so 2 + 1 + 1 - 1 spent shows 3; a
            // hero at VIP 0 starts from 1 instead of the dungeon's own limits.
            line =
                resourceWith(80109, vip >= 1 ? info->m_iTimesDay + info->m_iFreeTime + 1 - spent : 1 - spent);
        } else {
            line = resourceWith(30235, 1);
            allowed = false;
        }
        label(panel, 1, eng::Point(0.0f, 0.0f), line, 18.0f, kWhite);
    } else if (info->m_iGoodsID > 0) {
        // While a free challenge is left no ticket is needed, so the panel stays empty.
        if (free) return true;
        ConfigDataCenter* data = centre();
        GoodsInfo* goods = data ? data->GetGoodsInfoByID(info->m_iGoodsID) : nullptr;
        label(panel, 1, eng::Point(-120.0f, 0.0f), HLocalizedStringGetter::getStringByKey("Need"), 16.0f,
              kWhite);
        char text[128];
        std::snprintf(text, sizeof text, "[%s]", goods ? textOf(goods->getName()).c_str() : "");
        if (ItemBoxLabel* ticket = ItemBoxLabel::create(text, "Arial", 16.0f, 0.0f, kYellow)) {
            ticket->SetGoodsID(info->m_iGoodsID);
            ticket->setPosition(eng::Point(-80.0f, 0.0f));
            panel->addChild(ticket, 1, 2);
            ticket->showUI();
        }
        auto* bag = dynamic_cast<CHeroPartPacket*>(Hero::getInstance()->getPart(PART_ID_PACKET));
        IContainerGoods* held =
            bag ? bag->GetContainerGoodsInfoByGoodsId(static_cast<unsigned int>(info->m_iGoodsID)) : nullptr;
        // No bag or no entry for the ticket counts as 0 tickets, and that refuses entry below.
        const int tickets = held ? static_cast<int>(held->GetNumber()) : 0;
        std::snprintf(text, sizeof text, "%s: %d", HLocalizedStringGetter::getStringByKey("LeftTime"),
                      tickets);
        label(panel, 3, eng::Point(0.0f, -26.0f), text, 16.0f, kWhite);
        allowed = tickets >= 1;
    } else {
        if (info->m_iTimesDay > 0)
            label(panel, 1, eng::Point(0.0f, 0.0f),
                  resourceWith(80109, info->m_iTimesDay + info->m_iFreeTime - spent), 18.0f, kWhite);
        // A daily limit below 1 means no limit. Otherwise the free extra counts on top: with 3
        // daily and 1 free, 3 spent still allows entry and 4 spent does not.
        allowed = info->m_iTimesDay < 1 || spent < info->m_iTimesDay + info->m_iFreeTime;
    }
    // Only shows the price; the verdict to be returned is already settled.
    if (info->m_iType != 1 && info->m_iCostGold > 0 && !free) {
        if (eng::Sprite* gold = eng::Sprite::create("castle_icon_gold.png")) {
            gold->setPosition(eng::Point(-30.0f, -56.0f));
            panel->addChild(gold, 1, 4);
        }
        label(panel, 5, eng::Point(20.0f, -56.0f), std::to_string(info->m_iCostGold), 20.0f, kYellow);
    }
    return allowed;
}

void HPVERoomLayer::OnUIStart(eng::Ref* sender) {
    // From the start button itself, a charged dungeon asks first.
    if (sender == getStartButton() && fuBensInfo_ && fuBensInfo_->m_iType == 0 &&
        !getIsCanFreeChallengeNub()) {
        showConfirmation();
        return;
    }
    // The alert's confirm button goes straight to startFromChecks as well; coming back through
    // this method would not repeat the question only because the sender differs.
    startFromChecks();
}

// Decides whether the hero can fight with the current default deck, and may fill that deck on the
// way. Both the start button and the assist toggle depend on it, so a new condition placed here
// applies to both.
bool HPVERoomLayer::passesStartChecks() {
    if (Hero::getInstance()->getNoSaveData(2) < 1) {
        facade()->sendNotification("FLOAT_MESSAGE",
                                   eng::String::create(HLocalizedStringGetter::getStringByKey("BattleTip")));
        return false;
    }
    auto* cards = dynamic_cast<HCardPartProxy*>(facade()->retrieveProxy(HCardPartProxy::NAME));
    Deck* deck = cards ? cards->defaultDeck() : nullptr;
    // Refuses without a message when the card proxy or the default deck is absent.
    if (!deck) return false;
    if (!deck->getInvalid()) {
        // Only the deck with id 0 is completed automatically, whether it is merely short of cards
        // or marked invalid. An invalid deck with another id is refused, and the deck list is sent
        // along with the message.
        if (deck->getID() == 0 && !deck->isMaxNum()) cards->autoEditCard();
    } else if (deck->getID() == 0) {
        cards->autoEditCard();
    } else {
        facade()->sendNotification("DECK_GET_DECKITEMS", cards->getDecks());
        facade()->sendNotification(
            "FLOAT_MESSAGE", eng::String::create(HLocalizedStringGetter::getStringByKey("DefaultDeckError")));
        return false;
    }
    return true;
}

void HPVERoomLayer::startFromChecks() {
    // The pending flag is tested first, so a second press while waiting neither shows messages nor
    // edits the deck again.
    if (startPending_ || !passesStartChecks()) return;
    if (fuBensInfo_) {
        HSocketProxy* proxy = socket();
        // A ticket dungeon sends its request with 1 as the second argument, a dungeon without a
        // ticket sends 0 when no free challenge is left, and a free start sends nothing. The
        // request goes out before the delegate's Start.
        if (fuBensInfo_->m_iGoodsID > 0) {
            if (proxy) proxy->ChangeFubenTime(fuBensInfo_->m_iID, 1, 0);
        } else if (!getIsCanFreeChallengeNub()) {
            if (proxy) proxy->ChangeFubenTime(fuBensInfo_->m_iID, 0, 0);
        }
    }
    // One press, one start: the controls stay off until the room or the battle answers.
    startPending_ = true;
    setControlsEnabled(false, false);
    if (HRoomWndDelegate* d = getDelegate()) d->Start();
    // Drops the action of an earlier start, so at most one is waiting.
    stopActionByTag(kPVERoomStartedActionTag);
    // After 0.3 seconds the start counts as made and the chosen friend is forgotten; the next
    // onContextUpdate sees started_ and fetches the friend list afresh. The tag lets removeUI
    // cancel this, which matters because the lambda uses the layer.
    eng::Action* later = eng::Sequence::create(eng::DelayTime::create(0.3f), eng::CallFunc::create([this] {
                                                   started_ = true;
                                                   chosenRow_ = -1;
                                                   chosenFriend_ = -1;
                                               }),
                                               nullptr);
    later->setTag(kPVERoomStartedActionTag);
    runAction(later);
}

void HPVERoomLayer::showConfirmation() {
    // The tag given here comes back as ownerTag in didClickQivAlertViewButton, which ignores
    // alerts carrying another one.
    QivAlertView* alert = QivAlertView::createAlertView("tower_alert_background.png", this, kPVERoomAlertTag,
                                                        ALERTVIEW_TYPE_TWO_BUTTONS);
    alert->m_mainPicture = "deck_btn_sure.png";
    alert->m_secondPicture = "deck_btn_cancel.png";
    // Without its picture the box is a small placeholder: it gets the room its text and buttons need.
    const eng::Size room(440.0f, 260.0f);
    eng::Node* back = alert->getBackground();
    if (back && (back->getContentSize().width < room.width || back->getContentSize().height < room.height)) {
        back->setContentSize(room);
        alert->addChild(eng::LayerColor::create(eng::Color4B(52, 40, 30, 255), room.width, room.height), -1);
    }
    alert->showAlertView();
}

// Fills the alert with its title, the question and what the entry costs. Positions are derived
// from the given size, so the text stays centred in a box of any width.
void HPVERoomLayer::willShowQivAlertView(QivAlertView* view, const eng::Size& size, int ownerTag) {
    (void)ownerTag;
    const float middle = size.width / 2.0f;
    label(view, -1, eng::Point(middle, size.height - 40.0f), HLocalizedStringGetter::getStringByKey("Prompt"),
          24.0f, kYellow);
    label(view, -1, eng::Point(middle, size.height / 2.0f + 30.0f),
          HLocalizedStringGetter::getStringByKey("NeedXiaoHao"), 20.0f, kWhite);
    if (!fuBensInfo_) return;
    if (fuBensInfo_->m_iGoodsID > 0) {
        ConfigDataCenter* data = centre();
        GoodsInfo* goods = data ? data->GetGoodsInfoByID(fuBensInfo_->m_iGoodsID) : nullptr;
        char text[128];
        std::snprintf(text, sizeof text, "[%s]", goods ? textOf(goods->getName()).c_str() : "");
        if (ItemBoxLabel* ticket =
                ItemBoxLabel::create(text, "Arial", 20.0f, 0.0f, kYellow, eng::TextHAlignment::Center)) {
            ticket->SetGoodsID(fuBensInfo_->m_iGoodsID);
            ticket->setPosition(eng::Point(middle, size.height / 2.0f - 10.0f));
            view->addChild(ticket, 2);
            ticket->showUI();
        }
    }
    // The same free check as in the needs panel, so the alert does not name gold for a challenge
    // that costs none.
    if (fuBensInfo_->m_iCostGold > 0 && !getIsCanFreeChallengeNub()) {
        if (eng::Sprite* gold = eng::Sprite::create("castle_icon_gold.png")) {
            gold->setPosition(eng::Point(middle - 30.0f, size.height / 2.0f - 40.0f));
            view->addChild(gold, 2);
        }
        label(view, -1, eng::Point(middle + 20.0f, size.height / 2.0f - 40.0f),
              std::to_string(fuBensInfo_->m_iCostGold), 20.0f, kYellow);
    }
}

void HPVERoomLayer::didClickQivAlertViewButton(QivAlertView* view, int buttonTag, int ownerTag) {
    // Only the main button starts the dungeon; any other button leaves the room as it is.
    if (ownerTag != kPVERoomAlertTag || !view || buttonTag != view->m_mainTag) return;
    startFromChecks();
}

void HPVERoomLayer::OnXieLi(eng::Ref* sender) {
    (void)sender;
    eng::MenuItemToggle* toggle = getAssistToggle();
    if (!toggle) return;
    // Builds and sends the assist request; the last field is the operation, 1 to turn assistance
    // on and 2 to turn it off. Without a socket proxy nothing is sent.
    auto request = [](int operation) {
        HSocketProxy* proxy = socket();
        if (!proxy) return;
        char bytes[256] = {};
        ByteArray message(bytes, sizeof bytes, false);
        message.writeShort(14);
        message.writeShort(19);
        message.writeShort(2);
        message.writeShort(static_cast<short>(operation));
        // Sends just the part written so far, the four shorts, and not the whole 256-byte buffer.
        proxy->SendData(message.getBuffer(), message.getPosition());
    };
    // The toggle has already switched when this handler runs, so index 0 means that assistance was
    // just turned off.
    if (toggle->getSelectedIndex() == 0) {
        request(2);
        OnMatchingUpdata(false);
        return;
    }
    // Turned on: a dungeon without a free challenge asks first; refused checks set the toggle back.
    if (!getIsCanFreeChallengeNub()) {
        toggle->setSelectedIndex(0);
        showConfirmation();
        return;
    }
    if (!passesStartChecks()) {
        toggle->setSelectedIndex(0);
        return;
    }
    request(1);
    // The screen changes to matching at once, without waiting for an answer; onContextUpdate sets
    // it back.
    OnMatchingUpdata(true);
}

// Shows or hides the matching panel and blocks the start button while matching. The toggle is left
// enabled so that the player can cancel.
void HPVERoomLayer::OnMatchingUpdata(bool on) {
    matching_ = on;
    if (eng::Node* panel = getChildByTag(kPVERoomMatchingTag)) {
        // Ends a scaling still under way, so a quick on and off does not leave two actions pulling
        // the panel in opposite directions.
        panel->stopAllActions();
        panel->runAction(eng::ScaleTo::create(0.1f, 1.0f, on ? 1.0f : 0.0f));
    }
    // Leaving matching does not enable start by itself: entry must also be allowed and no earlier
    // start may be pending.
    if (eng::MenuItem* start = getStartButton()) start->setEnabled(!on && allowed_ && !startPending_);
}

void HPVERoomLayer::onContextUpdate(Room* room) {
    (void)room;
    // Has to be cleared before OnMatchingUpdata, which keeps the start button off while a start is
    // pending.
    startPending_ = false;
    OnMatchingUpdata(false);
    // What the entry needs refuse stays refused.
    if (eng::MenuItem* start = getStartButton()) start->setEnabled(allowed_);
    if (eng::MenuItemToggle* toggle = getAssistToggle()) {
        toggle->setSelectedIndex(0);
        toggle->setEnabled(allowed_);
    }
    // Set by the delayed action of startFromChecks and cleared here, so one start leads to one
    // refresh of the friend list and other room updates leave the list alone.
    if (started_) {
        started_ = false;
        reloadFriends(true);
    }
}

void HPVERoomLayer::onUpdataStartBatter() {
    startPending_ = false;
    setControlsEnabled(allowed_ && !matching_, allowed_);
}

void HPVERoomLayer::onUpdateFuBenNubAndFuBenMengPiaoNub() {
    startPending_ = false;
    // The counters behind the verdict have changed, so the panel and allowed_ are worked out again
    // before the controls are set. During matching, start stays off while the toggle follows the
    // verdict.
    allowed_ = onAddEntryFuBenNeed();
    setControlsEnabled(allowed_ && !matching_, allowed_);
}

// Removes and redraws both labels, so a changed default deck shows up; with no delegate or no deck
// they are left blank.
void HPVERoomLayer::UpdateDeckCard() {
    HRoomWndDelegate* d = getDelegate();
    Deck* deck = d ? d->GetDeckInfo() : nullptr;
    for (int tag : {kPVERoomDeckNameTag, kPVERoomDeckPowerTag})
        if (eng::Node* old = getChildByTag(tag)) old->removeFromParentAndCleanup(true);
    label(this, kPVERoomDeckNameTag, eng::Point(250.0f, 150.0f),
          deck ? textOf(deck->getName()) : std::string(), 20.0f, kWhite);
    label(this, kPVERoomDeckPowerTag, eng::Point(250.0f, 125.0f),
          deck ? std::to_string(deck->getPower()) : "", 18.0f, kYellow);
}

// Only stores the values; nothing is redrawn here.
void HPVERoomLayer::onUpdateEnergy(int current, int maximum) {
    energy_ = current;
    energyMax_ = maximum;
}

// Keeps two records of a member: members_ maps the seat to the user id, and the text line carries
// the user id as its tag. Before showUI there is no container, so the call is ignored.
void HPVERoomLayer::onAddUser(int seat, unsigned int userId) {
    eng::Node* members = getChildByTag(kPVERoomMembersTag);
    if (!members) return;
    // Frees the seat first; otherwise the line of its former user would stay on screen once the
    // map entry is overwritten.
    onRemoveUser(seat);
    members_[seat] = userId;
    HRoomWndDelegate* d = getDelegate();
    IThing* thing = d ? d->GetUserActorWithUserID(userId) : nullptr;
    auto* actor = dynamic_cast<Creature*>(thing);
    eng::String* name = actor ? actor->getName() : nullptr;
    const int tag = static_cast<int>(userId);
    if (eng::Node* old = members->getChildByTag(tag)) old->removeFromParentAndCleanup(true);
    eng::LabelTTF* line =
        label(members, tag, eng::Point(0.0f, -26.0f * static_cast<float>(seat)),
              name ? name->str() : std::to_string(userId), 18.0f, kWhite, eng::TextHAlignment::Left);
    (void)line;
}

void HPVERoomLayer::onRemoveUser(int seat) {
    auto found = members_.find(seat);
    if (found == members_.end()) return;
    // Read before the erase, since erasing makes the iterator unusable; the id then leads to the
    // text line. An empty seat was already passed over above.
    const int tag = static_cast<int>(found->second);
    members_.erase(found);
    if (eng::Node* members = getChildByTag(kPVERoomMembersTag))
        if (eng::Node* node = members->getChildByTag(tag)) node->removeFromParentAndCleanup(true);
}

// ---- Friend list ----

eng::String* HPVERoomLayer::HTabViewDidUpdateBackgroundPic(HTabView* view, bool* keep, int tag) {
    (void)view;
    (void)tag;
    if (keep) *keep = true;
    return nullptr;
}

eng::Node* HPVERoomLayer::HTabViewDidClickTab(HTabView* view, int tag) {
    (void)view;
    eng::Node* content = eng::Node::create();
    // A tab with another tag gets an empty node rather than null.
    if (tag != kPVERoomFriendTab) return content;
    friendTable_ = HTableView::create(this, eng::Size(kRowSize.width, 400.0f));
    friendTable_->tableDelegate = this;
    friendTable_->setDirection(kHScrollViewDirectionVertical);
    friendTable_->setVerticalFillOrder(kHTableViewFillTopDown);
    friendTable_->setOpenWay(kHTableViewOpenNone);
    content->addChild(friendTable_, 0, kPVERoomFriendTableTag);
    // Comes last, once the table has its delegate and layout, and passes false so that the
    // delegate is not asked for a refresh.
    reloadFriends(false);
    return content;
}

void HPVERoomLayer::reloadFriends(bool refresh) {
    HRoomWndDelegate* d = getDelegate();
    // The list must be replaced before reloadData, because the table callbacks read row count and
    // contents from friends_. With no delegate the list becomes null and the table has 0 rows.
    eng::safeAssign(friends_, d ? d->getLevelFriendList(refresh) : nullptr);
    if (friendTable_) friendTable_->reloadData();
}

eng::Size HPVERoomLayer::SizeForSection(const HTableView* table) {
    (void)table;
    return kRowSize;
}

int HPVERoomLayer::NubSectionForTableView(const HTableView* table) {
    (void)table;
    return friends_ ? static_cast<int>(friends_->count()) : 0;
}

HTableCell* HPVERoomLayer::CellForSection(const HTableView* table, int section) {
    (void)table;
    // Guards against an index from before the list shrank or went away; null then means no cell.
    if (!friends_ || section < 0 || section >= static_cast<int>(friends_->count())) return nullptr;
    auto* friendVo = dynamic_cast<HFriendVo*>(friends_->objectAtIndex(static_cast<std::size_t>(section)));
    CPVERoomTableCell* cell = CPVERoomTableCell::create();
    // Cells are made anew, so the mark of the chosen row is restored from chosenRow_. It comes
    // before showCellUI, which draws the background again from the stored state.
    cell->setSelected(section == chosenRow_, false);
    cell->showCellUI(friendVo);
    return cell;
}

void HPVERoomLayer::tableCellTouched(HTableView* table, HTableCell* cell) {
    (void)table;
    auto* row = dynamic_cast<CPVERoomTableCell*>(cell);
    if (!row) return;
    // Row and friend id are kept apart: the row serves to mark the cell on a rebuild, the id goes
    // to the delegate as the chosen helper. Both return to -1 after a start.
    chosenRow_ = static_cast<int>(cell->getIdx());
    chosenFriend_ = row->getActorID();
    if (HRoomWndDelegate* d = getDelegate()) d->SelectAssit(chosenFriend_, 0);
}

void HPVERoomLayer::updateFriendStatus(HFriendVo* friendVo) {
    if (!friendVo || !friendTable_ || !friends_) return;
    for (std::size_t i = 0; i < friends_->count(); ++i) {
        // A row without a cell at the moment gives null and is skipped; when CellForSection builds
        // it later, the status is read from the friend record.
        auto* row = dynamic_cast<CPVERoomTableCell*>(friendTable_->cellAtIndex(static_cast<unsigned int>(i)));
        if (row && row->getActorID() == friendVo->getID()) row->updateStatus(friendVo->isOnline());
    }
}

void HPVERoomLayer::onCloseMenu(eng::Ref* sender) {
    (void)sender;
    HSoundHelper::playSoundEffect(28);
    // Leaving is up to the delegate; the layer does not remove itself here.
    if (HRoomWndDelegate* d = getDelegate()) d->Exit();
}

void HPVERoomLayer::onDeckMenu(eng::Ref* sender) {
    (void)sender;
    if (HRoomWndDelegate* d = getDelegate()) d->showDeckManager();
}
