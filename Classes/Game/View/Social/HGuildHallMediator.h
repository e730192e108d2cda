#pragma once

#include "Game/CommonUI/HBaseMediator.h"
#include "Game/View/HGuildHallLayer.h"

// Mediator of the the guild hall screen.
class HGuildHallMediator : public HBaseMediator, public HGuildHallLayerDelegate {
public:
    static constexpr const char* NAME = "QivGuildHallMediator";

    explicit HGuildHallMediator(HGuildHallLayer* layer) : HBaseMediator(NAME, layer) {}
};
