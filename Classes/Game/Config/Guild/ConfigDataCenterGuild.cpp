// Getters of the guild tables.
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Guild/GuildActiviteInfo.h"
#include "Game/Config/Guild/GuildInfo.h"
#include "Game/Config/Guild/GuilddonationInfo.h"
#include "Game/Config/Guild/GuildskillInfo.h"

// The record returned has no data of its own; the activities read are in the static members of
// GuildActiviteInfo.
GuildActiviteInfo* ConfigDataCenter::getGuildActivteInfoByWeek(int week) {
    return selectRecord<GuildActiviteInfo>("select * from %s where GuildActivite_weak = '%d'",
                                           "GuildActivite", {week});
}

GuildInfo* ConfigDataCenter::getGuildInfoByLevel(int level) {
    return selectRecord<GuildInfo>("select * from %s where Guild_level = '%d'", "Guild", {level});
}

eng::Array* ConfigDataCenter::getGuildSkillInfoBySkillLevel(int level) {
    eng::Array* skills =
        selectRecords<GuildskillInfo>("select * from %s where Guildskill_level='%d'", "Guildskill", {level});
    // A null result becomes an empty array, so callers can loop over it without a null check.
    return skills ? skills : eng::Array::create();
}

// A skill has one row per level, so the id alone would not pick out a single record.
GuildskillInfo* ConfigDataCenter::getGuildSkillInfoByID(int skillID, int level) {
    return selectRecord<GuildskillInfo>(
        "select * from %s where Guildskill_skillID = '%d' and Guildskill_level = '%d'", "Guildskill",
        {skillID, level});
}

eng::Array* ConfigDataCenter::getAllGuildDonationInfo() {
    eng::Array* donations = selectRecords<GuilddonationInfo>("select * from %s", "Guilddonation");
    // As with the skills, no result gives an empty array instead of null.
    return donations ? donations : eng::Array::create();
}
