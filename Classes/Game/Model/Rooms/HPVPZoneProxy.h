#pragma once

#include "facade/Proxy.h"

// The current zone's proxy is registered under this name.
class HAbstractZoneProxy : public mvc::Proxy {
public:
    static constexpr const char* NAME = "HAbstractZoneProxy";
    HAbstractZoneProxy() : mvc::Proxy(NAME) {}
};

// The player-versus-player zone.
class HPVPZoneProxy : public HAbstractZoneProxy {
public:
    // A room screen opened: sends "RemoveGame_ZoneMsg" (no body).
    void onRoomOpened();
};
