#pragma once

#include "engine/base/Ref.h"
#include "facade/Proxy.h"

namespace eng {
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

private:
    void buildTemplets();

    eng::Dictionary* data_ = nullptr;
    eng::Dictionary* templets_ = nullptr;
};
