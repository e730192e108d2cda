#pragma once

#include "Game/CommonUI/HBaseMediator.h"
#include "Game/View/SmithyQianghuaBuyStoneLayer.h"

// Mediator of the the strengthening stone purchase screen.
class SmithyQianghuaBuyStoneMediator : public HBaseMediator, public SmithyQianghuaBuyStoneLayerDelegate {
public:
    static constexpr const char* NAME = "SmithyQianghuaBuyStoneMediator";

    explicit SmithyQianghuaBuyStoneMediator(SmithyQianghuaBuyStoneLayer* layer)
        : HBaseMediator(NAME, layer) {}
};
