#include "Game/Model/Shop/HTimedActivityProxy.h"

#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/TimedActivity/ActivityInfo.h"
#include "HIGameApp.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

const char* const HTimedActivityProxy::NAME = "HTimedActivityProxy";

HTimedActivityProxy::HTimedActivityProxy() : mvc::Proxy(NAME) {
    eng::safeAssign(data_, eng::Dictionary::create());
    setData(data_);
    buildTemplets();
}

HTimedActivityProxy::~HTimedActivityProxy() {
    eng::safeRelease(templets_);
    eng::safeRelease(data_);
}

void HTimedActivityProxy::setTempletDic(eng::Dictionary* templets) { eng::safeAssign(templets_, templets); }

void HTimedActivityProxy::buildTemplets() { setTempletDic(eng::Dictionary::create()); }

void HTimedActivityProxy::setActivityState(int activityId, int templetId, int status) {
    auto found = live_.find(activityId);
    if (found == live_.end()) {
        live_[activityId] = Activity{activityId, templetId, status, TimedActivityProgress()};
        return;
    }
    found->second.templetId = templetId;
    found->second.status = status;
}

void HTimedActivityProxy::setActivityProgress(int activityId, const TimedActivityProgress& progress) {
    auto found = live_.find(activityId);
    if (found != live_.end()) found->second.progress = progress;
}

const HTimedActivityProxy::Activity* HTimedActivityProxy::getActivity(int activityId) const {
    auto found = live_.find(activityId);
    return found == live_.end() ? nullptr : &found->second;
}

std::vector<HTimedActivityProxy::Activity> HTimedActivityProxy::getAllActivitys() const {
    std::vector<Activity> open;
    for (const auto& entry : live_)
        if (entry.second.status >= 1 && entry.second.status <= 3) open.push_back(entry.second);
    return open;
}

int HTimedActivityProxy::isTimedActivityOpen() const {
    ConfigDataCenter* centre = g_pGameApp ? g_pGameApp->getConfigDataCenter() : nullptr;
    if (!centre) return 0;
    for (const Activity& activity : getAllActivitys()) {
        ActivityInfo* row = centre->getActivityInfoByTempleID(activity.templetId);
        if (row && row->m_iClientType != 19) return 1;
    }
    return 0;
}

void HTimedActivityProxy::deleteActivity(int activityId) { live_.erase(activityId); }

eng::Array* HTimedActivityProxy::GetAllDiscount(int kind) const {
    if (kind != 1 && kind != 2) return nullptr;
    ConfigDataCenter* centre = g_pGameApp ? g_pGameApp->getConfigDataCenter() : nullptr;
    if (!centre) return nullptr;
    eng::Array* rows = nullptr;
    for (const auto& entry : live_) {
        if (entry.second.status < 1 || entry.second.status > 3) continue;
        ActivityInfo* row = centre->getActivityInfoByTempleID(entry.second.templetId);
        if (!row || row->m_iClientType != 50) continue;
        if ((kind == 1 ? row->m_iDiscountBao : row->m_iDiscountTool) <= 0) continue;
        if (!rows) rows = eng::Array::create();
        rows->addObject(row);
    }
    return rows;
}
