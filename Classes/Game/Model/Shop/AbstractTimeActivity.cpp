/*
 * Turns the server's status messages for one timed activity into changes of its time record and
 * notifications to the rest of the game. onReceive updates the record first, then notifies, and
 * last calls refreshStatus, which works out the hall icon from the activities held by
 * HTimedActivityProxy. shareInto prepares a clone: the configuration is shared, while the time
 * record is copied.
 */
#include "Game/Model/Shop/AbstractTimeActivity.h"

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/TimedActivity/ActivityInfo.h"
#include "Game/Config/TimedActivity/TimedActivityInfo.h"
#include "Game/Model/Hall/HActivityIconVO.h"
#include "Game/Model/Shop/HTimedActivityProxy.h"
#include "Game/Model/Shop/TimedActivityVO.h"
#include "HIGameApp.h"
#include "Net/ByteArray.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "facade/Facade.h"

namespace {

mvc::Facade* facade() {
    return mvc::Facade::getInstance();
}

eng::String* readTime(ByteArray* body, int width) {
    return eng::String::create(body->readMultiByte(width, "utf-8", "euc-jp"));
}

}  // namespace

// The record exists from construction on, because onReceive ignores every message while there is
// none.
AbstractTimeActivity::AbstractTimeActivity() {
    eng::safeAssign(actVO_, TimedActivityVO::create());
}

AbstractTimeActivity::~AbstractTimeActivity() {
    eng::safeRelease(actInfo_);
    eng::safeRelease(actVO_);
}

void AbstractTimeActivity::setActInfo(TimedActivityInfo* info) {
    eng::safeAssign(actInfo_, info);
}

void AbstractTimeActivity::setActVO(TimedActivityVO* record) {
    eng::safeAssign(actVO_, record);
}

void AbstractTimeActivity::initConfig(eng::Dictionary* config) {
    if (!actInfo_) setActInfo(TimedActivityInfo::create());
    if (!config) return;
    auto* templet = dynamic_cast<eng::Integer*>(config->objectForKey("templetid"));
    // The proxy's configOf stores the id as an Integer object; a value of another class is read as
    // text and parsed.
    actInfo_->setTempletID(templet ? templet->getValue() : config->valueForKey("templetid")->intValue());
    actInfo_->setActName(config->valueForKey("name")->str());
    actInfo_->setBackground(config->valueForKey("background")->str());
    actInfo_->setRule(config->valueForKey("rule")->str());
}

int AbstractTimeActivity::getTempletID() const {
    return actInfo_ ? actInfo_->getTempletID() : 0;
}

ITimeActivity* AbstractTimeActivity::clone() const {
    return nullptr;
}

int AbstractTimeActivity::getStatus() const {
    return actVO_ ? actVO_->getStatus() : 0;
}

void AbstractTimeActivity::shareInto(AbstractTimeActivity* copy) const {
    copy->setActInfo(actInfo_);
    // With a shared record, a status message for one clone would also change the prototype and its
    // other clones.
    copy->setActVO(actVO_ ? actVO_->copy() : nullptr);
    copy->setActivityID(activityId_);
}

void AbstractTimeActivity::onReceive(int status, ByteArray* body) {
    // The unsigned cast covers both bounds in one test: -1 becomes 4294967295 and is turned away
    // just like 11.
    if (!actVO_ || static_cast<unsigned>(status) > 10u) return;
    switch (status) {
        case 4:
        case 9: {
            if (!body) return;
            // The record's own status byte is stored, not the message's: message status 4 with a
            // record byte of 2 leaves the activity at status 2, which is open. The reads must keep
            // this order, since each one continues where the last stopped.
            actVO_->setStatus(body->readByte());
            actVO_->setShowTime(readTime(body, 20));
            actVO_->setCloseTime(readTime(body, 20));
            actVO_->setStartTime(readTime(body, 20));
            actVO_->setEndTime(readTime(body, 20));
            actVO_->setTimeEx1(readTime(body, 9));
            actVO_->setTimeEx2(readTime(body, 9));
            sendUpdate();
            break;
        }
        case 0:
        case 10: {
            actVO_->setStatus(status);
            // The notification's body is the address of this local, so a receiver must read the id
            // during the call and not keep the pointer.
            int id = activityId_;
            facade()->sendNotification("HTimedActivityRemove_E", &id);
            break;
        }
        case 1:
        case 2:
        case 3:
            actVO_->setStatus(status);
            sendUpdate();
            break;
        default:
            return;
    }
    // Comes after the status is stored because the icon test reads it again through the proxy.
    // Statuses 5 to 8 return earlier and leave the icon as it is.
    refreshStatus();
}

bool AbstractTimeActivity::prizeReadyWith(const ActivityInfo* row) const {
    (void)row;
    return false;
}

bool AbstractTimeActivity::isPrizeReady() const {
    ConfigDataCenter* centre = g_pGameApp ? g_pGameApp->getConfigDataCenter() : nullptr;
    return centre && prizeReadyWith(centre->getActivityInfoByTempleID(getTempletID()));
}

void AbstractTimeActivity::refreshStatus() {
    auto* proxy = dynamic_cast<HTimedActivityProxy*>(facade()->retrieveProxy(HTimedActivityProxy::NAME));
    if (proxy && proxy->isTimedActivityOpen()) {
        eng::Ref* icon = HActivityIconVO::create(kHallIconId, kHallIconImage);
        facade()->sendNotification("AddGameHallActivityIcon_E", icon);
        return;
    }
    int id = kHallIconId;
    facade()->sendNotification("RemoveGameHallActivityIcon_E", &id);
}

void AbstractTimeActivity::sendUpdate() {
    facade()->sendNotification("HTimedActivityUpdate_E");
}

void AbstractTimeActivity::updateBindInviteFriend() {
    eng::Ref* text = eng::String::create(kBindFriendId);
    facade()->sendNotification("HTimedActivityUpdate_E", text);
}
