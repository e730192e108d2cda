#pragma once

#include "Game/CommonUI/HBaseMediator.h"
#include "Game/View/HKaibaoLayer.h"

// Mediator of the the card pack opening screen.
class HKaibaoMediator : public HBaseMediator, public HKaibaoLayerDelegate {
public:
    static constexpr const char* NAME = "HKaibaoMediator";

    explicit HKaibaoMediator(HKaibaoLayer* layer) : HBaseMediator(NAME, layer) {}
};
