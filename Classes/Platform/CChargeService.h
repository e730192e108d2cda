#pragma once

#include "engine/base/Ref.h"

class ByteArray;

// Purchase of game currency with real money: the recharge offers the server
// sells and the store channels that pay for them. One object, made by the
// application object.
class CChargeService : public eng::Ref {
public:
    // A new autoreleased service.
    static CChargeService* create();

    // A purchase message (5, 21), the reader after the sub id.
    virtual void onRecv(ByteArray* message);

protected:
    CChargeService() = default;
};
