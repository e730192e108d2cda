/*
 * Keeps a guild log entry's texts and words its age through guildTimeSince, the helper that guild
 * members use too.
 */
#include "Game/Model/Social/GuildLogVO.h"

#include <ctime>

#include "Game/Model/Social/GuildMember.h"
#include "engine/base/String.h"

namespace {
// In days: an entry 20 days old is described as 14 days old.
constexpr int kLogDayCap = 14;
}

GuildLogVO* GuildLogVO::create() {
    return eng::initAndAutorelease(new GuildLogVO(), &GuildLogVO::init);
}

GuildLogVO::~GuildLogVO() {
    eng::safeRelease(m_pNameOfMember);
    eng::safeRelease(m_pLog);
}

void GuildLogVO::setNameOfMember(eng::String* name) {
    eng::safeAssign(m_pNameOfMember, name);
}

void GuildLogVO::setLog(eng::String* text) {
    eng::safeAssign(m_pLog, text);
}

std::string GuildLogVO::timeDesc() const {
    // Reads the clock once and leaves the wording to timeDescAt.
    return timeDescAt(static_cast<long>(std::time(nullptr)));
}

std::string GuildLogVO::timeDescAt(long now) const {
    return guildTimeSince(m_lTime, now, kLogDayCap);
}
