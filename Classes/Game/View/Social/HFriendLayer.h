#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

class HFriendLayerDelegate : public HBaseLayerDelegate {};

// The friend list screen: created empty at start-up; its contents come with showUI.
class HFriendLayer : public HScreenLayer<HFriendLayerDelegate> {
public:
    static HFriendLayer* create() { return eng::initAndAutorelease(new HFriendLayer(), &HFriendLayer::init); }
};
