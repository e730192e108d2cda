#pragma once

#include "facade/Proxy.h"

// The current scene's state; no data object.
class HSceneProxy : public mvc::Proxy {
public:
    static const char* const NAME;

    HSceneProxy() : mvc::Proxy(NAME) {}
};
