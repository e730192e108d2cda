/*
 * Stands between a room screen and the rest of the game, passing traffic both ways. Notifications
 * come in through handleNotification and go on to the screen, mostly by way of virtual methods
 * that a subclass can override to filter or extend them. Requests from the screen arrive through
 * the delegate interface and leave as notifications, proxy lookups or socket calls. The room, its
 * users and the deck are looked up afresh on each request; the screen and two friend lists are
 * what the mediator holds on to. The screen can call back only after onRegister has made this
 * object its delegate.
 */
#include "Game/View/Rooms/HAbstractRoomMediator.h"

#include "Game/Model/Objects/HCardPartProxy.h"
#include "Game/Model/Objects/ThingTableProxy.h"
#include "Game/Model/Rooms/HRoomProxy.h"
#include "Game/Model/Rooms/Room.h"
#include "Game/Model/Social/HFriendVo.h"
#include "Game/Model/Social/HFriendsProxy.h"
#include "Game/View/Rooms/HRoomLayer.h"
#include "Net/HSocketProxy.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

mvc::Facade* facade() {
    return mvc::Facade::getInstance();
}

// The body must have been sent as an eng::Ref pointer, because the void pointer is cast to that
// type unchecked; only the step from there to T is verified. A plain int body, such as a seat,
// must not go through here.
template <class T>
T* bodyAs(mvc::Notification* notification) {
    void* body = notification->getBody();
    return body ? dynamic_cast<T*>(static_cast<eng::Ref*>(body)) : nullptr;
}

// A missing key or a value of another type reads as 0.
int integerOf(eng::Dictionary* values, const char* key) {
    auto* value = dynamic_cast<eng::Integer*>(values->objectForKey(key));
    return value ? value->getValue() : 0;
}

// The friends of group 1 that pass, in their order; null when none does or there is no friends proxy.
template <class Keep>
eng::Array* friendsOfGroupOne(Keep keep) {
    auto* proxy = dynamic_cast<HFriendsProxy*>(facade()->retrieveProxy(HFriendsProxy::NAME));
    if (!proxy) return nullptr;
    eng::Array* group = proxy->getFriendVosOfGroup(1);
    if (!group) return nullptr;
    eng::Array* list = eng::Array::create();
    // The callback gets the whole group rather than one friend at a time, so it can walk the group
    // more than once and decide the order of the result.
    keep(group, list);
    return list->count() ? list : nullptr;
}

}  // namespace

// A subclass built on this constructor is registered under the same NAME, so code that looks up
// the room mediator need not know which room is open.
HAbstractRoomMediator::HAbstractRoomMediator(HRoomLayer* roomLayer) : HBaseMediator(NAME, roomLayer) {
    // A virtual call made during construction runs this class's version, even when a subclass
    // overrides setRoomLayer.
    setRoomLayer(roomLayer);
}

// The delegate is cleared only while it is still this mediator, so another one that has taken over
// the screen stays connected. The check reads the screen and therefore comes before its release.
HAbstractRoomMediator::~HAbstractRoomMediator() {
    // A screen that outlives its mediator must not call it.
    if (roomLayer_ && roomLayer_->getDelegate() == this) roomLayer_->setDelegate(nullptr);
    eng::safeRelease(roomLayer_);
    eng::safeRelease(friendList_);
    eng::safeRelease(levelFriendList_);
}

// Keeps the view component equal to the held screen. The delegate is not touched here; onRegister
// sets it.
void HAbstractRoomMediator::setRoomLayer(HRoomLayer* roomLayer) {
    eng::safeAssign(roomLayer_, roomLayer);
    setViewComponent(roomLayer_);
}

void HAbstractRoomMediator::setFriendList(eng::Array* list) {
    eng::safeAssign(friendList_, list);
}

// The facade delivers only the names listed here, so a new branch in handleNotification also needs
// its name in this list.
std::vector<std::string> HAbstractRoomMediator::listNotificationInterests() {
    return {"ADDROOM_USER_E",    "REMOVEROOM_USER_E", "ROOM_HEAD_UPDATE_E",         "THING_PROP_CHANGE",
            "ROOM_WAITING_TIME", "DECK_REAL_UPDATE",  "ShowHGameHallLayer_E",       "ROOM_CONTEXT_UPDATE_E",
            "BATTLE_START",      "BATTLE_OUT",        "Notify_ShowEnergySmallView", "FRIEND_SC_EVENT"};
}

void HAbstractRoomMediator::handleNotification(mvc::Notification* notification) {
    if (!notification) return;
    const std::string& name = notification->getName();
    if (name == "ADDROOM_USER_E" || name == "REMOVEROOM_USER_E") {
        // The body is a bare int, not an eng::Ref. It may be a local of the sender, so it is read
        // during the call and the pointer is not kept.
        const int* seat = static_cast<const int*>(notification->getBody());
        if (!seat) return;
        if (name == "ADDROOM_USER_E")
            onAddUser(*seat);
        else
            onRemoveUser(*seat);
    } else if (name == "ROOM_HEAD_UPDATE_E") {
        // This notification, and not ROOM_CONTEXT_UPDATE_E, leads to onContextUpdate; the latter
        // leads to ResetGame further down.
        if (Room* room = bodyAs<Room>(notification)) onContextUpdate(room);
    } else if (name == "DECK_REAL_UPDATE") {
        if (isScreenShown()) OnUpdateDeckCard();
    } else if (name == "BATTLE_START") {
        isGameStart_ = true;
        if (roomLayer_) roomLayer_->onUpdataStartBatter();
        eng::log("HAbstractRoomMediator::BATTLE_START");
    } else if (name == "BATTLE_OUT") {
        // Lowered before the gameStart hook, so an override that asks getIsGameStart already sees
        // the battle as over.
        isGameStart_ = false;
        gameStart(false, GetRoomInfo());
        if (roomLayer_) roomLayer_->onUpdateFuBenNubAndFuBenMengPiaoNub();
        eng::log("HAbstractRoomMediator::BATTLE_OUT");
    } else if (name == "ShowHGameHallLayer_E" || name == "ROOM_CONTEXT_UPDATE_E") {
        // Ignored while the screen is hidden. The room passed on is null when the room proxy holds
        // none, so overrides of ResetGame must accept null.
        if (isScreenShown()) ResetGame(GetRoomInfo());
    } else if (name == "Notify_ShowEnergySmallView") {
        if (auto* values = bodyAs<eng::Dictionary>(notification))
            onUpdateEnergy(integerOf(values, "CurrentEnergy"), integerOf(values, "DayEnergy"));
    } else if (name == "FRIEND_SC_EVENT") {
        // Type 5: one friend's status changed.
        if (notification->getType().empty() || notification->getTypeInt() != 5 || !isScreenShown()) return;
        // isScreenShown above has already proved the screen non-null.
        if (auto* friendVo = bodyAs<HFriendVo>(notification)) roomLayer_->updateFriendStatus(friendVo);
    }
}

void HAbstractRoomMediator::onRegister() {
    if (roomLayer_) roomLayer_->setDelegate(this);
}

bool HAbstractRoomMediator::isScreenShown() const {
    return roomLayer_ && roomLayer_->isShowUI();
}

void HAbstractRoomMediator::onAddUser(int seat) {
    // The notification carries only the seat, so the user must already be in the room's list when
    // it arrives. With two users in the list, seats 0 and 1 are passed on and seat 2 is ignored.
    eng::Array* users = getUserList();
    if (!roomLayer_ || !users || seat < 0 || static_cast<std::size_t>(seat) >= users->count()) return;
    auto* uid = dynamic_cast<eng::Integer*>(users->objectAtIndex(static_cast<std::size_t>(seat)));
    if (!uid) return;
    roomLayer_->onAddUser(seat, static_cast<unsigned int>(uid->getValue()));
}

void HAbstractRoomMediator::onRemoveUser(int seat) {
    if (roomLayer_) roomLayer_->onRemoveUser(seat);
}

void HAbstractRoomMediator::onContextUpdate(Room* room) {
    if (roomLayer_) roomLayer_->onContextUpdate(room);
}

void HAbstractRoomMediator::OnUpdateDeckCard() {
    if (roomLayer_) roomLayer_->UpdateDeckCard();
}

void HAbstractRoomMediator::onUpdateEnergy(int current, int daily) {
    if (roomLayer_) roomLayer_->onUpdateEnergy(current, daily);
}

eng::Array* HAbstractRoomMediator::getUserList() {
    Room* room = GetRoomInfo();
    return room ? room->getUserList() : nullptr;
}

void HAbstractRoomMediator::Exit() {
    facade()->sendNotification("REQ_LEAVE_ROOM");
}

// Sends the same request as Start, with value 1; Cancel sends it with 0.
void HAbstractRoomMediator::Ready() {
    // The body points to this local, so receivers must read it before sendNotification returns.
    int value = 1;
    facade()->sendNotification("REQ_ROOM_START", &value);
}

void HAbstractRoomMediator::Cancel() {
    int value = 0;
    facade()->sendNotification("REQ_ROOM_START", &value);
}

void HAbstractRoomMediator::Start() {
    eng::log("room start.....");
    int value = 1;
    facade()->sendNotification("REQ_ROOM_START", &value);
}

void HAbstractRoomMediator::SelectAssit(int first, int second) {
    if (auto* socket = dynamic_cast<HSocketProxy*>(facade()->retrieveProxy(HSocketProxy::NAME)))
        socket->sendSelectAssit(first, second);
}

// Gives the general thing for the id, or null; a caller that needs an Actor has to cast and check,
// as the team room does.
IThing* HAbstractRoomMediator::GetUserActorWithUserID(unsigned int userId) {
    auto* things = dynamic_cast<ThingTableProxy*>(facade()->retrieveProxy(ThingTableProxy::NAME));
    return things ? things->getThing(userId) : nullptr;
}

Room* HAbstractRoomMediator::GetRoomInfo() {
    auto* proxy = dynamic_cast<HRoomProxy*>(facade()->retrieveProxy(HRoomProxy::NAME));
    return proxy ? proxy->getRoom() : nullptr;
}

Deck* HAbstractRoomMediator::GetDeckInfo() {
    auto* cards = dynamic_cast<HCardPartProxy*>(facade()->retrieveProxy(HCardPartProxy::NAME));
    return cards ? cards->defaultDeck() : nullptr;
}

void HAbstractRoomMediator::showDeckManager() {
    auto* cards = dynamic_cast<HCardPartProxy*>(facade()->retrieveProxy(HCardPartProxy::NAME));
    if (cards) facade()->sendNotification("DECK_GET_DECKITEMS", cards->getDecks());
}

void HAbstractRoomMediator::onBuyEnergy() {
    facade()->sendNotification("ShowHEnergyLayer_E");
}

// Without refresh, the list keeps its earlier order even if friends have gone on or offline since.
// A null result is not remembered: the next call builds the list again. The mediator owns the
// array and may replace it on a refresh, so a caller that keeps it longer must retain it.
eng::Array* HAbstractRoomMediator::getonLineFriendList(bool refresh) {
    if (!friendList_ || refresh) {
        eng::Array* list = friendsOfGroupOne([](eng::Array* group, eng::Array* out) {
            // One pass for online friends, then one for the rest, each in group order: A offline,
            // B online, C offline, D online gives B, D, A, C.
            for (bool online : {true, false})
                for (eng::Ref* object : *group) {
                    auto* friendVo = dynamic_cast<HFriendVo*>(object);
                    if (friendVo && friendVo->isOnline() == online) out->addObject(friendVo);
                }
        });
        setFriendList(list);
    }
    return friendList_;
}

// Has its own cache, so refreshing this list leaves the online list as it was, and the other way
// round.
eng::Array* HAbstractRoomMediator::getLevelFriendList(bool refresh) {
    if (!levelFriendList_ || refresh) {
        eng::Array* list = friendsOfGroupOne([](eng::Array* group, eng::Array* out) {
            for (eng::Ref* object : *group) {
                auto* friendVo = dynamic_cast<HFriendVo*>(object);
                if (friendVo && friendVo->canAssit()) out->addObject(friendVo);
            }
        });
        // Also stores null when no friend can assist, which drops the previous list.
        eng::safeAssign(levelFriendList_, list);
    }
    return levelFriendList_;
}
