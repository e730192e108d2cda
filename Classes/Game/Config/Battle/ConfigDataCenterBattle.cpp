#include <string>
#include <unordered_set>
#include <vector>

#include "Game/Config/Battle/ActorInfo.h"
#include "Game/Config/Battle/ActorLevelInfo.h"
#include "Game/Config/Battle/AnimateItemInfo.h"
#include "Game/Config/Battle/CardInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Battle/EffectInfo.h"
#include "Game/Config/Battle/MagicItemInfo.h"
#include "Game/Config/Battle/MapInfo.h"
#include "Game/Config/Battle/MonsterInfo.h"
#include "Game/Config/Battle/ParticleConfig.h"
#include "Game/Config/Battle/ParticleInfo.h"
#include "Game/Config/Core/QivBaseInfo.h"
#include "Game/Config/Battle/RobotInfo.h"
#include "Game/Config/Battle/SkillInfo.h"
#include "Game/Config/Battle/SoundInfo.h"
#include "Game/Config/Battle/StatusInfo.h"
#include "Game/Config/Battle/StringResInfo.h"
#include "Game/Config/Battle/TopographyInfo.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

namespace {

const char* const kCardByID = "select * from %s where card_ID = '%d'";
const char* const kSelectAll = "select * from %s";

// The item of a lookup by name: made by Item::create, filled from the first row, then handed every row
// through addPart. Null for a null name or no row.
template <class Item>
Item* selectItemWithParts(const char* format, const char* table, const char* name,
                          void (Item::*addPart)(const SqlRow&)) {
    if (!name) return nullptr;
    SqlRows rows = ConfigDataCenter::query(format, table, {name});
    if (rows.empty()) return nullptr;
    Item* item = Item::create();
    item->initWithDictionary(rows.front());
    for (const SqlRow& row : rows)
        (item->*addPart)(row);
    return item;
}

}  // namespace

CardInfo* ConfigDataCenter::getCardInfoOf(int cardID) {
    return selectRecord<CardInfo>(kCardByID, "Card", {cardID});
}

eng::Array* ConfigDataCenter::getAllCardInfo() {
    return selectRecords<CardInfo>(kSelectAll, "Card");
}

eng::Array* ConfigDataCenter::GetCardForFiveStarContest() {
    return selectRecords<CardInfo>("select * from %s where card_forBuilding = '%d'", "Card", {1});
}

CardInfo* ConfigDataCenter::getCardInfoWithCardIDAndQuality(int cardID, int quality) {
    // The upgrade chain of the shipped table only climbs; a chain that comes back to a card it has passed
    // would never end, so it ends there.
    std::unordered_set<int> visited;
    int id = cardID;
    while (visited.insert(id).second) {
        CardInfo* card = getCardInfoOf(id);
        if (!card) return nullptr;
        if (card->m_iQuality == quality) return card;
        if (card->m_iNextCardID == 0) return nullptr;
        if (card->m_iQuality > quality) return nullptr;
        id = card->m_iNextCardID;
    }
    eng::log("card %d: upgrade chain returns to card %d", cardID, id);
    return nullptr;
}

eng::Array* ConfigDataCenter::getCardInfosFromArray(eng::Array* cards,
                                                    const std::function<int(eng::Ref*)>& idOf) {
    if (!cards || cards->count() < 2) return cards;
    HSqlLite* handle = getSqlLite();
    if (!handle) return nullptr;

    // The ids go in as bound texts, one placeholder each, compared as the quoted list compared them.
    std::string statement = "select card_ID,card_quality,card_cdTime from Card  where  card_ID in (";
    std::vector<SqlParam> ids;
    for (std::size_t i = 0; i < cards->count(); ++i) {
        statement += i == 0 ? "?" : ",?";
        ids.emplace_back(std::to_string(idOf(cards->objectAtIndex(i))));
    }
    statement += ") order by cast(card_quality as int) desc,cast(card_cdTime as int),cast(card_ID as int)";
    SqlRows rows;
    if (!handle->operateBoundSql(statement, ids, &rows) || rows.empty()) return nullptr;

    eng::Array* sorted = eng::Array::createWithCapacity(cards->count());
    for (const SqlRow& row : rows) {
        CardInfo* info = CardInfo::initWithDictionary(row);
        for (std::size_t i = 0; i < cards->count(); ++i) {
            eng::Ref* card = cards->objectAtIndex(i);
            if (idOf(card) == info->m_iCardID) {
                sorted->addObject(card);
                cards->removeObjectAtIndex(i);
                break;
            }
        }
    }
    cards->removeAllObjects();
    for (std::size_t i = 0; i < sorted->count(); ++i)
        cards->addObject(sorted->objectAtIndex(i));
    return cards;
}

eng::Array* ConfigDataCenter::GetfilterCardsofQuanlityAndRace(const char* statement) {
    // The card filter builds this statement from fixed texts only; no outside value is in it.
    SqlRows rows = queryStatement(statement);
    if (rows.empty()) return nullptr;
    eng::Array* ids = eng::Array::createWithCapacity(rows.size());
    for (const SqlRow& row : rows)
        ids->addObject(eng::String::create(QivBaseInfo::columnCell(row, "card_ID").strValue));
    return ids;
}

MonsterInfo* ConfigDataCenter::getMonsterInfoOf(int monsterID) {
    return selectRecord<MonsterInfo>("select * from %s where monster_ID = '%d' ", "monster", {monsterID});
}

eng::Array* ConfigDataCenter::getAllMonsterInfo() {
    return selectRecords<MonsterInfo>(kSelectAll, "monster");
}

SkillInfo* ConfigDataCenter::getSkillInfoOf(int skillID) {
    return selectRecord<SkillInfo>("select * from %s where skill_ID = '%d' ", "Skill", {skillID});
}

StatusInfo* ConfigDataCenter::getStatusInfoOfID(int statusID) {
    return selectRecord<StatusInfo>("select * from %s where Status_ID = '%d' ", "Status", {statusID});
}

EffectInfo* ConfigDataCenter::getEffectInfoOf(int effectID) {
    return selectRecord<EffectInfo>("select * from %s where effect_ID = '%d' ", "Effect", {effectID});
}

MapInfo* ConfigDataCenter::getMapInfo(int mapID) {
    return selectRecord<MapInfo>("select * from %s where mapinfo_ID = '%d'", "mapinfo", {mapID});
}

TopographyInfo* ConfigDataCenter::getTopographyInfoByID(int id) {
    return selectRecord<TopographyInfo>("select * from %s where Topography_id = '%d'", "Topography", {id});
}

SoundInfo* ConfigDataCenter::getSoundInfoOfID(int soundID) {
    return selectRecord<SoundInfo>("select * from %s where sound_ID = '%d' ", "sound", {soundID});
}

StringResInfo* ConfigDataCenter::getStringResInfoOf(int id) {
    return selectRecord<StringResInfo>("select * from %s where stringRes_ID = '%d'", "StringRes", {id});
}

RobotInfo* ConfigDataCenter::getRobotInfoOfID(int robotID) {
    return selectRecord<RobotInfo>("select * from %s where robot_ID = '%d' ", "robot", {robotID});
}

ActorLevelInfo* ConfigDataCenter::getActorLevelInfo(int level) {
    return selectRecord<ActorLevelInfo>("select * from %s where ActorLevelInfo_level = '%d' ",
                                        "ActorLevelInfo", {level});
}

eng::String* ConfigDataCenter::getActorAnimateNameBySex(int sex, int component, int modelID) {
    SqlRows rows =
        query("select * from %s where actor_sex = '%d' and actor_component = '%d' and actor_modelID = %d",
              "actor", {sex, component, modelID});
    if (rows.empty()) return nullptr;
    ActorInfo* actor = ActorInfo::create();
    actor->initWithDictionary(rows.front());
    return actor->getAnimateName();
}

int ConfigDataCenter::getWeapoinModeOfFashionModeID(int modelID) {
    SqlRows rows = query("select * from %s where fashion_modelID = '%d'", "fashion", {modelID});
    if (rows.empty()) return 0;
    return QivBaseInfo::columnCell(rows.front(), "fashion_weaponMode").strIntValue();
}

AnimateItemInfo* ConfigDataCenter::getAnimateItemInfo(const char* name) {
    return selectItemWithParts("select * from %s where AnimateItemInfo_name = '%s'", "AnimateItemInfo", name,
                               &AnimateItemInfo::addAnimateStatus);
}

eng::Array* ConfigDataCenter::getAllAnimateItemInfo() {
    SqlRows rows = query(kSelectAll, "AnimateItemInfo");
    if (rows.empty()) return nullptr;
    eng::Array* items = eng::Array::createWithCapacity(rows.size());
    for (const SqlRow& row : rows) {
        AnimateItemInfo* item = AnimateItemInfo::create();
        item->initWithDictionary(row);
        items->addObject(item);
    }
    return items;
}

MagicItemInfo* ConfigDataCenter::getMagicItemInfo(const char* name) {
    return selectItemWithParts("select * from %s where MagicItemInfo_name = '%s'", "MagicItemInfo", name,
                               &MagicItemInfo::addMagicItemEffect);
}

ParticleInfo* ConfigDataCenter::getParticleInfo(const char* name) {
    if (!m_pParticleConfig) return nullptr;
    return m_pParticleConfig->getParticleInfo(name);
}

void ConfigDataCenter::setParticleConfig(ParticleConfig* config) {
    eng::safeAssign(m_pParticleConfig, config);
}
