#pragma once

#include <string>

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

// What the chat bar reports; both do nothing by default.
class HChatLayerDelegate : public HBaseLayerDelegate {
public:
    virtual void onExit() {}
    // A player's name in a chat line was tapped.
    virtual void didClickUserName(const std::string& name) { (void)name; }
};

// The chat bar: the one screen that stays visible and is built at start-up.
class HChatLayer : public HScreenLayer<HChatLayerDelegate> {
public:
    static HChatLayer* create() { return eng::initAndAutorelease(new HChatLayer(), &HChatLayer::init); }
};
