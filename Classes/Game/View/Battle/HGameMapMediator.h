#pragma once

#include "Game/CommonUI/HBaseMediator.h"
#include "Game/View/HGameMapLayer.h"

// Mediator of the battle map screen.
class HGameMapMediator : public HBaseMediator, public HGameMapLayerDelegate {
public:
    static constexpr const char* NAME = "HGameMapMediator";

    explicit HGameMapMediator(HGameMapLayer* layer) : HBaseMediator(NAME, layer) {}
};
