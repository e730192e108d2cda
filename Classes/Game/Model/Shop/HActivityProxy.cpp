/*
 * Keeps activity records in a retained dictionary keyed by activity id. setActivity and
 * getActivity both cope with a dictionary that was set to null: the first creates a new one, the
 * second answers null.
 */
#include "Game/Model/Shop/HActivityProxy.h"

#include "Game/Model/Objects/ThingActionVO.h"
#include "engine/base/Dictionary.h"

const char* const HActivityProxy::NAME = "HActivityProxy";

HActivityProxy::HActivityProxy() : mvc::Proxy(NAME) { setActivityDic(eng::Dictionary::create()); }

HActivityProxy::~HActivityProxy() { eng::safeRelease(activities_); }

void HActivityProxy::setActivityDic(eng::Dictionary* activities) { eng::safeAssign(activities_, activities); }

void HActivityProxy::setActivity(int id, ActivityVO* activity) {
    if (!activities_) setActivityDic(eng::Dictionary::create());
    // A null record removes the entry, so getActivity needs no separate case for stored nulls.
    if (activity)
        activities_->setObject(activity, static_cast<intptr_t>(id));
    else
        activities_->removeObjectForKey(static_cast<intptr_t>(id));
}

ActivityVO* HActivityProxy::getActivity(int id) const {
    if (!activities_) return nullptr;
    return static_cast<ActivityVO*>(activities_->objectForKey(static_cast<intptr_t>(id)));
}
