#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Social/HChatLayer.h"

// Mediator of the chat bar.
class HChatMediator : public HBaseMediator, public HChatLayerDelegate {
public:
    static constexpr const char* NAME = "HChatMediator";

    explicit HChatMediator(HChatLayer* layer) : HBaseMediator(NAME, layer) {}
};
