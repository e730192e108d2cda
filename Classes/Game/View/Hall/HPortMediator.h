#pragma once

#include "Game/CommonUI/HBaseMediator.h"
#include "Game/View/HPortLayer.h"

// Mediator of the the port screen.
class HPortMediator : public HBaseMediator, public HPortLayerDelegate {
public:
    static constexpr const char* NAME = "HPortMediator";

    explicit HPortMediator(HPortLayer* layer) : HBaseMediator(NAME, layer) {}
};
