/*
 * Creates particle records and manages their two name strings: the setters swap them through
 * safeAssign, and the destructor gives up whichever are held at the end.
 */
#include "Game/Config/Battle/ParticleInfo.h"

#include "engine/base/String.h"

ParticleInfo* ParticleInfo::create() {
    ParticleInfo* info = new ParticleInfo();
    info->autorelease();
    return info;
}

ParticleInfo::~ParticleInfo() {
    eng::safeRelease(m_pFileName);
    eng::safeRelease(m_pFrameName);
}

void ParticleInfo::setFileName(eng::String* name) {
    eng::safeAssign(m_pFileName, name);
}

void ParticleInfo::setFrameName(eng::String* name) {
    eng::safeAssign(m_pFrameName, name);
}
