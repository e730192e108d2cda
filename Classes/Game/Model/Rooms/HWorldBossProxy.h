#pragma once

#include "engine/base/Ref.h"
#include "facade/Proxy.h"

namespace eng {
class Array;
}
class ByteArray;
class WorldBossVO;

// The world boss's state and its two rankings (last time's and this time's).
class HWorldBossProxy : public eng::Ref, public mvc::Proxy {
public:
    static const char* const NAME;

    HWorldBossProxy();
    ~HWorldBossProxy() override;

    // The setters retain the new value and release the old.
    WorldBossVO* getworldBossVo() const { return worldBossVo_; }
    void setworldBossVo(WorldBossVO* vo);
    eng::Array* getShangCiPaiHangArray() const { return lastRanking_; }
    void setShangCiPaiHangArray(eng::Array* ranking);
    eng::Array* getZheCiPaiHangArray() const { return currentRanking_; }
    void setZheCiPaiHangArray(eng::Array* ranking);

    // One world-boss message (thing action 4536), after the action code:
    // a leading operation byte, then that operation's fields.
    void init(ByteArray* body);

private:
    WorldBossVO* worldBossVo_ = nullptr;
    eng::Array* lastRanking_ = nullptr;
    eng::Array* currentRanking_ = nullptr;
};
