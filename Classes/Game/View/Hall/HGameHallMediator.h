#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Hall/HGameHallLayer.h"

// Mediator of the the game hall screen.
class HGameHallMediator : public HBaseMediator, public HGameHallLayerDelegate {
public:
    static constexpr const char* NAME = "HGameHallMediator";

    explicit HGameHallMediator(HGameHallLayer* layer) : HBaseMediator(NAME, layer) {}
};
