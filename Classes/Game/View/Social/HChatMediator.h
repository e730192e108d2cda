#pragma once

#include "Game/CommonUI/HBaseMediator.h"
#include "Game/View/HChatLayer.h"

// Mediator of the chat bar.
class HChatMediator : public HBaseMediator, public HChatLayerDelegate {
public:
    static constexpr const char* NAME = "HChatMediator";

    explicit HChatMediator(HChatLayer* layer) : HBaseMediator(NAME, layer) {}
};
