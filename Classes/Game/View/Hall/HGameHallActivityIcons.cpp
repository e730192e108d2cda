// The hall mediator's activity icons: the icon list, countdowns, glints and level locks, the windows behind
// the icons and their callbacks, the notices and the first-recharge popup.
#include <limits>

#include "Game/CommonUI/Base/HBaseLayer.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Settings/HConfig.h"
#include "Game/Config/TimedActivity/ActivityInfo.h"
#include "Game/Model/Hall/HActivityIconVO.h"
#include "Game/Model/Objects/ArrayVO.h"
#include "Game/Model/Objects/Hero.h"
#include "Game/Model/Shop/AbstractTimeActivity.h"
#include "Game/Model/Shop/ActivityMsgToServer.h"
#include "Game/Model/Shop/HActivityProxy.h"
#include "Game/Model/Shop/HTimedActivityProxy.h"
#include "Game/Model/Shop/LunpanVO.h"
#include "Game/Model/Social/GuildProxy.h"
#include "Game/Model/Social/NoticeBoxVO.h"
#include "Game/View/Hall/HGameHallMediator.h"

#include "Net/ByteArray.h"
#include "Net/HSocketProxy.h"
#include "Update/CCAppConfig.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "facade/Facade.h"

namespace {

// Icon ids: one number is the key of the record in icons_, of the cell in the layer's bar and of
// the case in onActivityToolbar.
constexpr int kOnlineIcon = 10;
constexpr int kActiveIcon = 11;
constexpr int kLuckyDrawIcon = 13;
constexpr int kTimedIcon = 15;
constexpr int kFirstRechargeIcon = 16;
constexpr int kGuildNoticeIcon = 17;
constexpr int kFriendNoticeIcon = 19;
constexpr int kContestIcon = 21;
constexpr int kWorldBossIcon = 22;
// Upper limit for the boxes opened from one result.
constexpr int kOnlinePrizeBoxes = 15;
constexpr int kGainPrizeCommand = 7;

mvc::Facade* facade() { return mvc::Facade::getInstance(); }

// The body is the address of the parameter, valid only until sendNotification returns, so a
// receiver has to read it during the call.
void enterZone(int zone) { facade()->sendNotification("REQ_ENTER_ZONE", &zone); }

// Null when nothing is registered under the name or the proxy has another type; callers test it
// before sending.
HSocketProxy* socket() { return dynamic_cast<HSocketProxy*>(facade()->retrieveProxy(HSocketProxy::NAME)); }

HTimedActivityProxy* timedActivities() {
    return dynamic_cast<HTimedActivityProxy*>(facade()->retrieveProxy(HTimedActivityProxy::NAME));
}

eng::Node* rootChild(int tag) {
    eng::Node* root = HBaseLayer::getRootNode();
    return root ? root->getChildByTag(tag) : nullptr;
}

void removeRootChild(int tag) {
    eng::Node* root = HBaseLayer::getRootNode();
    if (root && root->getChildByTag(tag)) root->removeChildByTag(tag, true);
}

// The level value + 1, held at the top of the range.
int shownLevel() {
    // A stored 12 counts as level 13, and applyLevelLocks compares its limits with this raised
    // number.
    const int level = Hero::getInstance()->getPropNum(33);
    return level < std::numeric_limits<int>::max() ? level + 1 : level;
}

}  // namespace

// ---- The icon list ----

HActivityIconVO* HGameHallMediator::getActivityIcon(int id) const {
    // The first addIcon creates the list, so a null here just means that no icon has been added
    // yet.
    if (!icons_) return nullptr;
    for (eng::Ref* entry : *icons_) {
        auto* icon = static_cast<HActivityIconVO*>(entry);
        if (icon->id == id) return icon;
    }
    return nullptr;
}

// Publishes a record instead of touching icons_ or the bar itself.
void HGameHallMediator::sendAddIcon(int id, const char* picture, float seconds, int parameter) {
    sendNotification("AddGameHallActivityIcon_E", HActivityIconVO::create(id, picture, seconds, seconds, parameter));
}

void HGameHallMediator::sendRemoveIcon(int id) { sendNotification("RemoveGameHallActivityIcon_E", &id); }

// Keeps one record per id: a known id has its record swapped in place, so the order of the list
// stays, and a new id is appended and offered to the bar.
void HGameHallMediator::addIcon(HActivityIconVO* icon) {
    if (!icon) return;
    if (!icons_) eng::safeAssign(icons_, eng::Array::create());
    bool replaced = false;
    for (std::size_t i = 0; i < icons_->count(); ++i) {
        if (static_cast<HActivityIconVO*>(icons_->objectAtIndex(i))->id != icon->id) continue;
        // The bar's cell keeps its picture; the tick reads the new record.
        icons_->insertObject(icon, i);
        // The insert pushed the old record one place on. With the match at 2, the new record now
        // sits at 2 and the old one leaves from 3.
        icons_->removeObjectAtIndex(i + 1);
        replaced = true;
        break;
    }
    if (!replaced) {
        // The list takes the record even if the bar is full and refuses the cell; removeIcon
        // relies on that to offer it again later.
        icons_->addObject(icon);
        hall()->addActivityIcon(icon);
    }
    // The locks are drawn on the bar's item, so they can be applied only after the cell has been
    // added.
    if (icon->id == kActiveIcon || icon->id == kLuckyDrawIcon) applyLevelLocks();
    // Only the low byte of property 86 counts: 282 & 0xff is 26, which passes, while 25 does not.
    // firstTimedPopup clears the flag that lets this run.
    if (firstPopup_ && (Hero::getInstance()->getPropNum(86) & 0xff) > 25)
        runLater(kFirstTimedPopupTag, 0.1f, [this] { firstTimedPopup(); });
}

// Takes the cell away first, then the records with this id, then offers all remaining records to
// the bar. Ids that already have a cell are ignored there, so only icons left out earlier can gain
// one.
void HGameHallMediator::removeIcon(int id) {
    HGameHallLayer* layer = hall();
    layer->removeActivityIcon(id);
    if (!icons_) return;
    // Keeps the array alive through both loops, even if a call made from them lets go of icons_.
    eng::ScopedRetain hold(icons_);
    // Going from the end keeps the indexes still to be visited valid after a removal. The test
    // comes before the decrement, so an empty list does not enter the loop.
    for (std::size_t i = icons_->count(); i-- > 0;)
        if (static_cast<HActivityIconVO*>(icons_->objectAtIndex(i))->id == id) icons_->removeObjectAtIndex(i);
    // An icon that did not fit in the bar takes the freed cell.
    for (eng::Ref* entry : *icons_) layer->addActivityIcon(static_cast<HActivityIconVO*>(entry));
}

// Each limit is written twice: level > 12 opens at 13 and level > 16 opens at 17. Change both
// numbers together, or the lock text will name a level that does not match the test.
void HGameHallMediator::applyLevelLocks() {
    HGameHallLayer* layer = hall();
    const int level = shownLevel();
    layer->setActivityIconStatus(kLuckyDrawIcon, level > 12, 13);
    layer->setActivityIconStatus(kActiveIcon, level > 16, 17);
}

// Runs the countdowns even while the layer is not shown and touches the bar only when it is. The
// layer's own tick calls this and hands over time spent hidden as one large step.
void HGameHallMediator::onTick(float dt) {
    if (!icons_) return;
    HGameHallLayer* layer = hall();
    eng::ScopedRetain hold(icons_);
    for (eng::Ref* entry : *icons_) {
        auto* icon = static_cast<HActivityIconVO*>(entry);
        // The last step may go below zero, 0.010 less 0.016 giving -0.006; the glint test treats
        // that like zero and no more is subtracted.
        if (icon->secondsLeft > 0) icon->secondsLeft -= dt;
        if (!layer->isShowUI()) continue;
        bool glint = false;
        switch (icon->id) {
            case kOnlineIcon:
                layer->updateActivityIcon(icon);
                glint = icon->secondsLeft <= 0;
                break;
            case kActiveIcon: glint = activeGlint_; break;
            case kLuckyDrawIcon: glint = luckyGlint_; break;
            case kTimedIcon: glint = timedGlint_; break;
            // Inside the switch, continue moves on to the next icon, so an id without a glint rule
            // gets neither of the two calls below.
            default: continue;
        }
        if (glint)
            layer->addActivityIconGlint(icon->id);
        else
            layer->removeActivityIconGlint(icon->id);
    }
}

void HGameHallMediator::onActivityToolbar(int id) {
    // The recharge popup goes first, whichever icon was pressed, so it does not stay over the
    // window that opens next.
    removeFirstRecharge();
    switch (id) {
        case kOnlineIcon: showOnlinePrize(kFanPaiOnlineTime); break;
        case kActiveIcon: showActivePanel(); break;
        case kLuckyDrawIcon: sendNotification("LUCKYDRAW_VIEW_OPEN"); break;
        case kTimedIcon: onShowTimedActivityUI(); break;
        case kFirstRechargeIcon: showFirstRecharge(); break;
        case kGuildNoticeIcon: onGuildNotice(); break;
        case kFriendNoticeIcon: showFriendRequests(); break;
        case kContestIcon: enterZone(4); break;
        case kWorldBossIcon: enterZone(6); break;
        default: break;
    }
}

// ---- Online-time prize ----

void HGameHallMediator::onOnlinePrize(ArrayVO* values) {
    if (!values) return;
    // The first value is in minutes: 5 starts a countdown of 300 seconds.
    const float seconds = static_cast<float>(values->getInt(0)) * 60.0f;
    sendAddIcon(kOnlineIcon, "GameHallUI_Online_zxjl.png", seconds, values->getInt(1));
}

void HGameHallMediator::showOnlinePrize(int mode) {
    eng::Node* root = HBaseLayer::getRootNode();
    if (!root) return;
    // The timed prize and the weekly prize share this tag, so opening one replaces the other and a
    // second press does not stack windows.
    removeRootChild(kOnlinePrizeTag);
    HGameOnlinePrizeLayer* window = HGameOnlinePrizeLayer::create();
    if (!window) return;
    root->addChild(window, 10, kOnlinePrizeTag);
    // The delegate and the mode are set before showUI, so both are in place when the window
    // appears.
    window->setDelegate(this);
    window->SetTimeFanPai(mode);
    window->showUI();
}

void HGameHallMediator::onOnlinePrizeResult(ArrayVO* values) {
    auto* window = dynamic_cast<HGameOnlinePrizeLayer*>(rootChild(kOnlinePrizeTag));
    if (!values || !window) return;
    auto* boxes = dynamic_cast<eng::Array*>(values->getObject(1));
    // A wrong number of boxes is logged but still handled below; a missing array is logged as -1
    // and ends the call.
    if (!boxes || static_cast<int>(boxes->count()) != kOnlinePrizeBoxes)
        eng::log("HGameHallMediator: online prize result holds %d boxes, not %d",
                 boxes ? static_cast<int>(boxes->count()) : -1, kOnlinePrizeBoxes);
    if (!boxes) return;
    // A list of 12 opens 12 boxes and a list of 20 opens the first 15, so the index given to the
    // window stays below the constant.
    const int count = std::min(static_cast<int>(boxes->count()), kOnlinePrizeBoxes);
    for (int i = 0; i < count; ++i) {
        auto* box = dynamic_cast<ArrayVO*>(boxes->objectAtIndex(static_cast<std::size_t>(i)));
        // Checked before the three reads. A malformed box is skipped and the ones after it are
        // still opened.
        if (!box || box->count() < 3) {
            eng::log("HGameHallMediator: online prize box %d is not three integers; left closed", i);
            continue;
        }
        window->OpenBoxByIndex(i, box->getInt(0), box->getInt(1), box->getInt(2), 0);
    }
}

// The kind decides which request goes out. The weekly one needs a stored activity record, because
// the number of the box is derived from it.
void HGameHallMediator::OnOpenBox(int kind, int index) {
    HSocketProxy* proxy = socket();
    if (kind == kFanPaiOnlineTime) {
        if (proxy) proxy->sendOpenFreeBox(index);
        // The icon goes as soon as a box is picked, without waiting for the result.
        sendRemoveIcon(kOnlineIcon);
    } else if (kind == kFanPaiWeeklyActivity && active_) {
        // values[1] counts the weekly boxes already taken, so with 1 taken this asks for box 2.
        if (proxy) proxy->sendRequestActorActiveWeekPrize(active_->values[1] + 1, index);
    }
}

// ---- Activity degree ----

void HGameHallMediator::onActorActive(const ActorActiveVO* record) {
    // The glint is worked out anew from each record; a null record clears both it and the stored
    // values.
    activeGlint_ = false;
    if (!record) {
        active_.reset();
    } else {
        // The record is copied, so the caller's pointer is not needed after this call. OnOpenBox
        // and onPrize work from the copy later.
        active_ = *record;
        const int weekPoints = record->values[0];
        const int weekBoxes = record->values[1];
        const int dayPoints = record->values[2];
        const int dayPrizes = record->values[3];
        // From 350 week points on, only the weekly boxes decide: 400 points glint with no box
        // taken but not with one, and 600 points glint with one taken but not with two.
        if (weekPoints >= 350) {
            activeGlint_ = weekBoxes == 0 || (weekPoints >= 600 && weekBoxes == 1);
        } else {
            const int thresholds[4] = {20, 50, 70, 90};
            for (int i = 0; i < 4; ++i) {
                if (thresholds[i] <= dayPoints) continue;
                activeGlint_ = i == dayPrizes;
                break;
            }
        }
    }
    // An open panel is refreshed with every record, including the empty state after a null one.
    if (HActiveLayer* panel = HActiveLayer::openPanel()) panel->updateActiveUI(getActiveVO());
}

void HGameHallMediator::showActivePanel() {
    HActiveLayer* panel = HActiveLayer::openOnRoot(this);
    sendNotification("ShowGameActive_E");
    // The panel starts with the values stored last; a record that arrives later refreshes it
    // through onActorActive.
    if (panel) panel->updateActiveUI(getActiveVO());
}

void HGameHallMediator::onBox(int tag) {
    (void)tag;
    showOnlinePrize(kFanPaiWeeklyActivity);
}

void HGameHallMediator::onPrize() {
    HSocketProxy* proxy = socket();
    // values[3] counts today's prizes already taken, so with 2 taken this asks for prize 3.
    if (active_ && proxy) proxy->sendRequestActorActiveTodayPrize(active_->values[3] + 1);
}

void HGameHallMediator::onOpenTask(int kind) {
    // Properties 97 and 95 are the ones the hall layer reads for building types 2 and 3. While
    // such a property is below 1, the task opens nothing.
    Hero* hero = Hero::getInstance();
    switch (kind) {
        case 1:
            if (hero->getPropNum(97) >= 1) sendNotification("ShowHPortLayer_E");
            break;
        case 5: sendNotification("TOWER_CS_EVENT", nullptr, "0"); break;
        case 6:
        case 7: sendNotification("ShowHShopLayer_E"); break;
        case 8:
        case 9:
        case 10:
            if (hero->getPropNum(95) >= 1) sendNotification("FUSIONROOM_CS_EVENT", nullptr, "0");
            break;
        case 12: sendNotification("CASTLE_OPEN"); break;
        case 13: enterZone(1); break;
        case 14: enterZone(2); break;
        default: break;
    }
}

// ---- Lucky draw ----

void HGameHallMediator::onLuckyDraw(LunpanVO* state) {
    if (!state) return;
    // Any draw left, or a day not yet signed, is enough: 0 + 0 with today signed gives no glint.
    // The next tick carries the result to the icon.
    luckyGlint_ = state->getLeftFreeNum() + state->getLeftGoldNum() > 0 || !state->getTodayIsSigned();
}

// ---- Timed activities ----

void HGameHallMediator::onUpdateTimedActivity() {
    // One pass serves two purposes: it refills the window, if one is open, and finds out whether
    // any listed activity has a prize ready. The icon needs the second even when no window exists.
    timedGlint_ = false;
    HTimedActivityProxy* proxy = timedActivities();
    ConfigDataCenter* centre = ConfigDataCenter::current();
    if (!proxy || !centre) return;
    HTimedActivityLayer* window = timedWindow();
    for (eng::Ref* entry : *proxy->getAllActivitys()) {
        auto* activity = static_cast<ITimeActivity*>(entry);
        ActivityInfo* templet = centre->getActivityInfoByTempleID(activity->getTempletID());
        if (!templet) {
            eng::log("HGameHallMediator: timed activity %d has no template %d", activity->getActivityID(),
                     activity->getTempletID());
            continue;
        }
        // These two client types get no row here, and leaving before the prize test means they
        // cannot light the icon either.
        if (templet->m_iClientType == 50 || templet->m_iClientType == 134) continue;
        if (window) window->addActivity(activity);
        // The list's mark asks the same rule.
        auto* timed = dynamic_cast<AbstractTimeActivity*>(activity);
        if (timed && timed->prizeReadyWith(templet)) timedGlint_ = true;
    }
    // The table is refreshed once after the loop, not once for each added row.
    if (window) window->updateActivityTable();
}

void HGameHallMediator::onRemoveTimedActivity(int id) {
    if (HTimedActivityLayer* window = timedWindow()) window->removeActivity(id);
    // Running the full pass again lets the glint go out when no activity left has a prize ready.
    onUpdateTimedActivity();
}

// The cast gives null both for an empty tag and for a node of another type, so callers need one
// test.
HTimedActivityLayer* HGameHallMediator::timedWindow() const {
    return dynamic_cast<HTimedActivityLayer*>(rootChild(kTimedActivityWindowTag));
}

void HGameHallMediator::onShowTimedActivityUI() {
    eng::Node* root = HBaseLayer::getRootNode();
    HTimedActivityLayer* window = root ? HTimedActivityLayer::create() : nullptr;
    if (!window) {
        // A failed opening also drops the wish for a certain row, so it cannot surface in some
        // later window.
        pendingOpenSecondRow_ = false;
        pendingOpenFirstRow_ = false;
        return;
    }
    // One window at a time: an open one goes first.
    if (HTimedActivityLayer* open = timedWindow()) {
        // The reference keeps the old window alive until both calls are done, even if removeUI
        // already detaches it.
        eng::ScopedRetain keep(open);
        open->removeUI();
        open->removeFromParentAndCleanup(true);
    }
    // Clears whatever else may sit under the tag, such as a node that timedWindow did not
    // recognise by its type.
    removeRootChild(kTimedActivityWindowTag);
    root->addChild(window, 0, kTimedActivityWindowTag);
    window->setDelegate(this);
    window->showUI();
    // If both wishes are set, the second row wins.
    if (pendingOpenSecondRow_) {
        window->setOpenSecondRow(true);
        pendingOpenSecondRow_ = false;
    } else if (pendingOpenFirstRow_) {
        window->setOpenFirstRow(true);
        pendingOpenFirstRow_ = false;
    }
    // Has to follow addChild: the update looks the window up by its tag and would otherwise fill
    // nothing.
    onUpdateTimedActivity();
}

void HGameHallMediator::firstTimedPopup() {
    // Cleared before the conditions are tested, so this is a single attempt: a popup held back by
    // another window is not tried again from here.
    firstPopup_ = false;
    HTimedActivityProxy* proxy = timedActivities();
    // The hall layer marks itself full-screen, so a count of 1 leaves room for the popup and a
    // count of 2 does not.
    if (HBaseLayer::getVisibleFullScreenWnds() <= 1 && HConfig::getInstance()->getInHall() > 0 && proxy &&
        proxy->isTimedActivityOpen())
        onShowTimedActivityUI();
}

void HGameHallMediator::onGainPrize(int activity, int value) { gainPrize(activity, value, false); }

void HGameHallMediator::onGainCardPrize(int activity, int value) { gainPrize(activity, value, true); }

// Ordinary claims carry a payload only for a value above 0, while card claims carry theirs even
// for 0. An activity the proxy does not know sends nothing.
void HGameHallMediator::gainPrize(int activity, int value, bool alwaysPayload) {
    HTimedActivityProxy* proxy = timedActivities();
    ITimeActivity* found = proxy ? proxy->getActivity(activity) : nullptr;
    if (!found) return;
    ActivityMsgToServer* message = ActivityMsgToServer::create();
    message->setActID(found->getActivityID());
    message->setTempletID(found->getTempletID());
    message->setCmd(kGainPrizeCommand);
    if (alwaysPayload || value > 0) {
        // The claim keeps a copy of the bytes (it may outlive this call); the request sends those written.
        char bytes[4] = {};
        // The four bytes hold exactly the one int written here.
        ByteArray payload(bytes, sizeof bytes, false);
        payload.writeInt(value);
        message->setBuf(&payload);
    }
    sendNotification("ACTIVITY_GAIN_PRIZE", message);
}

void HGameHallMediator::onBindInvFrendId(int id) {
    if (HSocketProxy* proxy = socket()) proxy->sendBindIvaFriend(id);
}

// ---- First recharge ----

void HGameHallMediator::checkFirstRecharge() {
    if (Hero::getInstance()->getPropNum(106) > 0)
        sendRemoveIcon(kFirstRechargeIcon);
    else
        sendAddIcon(kFirstRechargeIcon, "GameHallUI_sccz.png");
}

void HGameHallMediator::showFirstRecharge() {
    // Asked again here because the property may have risen since the icon was added.
    if (Hero::getInstance()->getPropNum(106) > 0) return;
    removeRootChild(kFirstRechargeTag);
    eng::Node* root = HBaseLayer::getRootNode();
    HFirstRechargePrizeLayer* popup = root ? HFirstRechargePrizeLayer::create() : nullptr;
    if (!popup) return;
    root->addChild(popup, 10, kFirstRechargeTag);
    popup->showUI();
}

void HGameHallMediator::removeFirstRecharge() { removeRootChild(kFirstRechargeTag); }

// ---- Notices ----

void HGameHallMediator::addNotice(NoticeBoxVO* notice) {
    if (!notice) return;
    notices_->addObject(notice);
    // Only the head of the queue has an icon. A second notice waits without one until
    // onGuildNotice or answerFriend has removed those before it.
    if (notices_->count() == 1) showNoticeIcon();
}

void HGameHallMediator::showNoticeIcon() {
    if (notices_->count() == 0) return;
    auto* first = static_cast<NoticeBoxVO*>(notices_->objectAtIndex(0));
    if (first->isGuildNotice())
        sendAddIcon(kGuildNoticeIcon, "GameHallUI_ghyq.png");
    else if (first->getType() == NoticeBoxVO::kFriendRequest)
        sendAddIcon(kFriendNoticeIcon, "GameHallUI_haoyoushenqing.png");
}

void HGameHallMediator::onGuildNotice() {
    auto* guild = dynamic_cast<GuildProxy*>(facade()->retrieveProxy(GuildProxy::NAME));
    eng::Array* applications = guild ? guild->getListForApplyFor() : nullptr;
    if (applications && applications->count() > 0)
        sendNotification("GUILD_SC_SHOWNOTICEBOX", applications);
    else
        sendRemoveIcon(kGuildNoticeIcon);
    // Only a guild notice at the head is the one this icon showed.
    if (notices_->count() == 0 || !static_cast<NoticeBoxVO*>(notices_->objectAtIndex(0))->isGuildNotice()) return;
    // The head leaves before showNoticeIcon runs, since that method reads index 0 to choose the
    // next icon.
    notices_->removeObjectAtIndex(0);
    showNoticeIcon();
}

void HGameHallMediator::showFriendRequests() {
    eng::Node* root = HBaseLayer::getRootNode();
    // Created before the open popup is closed, so a failed creation leaves the open one in place.
    HFriendRequestLayer* popup = root ? HFriendRequestLayer::create() : nullptr;
    if (!popup) return;
    // One popup at a time: an open one goes first.
    if (auto* open = dynamic_cast<HFriendRequestLayer*>(rootChild(kFriendRequestTag))) {
        eng::ScopedRetain keep(open);
        open->removeUI();
        open->removeFromParentAndCleanup(true);
    }
    removeRootChild(kFriendRequestTag);
    root->addChild(popup, 10, kFriendRequestTag);
    popup->setDelegate(this);
    popup->showUI();
    // Lists every friend request in the queue, not just the one whose icon was pressed.
    for (eng::Ref* entry : *notices_) {
        auto* notice = static_cast<NoticeBoxVO*>(entry);
        if (notice->getType() == NoticeBoxVO::kFriendRequest) popup->addFriendCell(notice);
    }
}

void HGameHallMediator::onAccectFriend(NoticeBoxVO* notice) { answerFriend(notice, 1); }

void HGameHallMediator::onRejectFriend(NoticeBoxVO* notice) { answerFriend(notice, 0); }

void HGameHallMediator::answerFriend(NoticeBoxVO* notice, int accept) {
    if (!notice) return;
    // The queue may hold the last reference, and removeObject below would then free the notice
    // while the caller still uses it.
    eng::ScopedRetain hold(notice);
    ArrayVO* answer = ArrayVO::create();
    answer->Add(eng::String::create(notice->getName()));
    answer->Add(accept);
    sendNotification("FRIEND_CS_EVENT", answer, "12");
    // The icon is withdrawn before showNoticeIcon, so a friend request next in line can add it
    // again.
    sendRemoveIcon(kFriendNoticeIcon);
    notices_->removeObject(notice);
    showNoticeIcon();
}

// ---- Contest, world boss, announcements ----

void HGameHallMediator::onContest(int activity) {
    auto* proxy = dynamic_cast<HActivityProxy*>(facade()->retrieveProxy(HActivityProxy::NAME));
    ActivityVO* record = proxy ? proxy->getActivity(activity) : nullptr;
    eng::Dictionary* state = record ? record->getActivityDic() : nullptr;
    bool open = false;
    if (state && state->count() > 0) {
        const std::vector<intptr_t> keys = state->allIntKeys();
        // Only a first key of 1 holding 3 counts as open: {1: 3} adds the icon, while {1: 2}, {2:
        // 3} and an empty state remove it.
        if (!keys.empty() && keys.front() == 1) {
            auto* value = dynamic_cast<eng::Integer*>(state->objectForKey(keys.front()));
            open = value && value->getValue() == 3;
        }
    }
    if (open)
        sendAddIcon(kContestIcon, "GameHallUI_wuxingsai.png");
    else
        sendRemoveIcon(kContestIcon);
}

void HGameHallMediator::onAnnounceWeb(eng::Array* urls) {
    if (!urls || urls->count() < 2) return;
    auto* page = dynamic_cast<eng::String*>(urls->objectAtIndex(0));
    auto* api = dynamic_cast<eng::String*>(urls->objectAtIndex(1));
    if (!page || !api) return;
    HGameHallLayer* layer = hall();
    // The answer may come after this call, when the array and its strings may be gone, so the
    // callback carries its own copy of the text.
    const std::string address = page->getCString();
    layer->isOpenAnnouceWeb(api->getCString(), CCAppConfig::shareAppConfig()->getSite(),
                            [layer, address](bool open) {
                                if (open) layer->ShowAnnouceUI(address.c_str());
                            });
}
