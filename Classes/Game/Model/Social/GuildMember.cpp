/*
 * Words elapsed times for guild records and describes a member's post and last login. Unit words
 * and post names come from string resources by id.
 */
#include "Game/Model/Social/GuildMember.h"

#include <ctime>

#include "Game/CommonUI/Text/HStringRes.h"
#include "engine/base/String.h"

namespace {

constexpr int kTextOnline = 30343;
constexpr int kTextMinute = 30547;
constexpr int kTextDay = 30548;
constexpr int kTextHour = 30549;
constexpr int kMemberDayCap = 30;

std::string amount(long number, int unitText) {
    return std::to_string(number) + stringResText(unitText);
}

}  // namespace

// Only the largest unit is kept: 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds, and
// give 1 with the day text.
std::string guildTimeSince(long then, long now, int dayCap) {
    const long seconds = now - then;
    const long days = seconds / 86400;
    const long hours = (seconds - days * 86400) / 3600;
    const long minutes = (seconds - days * 86400 - hours * 3600) / 60;
    if (days >= dayCap) return amount(dayCap, kTextDay);
    if (days >= 1) return amount(days, kTextDay);
    if (hours >= 1) return amount(hours, kTextHour);
    if (minutes >= 1) return amount(minutes, kTextMinute);
    // Less than a minute, or a `then` later than `now`, still reads as one minute.
    return amount(1, kTextMinute);
}

GuildMember* GuildMember::create() {
    return eng::initAndAutorelease(new GuildMember(), &GuildMember::init);
}

GuildMember::~GuildMember() {
    eng::safeRelease(m_pName);
}

void GuildMember::setName(eng::String* name) {
    eng::safeAssign(m_pName, name);
}

std::string GuildMember::postOfMember() const {
    switch (m_iPost) {
        case 0:
            return stringResText(30556);
        case 1:
            return stringResText(30557);
        case 2:
            // Posts 2 and 3 take ids 30559 and 30558, so the id cannot be computed as 30556 plus
            // the post.
            return stringResText(30559);
        case 3:
            return stringResText(30558);
        default:
            return std::string();
    }
}

std::string GuildMember::timeDesc() {
    return timeDescAt(static_cast<long>(std::time(nullptr)));
}

std::string GuildMember::timeDescAt(long now) {
    // The text is also kept in the member, which is why this method is not const. While the member
    // is online the last login time is ignored.
    m_lastTimeDesc =
        isOnLine() ? stringResText(kTextOnline) : guildTimeSince(m_lLastLoginTime, now, kMemberDayCap);
    return m_lastTimeDesc;
}
