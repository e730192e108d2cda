#include "Game/Model/Shop/TimeActivity.h"

TimeActivity* TimeActivity::create(int activityId) {
    auto* activity = new TimeActivity();
    activity->setActivityID(activityId);
    return eng::autoreleased(activity);
}
