#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Hall/HAnnouceMessageLayer.h"

// Mediator of the the announcement screen.
class HAnnouceMessageMediator : public HBaseMediator, public HAnnouceMessageLayerDelegate {
public:
    static constexpr const char* NAME = "HAnnouceMessageMediator";

    explicit HAnnouceMessageMediator(HAnnouceMessageLayer* layer) : HBaseMediator(NAME, layer) {}
};
