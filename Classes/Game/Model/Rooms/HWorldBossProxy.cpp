/*
 * Owns the world-boss value object and the two ranking arrays. The constructor fills all three
 * through the retaining setters, so readers find empty objects from the start, and the destructor
 * gives up the same three references.
 */
#include "Game/Model/Rooms/HWorldBossProxy.h"

#include "Game/Model/Rooms/WorldBossVO.h"
#include "Net/ByteArray.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"

const char* const HWorldBossProxy::NAME = "HWorldBossProxy";

HWorldBossProxy::HWorldBossProxy() : mvc::Proxy(NAME) {
    setworldBossVo(WorldBossVO::create());
    setShangCiPaiHangArray(eng::Array::create());
    setZheCiPaiHangArray(eng::Array::create());
}

HWorldBossProxy::~HWorldBossProxy() {
    eng::safeRelease(worldBossVo_);
    eng::safeRelease(lastRanking_);
    eng::safeRelease(currentRanking_);
}

// Passing null to this or either ranking setter drops the held object, and the getter then returns
// null.
void HWorldBossProxy::setworldBossVo(WorldBossVO* vo) { eng::safeAssign(worldBossVo_, vo); }

void HWorldBossProxy::setShangCiPaiHangArray(eng::Array* ranking) { eng::safeAssign(lastRanking_, ranking); }

void HWorldBossProxy::setZheCiPaiHangArray(eng::Array* ranking) { eng::safeAssign(currentRanking_, ranking); }

void HWorldBossProxy::init(ByteArray* body) {
    if (!body) return;
    const int operation = body->readByte();
    eng::log("HWorldBossProxy: world-boss operation %d, the world-boss screens are not built yet", operation);
}
