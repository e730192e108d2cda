#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Hall/HPrestigeLayer.h"

// Mediator of the the reputation screen.
class HPrestigeMediator : public HBaseMediator, public HPrestigeLayerDelegate {
public:
    static constexpr const char* NAME = "HPrestigeMediator";

    explicit HPrestigeMediator(HPrestigeLayer* layer) : HBaseMediator(NAME, layer) {}
};
