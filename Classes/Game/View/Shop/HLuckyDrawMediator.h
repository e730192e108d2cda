#pragma once

#include "Game/CommonUI/HBaseMediator.h"
#include "Game/View/HLuckyDrawLayer.h"

// Mediator of the the lucky draw screen.
class HLuckyDrawMediator : public HBaseMediator, public HLuckyDrawLayerDelegate {
public:
    static constexpr const char* NAME = "HLuckyDrawMediator";

    explicit HLuckyDrawMediator(HLuckyDrawLayer* layer) : HBaseMediator(NAME, layer) {}
};
