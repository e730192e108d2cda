#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Shop/HLuckyDrawLayer.h"

// Mediator of the the lucky draw screen.
class HLuckyDrawMediator : public HBaseMediator, public HLuckyDrawLayerDelegate {
public:
    static constexpr const char* NAME = "HLuckyDrawMediator";

    explicit HLuckyDrawMediator(HLuckyDrawLayer* layer) : HBaseMediator(NAME, layer) {}
};
