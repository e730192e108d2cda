#pragma once

#include "engine/base/Ref.h"
#include "facade/Proxy.h"

namespace eng {
class Dictionary;
}
class ActivityVO;

// The server's activity records by activity id.
class HActivityProxy : public eng::Ref, public mvc::Proxy {
public:
    static const char* const NAME;

    HActivityProxy();
    ~HActivityProxy() override;

    // Activity id -> ActivityVO; retained.
    eng::Dictionary* getActivityDic() const { return activities_; }
    void setActivityDic(eng::Dictionary* activities);
    // Stores the record under the id, replacing an older one.
    void setActivity(int id, ActivityVO* activity);
    ActivityVO* getActivity(int id) const;

private:
    eng::Dictionary* activities_ = nullptr;
};
