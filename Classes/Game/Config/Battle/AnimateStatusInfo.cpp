#include "Game/Config/Battle/AnimateStatusInfo.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"

AnimateStatusInfo* AnimateStatusInfo::create() {
    AnimateStatusInfo* info = new AnimateStatusInfo();
    info->autorelease();
    return info;
}

AnimateStatusInfo::~AnimateStatusInfo() {
    eng::safeRelease(m_pName);
    eng::safeRelease(m_pDir);
    eng::safeRelease(m_pFile);
    eng::safeRelease(m_pAttackParamArray);
}

void AnimateStatusInfo::setName(eng::String* name) {
    eng::safeAssign(m_pName, name);
}

void AnimateStatusInfo::setDir(eng::String* dir) {
    eng::safeAssign(m_pDir, dir);
}

void AnimateStatusInfo::setFile(eng::String* file) {
    eng::safeAssign(m_pFile, file);
}

void AnimateStatusInfo::setAttackParamArray(eng::Array* params) {
    eng::safeAssign(m_pAttackParamArray, params);
}
