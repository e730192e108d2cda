#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Hall/HCastleLayer.h"

// Mediator of the the castle screen.
class HCastleMediator : public HBaseMediator, public HCastleLayerDelegate {
public:
    static constexpr const char* NAME = "HCastleMediator";

    explicit HCastleMediator(HCastleLayer* layer) : HBaseMediator(NAME, layer) {}
};
