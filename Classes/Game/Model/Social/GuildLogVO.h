#pragma once

#include "engine/base/Ref.h"

// One guild log entry; the clan part keeps it as it is.
class GuildLogVO : public eng::Ref {
public:
    static GuildLogVO* create() { return eng::autoreleased(new GuildLogVO()); }

protected:
    GuildLogVO() = default;
};
