#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Hall/HSectionMapLayer.h"

// Mediator of the the chapter map screen.
class HSectionMapMediator : public HBaseMediator, public HSectionMapLayerDelegate {
public:
    static constexpr const char* NAME = "HSectionMapMediator";

    explicit HSectionMapMediator(HSectionMapLayer* layer) : HBaseMediator(NAME, layer) {}
};
