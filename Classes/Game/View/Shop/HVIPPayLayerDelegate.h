#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"

class ChargeInfo;

// The recharge pay screen's delegate: the payment type the player tapped and
// the offer being paid for.
class HVIPPayLayerDelegate : public HBaseLayerDelegate {
public:
    void onEcho() override {}
    virtual void onPayType(int type) { (void)type; }
    virtual ChargeInfo* getChargeInfo() { return nullptr; }
};
