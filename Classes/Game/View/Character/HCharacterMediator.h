#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Character/HCharacterLayer.h"

// Mediator of the the character and equipment screen.
class HCharacterMediator : public HBaseMediator, public HCharacterLayerDelegate {
public:
    static constexpr const char* NAME = "HCharacterMediator";

    explicit HCharacterMediator(HCharacterLayer* layer) : HBaseMediator(NAME, layer) {}
};
