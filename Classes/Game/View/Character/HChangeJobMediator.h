#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Character/HChangeJobLayer.h"

// Mediator of the the job change screen.
class HChangeJobMediator : public HBaseMediator, public HChangeJobLayerDelegate {
public:
    static constexpr const char* NAME = "HChangeJobMediator";

    explicit HChangeJobMediator(HChangeJobLayer* layer) : HBaseMediator(NAME, layer) {}
};
