#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Character/SmithyQianghuaBuyStoneLayer.h"

// Mediator of the the strengthening stone purchase screen.
class SmithyQianghuaBuyStoneMediator : public HBaseMediator, public SmithyQianghuaBuyStoneLayerDelegate {
public:
    static constexpr const char* NAME = "SmithyQianghuaBuyStoneMediator";

    explicit SmithyQianghuaBuyStoneMediator(SmithyQianghuaBuyStoneLayer* layer)
        : HBaseMediator(NAME, layer) {}
};
