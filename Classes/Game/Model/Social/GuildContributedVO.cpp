/*
 * Creates donation options and manages their two counted texts: the setters store them through
 * safeAssign, and the destructor releases them.
 */
#include "Game/Model/Social/GuildContributedVO.h"

#include "engine/base/String.h"

GuildContributedVO* GuildContributedVO::create() {
    return eng::initAndAutorelease(new GuildContributedVO(), &GuildContributedVO::init);
}

GuildContributedVO::~GuildContributedVO() {
    eng::safeRelease(m_pName);
    eng::safeRelease(m_pPic);
}

void GuildContributedVO::setName(eng::String* name) {
    eng::safeAssign(m_pName, name);
}

void GuildContributedVO::setPic(eng::String* pic) {
    eng::safeAssign(m_pPic, pic);
}
