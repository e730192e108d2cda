#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

namespace eng {
class Array;
class String;
}  // namespace eng

// One animation state of an animation item.
class AnimateStatusInfo : public QivBaseInfo {
public:
    // Autoreleased and empty.
    static AnimateStatusInfo* create();
    ~AnimateStatusInfo() override;

    virtual eng::String* getName() const { return m_pName; }
    virtual void setName(eng::String* name);
    virtual eng::String* getDir() const { return m_pDir; }
    virtual void setDir(eng::String* dir);
    virtual eng::String* getFile() const { return m_pFile; }
    virtual void setFile(eng::String* file);
    virtual eng::Array* getAttackParamArray() const { return m_pAttackParamArray; }
    virtual void setAttackParamArray(eng::Array* params);

    bool m_bLoop = false;
    int m_iFrameRate = 0;

protected:
    AnimateStatusInfo() = default;

private:
    eng::String* m_pName = nullptr;
    eng::String* m_pDir = nullptr;
    eng::String* m_pFile = nullptr;
    eng::Array* m_pAttackParamArray = nullptr;
};
