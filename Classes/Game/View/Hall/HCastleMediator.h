#pragma once

#include "Game/CommonUI/HBaseMediator.h"
#include "Game/View/HCastleLayer.h"

// Mediator of the the castle screen.
class HCastleMediator : public HBaseMediator, public HCastleLayerDelegate {
public:
    static constexpr const char* NAME = "HCastleMediator";

    explicit HCastleMediator(HCastleLayer* layer) : HBaseMediator(NAME, layer) {}
};
