#include "Game/Model/Social/GuildMember.h"

#include "engine/base/String.h"

GuildMember* GuildMember::create() {
    return eng::initAndAutorelease(new GuildMember(), &GuildMember::init);
}

GuildMember::~GuildMember() {
    eng::safeRelease(m_pName);
}

void GuildMember::setName(eng::String* name) {
    eng::safeAssign(m_pName, name);
}
