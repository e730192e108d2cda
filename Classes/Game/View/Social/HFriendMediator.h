#pragma once

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/View/Social/HFriendLayer.h"

// Mediator of the the friend list screen.
class HFriendMediator : public HBaseMediator, public HFriendLayerDelegate {
public:
    static constexpr const char* NAME = "HFriendMediator";

    explicit HFriendMediator(HFriendLayer* layer) : HBaseMediator(NAME, layer) {}
};
