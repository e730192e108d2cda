#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Cards/HFusionRoomLayer.h"

// Mediator of the the fusion room screen.
class HFusionRoomMediator : public HBaseMediator, public HFusionRoomLayerDelegate {
public:
    static constexpr const char* NAME = "HFusionRoomMediator";

    explicit HFusionRoomMediator(HFusionRoomLayer* layer) : HBaseMediator(NAME, layer) {}
};
