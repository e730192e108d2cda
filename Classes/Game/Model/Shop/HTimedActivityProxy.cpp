/*
 * Keeps the running timed activities by activity id and creates them from prototypes filed by
 * template id. createTemplets builds one prototype per configuration row with a known kind;
 * onReceive reads a message's header, finds or clones the activity, and leaves the rest of the
 * body to it. The query methods start from getAllActivitys, which filters by status, and look up
 * each activity's configuration row to select by kind. Activity ids and template ids are separate
 * keys: several activities can come from one template.
 */
#include "Game/Model/Shop/HTimedActivityProxy.h"

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Shop/KaibaoInfo.h"
#include "Game/Config/TimedActivity/ActivityInfo.h"
#include "Game/Config/TimedActivity/ActivityTearPackageTarget.h"
#include "Game/Model/Shop/ITimeActivity.h"
#include "Game/Model/Shop/TimeActivity.h"
#include "Game/Model/Shop/TimedActivityVO.h"
#include "HIGameApp.h"
#include "Net/ByteArray.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/ScopedRetain.h"
#include "engine/base/String.h"
#include "facade/Facade.h"

namespace {

// u16 template id, i32 activity id, u8 status.
constexpr int kHeaderBytes = 7;
constexpr int kClosedStatus = 10;
// Activities of this kind do not count for the hall icon; their targets name the packs that
// GetTimedPackages collects.
constexpr int kShopPackType = 19;
constexpr int kDiscountType = 50;

ConfigDataCenter* centre() {
    return g_pGameApp ? g_pGameApp->getConfigDataCenter() : nullptr;
}

// Both 0, which an activity without a time record reports, and 10 for closed fall outside the
// range.
bool isOpen(const ITimeActivity* activity) {
    const int status = activity->getStatus();
    return status >= 1 && status <= 3;
}

// The keys must match those read by AbstractTimeActivity::initConfig. A string the row lacks
// leaves its key out.
eng::Dictionary* configOf(ActivityInfo* row) {
    eng::Dictionary* config = eng::Dictionary::create();
    config->setObject(eng::Integer::create(row->m_iTempleID), "templetid");
    if (eng::String* name = row->getName()) config->setObject(name, "name");
    if (eng::String* background = row->getBackground()) config->setObject(background, "background");
    if (eng::String* rule = row->getRule()) config->setObject(rule, "rule");
    return config;
}

}  // namespace

const char* const HTimedActivityProxy::NAME = "HTimedActivityProxy";

HTimedActivityProxy::HTimedActivityProxy() : mvc::Proxy(NAME) {
    // Needed before any other call, because getActivity, setActivity and the queries use data_
    // without a null check.
    eng::safeAssign(data_, eng::Dictionary::create());
    setData(data_);
    createTemplets();
}

HTimedActivityProxy::~HTimedActivityProxy() {
    eng::safeRelease(templets_);
    eng::safeRelease(data_);
}

void HTimedActivityProxy::setTempletDic(eng::Dictionary* templets) {
    eng::safeAssign(templets_, templets);
}

void HTimedActivityProxy::createTemplets() {
    if (!templets_) setTempletDic(eng::Dictionary::create());
    ConfigDataCenter* data = centre();
    eng::Array* rows = data ? data->getAllActivityInfo() : nullptr;
    // Without configuration rows the prototype dictionary stays empty, and onReceive then ignores
    // every activity it does not already hold.
    if (!rows) return;
    for (eng::Ref* entry : *rows) {
        auto* row = static_cast<ActivityInfo*>(entry);
        TimeActivity* prototype = TimeActivity::createForClientType(row->m_iClientType);
        // A kind without a class gets no prototype, so messages for new activities of its
        // templates are ignored.
        if (!prototype) continue;
        prototype->initConfig(configOf(row));
        templets_->setObject(prototype, static_cast<intptr_t>(row->m_iTempleID));
    }
}

void HTimedActivityProxy::onReceive(ByteArray* body) {
    if (!body) return;
    // The three reads below take 2 + 4 + 1 = 7 bytes. A body of exactly 7 passes, which is enough
    // for a bare status change such as 1 or 10.
    if (body->leftLength() < kHeaderBytes) {
        eng::log("HTimedActivityProxy: a timed-activity message of %d bytes lacks its header; dropped",
                 body->leftLength());
        return;
    }
    const int templet = body->readUnsignedShort();
    int id = body->readInt();
    const int status = body->readByte();
    ITimeActivity* activity = getActivity(id);
    if (!activity) {
        auto* prototype =
            templets_ ? dynamic_cast<ITimeActivity*>(templets_->objectForKey(static_cast<intptr_t>(templet)))
                      : nullptr;
        activity = prototype ? prototype->clone() : nullptr;
        if (!activity) return;
        // The id and the dictionary entry come before the message is handed on: the activity sends
        // its id in notifications, and refreshStatus finds it through this proxy.
        activity->setActivityID(id);
        setActivity(activity, id);
    }
    // Holds a reference to the end of the function, so a handler that deletes the activity during
    // a notification cannot destroy it while its own method is running.
    eng::ScopedRetain hold(activity);
    // The body now stands just behind the header, where the activity reads on.
    activity->onReceive(status, body);
    if (status != kClosedStatus) return;
    // Deleted before the notification, so a receiver that looks the id up gets null. Status 0 does
    // not come here: that activity stays stored and can be opened again by a later message.
    deleteActivity(id);
    mvc::Facade::getInstance()->sendNotification("HTimedActivityRemove_E", &id);
}

ITimeActivity* HTimedActivityProxy::getActivity(int id) const {
    return dynamic_cast<ITimeActivity*>(data_->objectForKey(static_cast<intptr_t>(id)));
}

void HTimedActivityProxy::setActivity(ITimeActivity* activity, int id) {
    if (activity)
        data_->setObject(activity, static_cast<intptr_t>(id));
    else
        deleteActivity(id);
}

void HTimedActivityProxy::deleteActivity(int id) {
    data_->removeObjectForKey(static_cast<intptr_t>(id));
}

// Builds a new array on each call, so a caller can walk it while the dictionary itself changes.
eng::Array* HTimedActivityProxy::getAllActivitys() const {
    eng::Array* open = eng::Array::create();
    for (const eng::Dictionary::Element& entry : *data_) {
        auto* activity = static_cast<ITimeActivity*>(entry.object);
        if (isOpen(activity)) open->addObject(activity);
    }
    return open;
}

int HTimedActivityProxy::isTimedActivityOpen() const {
    ConfigDataCenter* data = centre();
    if (!data) return 0;
    for (eng::Ref* entry : *getAllActivitys()) {
        ActivityInfo* row =
            data->getActivityInfoByTempleID(static_cast<ITimeActivity*>(entry)->getTempletID());
        // One open activity of another kind is enough; if only shop-pack activities are open the
        // answer is 0 and refreshStatus removes the hall icon.
        if (row && row->m_iClientType != kShopPackType) return 1;
    }
    return 0;
}

TimeActivity* HTimedActivityProxy::GetZheKouActivity() const {
    for (eng::Ref* entry : *getAllActivitys()) {
        auto* activity = dynamic_cast<TimeActivity*>(entry);
        if (!activity || activity->getTempletID() != kPackDiscountTemplet) continue;
        TimedActivityVO* times = activity->getActVO();
        if (!times || !times->getCloseTime() || !times->getEndTime()) continue;
        // An activity can still have an open status when its end time has passed, so the time left
        // is checked as well.
        if (TimedActivityVO::leftDays(times->getEndTime()->getCString()) > 0.0f) return activity;
    }
    return nullptr;
}

eng::Array* HTimedActivityProxy::GetAllDiscount(int kind) const {
    if (kind != 1 && kind != 2) return nullptr;
    ConfigDataCenter* data = centre();
    if (!data) return nullptr;
    eng::Array* rows = nullptr;
    for (eng::Ref* entry : *getAllActivitys()) {
        ActivityInfo* row =
            data->getActivityInfoByTempleID(static_cast<ITimeActivity*>(entry)->getTempletID());
        if (!row || row->m_iClientType != kDiscountType) continue;
        // Kind 1 selects rows by m_iDiscountBao, kind 2 by m_iDiscountTool; a row with both above
        // 0 appears in either result.
        if ((kind == 1 ? row->m_iDiscountBao : row->m_iDiscountTool) <= 0) continue;
        // Created at the first match, so the result is null rather than empty. GetTimedPackages
        // relies on this when it takes element 0 without checking the count.
        if (!rows) rows = eng::Array::create();
        rows->addObject(row);
    }
    return rows;
}

eng::Array* HTimedActivityProxy::GetTimedPackages() const {
    ConfigDataCenter* data = centre();
    if (!data) return nullptr;
    // 100 stands for no discount. When several discount rows are open, the first one in the list
    // sets the percentage for all packs.
    int percent = 100;
    if (eng::Array* discounts = GetAllDiscount(1))
        percent = static_cast<ActivityInfo*>(discounts->objectAtIndex(0))->m_iDiscount;
    eng::Array* packs = nullptr;
    for (eng::Ref* entry : *getAllActivitys()) {
        ActivityInfo* row =
            data->getActivityInfoByTempleID(static_cast<ITimeActivity*>(entry)->getTempletID());
        if (!row || row->m_iClientType != kShopPackType || !row->getTargets()) continue;
        for (eng::Ref* goal : *row->getTargets()) {
            auto* target = dynamic_cast<ActivityTearPackageTarget*>(goal);
            KaibaoInfo* pack = target ? data->GetKaibaoInfoByID(target->getM_iValue1()) : nullptr;
            if (!pack) continue;
            // With a percentage of 80 the pack's m_discount becomes 80; at 100 the pack keeps the
            // value it has.
            if (percent <= 99) pack->m_discount = percent;
            if (!packs) packs = eng::Array::create();
            packs->addObject(pack);
        }
    }
    return packs;
}
