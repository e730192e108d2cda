/*
 * Creates invite list entries and keeps the name's reference, taken in the setter and dropped in
 * the destructor.
 */
#include "Game/Model/Social/GuildInvitedMemberVO.h"

#include "engine/base/String.h"

GuildInvitedMemberVO* GuildInvitedMemberVO::create() {
    return eng::initAndAutorelease(new GuildInvitedMemberVO(), &GuildInvitedMemberVO::init);
}

GuildInvitedMemberVO::~GuildInvitedMemberVO() {
    eng::safeRelease(m_pName);
}

void GuildInvitedMemberVO::setName(eng::String* name) {
    eng::safeAssign(m_pName, name);
}
