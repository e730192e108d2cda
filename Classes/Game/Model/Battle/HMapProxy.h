#pragma once

#include "facade/Proxy.h"

class Map;

// Holds the battle map record (its data object, owned).
class HMapProxy : public mvc::Proxy {
public:
    static const char* const NAME;

    HMapProxy();
    ~HMapProxy() override;

    Map* getMap() const;
};
