#pragma once

#include "Game/CommonUI/HBaseMediator.h"
#include "Game/View/HFriendLayer.h"

// Mediator of the the friend list screen.
class HFriendMediator : public HBaseMediator, public HFriendLayerDelegate {
public:
    static constexpr const char* NAME = "HFriendMediator";

    explicit HFriendMediator(HFriendLayer* layer) : HBaseMediator(NAME, layer) {}
};
