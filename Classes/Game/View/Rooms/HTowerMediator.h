#pragma once

#include "Game/CommonUI/HBaseMediator.h"
#include "Game/View/HTowerLayer.h"

// Mediator of the the tower screen.
class HTowerMediator : public HBaseMediator, public HTowerLayerDelegate {
public:
    static constexpr const char* NAME = "HTwoerMediator";

    explicit HTowerMediator(HTowerLayer* layer) : HBaseMediator(NAME, layer) {}
};
