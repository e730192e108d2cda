#pragma once

#include "facade/Proxy.h"

// The player's guild; no data object.
class GuildProxy : public mvc::Proxy {
public:
    static const char* const NAME;

    GuildProxy() : mvc::Proxy(NAME) {}
};
