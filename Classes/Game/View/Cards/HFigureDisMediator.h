#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Cards/HFigureDisLayer.h"

// Mediator of the the card figure display screen.
class HFigureDisMediator : public HBaseMediator, public HFigureDisLayerDelegate {
public:
    static constexpr const char* NAME = "HFigureDisMediator";

    explicit HFigureDisMediator(HFigureDisLayer* layer) : HBaseMediator(NAME, layer) {}
};
