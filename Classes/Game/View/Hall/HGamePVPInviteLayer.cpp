/*
 * Builds two dialogs for player-versus-player play: one answers a room invitation, the other
 * chooses how to play. The invitation dialog reads its RoomInviteVo while showUI builds the panel,
 * so setInviteVo has to come first; its buttons then send the acceptance through the socket proxy,
 * ask for the deck list by notification, or close. The chooser tags its buttons 1 to 3, and
 * onModeMenu turns the tag into a call on the zone mediator or into a quick match layer. Both find
 * proxies and mediators through the facade.
 */
#include "Game/View/Hall/HGamePVPInviteLayer.h"

#include <string>
#include <vector>

#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/CommonUI/Text/HLocalizedStringGetter.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Scenes/FuBensInfo.h"
#include "Game/Model/Objects/Deck.h"
#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Game/Model/Rooms/HPVPZoneProxy.h"
#include "Game/View/Hall/HHallParts.h"
#include "Game/View/Rooms/H2V2PVPQuickLayer.h"
#include "Game/View/Rooms/HPVPRoomLayer.h"
#include "Game/View/Rooms/HPVPZoneMediator.h"
#include "Net/HSocketProxy.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "facade/Facade.h"

namespace {

mvc::Facade* facade() { return mvc::Facade::getInstance(); }

HCardPartProxy* deckProxy() { return dynamic_cast<HCardPartProxy*>(facade()->retrieveProxy(HCardPartProxy::NAME)); }

// Returns null when the picture gives no button. A caller that needs the button's size to place it
// passes (0, 0) and moves the returned item afterwards.
eng::MenuItemSprite* addItem(eng::Node* menu, int tag, const eng::Point& at, const char* picture,
                             const eng::MenuItem::Callback& callback) {
    eng::MenuItemSprite* item = hallparts::button(picture, callback);
    if (!item) return nullptr;
    item->setTag(tag);
    item->setPosition(at);
    menu->addChild(item);
    return item;
}

}  // namespace

// ---- Invitation ----

HGamePVPInviteLayer* HGamePVPInviteLayer::create() {
    return eng::initAndAutorelease(new HGamePVPInviteLayer(), &HGamePVPInviteLayer::init);
}

HGamePVPInviteLayer::~HGamePVPInviteLayer() { eng::safeRelease(invite_); }

bool HGamePVPInviteLayer::init() {
    setScreenType(1);
    return HBaseLayer::init();
}

// Changes only the stored invitation: a plate already on screen keeps its text, because plateText
// is read just once, in showUI.
void HGamePVPInviteLayer::setInviteVo(RoomInviteVo* invite) {
    if (invite == invite_) return;
    eng::safeAssign(invite_, invite);
}

// Kind 0 names the inviter, kind 1 the inviter and the dungeon. Another kind, no invitation or a
// dungeon unknown to the config gives an empty text. A missing name or title becomes "", since the
// format needs a valid C string.
std::string HGamePVPInviteLayer::plateText() const {
    if (!invite_) return std::string();
    eng::String* inviter = invite_->getInviteActorName();
    const char* name = inviter ? inviter->getCString() : "";
    if (invite_->kind == 0) return HLocalizedStringGetter::formatByKey("InviteFriendFrom", name);
    if (invite_->kind != 1) return std::string();
    ConfigDataCenter* data = ConfigDataCenter::current();
    FuBensInfo* dungeon = data ? data->getFuBensInfo(invite_->dungeonID) : nullptr;
    if (!dungeon) return std::string();
    eng::String* title = dungeon->getName();
    return HLocalizedStringGetter::formatByKey("InviteFuben", name, title ? title->getCString() : "");
}

// A call while the dialog is shown returns at once, so no second panel is stacked on the first.
// Without the panel picture only the dimming layer appears.
void HGamePVPInviteLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setFullScreen(true);
    setModeDialog(true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    eng::LayerColor* dim = eng::LayerColor::create(eng::Color4B(0, 0, 0, 100), win.width, win.height);
    addChild(dim, -1);
    dim->runAction(eng::FadeTo::create(1.0f, 120));
    eng::Sprite* panel = eng::Sprite::create("pvp_1v1_bg.png");
    if (!panel) return;
    background_ = panel;
    panel->setPosition(eng::Point(win.width / 2, win.height / 2));
    addChild(panel, 1, kPanelTag);
    const eng::Size size = panel->getContentSize();
    if (eng::Sprite* plate = eng::Sprite::create("PVP_ppz2V2di.png")) {
        const eng::Size plateSize = plate->getContentSize();
        plate->setPosition(eng::Point(size.width / 2, size.height - plateSize.height / 2));
        panel->addChild(plate, 1, kPlateTag);
        HCommonFun::addLabelInNodeW(plate, 1, 0, eng::Point(plateSize.width / 2, plateSize.height * 0.2f),
                                    plateText().c_str(), "Arial", 21, 0, eng::Color3B(255, 255, 205));
    }
    // The deck block hangs on this point. On a 600 by 400 panel the name is at (204, 248), the
    // count 76 lower at (204, 172) and the change button 180 further right at (384, 172).
    const eng::Point nameAt(size.width * 0.34f, size.height * 0.62f);
    deckName_ = HCommonFun::addLabelInNodeW(panel, 2, kDeckNameTag, nameAt, "", "Arial", 24, 0,
                                            eng::Color3B(255, 255, 155));
    const eng::Point countAt(nameAt.x, nameAt.y - 76);
    deckCount_ = HCommonFun::addLabelInNodeW(panel, 2, kDeckCountTag, countAt, "0", "Arial", 24, 0,
                                             eng::Color3B(255, 255, 205));
    // Must follow the creation of both labels, whose placeholder texts it replaces.
    UpdateDeckCard();
    eng::Menu* menu = eng::Menu::create();
    menu->setPosition(eng::Point(0, 0));
    panel->addChild(menu, 3, kMenuTag);
    addItem(menu, kChangeTag, eng::Point(countAt.x + 180, countAt.y), "SectionMap_Read_Btn_CardChange.png",
            [this](eng::Ref* sender) { OnChangeCard(sender); });
    if (eng::MenuItemSprite* close =
            addItem(menu, kCloseTag, eng::Point(0, 0), "task_btn_close_n.png", [this](eng::Ref* sender) { OnExit(sender); })) {
        const eng::Size closeSize = close->getContentSize();
        close->setPosition(eng::Point(size.width - closeSize.width / 2, size.height - closeSize.height / 2));
        if (auto* pressed = dynamic_cast<eng::Sprite*>(close->getSelectedImage()))
            pressed->setColor(eng::Color3B(129, 129, 129));
    }
    addItem(menu, kAcceptTag, eng::Point(size.width * 0.3f - 15, size.height * 0.15f), "pvp_ajjieshou.png",
            [this](eng::Ref* sender) { OnStart(sender); });
    // Reject shares OnExit with the close button, so both end the dialog in the same way.
    addItem(menu, kRejectTag, eng::Point(size.width * 0.7f + 20, size.height * 0.15f), "pvp_ajjujue.png",
            [this](eng::Ref* sender) { OnExit(sender); });
}

// Can run again to show a changed default deck; the label checks cover a call made before showUI
// has built the panel.
void HGamePVPInviteLayer::UpdateDeckCard() {
    HCardPartProxy* decks = deckProxy();
    Deck* deck = decks ? decks->defaultDeck() : nullptr;
    // Without a default deck: an empty name and no cards.
    eng::String* name = deck ? deck->getName() : nullptr;
    if (deckName_) deckName_->setString(name ? name->getCString() : "");
    if (deckCount_) deckCount_->setString(std::to_string(deck ? deck->getCardTotal() : 0));
}

void HGamePVPInviteLayer::OnStart(eng::Ref* sender) {
    (void)sender;
    // Removal from the parent can drop the last reference, so this one keeps the object alive
    // until the handler returns.
    eng::ScopedRetain hold(this);
    if (invite_) {
        if (auto* socket = dynamic_cast<HSocketProxy*>(facade()->retrieveProxy(HSocketProxy::NAME))) {
            eng::String* inviter = invite_->getInviteActorName();
            socket->sendAgreeInvitePVP(invite_->values[0], invite_->values[1],
                                       inviter ? inviter->getCString() : std::string());
        }
    }
    // Reached with or without an invitation or a socket proxy, so accepting closes the dialog in
    // either case.
    removeUI();
    removeFromParentAndCleanup(true);
}

void HGamePVPInviteLayer::OnExit(eng::Ref* sender) {
    (void)sender;
    eng::ScopedRetain hold(this);
    removeUI();
    removeFromParentAndCleanup(true);
}

// Leaves the dialog open; its labels change only when UpdateDeckCard runs again.
void HGamePVPInviteLayer::OnChangeCard(eng::Ref* sender) {
    (void)sender;
    HCardPartProxy* decks = deckProxy();
    if (!decks) return;
    facade()->sendNotification("DECK_GET_DECKITEMS", decks->getDecks());
}

// ---- Mode chooser ----

HGamePVPChooseModeLayer* HGamePVPChooseModeLayer::create() {
    return eng::initAndAutorelease(new HGamePVPChooseModeLayer(), &HGamePVPChooseModeLayer::init);
}

bool HGamePVPChooseModeLayer::init() {
    setScreenType(1);
    return HBaseLayer::init();
}

// The mode buttons are made in a first pass and placed in a second, because centring the row needs
// its total width.
void HGamePVPChooseModeLayer::showUI() {
    if (isShowUI()) return;
    HBaseLayer::showUI();
    setModeDialog(true);
    setFullScreen(true);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    setContentSize(win);
    addChild(eng::LayerColor::create(eng::Color4B(100, 100, 100, 100), win.width, win.height), -3);
    eng::Sprite* panel = eng::Sprite::create("pvp_xzjjpddi.png");
    if (!panel) return;
    panel->setPosition(eng::Point(win.width / 2, win.height / 2));
    addChild(panel, 1, 10);
    const eng::Size size = panel->getContentSize();
    eng::Menu* menu = eng::Menu::create();
    const char* const pictures[3] = {"pvp_aj1V1ppz.png", "pvp_aj2V2kspp.png", "pvp_aj2V2yqds.png"};
    float width = 0;
    std::vector<eng::MenuItemSprite*> items;
    for (int tag = 1; tag <= 3; ++tag) {
        eng::MenuItemSprite* item =
            hallparts::button(pictures[tag - 1], [this](eng::Ref* sender) { onModeMenu(sender); });
        // A missing button leaves the tags of the others unchanged, so onModeMenu still maps them
        // to the right mode.
        if (!item) continue;
        item->setTag(tag);
        items.push_back(item);
        width += item->getContentSize().width;
    }
    // Adds a gap of 2 between neighbours. The empty check matters because size() is unsigned and 0
    // - 1 would wrap to a huge number.
    width += 2.0f * static_cast<float>(items.empty() ? 0 : items.size() - 1);
    // The row is centred on the menu's origin. Three buttons 200 wide give 604 in all, so x starts
    // at -302 and the centres fall at -202, 0 and 202.
    float x = -width / 2;
    for (eng::MenuItemSprite* item : items) {
        const float w = item->getContentSize().width;
        item->setPosition(eng::Point(x + w / 2, 0));
        x += w + 2;
        menu->addChild(item);
    }
    menu->setPosition(eng::Point(size.width / 2, size.height / 2 - 30));
    panel->addChild(menu, 1, 11);
    eng::Menu* closeMenu = eng::Menu::create();
    closeMenu->setPosition(eng::Point(0, 0));
    panel->addChild(closeMenu, 2, 12);
    if (eng::MenuItemSprite* close =
            addItem(closeMenu, 4, eng::Point(0, 0), "task_btn_close_n.png", [this](eng::Ref* sender) { onExitMenu(sender); })) {
        const eng::Size c = close->getContentSize();
        close->setPosition(eng::Point(size.width - 10 - c.width / 2, size.height - 10 - c.height / 2));
    }
}

void HGamePVPChooseModeLayer::ensureZone() {
    mvc::Facade* f = facade();
    if (!f->hasProxy(HAbstractZoneProxy::NAME)) {
        f->registerProxy(new HPVPZoneProxy());
        // Set only together with a new proxy, so the hero's battle type stays as it is when a zone
        // proxy is already registered.
        Hero::getInstance()->setJionBattleType(2);
    }
    // Only when no zone mediator is registered: a registered one is kept.
    if (!f->hasMediator(HAbstractZoneMediator::NAME)) f->registerMediator(new HPVPZoneMediator());
}

void HGamePVPChooseModeLayer::onModeMenu(eng::Ref* item) {
    auto* node = dynamic_cast<eng::Node*>(item);
    if (!node) return;
    eng::ScopedRetain hold(this);
    mvc::Facade* f = facade();
    switch (node->getTag()) {
        case 1:
        case 3: {
            ensureZone();
            // The cast gives null when a mediator of another type holds the name, and then no room
            // is created.
            auto* zone = dynamic_cast<HPVPZoneMediator*>(f->retrieveMediator(HAbstractZoneMediator::NAME));
            if (zone) {
                if (node->getTag() == 1) {
                    zone->CreateRoom1V1();
                } else {
                    zone->CreateRoom2V2();
                }
            }
            // The null sender makes onExitMenu close the chooser without leaving the zone that was
            // just prepared.
            if (node->getTag() == 1) onExitMenu(nullptr);
            break;
        }
        case 2:
            // A registered mediator stands for a quick match layer already made, so no second one
            // is built; the chooser closes in both cases.
            if (!f->hasMediator(H2V2PVPQuickMediator::NAME)) {
                H2V2PVPQuickLayer* quick = H2V2PVPQuickLayer::create();
                f->registerMediator(new H2V2PVPQuickMediator(quick));
                if (eng::Node* root = HBaseLayer::getRootNode()) root->addChild(quick, 100);
                quick->showUI();
            }
            onExitMenu(nullptr);
            break;
        default: break;
    }
}

// The sender decides about the zone: the close button passes itself and REQ_LEAVE_ZONE goes out,
// while onModeMenu passes null to stay in it.
void HGamePVPChooseModeLayer::onExitMenu(eng::Ref* item) {
    eng::ScopedRetain hold(this);
    if (item) facade()->sendNotification("REQ_LEAVE_ZONE");
    removeUI();
    removeFromParentAndCleanup(true);
}
