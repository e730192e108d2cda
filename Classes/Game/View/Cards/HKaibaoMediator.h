#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Cards/HKaibaoLayer.h"

// Mediator of the the card pack opening screen.
class HKaibaoMediator : public HBaseMediator, public HKaibaoLayerDelegate {
public:
    static constexpr const char* NAME = "HKaibaoMediator";

    explicit HKaibaoMediator(HKaibaoLayer* layer) : HBaseMediator(NAME, layer) {}
};
