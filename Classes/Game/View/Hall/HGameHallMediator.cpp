/*
 * Routes game-wide notifications to the hall screen and turns the player's clicks on buildings and
 * toolbar entries into notifications that open other screens. handleNotification picks a handler
 * by notification name, and the handlers push badges, icons, locks and banners into the layer that
 * hall() returns. Energy, the unread chat count and the activity icons are kept here rather than
 * in the view, so enterHall can fill a hall shown again after leaveHall took it down; a logout
 * clears them. Bursts of updates are merged through runLater, which runs its work as a tagged
 * action on the layer.
 */
#include "Game/View/Hall/HGameHallMediator.h"

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/CommonUI/Dialogs/HDialogLayer.h"
#include "Game/CommonUI/Helpers/HCommonFun.h"
#include "Game/Config/Battle/ActorLevelInfo.h"
#include "Game/Config/Core/CDataCenter.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Settings/HConfig.h"
#include "Game/Model/Character/HTaskPartProxy.h"
#include "Game/Model/Character/TaskPart.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Objects/ThingActionVO.h"
#include "Game/Model/Objects/ThingRecord.h"
#include "Game/Model/Hall/HActivityIconVO.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Rooms/JingjisaiProxy.h"
#include "Game/Model/Shop/AbstractTimeActivity.h"
#include "Game/Model/Shop/LunpanVO.h"
#include "Game/Model/Social/NoticeBoxVO.h"
#include "Game/View/Battle/HBattleControlMediator.h"
#include "Game/View/Hall/HGamePVPInviteLayer.h"
#include "Game/View/Hall/HIdleTipMediator.h"
#include "Game/View/Login/HLoadResourceLayer.h"
#include "Game/View/Rooms/HAthleticsContestMediator.h"
#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "facade/Facade.h"
#include "facade/Notification.h"

namespace {

mvc::Facade* facade() { return mvc::Facade::getInstance(); }

// The body is the address of a local variable, so a receiver must read the zone during the send
// and must not keep the pointer.
void enterZone(int zone) { facade()->sendNotification("REQ_ENTER_ZONE", &zone); }

// A null dictionary, a missing key and a value that is not an eng::Integer all give 0, so callers
// cannot tell these from a stored 0.
int integerOf(eng::Dictionary* values, const char* key) {
    auto* value = values ? dynamic_cast<eng::Integer*>(values->objectForKey(key)) : nullptr;
    return value ? value->getValue() : 0;
}

eng::Size winSize() { return eng::Director::getInstance()->getWinSize(); }

constexpr int kEffectTag = 55;
constexpr int kInviteTag = 630123;
constexpr int kChooserTag = 620;
constexpr float kInviteWaitSeconds = 25.0f;
// The scheduler finds the wait by this key together with the popup as target, so schedule and
// unschedule must use the same pair.
const char* const kInviteWaitKey = "HGameHallMediator.inviteWait";

// Looks the popup up under the root node by tag instead of keeping a pointer, so once a popup has
// left the root the answer is null and not a stale address.
HGamePVPInviteLayer* invitePopup() {
    eng::Node* root = HBaseLayer::getRootNode();
    return root ? dynamic_cast<HGamePVPInviteLayer*>(root->getChildByTag(kInviteTag)) : nullptr;
}
constexpr int kBannerNameWidth = 256;
// One banner entry on the wire: a fixed 256-byte picture name and two 4-byte integers, 264 bytes
// in all. It must match what onBannerList reads per entry.
constexpr int kBannerEntryBytes = kBannerNameWidth + 8;

// Activity icons.
constexpr int kActiveIcon = 11;
constexpr int kLuckyDrawIcon = 13;
constexpr int kWorldBossIcon = 22;

// A void pointer carries no type, so the body has to be the address of the object's eng::Ref part.
// Bodies that are plain structs or integers must not come through here.
eng::Ref* refOf(void* body) { return static_cast<eng::Ref*>(body); }

// Gives null both for a missing body and for an object of another class, so a handler needs just
// one test. The dynamic_cast can check the class only because refOf first restores a polymorphic
// type.
template <typename T>
T* bodyAs(void* body) {
    return body ? dynamic_cast<T*>(refOf(body)) : nullptr;
}

HSocketProxy* socket() { return dynamic_cast<HSocketProxy*>(facade()->retrieveProxy(HSocketProxy::NAME)); }

}  // namespace

// notices_ exists from construction on, so the handlers clear it without a null test. icons_ is
// not created here and is tested before use.
HGameHallMediator::HGameHallMediator(HGameHallLayer* layer) : HBaseMediator(NAME, layer) {
    eng::safeAssign(notices_, eng::Array::create());
}

HGameHallMediator::~HGameHallMediator() {
    eng::safeRelease(icons_);
    eng::safeRelease(notices_);
}

eng::Dictionary* HGameHallMediator::getTaskNumDic() const { return hall()->getTaskNumDic(); }

// A name must stand both here and in handleNotification: the facade delivers only the names
// listed, and a listed name without a branch does nothing.
std::vector<std::string> HGameHallMediator::listNotificationInterests() {
    return {"ShowHGameHallLayer_E",   "RemoveHGameHallLayer_E",  "AddGameHallActivityIcon_E",
            "RemoveGameHallActivityIcon_E", "HTimedActivityUpdate_E", "HTimedActivityRemove_E",
            "ONLINE_PRIZE_RESULT",    "ONLINE_PRIZE",            "UPDATE_ACTOR_ACTIVE",
            "Notify_ShowEnergySmallView", "ADD_NOTICE_MESSAGE",  "THING_PROP_CHANGE",
            "ACTOR_UPGRADE",          "MainMenuLockPage_E",      "CC_TASK_UPDATE",
            "E_TASK_FINISHING",       "MAIL_NEW_SIGN_MSG",       "ADD_CHAT",
            "ADD_CHAT_ANNOUNCE",      "RemoveHChatLayer_E",      "DataChange",
            "LUNPAN_GET_INFO_MSG",    "HGameHallLoadResource",   "CONNECT_RECONNECT",
            "LOGOUT_CLEARDATA",       "ShowAnnounceWeb_E",       "RemoveHIdleTip_E",
            "REMOVE_BATTLEN_NEW_ICON", "FiveStarContest_Show",   "EntryGame_ZoneMsg",
            "RemoveGame_ZoneMsg",     "RoomInvite_ZoneMsg",      "DECK_REAL_UPDATE",
            "WorldBossIcon_Show",     "ShowBanner_E"};
}

// The body's real type depends on the name alone. Some names carry eng objects, some a raw int
// pointer (RemoveGameHallActivityIcon_E, HTimedActivityRemove_E) and some a plain struct or
// ByteArray. Sender and branch must agree, since the static casts check nothing.
void HGameHallMediator::handleNotification(mvc::Notification* notification) {
    HGameHallLayer* layer = hall();
    // This test also covers the helpers called below, such as runLater, setBadge and enterHall,
    // which use hall() without testing it.
    if (!notification || !layer) return;
    const std::string& name = notification->getName();
    void* body = notification->getBody();
    if (name == "ShowHGameHallLayer_E") {
        enterHall();
    } else if (name == "RemoveHGameHallLayer_E") {
        // Only an Integer of 1 means logout; no body or another value leaves the hall and keeps
        // the account's state.
        auto* flag = body ? dynamic_cast<eng::Integer*>(static_cast<eng::Ref*>(body)) : nullptr;
        leaveHall(flag && flag->getValue() == 1);
    } else if (name == "Notify_ShowEnergySmallView") {
        auto* values = body ? dynamic_cast<eng::Dictionary*>(static_cast<eng::Ref*>(body)) : nullptr;
        if (!values) return;
        // Both values are kept as well as shown, because enterHall shows them again and the
        // settings screen is sent the current one.
        currentEnergy_ = integerOf(values, "CurrentEnergy");
        dayEnergy_ = integerOf(values, "DayEnergy");
        layer->showEnergySmallView(currentEnergy_, dayEnergy_);
        sendNotification("UpdateSettingEnergy_E", &currentEnergy_);
    } else if (name == "MainMenuLockPage_E") {
        auto* page = body ? dynamic_cast<eng::Integer*>(static_cast<eng::Ref*>(body)) : nullptr;
        if (page) layer->LockGameMainMenuPage(page->getValue());
    } else if (name == "MAIL_NEW_SIGN_MSG") {
        auto* count = body ? dynamic_cast<eng::Integer*>(static_cast<eng::Ref*>(body)) : nullptr;
        setBadge(103, count ? count->getValue() : 0, true);
    } else if (name == "ADD_CHAT") {
        setBadge(109, ++unreadChat_, false);
    } else if (name == "ADD_CHAT_ANNOUNCE") {
        // Announcements of other types do not raise the unread count.
        if (notification->getType() == "GuildAnnounce") setBadge(109, ++unreadChat_, false);
    } else if (name == "RemoveHChatLayer_E") {
        // Messages that arrived while the chat was open were counted too, so closing it drops the
        // count again.
        unreadChat_ = 0;
        setBadge(109, 0, false);
    } else if (name == "HGameHallLoadResource") {
        // Takes the same path as toolbar entry 117, including the removal of the first-recharge
        // item.
        onToolbarMenu(117);
    } else if (name == "LOGOUT_CLEARDATA") {
        notices_->removeAllObjects();
        // The 1 comes back to this mediator as RemoveHGameHallLayer_E and makes leaveHall run its
        // logout branch.
        sendNotification("RemoveHGameHallLayer_E", eng::Integer::create(1));
    } else if (name == "CONNECT_RECONNECT") {
        notices_->removeAllObjects();
    } else if (name == "AddGameHallActivityIcon_E") {
        addIcon(bodyAs<HActivityIconVO>(body));
    } else if (name == "RemoveGameHallActivityIcon_E") {
        if (body) removeIcon(*static_cast<int*>(body));
    } else if (name == "HTimedActivityUpdate_E") {
        auto* text = bodyAs<eng::String>(body);
        // The bind-friend id refreshes the window at once, and only if it is open. Other updates,
        // with or without a text, go through the delayed full refresh.
        if (text && std::string(text->getCString()) == AbstractTimeActivity::kBindFriendId) {
            if (HTimedActivityLayer* window = timedWindow()) window->updateBindInviteFriend();
        } else {
            runLater(kTimedActivityTag, 0.1f, [this] { onUpdateTimedActivity(); });
        }
    } else if (name == "HTimedActivityRemove_E") {
        // With a body, the one activity with that id is removed; without one the activities are
        // refreshed as a whole.
        if (body)
            onRemoveTimedActivity(*static_cast<int*>(body));
        else
            onUpdateTimedActivity();
    } else if (name == "ONLINE_PRIZE_RESULT") {
        onOnlinePrizeResult(bodyAs<ArrayVO>(body));
    } else if (name == "ONLINE_PRIZE") {
        onOnlinePrize(bodyAs<ArrayVO>(body));
    } else if (name == "UPDATE_ACTOR_ACTIVE") {
        onActorActive(static_cast<const ActorActiveVO*>(body));
    } else if (name == "ADD_NOTICE_MESSAGE") {
        addNotice(bodyAs<NoticeBoxVO>(body));
    } else if (name == "LUNPAN_GET_INFO_MSG") {
        onLuckyDraw(bodyAs<LunpanVO>(body));
    } else if (name == "ShowAnnounceWeb_E") {
        onAnnounceWeb(bodyAs<eng::Array>(body));
    } else if (name == "RemoveHIdleTip_E") {
        runLater(kRemoveFirstRechargeTag, 0.1f, [this] { removeFirstRecharge(); });
    } else if (name == "FiveStarContest_Show") {
        if (auto* id = bodyAs<eng::Integer>(body)) onContest(id->getValue());
    } else if (name == "WorldBossIcon_Show") {
        auto* open = bodyAs<eng::Integer>(body);
        // Any value but 1, and also a missing body, takes the icon away.
        if (open && open->getValue() == 1)
            sendAddIcon(kWorldBossIcon, "GameHallUI_BOSSrukou.png");
        else
            sendRemoveIcon(kWorldBossIcon);
    } else if (name == "REMOVE_BATTLEN_NEW_ICON") {
        layer->showTeachNewIcon();
    } else if (name == "ACTOR_UPGRADE") {
        onLevelUp();
    } else if (name == "THING_PROP_CHANGE") {
        auto* change = static_cast<ThingPropChangeVO*>(body);
        // Changes to other things are ignored. The cast to IThing makes both sides pointers to the
        // same base, so the comparison is one of identity.
        if (!change || change->thing != static_cast<IThing*>(Hero::getInstance())) return;
        const int prop = change->propId;
        // These four properties redraw the main hall view; any other hero property takes the
        // lighter path and may change the first-recharge state.
        if (prop == 93 || prop == 94 || prop == 95 || prop == 97) {
            layer->showMainGameUI();
        } else {
            layer->onUpdateUI();
            checkFirstRecharge();
        }
    } else if (name == "E_TASK_FINISHING") {
        if (eng::Node* root = HBaseLayer::getRootNode())
            HCommonFun::playAnimationEffectInNode(root, 0, kEffectTag,
                                                  eng::Point(winSize().width * 0.5f, winSize().height * 0.6f), 2);
    } else if (name == "ShowBanner_E") {
        onBannerList(static_cast<ByteArray*>(body));
    } else if (name == "EntryGame_ZoneMsg") {
        if (HGamePVPChooseModeLayer* chooser = HGamePVPChooseModeLayer::create()) {
            chooser->showUI();
            layer->addChild(chooser, 10, kChooserTag);
        }
    } else if (name == "RemoveGame_ZoneMsg") {
        if (layer->getChildByTag(kChooserTag)) layer->removeChildByTag(kChooserTag, true);
    } else if (name == "RoomInvite_ZoneMsg") {
        onInvite(static_cast<RoomInviteVo*>(body));
    } else if (name == "CC_TASK_UPDATE") {
        runLater(kTaskBadgeTag, 0.1f, [this] { taskBadge(); });
    } else if (name == "DataChange") {
        runLater(kPrestigeBadgeTag, 0.1f, [this] { prestigeBadge(); });
    } else if (name == "DECK_REAL_UPDATE") {
        HGamePVPInviteLayer* popup = invitePopup();
        // A popup still waiting to be shown is left alone.
        if (popup && popup->isShowUI()) popup->UpdateDeckCard();
    }
}

// Runs the call once after the delay, and a new request with the same tag replaces the one still
// waiting. With a delay of 0.1, requests at 0.00 and 0.05 seconds give one call at about 0.15.
// Different jobs therefore need different tags, or one would cancel the other. The action belongs
// to the layer, so the layer must exist.
void HGameHallMediator::runLater(int tag, float delay, std::function<void()> call) {
    HGameHallLayer* layer = hall();
    layer->stopActionByTag(tag);
    eng::Action* action =
        eng::Sequence::createWithTwoActions(eng::DelayTime::create(delay), eng::CallFunc::create(std::move(call)));
    action->setTag(tag);
    layer->runAction(action);
}

// If the proxy or its task part is not there yet, the badge keeps its last value instead of
// falling to 0.
void HGameHallMediator::taskBadge() {
    auto* proxy = dynamic_cast<HTaskPartProxy*>(facade()->retrieveProxy(HTaskPartProxy::NAME));
    TaskPart* part = proxy ? proxy->GetTaskPart() : nullptr;
    if (part) setBadge(108, part->GetTaskDone(), true);
}

// Counts the credit keys whose next prize step has been reached. Field 1 must be above 0, field 2
// is the amount held, and field 6 plus 5 is the next step.
void HGameHallMediator::prestigeBadge() {
    CDataCenter* data = CDataCenter::GetInstance();
    if (!data) return;
    int prizes = 0;
    for (int key : {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 1, 2, 3, 4}) {
        if (data->GetHeroCreditInfo(key, 1) <= 0) continue;
        const int have = data->GetHeroCreditInfo(key, 2);
        const int next = data->GetHeroCreditInfo(key, 6) + 5;
        // Steps run from 0 to 50 in fives. With field 6 at 10 the next step is 15, so 15 held
        // counts and 14 does not; with field 6 at 50 the step would be 55, and the key no longer
        // counts.
        if (next >= 0 && next <= 50 && next % 5 == 0 && have >= next) ++prizes;
    }
    setBadge(105, prizes, true);
}

// Keeps at most one invitation: a new one first drops the old popup and its wait. The popup joins
// the root at once but is shown only when no more than one window is visible, immediately or later
// from the scheduled wait.
void HGameHallMediator::onInvite(RoomInviteVo* invite) {
    eng::Node* root = HBaseLayer::getRootNode();
    if (!invite || !root) return;
    dropInvite();
    HGamePVPInviteLayer* popup = HGamePVPInviteLayer::create();
    if (!popup) return;
    popup->setInviteVo(invite);
    root->addChild(popup, 10, kInviteTag);
    if (HBaseLayer::getWndVisibleCount() <= 1) {
        popup->showUI();
        return;
    }
    // Waits under the popup, so removing the popup also stops the wait.
    eng::Director::getInstance()->getScheduler()->schedule(
        [this, popup](float dt) {
            // The interval of 0 runs this each frame, so dt adds up to the seconds waited. The
            // time-out is tested first: past 25 seconds the invitation is dropped even if the
            // other windows have just closed.
            inviteWait_ += dt;
            if (inviteWait_ > kInviteWaitSeconds) {
                dropInvite();
            } else if (HBaseLayer::getWndVisibleCount() <= 1) {
                // The wait has to end before the popup is shown, otherwise the time-out would
                // later close an invitation the player is looking at.
                eng::Director::getInstance()->getScheduler()->unschedule(kInviteWaitKey, popup);
                inviteWait_ = 0;
                popup->showUI();
            }
        },
        popup, kInviteWaitKey, 0.0f, eng::kRepeatForever, 0.0f, false);
}

// Resets the waiting time even when no popup exists, so the next invitation starts from 0. It is
// also called for popups that were shown at once and never had a wait.
void HGameHallMediator::dropInvite() {
    inviteWait_ = 0;
    if (HGamePVPInviteLayer* popup = invitePopup()) {
        eng::Director::getInstance()->getScheduler()->unschedule(kInviteWaitKey, popup);
        popup->OnExit(nullptr);
    }
}

void HGameHallMediator::onLevelUp() {
    HGameHallLayer* layer = hall();
    layer->showMainGameUI();
    layer->onUpdateUI();
    Hero* hero = Hero::getInstance();
    const int level = hero->getPropNum(33);
    ConfigDataCenter* data = ConfigDataCenter::current();
    ActorLevelInfo* info = data ? data->getActorLevelInfo(level) : nullptr;
    eng::Node* root = HBaseLayer::getRootNode();
    // A missing record costs only the effect; the level locks further down are still applied.
    if (!info) {
        eng::log("HGameHallMediator: no level record for level %d; level-up effect left out", level);
    } else if (root) {
        eng::Dictionary* values = eng::Dictionary::create();
        // The record is looked up with the level itself, while the text shows one more: level 7
        // reads record 7 and shows "8". The cast widens the number before the addition, so it
        // cannot overflow an int, and matches %lld.
        values->setObject(eng::String::createWithFormat("%lld", static_cast<long long>(level) + 1),
                          "UpgradeLevel_Key");
        values->setObject(eng::String::createWithFormat("%d", hero->getPropNum(3)), "UpgradeLife_Key");
        values->setObject(eng::String::createWithFormat("%d", info->m_iDeckCapacity), "UpgradeTakeCardNum_Key");
        HCommonFun::playAnimationEffectInNode(root, 0, kEffectTag,
                                              eng::Point(winSize().width * 0.5f, winSize().height * 0.8f), 1, values);
    }
    applyLevelLocks();
    // Sets a count of 1 directly, without counting prizes. The next DataChange replaces it with
    // what prestigeBadge counts.
    if (level == 18) setBadge(105, 1, true);
}

// Reads a count and then that many fixed-size entries. A null body, one too short for the count,
// or a count below 1 is ignored.
void HGameHallMediator::onBannerList(ByteArray* body) {
    if (!body || body->leftLength() < 4) return;
    const int count = body->readInt();
    if (count < 1) return;
    // The count is bounded by the whole entries the message still holds.
    const int fit = body->leftLength() / kBannerEntryBytes;
    // If 528 bytes remain after the count, two entries of 264 fit; a count of 5 is then logged and
    // two are read. Bytes of a broken last entry are never touched.
    if (count > fit) eng::log("HGameHallMediator: banner list counts %d entries but holds %d", count, fit);
    std::map<std::string, int> banners;
    int interval = 0;
    for (int i = 0; i < count && i < fit; ++i) {
        // The three reads must stay in this order, since each one moves the position in the
        // message.
        const std::string picture = readFixedText(body, kBannerNameWidth);
        const int kind = body->readInt();
        // Each entry carries an interval but the banner takes a single one, so the last entry read
        // decides.
        interval = body->readInt();
        // If a picture name occurs twice, the first kind stays. The map also sorts by name, so the
        // order of the message is lost.
        banners.emplace(picture, kind);
    }
    if (banners.empty()) return;
    // A list that arrives while the hall is hidden is dropped, not kept for later.
    if (hall()->isShowUI()) hall()->ShowBanner(banners, static_cast<float>(interval));
}

// Shows the hall and then fills it from the state held here. showUI comes first, because the
// energy view, icons and locks are applied to the UI it brings up.
void HGameHallMediator::enterHall() {
    HGameHallLayer* layer = hall();
    eng::log("ShowHGameHallLayer_E");
    sendNotification("RemoveHLoginLayer_E");
    sendNotification("RemoveHGuildHall_E");
    layer->showUI();
    layer->showEnergySmallView(currentEnergy_, dayEnergy_);
    // The bar went with the hall: the icons held are offered to it again.
    if (icons_)
        for (eng::Ref* entry : *icons_) layer->addActivityIcon(static_cast<HActivityIconVO*>(entry));
    applyLevelLocks();
    sendAddIcon(kActiveIcon, "GameHallUI_Online_hyjl.png");
    sendAddIcon(kLuckyDrawIcon, "GameHallUI_Online_xucj.png");
    if (HSocketProxy* proxy = socket()) proxy->sendLuckyDrawRequest(0, 0);
    runLater(kFirstRechargeCheckTag, 1.0f, [this] { checkFirstRecharge(); });
    // The tip dialog and its mediator are made only once per stay in the hall; leaveHall deletes
    // the mediator, so the next entry builds a new pair.
    if (!facade()->hasMediator(HIdleTipMediator::NAME)) {
        HDialogLayer* dialog = HDialogLayer::create();
        if (!dialog) return;
        layer->addChild(dialog, 5);
        auto* tips = new HIdleTipMediator(dialog);
        dialog->setDelegate(tips);
        dialog->setVisible(false);
        dialog->showUI();
        // Until it holds a tip the dialog lets every touch through to the hall.
        dialog->AddTouchArea(eng::Rect(0, 0, winSize().width, winSize().height));
        facade()->registerMediator(tips);
    }
}

// Takes the hall down. An ordinary leave keeps energy, badge counts and icons for the next
// enterHall, while a logout empties them. Notices and a pending invitation go in both cases.
void HGameHallMediator::leaveHall(bool logout) {
    HGameHallLayer* layer = hall();
    if (logout) {
        // Nothing of this account is carried to the next one.
        if (eng::Dictionary* counts = layer->getTaskNumDic()) counts->removeAllObjects();
        currentEnergy_ = 0;
        dayEnergy_ = 0;
        unreadChat_ = 0;
        active_.reset();
        if (icons_) icons_->removeAllObjects();
        luckyGlint_ = false;
        activeGlint_ = false;
        timedGlint_ = false;
        pendingOpenSecondRow_ = false;
        pendingOpenFirstRow_ = false;
    }
    notices_->removeAllObjects();
    dropInvite();
    for (const char* name : {HIdleTipMediator::NAME, HBattleControlMediator::NAME, HAthleticsContestMediator::NAME})
        if (facade()->hasMediator(name)) delete facade()->removeMediator(name);
    layer->removeUI();
}

void HGameHallMediator::setBadge(int id, int count, bool flag) { hall()->onUpdateMenuTask(id, count, flag); }

// Building ids and toolbar ids are separate sets: 108 opens the smith store here but the task
// screen in onToolbarMenu. An unknown id still removes the first-recharge item and then does
// nothing.
void HGameHallMediator::onBuildMenu(int id) {
    removeFirstRecharge();
    switch (id) {
        case 100: sendNotification("TOWER_CS_EVENT", nullptr, "0"); break;
        case 101: sendNotification("CASTLE_OPEN"); break;
        case 102: enterZone(1); break;
        case 103: sendNotification("ShowHPortLayer_E"); break;
        case 104: sendNotification("FUSIONROOM_CS_EVENT", nullptr, "0"); break;
        case 106: sendNotification("ShowHWorldMapLayer_E"); break;
        case 108: sendNotification("ShowHSmithStoreLayer_E"); break;
        case 110: enterZone(2); break;
        default: break;
    }
}

// Also called from code, with 117 for HGameHallLoadResource. Entries that draw inside the hall
// itself test isShowUI first; the others just send a notification or a request.
void HGameHallMediator::onToolbarMenu(int id) {
    HGameHallLayer* layer = hall();
    removeFirstRecharge();
    switch (id) {
        case 100: sendNotification("ShowHCardLayer_E"); break;
        case 101: sendNotification("ShowHCharacterLayer_E"); break;
        case 102: sendNotification("ShowHContestLayer_E"); break;
        case 103: sendNotification("ShowHMailLayer_E"); break;
        case 105: sendNotification("PRESTIGE_CS_EVENT", nullptr, "0"); break;
        case 106: sendNotification("ShowHShopLayer_E"); break;
        case 107: sendNotification("FRIEND_CS_EVENT", nullptr, "0"); break;
        case 108: sendNotification("ShowHTaskLayer_E"); break;
        case 109:
            // The count is cleared along with the badge; otherwise the next ADD_CHAT would go on
            // from the old number.
            unreadChat_ = 0;
            setBadge(109, 0, false);
            sendNotification("ShowHChatLayer_E");
            break;
        case 110: sendNotification("ShowHWorldMapLayer_E"); break;
        case 111: sendNotification("ShowHWorldMapLayer_E", eng::String::create("2")); break;
        case 112: sendNotification("ShowHFigureDisLayer_E"); break;
        case 113:
            if (layer->isShowUI()) layer->ShowAnnouceUI(nullptr);
            setBadge(113, 0, false);
            layer->saveAnnouceID();
            break;
        // Passes the address of the member, so the receiver sees the energy held here; the same
        // pointer goes out with UpdateSettingEnergy_E.
        case 115: sendNotification("ShowSettingLayer_E", &currentEnergy_); break;
        case 116: sendNotification("ShowHVipLayer_E"); break;
        case 118: enterZone(2); break;
        case 119: enterZone(1); break;
        case 121: sendNotification("ShowHGuildHall_E"); break;
        case 122:
            if (layer->isShowUI()) layer->showMainMenuUI(0);
            break;
        case 123:
            if (layer->isShowUI()) layer->showMainMenuUI(1);
            break;
        case 114:
            // Set before the call, so that the flag already stands when onShowTimedActivityUI
            // runs.
            pendingOpenSecondRow_ = true;
            onShowTimedActivityUI();
            break;
        case 120:
            if (auto* arena = dynamic_cast<JingjisaiProxy*>(facade()->retrieveProxy(JingjisaiProxy::NAME)))
                arena->requestInfo();
            break;
        case 117:
            if (eng::Node* root = HBaseLayer::getRootNode()) {
                if (HLoadResourceLayer* screen = HLoadResourceLayer::create()) {
                    // Order 101 puts the loading screen above the invitation popup, which joins
                    // the same root at 10.
                    root->addChild(screen, 101);
                    screen->showUI();
                }
            }
            break;
        case 124:
            if (layer->isShowUI()) {
                const char* address = HConfig::getInstance()->getGuidePageURL();
                // Without an address nothing opens. A null must not reach ShowAnnouceUI here,
                // since entry 113 passes null on purpose for the announcement page.
                if (address && *address)
                    layer->ShowAnnouceUI(address);
                else
                    eng::log("HGameHallMediator: no guide page address is set");
            }
            break;
        default: break;
    }
}

void HGameHallMediator::onBuyEnergy() {
    removeFirstRecharge();
    sendNotification("ShowHEnergyLayer_E");
}

void HGameHallMediator::onRechargeListLayer() {
    removeFirstRecharge();
    sendNotification("ShowHVipLayer_E");
}

// Leaves the unread count and badge as they are; they return to 0 when RemoveHChatLayer_E arrives.
void HGameHallMediator::onChat() { sendNotification("ShowHChatLayer_E"); }
