#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Hall/HWorldMapLayer.h"

// Mediator of the the world map screen.
class HWorldMapMediator : public HBaseMediator, public HWorldMapLayerDelegate {
public:
    static constexpr const char* NAME = "HWorldMapMediator";

    explicit HWorldMapMediator(HWorldMapLayer* layer) : HBaseMediator(NAME, layer) {}
};
