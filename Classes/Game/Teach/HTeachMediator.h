#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/Teach/HTeachLayer.h"

// Mediator of the the tutorial overlay screen.
class HTeachMediator : public HBaseMediator, public HTeachLayerDelegate {
public:
    static constexpr const char* NAME = "HTeachMediator";

    explicit HTeachMediator(HTeachLayer* layer) : HBaseMediator(NAME, layer) {}
};
