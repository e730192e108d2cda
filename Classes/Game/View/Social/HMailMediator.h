#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Social/HMailLayer.h"

// Mediator of the the mail box screen.
class HMailMediator : public HBaseMediator, public HMailLayerDelegate {
public:
    static constexpr const char* NAME = "HMailMediator";

    explicit HMailMediator(HMailLayer* layer) : HBaseMediator(NAME, layer) {}
};
