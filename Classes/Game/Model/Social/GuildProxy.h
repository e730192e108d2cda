#pragma once

#include "facade/Proxy.h"

namespace eng {
class Array;
}

// The player's guild; no data object.
class GuildProxy : public mvc::Proxy {
public:
    static const char* const NAME;

    GuildProxy() : mvc::Proxy(NAME) {}
    ~GuildProxy() override;

    // The guild's pending join applications (NoticeBoxVO); retained, null until set.
    eng::Array* getListForApplyFor() const { return applications_; }
    void setListForApplyFor(eng::Array* applications);

private:
    eng::Array* applications_ = nullptr;
};
