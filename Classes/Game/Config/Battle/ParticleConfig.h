#pragma once

#include "engine/base/Ref.h"

namespace eng {
class Dictionary;
}

class ParticleInfo;

// The particle effects of "Particle.plist": effect name to a dictionary of settings, read once when the
// object is made.
class ParticleConfig : public eng::Ref {
public:
    // Autoreleased; reads "Particle.plist" (an empty list, with one log line, when it cannot be read).
    static ParticleConfig* create();
    ~ParticleConfig() override;

    // A new autoreleased record of the named effect; null for a null name, a name the list lacks or an
    // entry that is not a dictionary.
    ParticleInfo* getParticleInfo(const char* name) const;

    virtual eng::Dictionary* getInfoDic() const { return m_pInfoDic; }
    virtual void setInfoDic(eng::Dictionary* info);

protected:
    ParticleConfig();

private:
    eng::Dictionary* m_pInfoDic = nullptr;
};
