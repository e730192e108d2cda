#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Hall/HPortLayer.h"

// Mediator of the the port screen.
class HPortMediator : public HBaseMediator, public HPortLayerDelegate {
public:
    static constexpr const char* NAME = "HPortMediator";

    explicit HPortMediator(HPortLayer* layer) : HBaseMediator(NAME, layer) {}
};
