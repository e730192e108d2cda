/*
 * Takes a reference of its own to the autoreleased map on construction; the destructor releases
 * whatever map is the data object then.
 */
#include "Game/Model/Battle/HMapProxy.h"

#include "Game/Model/Battle/Map.h"

const char* const HMapProxy::NAME = "HMapProxy";

HMapProxy::HMapProxy() : mvc::Proxy(NAME) {
    Map* map = Map::create();
    map->retain();
    setData(map);
}

HMapProxy::~HMapProxy() {
    if (Map* map = getMap()) map->release();
}

Map* HMapProxy::getMap() const {
    return static_cast<Map*>(getData());
}
