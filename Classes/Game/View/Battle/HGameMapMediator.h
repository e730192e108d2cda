#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Battle/HGameMapLayer.h"

// Mediator of the battle map screen.
class HGameMapMediator : public HBaseMediator, public HGameMapLayerDelegate {
public:
    static constexpr const char* NAME = "HGameMapMediator";

    explicit HGameMapMediator(HGameMapLayer* layer) : HBaseMediator(NAME, layer) {}
};
