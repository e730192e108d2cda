/*
 * Wires the program on "STARTUP_C" and then asks for the login screen. execute lets wire bind the
 * commands, create the screens with their mediators and register the proxies, in that order. A
 * screen that cannot be created stops the wiring, and a timer on the root node sends the same
 * notification again. Screens and proxies already registered are left alone, so the repeated run
 * carries on where the last one stopped; once the final proxy is registered, a further "STARTUP_C"
 * only brings back the login screen.
 */
#include "Game/Command/Shell/HStartupCommand.h"

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "Game/Command/Social/GuildCommand.h"
#include "Game/Command/Battle/HBattleMgrCommand.h"
#include "Game/Command/Hall/HCastleCommand.h"
#include "Game/Command/Social/HChatCommand.h"
#include "Game/Command/Objects/HContainerCommand.h"
#include "Game/Command/Objects/HDataCenterCommand.h"
#include "Game/Command/Social/HFriendCommand.h"
#include "Game/Command/Shell/HLoginCommand.h"
#include "Game/Command/Shop/HLunpanCommand.h"
#include "Game/Command/Social/HMailCommand.h"
#include "Game/Command/Objects/HMainActionCommand.h"
#include "Game/Command/Objects/HMainContextCommand.h"
#include "Game/Command/Hall/HSceneMgrCommand.h"
#include "Game/Command/Character/HTaskCommand.h"
#include "Game/Command/Shop/HTimedActivityCommand.h"
#include "Game/Command/Character/HWorkSkillCommand.h"
#include "Game/Command/Rooms/HZoneMgrCommand.h"
#include "Game/Command/Rooms/JingjisaiCommand.h"
#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Dialogs/HDialogLayer.h"
#include "Game/CommonUI/Dialogs/HDialogMediator.h"
#include "Game/CommonUI/Dialogs/HFloatMessageMediator.h"
#include "Game/CommonUI/Dialogs/HFloatMessageView.h"
#include "Game/CommonUI/Dialogs/HWaitAnimateLayer.h"
#include "Game/CommonUI/Dialogs/HWaitAnimateMediator.h"
#include "Game/Model/Objects/ThingTable.h"
#include "Game/Model/Objects/PerCharacterProxies.h"
#include "Game/Model/Objects/ThingTableProxy.h"
#include "Game/Teach/HTeachMediator.h"
#include "Game/View/Hall/HAnnouceMessageMediator.h"
#include "Game/View/Cards/HCardMediator.h"
#include "Game/View/Hall/HCastleMediator.h"
#include "Game/View/Character/HChangeJobMediator.h"
#include "Game/View/Character/HCharacterMediator.h"
#include "Game/View/Social/HChatMediator.h"
#include "Game/View/Rooms/HContestMediator.h"
#include "Game/View/Rooms/HPVPRoomMediator.h"
#include "Game/View/Rooms/HRoomScreenFactory.h"
#include "Game/View/Rooms/HPVERoomMediator.h"
#include "Game/View/Rooms/HPVEZoneMediator.h"
#include "Game/View/Character/HCreateActorMediator.h"
#include "Game/View/Hall/HEnergyMediator.h"
#include "Game/View/Cards/HFigureDisMediator.h"
#include "Game/View/Social/HFriendMediator.h"
#include "Game/View/Cards/HFusionRoomMediator.h"
#include "Game/View/Hall/HGameHallMediator.h"
#include "Game/View/Battle/HGameMapMediator.h"
#include "Game/View/Social/HGuildHallMediator.h"
#include "Game/View/Cards/HKaibaoMediator.h"
#include "Game/View/Login/HKeyPadMediator.h"
#include "Game/View/Login/HLoginLayer.h"
#include "Game/View/Login/HLoginMediator.h"
#include "Game/View/Shop/HLuckyDrawMediator.h"
#include "Game/View/Social/HMailMediator.h"
#include "Game/View/Hall/HPortMediator.h"
#include "Game/View/Hall/HPrestigeMediator.h"
#include "Game/View/Hall/HSectionMapMediator.h"
#include "Game/View/Login/HSettingLayer.h"
#include "Game/View/Login/HSettingMediator.h"
#include "Game/View/Rooms/H2V2RoomScreens.h"
#include "Game/View/Shop/HShopMediator.h"
#include "Game/View/Character/HSmithStoreMediator.h"
#include "Game/View/Character/HTaskMediator.h"
#include "Game/View/Rooms/HTowerMediator.h"
#include "Game/View/Shop/HVIPLayer.h"
#include "Game/View/Shop/HVIPMediator.h"
#include "Game/View/Cards/HViewAwardsMediator.h"
#include "Game/View/Hall/HWorldMapMediator.h"
#include "Game/View/Character/SmithyQianghuaBuyStoneMediator.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

const char* const kStartup = "STARTUP_C";
const char* const kRetryKey = "HStartupCommand.retry";
const float kRetryDelay = 1.0f;

// Tests only: the screen class whose creation fails.
std::string& refusedScreen() {
    // Compared with the class name text given to addScreen, so a name set here has to match that
    // text exactly, for example "HMailLayer".
    static std::string name;
    return name;
}
const char* const kShowLogin = "ShowHLoginLayer_E";

using CommandMaker = std::function<mvc::ICommand*()>;

// The name must be a string literal or live as long: commandNames hands out the bare pointer. Each
// call of make creates a new object that belongs to the caller.
struct CommandRow {
    const char* name;
    CommandMaker make;
};

// Gives commands of different classes one common maker type, so they fit in a single table. C
// needs a constructor without arguments.
template <class C>
CommandMaker maker() {
    return [] { return new C(); };
}

// Each row gets its own command object, even where a class is repeated: "REQ_ENTER_ZONE" and
// "REQ_LEAVE_ZONE" are handled by two HZoneMgrCommand instances. Members are therefore not shared
// between names, and state that several names need must be static or live elsewhere. A row's
// position is also its index in commands_, so the table stays constant once built.
const std::vector<CommandRow>& commandTable() {
    static const std::vector<CommandRow> rows = {
        {"LOGIN_C", maker<HLoginCommand>()},
        {"REV_CMD_ROOT_THING_MAIN_ACTION", maker<HMainActionCommand>()},
        {"REV_CMD_ROOT_THING_MAIN_PRIVATECONTEXT", maker<HMainContextCommand>()},
        {"REV_CMD_ROOT_THING_MAIN_PUBLICCONTEXT", maker<HMainContextCommand>()},
        {"REV_CONTAINER", maker<HContainerCommand>()},
        {"REV_CMD_ROOT_SCENEMGR", maker<HSceneMgrCommand>()},
        {"REQ_OPEN_SCENE", maker<HSceneMgrCommand>()},
        {"REQ_LEAVE_SCENE", maker<HSceneMgrCommand>()},
        {"SCENE_TRIGGER_CLICK", maker<HSceneMgrCommand>()},
        {"REV_CMD_ROOT_BATTLEMGR", maker<HBattleMgrCommand>()},
        {"UI_BATTLE_SELECT_CARD_C", maker<HBattleMgrCommand>()},
        {"UI_BATTLE_CLICK_TILE_C", maker<HBattleMgrCommand>()},
        {"BATTLE_TURN_END", maker<HBattleMgrCommand>()},
        {"BATTLE_PLAY_CARD", maker<HBattleMgrCommand>()},
        {"BATTLE_MONSTER", maker<HBattleMgrCommand>()},
        {"BATTLE_CAPITULATE", maker<HBattleMgrCommand>()},
        {"BATTLE_OUT_CC", maker<HBattleMgrCommand>()},
        {"REV_CMD_ROOT_ZONEMGR", maker<HZoneMgrCommand>()},
        {"REQ_ENTER_ZONE", maker<HZoneMgrCommand>()},
        {"REQ_LEAVE_ZONE", maker<HZoneMgrCommand>()},
        {"REQ_CREATE_ROOM", maker<HZoneMgrCommand>()},
        {"ZONEUSER", maker<HZoneMgrCommand>()},
        {"REQ_LEAVE_ROOM", maker<HZoneMgrCommand>()},
        {"REQ_ROOM_START", maker<HZoneMgrCommand>()},
        {"CC_LEAVE_ZONE", maker<HZoneMgrCommand>()},
        {"CC_LEAVE_ROOM", maker<HZoneMgrCommand>()},
        {"REV_DATA_CNETER_CHANGE", maker<HDataCenterCommand>()},
        {"MESSAGE_MOVE_END", maker<HBattleMgrCommand>()},
        {"MESSAGE_SKILL_HIT", maker<HBattleMgrCommand>()},
        {"MESSAGE_BATTLESKILL_HIT", maker<HBattleMgrCommand>()},
        {"MESSAGE_FLY_CARD_END", maker<HBattleMgrCommand>()},
        {"BATTLE_RESOUCE_PREPARED", maker<HBattleMgrCommand>()},
        {"FRIEND_SC_EVENT", maker<HFriendCommand>()},
        {"FRIEND_CS_EVENT", maker<HFriendCommand>()},
        {"TASK_UPDATE_E", maker<HTaskCommand>()},
        {"C_TASK_PRIZE", maker<HTaskCommand>()},
        {"TASKVIEW_EVENT", maker<HTaskCommand>()},
        {"LOGOUT_CLEARDATA", maker<HTaskCommand>()},
        {"ACTIVITY_MSG", maker<HTimedActivityCommand>()},
        {"LUNPAN_MSG", maker<HLunpanCommand>()},
        {"REV_WORKSKILL_MSG", maker<HWorkSkillCommand>()},
        {"ACTIVITY_GAIN_PRIZE", maker<HTimedActivityCommand>()},
        {"MAIL_MSG", maker<HMailCommand>()},
        {"MAIL_CS_REQUEST_PAGE_MSG", maker<HMailCommand>()},
        {"MAIL_CS_REQUEST_DELETE_MSG", maker<HMailCommand>()},
        {"MAIL_CS_REQUEST_GETGOODS_MSG", maker<HMailCommand>()},
        {"MAIL_CS_REQUEST_READ_MSG", maker<HMailCommand>()},
        {"MAIL_CS_REQUEST_SEND_MAIL", maker<HMailCommand>()},
        {"CASTLE_TAX_COMMAND", maker<HCastleCommand>()},
        {"CASTLE_UPGRADE_COMMAND", maker<HCastleCommand>()},
        {"CASTLE_OPEN", maker<HCastleCommand>()},
        {"CITY_MSG", maker<HCastleCommand>()},
        {"JINGJISAI_MSG", maker<JingjisaiCommand>()},
        {"RECV_CHAT", maker<HChatCommand>()},
        {"SEND_CHAT", maker<HChatCommand>()},
        {"CLAN_MSG", maker<GuildCommand>()},
        {"GUILD_CS_SEARCH", maker<GuildCommand>()},
        {"GUILD_CS_CREATEGUILD", maker<GuildCommand>()},
        {"GUILD_CS_JOINGUILD", maker<GuildCommand>()},
        {"GUILD_CS_GETRANKLIST", maker<GuildCommand>()},
        {"GUILD_CS_INVITIESLIST", maker<GuildCommand>()},
        {"GUILD_CS_CONTRIBUTE", maker<GuildCommand>()},
        {"GUILD_CS_HANDLEAPPLY", maker<GuildCommand>()},
        {"GUILD_CS_SENDINVITED", maker<GuildCommand>()},
        {"GUILD_CS_UPGRADE", maker<GuildCommand>()},
        {"GUILD_CS_UPGRADE_SCIENCE", maker<GuildCommand>()},
        {"GUILD_CS_NOTICEBOX_EVENT", maker<GuildCommand>()},
        {"GUILD_CS_QUITGUILD", maker<GuildCommand>()},
        {"GUILD_CS_MODIFYANNOUNCE", maker<GuildCommand>()},
    };
    return rows;
}

// The fallback, chosen when a Layer has no setDelegate that takes a Delegate pointer.
template <class Layer, class Delegate, class = void>
struct HasDelegate : std::false_type {};
// Chosen when the setDelegate call compiles: void_t then yields void, which matches the defaulted
// third parameter. If the call does not compile, this version drops out without an error, so a
// layer whose setDelegate takes some other type builds cleanly but is left without its delegate.
template <class Layer, class Delegate>
struct HasDelegate<Layer, Delegate,
                   std::void_t<decltype(std::declval<Layer*>()->setDelegate(std::declval<Delegate*>()))>>
    : std::true_type {};

// Creates the screen, adds it to the root node, pairs it with a new mediator and registers that. False
// (logged) when the screen could not be created.
template <class Layer, class Mediator>
bool addScreen(const char* className, int zOrder, bool visible = false) {
    // Added by an earlier wiring that stopped later on.
    if (mvc::Facade::getInstance()->hasMediator(Mediator::NAME)) return true;
    // A refused screen takes the same path as a create() that returns null, which lets tests reach
    // the retry.
    Layer* layer = refusedScreen() == className ? nullptr : Layer::create();
    if (!layer) {
        eng::log("HStartupCommand: %s::create() failed; the start-up wiring stops here", className);
        return false;
    }
    // The root node must exist by now; execute checks for it before it calls wire.
    HBaseLayer::getRootNode()->addChild(layer, zOrder);
    auto* mediator = new Mediator(layer);
    // The constexpr test removes the call for layers without a matching setDelegate; an ordinary
    // if would not compile for them.
    if constexpr (HasDelegate<Layer, Mediator>::value) layer->setDelegate(mediator);
    layer->setVisible(visible);
    // Only the chat layer is added visible, so it is the one screen whose showUI runs during the
    // wiring.
    if (visible) layer->showUI();
    // Registration closes the sequence because the mediator's presence is what a repeated wiring
    // takes as proof that this screen is complete.
    mvc::Facade::getInstance()->registerMediator(mediator);
    return true;
}

}  // namespace

// Never deleted: commands_ owns the command objects, while the facade is handed raw pointers to
// them.
HStartupCommand* HStartupCommand::getInstance() {
    static HStartupCommand* instance = new HStartupCommand();
    return instance;
}

// Built once from the table, in row order, so a new row appears here without further work.
const std::vector<const char*>& HStartupCommand::commandNames() {
    static const std::vector<const char*> names = [] {
        std::vector<const char*> list;
        for (const CommandRow& row : commandTable())
            list.push_back(row.name);
        return list;
    }();
    return names;
}

void HStartupCommand::execute(mvc::Notification* notification) {
    // Anything but the start-up notification is ignored.
    if (!notification || notification->getName() != kStartup) return;
    mvc::Facade* facade = mvc::Facade::getInstance();
    // The hall's mediator exists only once this facade has been wired: a later run only shows the login
    // screen again.
    if (!isWired()) {
        eng::Node* root = HBaseLayer::getRootNode();
        if (!root) {
            eng::log("HStartupCommand: no root node to add the screens to; the start-up wiring stops");
            return;
        }
        if (!wire()) {
            eng::log("HStartupCommand: the start-up wiring stopped half way; it is tried again in %.0f s",
                     kRetryDelay);
            // A single call after the delay, which enters execute again through the facade. A run
            // that fails again schedules the next one, so tries continue until the wiring
            // finishes, and the login screen is not asked for before then.
            eng::Director::getInstance()->getScheduler()->schedule(
                [](float) { mvc::Facade::getInstance()->sendNotification(kStartup); }, root, kRetryKey, 0.0f, 0,
                kRetryDelay, false);
            return;
        }
    }
    // Reached after a wiring that has just finished and also on every later "STARTUP_C".
    facade->sendNotification(kShowLogin, nullptr, "");
}

bool HStartupCommand::isWired() {
    // The thing table's proxy is registered last: its presence marks a wiring that finished.
    return mvc::Facade::getInstance()->hasProxy(ThingTableProxy::NAME);
}

// Has no effect on a screen whose mediator is already registered, because addScreen returns before
// it looks at this name.
void HStartupCommand::setRefusedScreenForTests(const std::string& className) { refusedScreen() = className; }

// Returns false as soon as a screen cannot be created, and the next try starts again from the top.
// Suppose "HMailLayer" fails: the screens before it stay, no proxies are registered and no
// announcement layer is made. The next run passes over the finished screens by their mediators,
// creates the mail layer and goes on from there.
bool HStartupCommand::wire() {
    bindCommands();
    // The screen registrations from here to the room screens have no guard of their own and run
    // again on every retry, so whatever is added among them must bear being repeated.
    twovtwo::registerScreens();
    // Kind 2 is the dungeon list. Its opener is set before any screen exists, so a request to
    // enter that zone finds it from the start.
    HZoneMgrCommand::setZoneScreenOpener(2, &HPVEZoneMediator::openZoneScreen);
    HPVERoomMediator::registerScreen();
    HRoomScreenFactory::registerScreen(RoomScreenKind::OneVersusOne, &HPVPRoomMediator::makeScreen);
    if (!addScreens()) return false;
    registerProxies();
    // Z-order 1000 keeps this layer above the other screens added here, whose highest value is
    // 101.
    if (!addScreen<HAnnouceMessageLayer, HAnnouceMessageMediator>("HAnnouceMessageLayer", 1000)) return false;
    ThingTable::getInstance();
    // Must remain the final step. isWired reads this proxy as a finished wiring, so a step placed
    // after it that failed would never be tried again.
    mvc::Facade::getInstance()->registerProxy(new ThingTableProxy());
    return true;
}

// Fills commands_ in step with the table, slot i holding the object for row i, and gives the
// facade a plain pointer to each. Ownership stays with commands_.
void HStartupCommand::bindCommands() {
    const std::vector<CommandRow>& rows = commandTable();
    // Sized only on the first run; a retry finds the slots already there and keeps their contents.
    if (commands_.empty()) commands_.resize(rows.size());
    mvc::Facade* facade = mvc::Facade::getInstance();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // An object made by an earlier run is kept, so the pointer the facade already holds stays
        // valid and the command does not lose its state. The registration below then repeats the
        // same pointer.
        if (!commands_[i]) commands_[i].reset(rows[i].make());
        facade->registerCommand(rows[i].name, commands_[i].get());
    }
}

// The && chain creates the screens in the order written and stops at the first failure, so nothing
// after the failing one is created in that run. Most screens share z-order 0. The exceptions are
// the game map at 1, the chat at 2, the teaching layer at 100, and the energy and wait-animation
// layers at 101, which therefore lie above the teaching layer.
bool HStartupCommand::addScreens() {
    bool ok = addScreen<HLoginLayer, HLoginMediator>("HLoginLayer", 0) &&
              addScreen<HGameHallLayer, HGameHallMediator>("HGameHallLayer", 0) &&
              addScreen<HCastleLayer, HCastleMediator>("HCastleLayer", 0) &&
              addScreen<HWorldMapLayer, HWorldMapMediator>("HWorldMapLayer", 0) &&
              addScreen<HSectionMapLayer, HSectionMapMediator>("HSectionMapLayer", 0) &&
              addScreen<HGameMapLayer, HGameMapMediator>("HGameMapLayer", 1) &&
              addScreen<HTaskLayer, HTaskMediator>("HTaskLayer", 0) &&
              addScreen<HCardLayer, HCardMediator>("HCardLayer", 0) &&
              addScreen<HPortLayer, HPortMediator>("HPortLayer", 0) &&
              addScreen<HTowerLayer, HTowerMediator>("HTowerLayer", 0) &&
              addScreen<HFloatMessageView, HFloatMessageMediator>("HFloatMessageView", 0) &&
              addScreen<HFriendLayer, HFriendMediator>("HFriendLayer", 0) &&
              addScreen<HCharacterLayer, HCharacterMediator>("HCharacterLayer", 0) &&
              addScreen<HShopLayer, HShopMediator>("HShopLayer", 0) &&
              addScreen<HChangeJobLayer, HChangeJobMediator>("HChangeJobLayer", 0) &&
              addScreen<HSmithStoreLayer, HSmithStoreMediator>("HSmithStoreLayer", 0) &&
              addScreen<HKaibaoLayer, HKaibaoMediator>("HKaibaoLayer", 0) &&
              addScreen<HContestLayer, HContestMediator>("HContestLayer", 0) &&
              addScreen<SmithyQianghuaBuyStoneLayer, SmithyQianghuaBuyStoneMediator>(
                  "SmithyQianghuaBuyStoneLayer", 0) &&
              addScreen<HCreateActorLayer, HCreateActorMediator>("HCreateActorLayer", 0) &&
              addScreen<HGuildHallLayer, HGuildHallMediator>("HGuildHallLayer", 0) &&
              addScreen<HTeachLayer, HTeachMediator>("HTeachLayer", 100) &&
              addScreen<HVIPLayer, HVIPMediator>("HVIPLayer", 0) &&
              addScreen<HDialogLayer, HDialogMediator>("HDialogLayer", 0) &&
              addScreen<HFusionRoomLayer, HFusionRoomMediator>("HFusionRoomLayer", 0);
    // Leaving here keeps the key-pad mediator and the second chain for the next try.
    if (!ok) return false;
    // This mediator has no layer, so addScreen cannot make it. The explicit check does the same
    // job as the one in addScreen: a retry does not register a second one.
    if (!mvc::Facade::getInstance()->hasMediator(HKeyPadMediator::NAME))
        mvc::Facade::getInstance()->registerMediator(new HKeyPadMediator());
    return addScreen<HLuckyDrawLayer, HLuckyDrawMediator>("HLuckyDrawLayer", 0) &&
           addScreen<HPrestigeLayer, HPrestigeMediator>("HPrestigeLayer", 0) &&
           addScreen<HFigureDisLayer, HFigureDisMediator>("HFigureDisLayer", 0) &&
           addScreen<HViewAwardsLayer, HViewAwardsMediator>("HViewAwardsLayer", 0) &&
           addScreen<HEnergyLayer, HEnergyMediator>("HEnergyLayer", 101) &&
           addScreen<HMailLayer, HMailMediator>("HMailLayer", 0) &&
           addScreen<HSettingLayer, HSettingMediator>("HSettingLayer", 0) &&
           addScreen<HWaitAnimateLayer, HWaitAnimateMediator>("HWaitAnimateLayer", 101) &&
           addScreen<HChatLayer, HChatMediator>("HChatLayer", 2, true);
}

// Runs after addScreens, so on a first wiring a mediator cannot count on finding the proxies made
// here while it is itself being registered.
void HStartupCommand::registerProxies() {
    mvc::Facade* facade = mvc::Facade::getInstance();
    // Keeps a socket proxy that is already registered instead of putting a new one in its place.
    // HLoginCommand looks it up under this name, so "LOGIN_C" can only connect once this line has
    // run.
    if (!facade->hasProxy(HSocketProxy::NAME)) facade->registerProxy(new HSocketProxy());
    PerCharacterProxies::registerMissing(facade);
}
