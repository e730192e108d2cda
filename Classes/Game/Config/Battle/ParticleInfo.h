#pragma once

#include "engine/base/Ref.h"

namespace eng {
class String;
}

// One particle effect of "Particle.plist".
class ParticleInfo : public eng::Ref {
public:
    // Autoreleased, with the defaults: repeat time 1, angle 0, scale 1, type and life 0, no names.
    static ParticleInfo* create();
    ~ParticleInfo() override;

    // Sprite-sheet base name.
    virtual eng::String* getFileName() const { return m_pFileName; }
    virtual void setFileName(eng::String* name);
    // Frame name prefix.
    virtual eng::String* getFrameName() const { return m_pFrameName; }
    virtual void setFrameName(eng::String* name);

    int m_iType = 0;
    int m_iLife = 0;
    int m_iRepeatTime = 1;
    float m_fAngle = 0.0f;
    float m_fScale = 1.0f;

protected:
    ParticleInfo() = default;

private:
    eng::String* m_pFileName = nullptr;
    eng::String* m_pFrameName = nullptr;
};
