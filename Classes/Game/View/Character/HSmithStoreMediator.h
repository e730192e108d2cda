#pragma once

#include "Game/CommonUI/HBaseMediator.h"
#include "Game/View/HSmithStoreLayer.h"

// Mediator of the the smithy screen.
class HSmithStoreMediator : public HBaseMediator, public HSmithStoreLayerDelegate {
public:
    static constexpr const char* NAME = "HSmithStoreMediator";

    explicit HSmithStoreMediator(HSmithStoreLayer* layer) : HBaseMediator(NAME, layer) {}
};
