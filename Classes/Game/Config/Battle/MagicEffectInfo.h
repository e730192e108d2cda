#pragma once

#include "Game/Config/Core/QivBaseInfo.h"
#include "Update/Result.h"
#include "engine/base/Geometry.h"

namespace eng {
class Array;
class String;
}  // namespace eng

// One named sub-effect of a battle effect (a row of table MagicItemInfo).
class MagicEffectInfo : public QivBaseInfo {
public:
    // Autoreleased and empty.
    static MagicEffectInfo* create();
    ~MagicEffectInfo() override;

    void SetValueWithIndex(int index, Result* cell);

    virtual eng::String* getName() const { return m_pName; }
    virtual void setName(eng::String* name);
    virtual eng::String* getAnimateName() const { return m_pAnimateName; }
    virtual void setAnimateName(eng::String* name);
    virtual eng::Array* getParamArray() const { return m_pParamArray; }
    virtual void setParamArray(eng::Array* params);

    int m_iSoundID = 0;
    eng::Point m_offset;
    float m_fSpeed = 0.0f;
    int m_iLife = 0;

protected:
    MagicEffectInfo() = default;

private:
    eng::String* m_pName = nullptr;
    eng::String* m_pAnimateName = nullptr;
    eng::Array* m_pParamArray = nullptr;
};
