/*
 * Creates guild entries and manages their two strings, which the setters replace and the
 * destructor releases.
 */
#include "Game/Model/Social/GuildVO.h"

#include "engine/base/String.h"

GuildVO* GuildVO::create() {
    return eng::initAndAutorelease(new GuildVO(), &GuildVO::init);
}

GuildVO::~GuildVO() {
    eng::safeRelease(m_pName);
    eng::safeRelease(m_pChairMan);
}

void GuildVO::setName(eng::String* name) {
    eng::safeAssign(m_pName, name);
}

void GuildVO::setChairMan(eng::String* name) {
    eng::safeAssign(m_pChairMan, name);
}
