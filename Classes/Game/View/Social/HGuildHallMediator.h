#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Social/HGuildHallLayer.h"

// Mediator of the the guild hall screen.
class HGuildHallMediator : public HBaseMediator, public HGuildHallLayerDelegate {
public:
    static constexpr const char* NAME = "QivGuildHallMediator";

    explicit HGuildHallMediator(HGuildHallLayer* layer) : HBaseMediator(NAME, layer) {}
};
