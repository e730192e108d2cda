#pragma once

#include <map>
#include <vector>

#include "Game/Model/Shop/HTimedActivityClaim.h"

#include "engine/base/Ref.h"
#include "facade/Proxy.h"

namespace eng {
class Array;
class Dictionary;
}

// The timed activities. Its data object is a dictionary of its own; the
// template dictionary is built at construction (empty until the timed
// activities' templates are built).
class HTimedActivityProxy : public eng::Ref, public mvc::Proxy {
public:
    static const char* const NAME;

    HTimedActivityProxy();
    ~HTimedActivityProxy() override;

    eng::Dictionary* getTempletDic() const { return templets_; }
    void setTempletDic(eng::Dictionary* templets);

    // The live activities by id: template id and status (1 to 3 open). The timed-activity messages
    // that feed them are handled elsewhere; these store what they tell.
    void setActivityState(int activityId, int templetId, int status);
    void deleteActivity(int activityId);
    // What an activity has reached (kept until the activity is deleted).
    void setActivityProgress(int activityId, const TimedActivityProgress& progress);

    struct Activity {
        int id;
        int templetId;
        int status;
        TimedActivityProgress progress;
    };
    // The live activity of the id, or null.
    const Activity* getActivity(int activityId) const;
    // The live activities with status 1, 2 or 3, in id order.
    std::vector<Activity> getAllActivitys() const;
    // 1 when such an activity has a template whose client type is not 19.
    int isTimedActivityOpen() const;
    // The configuration rows (ActivityInfo) of open discount activities of a kind (1 card packs,
    // 2 items): client type 50 with a pack (or tool) discount above 0, in id order; null when none.
    eng::Array* GetAllDiscount(int kind) const;

private:
    void buildTemplets();

    eng::Dictionary* data_ = nullptr;
    eng::Dictionary* templets_ = nullptr;
    std::map<int, Activity> live_;
};
