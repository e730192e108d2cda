#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Cards/HCardLayer.h"

// Mediator of the the card collection and decks screen.
class HCardMediator : public HBaseMediator, public HCardLayerDelegate {
public:
    static constexpr const char* NAME = "HCardMediator";

    explicit HCardMediator(HCardLayer* layer) : HBaseMediator(NAME, layer) {}
};
