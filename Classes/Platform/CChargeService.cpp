#include "Platform/CChargeService.h"

#include "engine/base/Log.h"

CChargeService* CChargeService::create() { return eng::autoreleased(new CChargeService()); }

void CChargeService::onRecv(ByteArray* message) {
    (void)message;
    eng::log("CChargeService: no store channel yet, purchase message dropped");
}
