/*
 * Binds the tower screen to a mediator registered under NAME, adding no behaviour of its own to
 * the base classes.
 */
#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Rooms/HTowerLayer.h"

// Mediator of the the tower screen.
class HTowerMediator : public HBaseMediator, public HTowerLayerDelegate {
public:
    static constexpr const char* NAME = "HTwoerMediator";

    explicit HTowerMediator(HTowerLayer* layer) : HBaseMediator(NAME, layer) {}
};
