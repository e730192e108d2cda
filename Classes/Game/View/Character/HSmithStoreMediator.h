#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Character/HSmithStoreLayer.h"

// Mediator of the the smithy screen.
class HSmithStoreMediator : public HBaseMediator, public HSmithStoreLayerDelegate {
public:
    static constexpr const char* NAME = "HSmithStoreMediator";

    explicit HSmithStoreMediator(HSmithStoreLayer* layer) : HBaseMediator(NAME, layer) {}
};
