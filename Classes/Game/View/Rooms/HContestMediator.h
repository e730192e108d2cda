#pragma once

#include "Game/CommonUI/HBaseMediator.h"
#include "Game/View/HContestLayer.h"

// Mediator of the the contest screen.
class HContestMediator : public HBaseMediator, public HContestLayerDelegate {
public:
    static constexpr const char* NAME = "HContestMediator";

    explicit HContestMediator(HContestLayer* layer) : HBaseMediator(NAME, layer) {}
};
