#pragma once

#include "Game/CommonUI/HBaseMediator.h"
#include "Game/View/HAnnouceMessageLayer.h"

// Mediator of the the announcement screen.
class HAnnouceMessageMediator : public HBaseMediator, public HAnnouceMessageLayerDelegate {
public:
    static constexpr const char* NAME = "HAnnouceMessageMediator";

    explicit HAnnouceMessageMediator(HAnnouceMessageLayer* layer) : HBaseMediator(NAME, layer) {}
};
