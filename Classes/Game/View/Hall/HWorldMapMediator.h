#pragma once

#include "Game/CommonUI/HBaseMediator.h"
#include "Game/View/HWorldMapLayer.h"

// Mediator of the the world map screen.
class HWorldMapMediator : public HBaseMediator, public HWorldMapLayerDelegate {
public:
    static constexpr const char* NAME = "HWorldMapMediator";

    explicit HWorldMapMediator(HWorldMapLayer* layer) : HBaseMediator(NAME, layer) {}
};
