#pragma once

#include <functional>
#include <initializer_list>

#include "Game/Config/Core/ConfigQuery.h"
#include "Game/Config/Core/HIConfigDataCenter.h"
#include "Update/HSqlLite.h"
#include "Update/Result.h"
#include "engine/base/Array.h"

// Reputation.
class ReputationRewardInfo;
class ReputationShopInfo;

// Task tables.
class AbstractTaskTarget;
class IGroup;
class TaskTargetInfo;
class TaskTemplet;

// Shop, castle and world boss.
class ChargeInfo;
class LivelyItemInfo;
class LivelyPrizeInfo;
class WorldBossDesInfo;
class WorldBossPrizeInfo;
class WorldBossRefreshCostInfo;

// Static-data access: one getter per lookup, each running its statement on the database handle and
// building new autoreleased records from the rows. Nothing is cached: every call runs its statement
// again. Main thread only.
//
// A getter's statement is a printf format as ConfigQuery reads it, e.g.
//     selectRecord<AreaInfo>("select * from %s where Area_ID = '%d' ", "Area", {id});
// Single-record getters build the record of the first row; array getters build one record per row and
// return null rather than an empty array. Both give null when there is no row, the statement fails or
// the database is closed.
//
// Layout: each table group declares its getters below, in a block of its own headed by a comment naming
// the group, and defines them in its own source file ConfigDataCenter<Group>.cpp (see HIConfigDataCenter).
// Records live in files named after their class.
class ConfigDataCenter : public HIConfigDataCenter {
public:
    ConfigDataCenter() = default;
    ConfigDataCenter(const ConfigDataCenter&) = delete;
    ConfigDataCenter& operator=(const ConfigDataCenter&) = delete;

    // Builds what the data centre reads once at start-up; false stops start-up.
    bool Create();
    // Destroys the object.
    void release() override;

    // The database handle every getter runs on (null: every getter finds nothing). The application
    // object hands over its handle; the data centre does not own it.
    static HSqlLite* getSqlLite();
    static void setSqlLite(HSqlLite* handle);
    // Changes whenever a data centre is created or the database handle is set, so that what was built
    // from the static data can tell it is stale.
    static unsigned int dataGeneration();

    // The rows of a getter's statement, in database order; none on any failure.
    static SqlRows query(const char* format, const char* table, std::initializer_list<SqlParam> args = {});

    // The record of the first row, built by Record::initWithDictionary; null when there is no row.
    template <class Record>
    static Record* selectRecord(const char* format, const char* table,
                                std::initializer_list<SqlParam> args = {}) {
        SqlRows rows = query(format, table, args);
        if (rows.empty()) return nullptr;
        return Record::initWithDictionary(rows.front());
    }

    // An autoreleased array of one record per row in row order; null when there is no row.
    template <class Record>
    static eng::Array* selectRecords(const char* format, const char* table,
                                     std::initializer_list<SqlParam> args = {}) {
        return recordsOf<Record>(query(format, table, args));
    }

    // Table groups' getters follow, one block per group.

    // Card album.
    CardItemInfo* getCardItemInfo(int cardID) override;
    CardItemInfo* getCardItemByIndex(int cardIndex) override;
    CardIndexInfo* getCardIndex(int index) override;
    CardIndexInfo* getCardIndexByAwardID(int awardID) override;
    eng::Array* getRootIndexs() override;
    eng::Array* getAllCardItem() override;
    // One CardItemInfo per row of a whole statement over CardManualItem that the card filters build from
    // fixed texts (columns it does not select read 0); null for a null statement or no row.
    virtual eng::Array* getCardsForFilterRace(const char* statement);
    // The items of root (version + 1) * 1000000, ordered by card index; an empty array, not null, when
    // there is none.
    virtual eng::Array* getCardItemVer(int version);

    // Fusion.
    CardfenjieInfo* getCardFenjieInfoByQuality(int quality, int pile) override;
    RonglianInfo* getRonglianLimitInfoOfIndex(int slotID) override;
    RonglianpeifangInfo* getRonglianpeifangInfoOfCardID(int cardID) override;
    TransfiguredInfo* getTransfiguredInfoOfQualityAndUnique(int quality, int unique, int race) override;

    // Timed activities.
    ActivityInfo* getActivityInfoByTempleID(int templeID) override;
    eng::Array* getAllActivityInfo() override;

    // Reputation.
    eng::Array* getAllReputationRewardInfo() override;
    ReputationInfo* getReputationInfoByLevel(int level) override;
    // The levels above 0 in increasing numeric order.
    virtual eng::Array* getReputationInfoCreditType();
    eng::Array* GetAllReputationRewardInfo();
    ReputationRewardInfo* getReputationRewardInfoByType(int type);
    ReputationShopInfo* getReputationShopInfoByType(int type);

    // Shop, charge, VIP, lucky-draw and daily-activity tables.
    ChargeInfo* getChargeInfoByID(int id);
    eng::Array* getAllChargeInfos();
    KaibaoInfo* GetKaibaoInfoByID(int id) override;
    eng::Array* GetKaibaoInfoByType(int type) override;
    eng::Array* GetKaibaoInfoOnCheap(int flag) override;
    TradecityInfo* GetTradecityInfoBySellID(int id) override;
    eng::Array* GetTradecityInfoByType(int type) override;
    eng::Array* GetTradecityInfoOnCheap(int flag) override;
    VipdialogInfo* GetVipdialogInfoByLevel(int level) override;
    VipparamsInfo* GetVipparamsInfoByLevel(int level) override;
    VipparamsConfig* GetVipConfig() override;
    eng::Array* getLuckyDrawInfos();
    eng::Array* getAllLivelyItemInfos() override;
    LivelyItemInfo* getLivelyItemInfoByIndex(int index);
    eng::Array* getAllLivelyPrizeInfos() override;
    LivelyPrizeInfo* getLivelyPrizeInfoByIndex(int index);

    // Castle, port and tower tables.
    CityInfo* GetCityInfoForType(int type, int level) override;
    eng::Array* GetAllIslandInfo() override;
    ChuZhengMaTouInfo* GetIslandInfoByID(int id) override;
    TownInfo* getTowInfoOfLevel(int floor) override;
    TownGoldInfo* getTowGoldInfoOfIndex(int page) override;
    // Gold to reset the tower: floors 1 to the floor, each at its run's reset price; 0 below floor 1.
    int countResetNeedGold(int floor);

    // Guild tables.
    GuildActiviteInfo* getGuildActivteInfoByWeek(int week) override;
    GuildInfo* getGuildInfoByLevel(int level) override;
    eng::Array* getGuildSkillInfoBySkillLevel(int level) override;
    eng::Array* getAllGuildDonationInfo() override;
    GuildskillInfo* getGuildSkillInfoByID(int skillID, int level) override;

    // World boss and arena tables.
    virtual eng::Array* GetWorldBossPrize();
    // The first prize of the rank type.
    virtual WorldBossPrizeInfo* GetGetWorldBossPrizeForRank(int rankType);
    virtual WorldBossDesInfo* GetWorldBossDes();
    virtual eng::Array* GetWorldBossMercenary();
    virtual WorldBossRefreshCostInfo* GetBossRefreshGold();
    AthleticsPrizeInfo* getAthleticsPrizeInfo(int wins) override;
    eng::Array* getAllAthleticsPrizeInfo() override;
    int getAthleticsPrizeBaoID(int wins) override;

    // Areas.
    AreaInfo* getAreaInfoOfID(int id) override;
    IArea* getAreaOfID(int id) override;

    // Battle data tables.
    ActorLevelInfo* getActorLevelInfo(int level) override;
    MapInfo* getMapInfo(int mapID) override;
    StringResInfo* getStringResInfoOf(int id) override;
    CardInfo* getCardInfoOf(int cardID) override;
    SkillInfo* getSkillInfoOf(int skillID) override;
    MonsterInfo* getMonsterInfoOf(int monsterID) override;
    EffectInfo* getEffectInfoOf(int effectID) override;
    AnimateItemInfo* getAnimateItemInfo(const char* name) override;
    eng::Array* getAllAnimateItemInfo() override;
    // Null when there is no particle configuration.
    ParticleInfo* getParticleInfo(const char* name) override;
    int getWeapoinModeOfFashionModeID(int modelID) override;
    eng::String* getActorAnimateNameBySex(int sex, int component, int modelID) override;
    MagicItemInfo* getMagicItemInfo(const char* name) override;
    RobotInfo* getRobotInfoOfID(int robotID) override;
    StatusInfo* getStatusInfoOfID(int statusID) override;
    CardInfo* getCardInfoWithCardIDAndQuality(int cardID, int quality) override;
    ParticleConfig* getParticleConfig() override { return m_pParticleConfig; }
    TopographyInfo* getTopographyInfoByID(int id) override;
    SoundInfo* getSoundInfoOfID(int soundID) override;
    eng::Array* getAllCardInfo();
    eng::Array* getAllMonsterInfo();
    // The cards of the five-star contest.
    virtual eng::Array* GetCardForFiveStarContest();
    // Reorders an array of cards by the card table (quality descending, then cooldown and card id
    // ascending) and returns it; cards without a row are dropped. Fewer than two cards: the array as it
    // is. Null, the array untouched, when no card has a row. CardType has getID().
    template <class CardType>
    eng::Array* getCardInfosFromArray(eng::Array* cards) {
        return getCardInfosFromArray(cards, [](eng::Ref* card) {
            auto* typed = dynamic_cast<CardType*>(card);
            return typed ? typed->getID() : 0;
        });
    }
    eng::Array* getCardInfosFromArray(eng::Array* cards, const std::function<int(eng::Ref*)>& idOf);
    // Runs a whole statement over Card that the card filter builds from fixed texts and returns the
    // card_ID text of each row; null for a null statement or no row.
    eng::Array* GetfilterCardsofQuanlityAndRace(const char* statement);
    // Retains the new configuration and releases the old one.
    virtual void setParticleConfig(ParticleConfig* config);
    // The data centre that records use for their own lookups: the last one whose Create ran, until it
    // is destroyed; null when there is none.
    static ConfigDataCenter* current();

    // Goods and equipment tables.
    EquipmentInfo* getEquimentByGoodsID(int goodsID) override;
    MedicamentInfo* getMedicamentByID(int goodsID) override;
    WarrantInfo* getWarrantByID(int goodsID) override;
    GoodsInfo* GetGoodsInfoByID(int goodsID) override;
    EquipmentQiangHuaInfo* GetInfoByLevel(int level) override;
    // Every rune recipe; null when the table is empty.
    virtual eng::Array* GetPeiFangInfo();
    // The consumable whose first parameter is the card-pack id (consumable columns only).
    MedicamentInfo* GetGoodsInfoByBaoID(int packID);

    // Keyword search.
    eng::Array* getKeywordsBeginWith(const char* text) override;

    // Scene graph and dungeon tables.
    ScenesInfo* getSceneInfo(int sceneID) override;
    FuBensInfo* getFuBensInfo(int id) override;
    eng::Array* getFubenScenes() override;
    eng::Array* GetInfoByPreviewID(int previewID) override;

    // Task tables.
    eng::String* getTaskDes(int desID) override;
    // The template with its goals (goal rows in order; a row that gives no goal is skipped) and its
    // prize; null when the template, its goal rows or its prize row is missing.
    TaskTemplet* GetTemplet(int templetID);
    // Null when there is no row or the row lacks the id or type column.
    IGroup* GetGroup(int groupID);
    // The text of the description id (compared as text); null when there is no row.
    eng::String* GetDes(int desID);
    // The goal object of the record's kind with its description (not for kind 4) and its parameters
    // ("num" and the like; a missing one reads 0 unless the kind says otherwise). Null for a null record.
    AbstractTaskTarget* CreateTarget(TaskTargetInfo* info);

protected:
    virtual ~ConfigDataCenter();

private:
    // One record per row, as selectRecords gives them.
    template <class Record>
    static eng::Array* recordsOf(const SqlRows& rows) {
        if (rows.empty()) return nullptr;
        eng::Array* records = eng::Array::createWithCapacity(rows.size());
        for (const SqlRow& row : rows)
            records->addObject(Record::initWithDictionary(row));
        return records;
    }
    // The rows of a whole statement that a filter builds from fixed texts (nothing bound); none for a
    // null statement or when there is no database handle.
    static SqlRows queryStatement(const char* statement);

    // Battle data tables: the particle list, read by Create.
    ParticleConfig* m_pParticleConfig = nullptr;
};
