#pragma once

namespace eng {
class Array;
}

// Card album, fusion, timed activities, reputation.
class ActivityInfo;
class CardIndexInfo;
class CardItemInfo;
class CardfenjieInfo;
class ReputationInfo;
class RonglianInfo;
class RonglianpeifangInfo;
class TransfiguredInfo;

// Shop, castle, guild and arena.
class AthleticsPrizeInfo;
class ChuZhengMaTouInfo;
class CityInfo;
class GuildActiviteInfo;
class GuildInfo;
class GuildskillInfo;
class KaibaoInfo;
class TownGoldInfo;
class TownInfo;
class TradecityInfo;
class VipdialogInfo;
class VipparamsConfig;
class VipparamsInfo;

// Areas, battle data, goods and equipment, keyword search.
class ActorLevelInfo;
class AnimateItemInfo;
class AreaInfo;
class CardInfo;
class EffectInfo;
class EquipmentInfo;
class EquipmentQiangHuaInfo;
class GoodsInfo;
class IArea;
class MagicItemInfo;
class MapInfo;
class MedicamentInfo;
class MonsterInfo;
class ParticleConfig;
class ParticleInfo;
class RobotInfo;
class SkillInfo;
class SoundInfo;
class StatusInfo;
class StringResInfo;
class TopographyInfo;
class WarrantInfo;
namespace eng {
class String;
}

// Scene graph and dungeons.
class ScenesInfo;
class FuBensInfo;

// The static-data centre as the rest of the program sees it.
//
// Layout: a table group that has getters of this interface declares them here as pure virtuals, in a
// block of its own headed by a comment naming the group, repeats them in ConfigDataCenter (with
// override) and defines them in its own source file ConfigDataCenter<Group>.cpp (for example
// ConfigDataCenterGoods.cpp). Getters outside the interface go in ConfigDataCenter alone.
class HIConfigDataCenter {
public:
    // Destroys the data centre; it has no public destructor.
    virtual void release() = 0;

    // Table groups' getters follow, one block per group.

    // Card album.
    virtual CardItemInfo* getCardItemInfo(int cardID) = 0;
    virtual CardItemInfo* getCardItemByIndex(int cardIndex) = 0;
    virtual CardIndexInfo* getCardIndex(int index) = 0;
    virtual CardIndexInfo* getCardIndexByAwardID(int awardID) = 0;
    virtual eng::Array* getRootIndexs() = 0;
    virtual eng::Array* getAllCardItem() = 0;

    // Fusion.
    virtual CardfenjieInfo* getCardFenjieInfoByQuality(int quality, int pile) = 0;
    virtual RonglianInfo* getRonglianLimitInfoOfIndex(int slotID) = 0;
    virtual RonglianpeifangInfo* getRonglianpeifangInfoOfCardID(int cardID) = 0;
    virtual TransfiguredInfo* getTransfiguredInfoOfQualityAndUnique(int quality, int unique, int race) = 0;

    // Timed activities.
    virtual ActivityInfo* getActivityInfoByTempleID(int templeID) = 0;
    virtual eng::Array* getAllActivityInfo() = 0;

    // Reputation.
    virtual eng::Array* getAllReputationRewardInfo() = 0;
    virtual ReputationInfo* getReputationInfoByLevel(int level) = 0;

    // Shop, charge, VIP, lucky-draw and daily-activity tables.
    virtual KaibaoInfo* GetKaibaoInfoByID(int id) = 0;
    // The packs of the type, ascending by sort index (equal ones in row order).
    virtual eng::Array* GetKaibaoInfoByType(int type) = 0;
    virtual eng::Array* GetKaibaoInfoOnCheap(int flag) = 0;
    virtual TradecityInfo* GetTradecityInfoBySellID(int id) = 0;
    virtual eng::Array* GetTradecityInfoByType(int type) = 0;
    virtual eng::Array* GetTradecityInfoOnCheap(int flag) = 0;
    virtual VipdialogInfo* GetVipdialogInfoByLevel(int level) = 0;
    virtual VipparamsInfo* GetVipparamsInfoByLevel(int level) = 0;
    virtual eng::Array* getAllLivelyItemInfos() = 0;
    virtual eng::Array* getAllLivelyPrizeInfos() = 0;
    // A new autoreleased configuration on every call; it reads its tables on first use.
    virtual VipparamsConfig* GetVipConfig() = 0;

    // Castle, port and tower tables.
    virtual CityInfo* GetCityInfoForType(int type, int level) = 0;
    // Every island, its rows folded, in row order.
    virtual eng::Array* GetAllIslandInfo() = 0;
    virtual ChuZhengMaTouInfo* GetIslandInfoByID(int id) = 0;
    // The run of floors that holds the floor.
    virtual TownInfo* getTowInfoOfLevel(int floor) = 0;
    virtual TownGoldInfo* getTowGoldInfoOfIndex(int page) = 0;

    // Guild tables.
    // Also replaces GuildActiviteInfo's week and activities; null (nothing replaced) for no row.
    virtual GuildActiviteInfo* getGuildActivteInfoByWeek(int week) = 0;
    virtual GuildInfo* getGuildInfoByLevel(int level) = 0;
    // An empty array, not null, when there is none.
    virtual eng::Array* getGuildSkillInfoBySkillLevel(int level) = 0;
    // An empty array, not null, when the table is empty.
    virtual eng::Array* getAllGuildDonationInfo() = 0;
    virtual GuildskillInfo* getGuildSkillInfoByID(int skillID, int level) = 0;

    // Arena tables: rows with a flag picture...
    virtual AthleticsPrizeInfo* getAthleticsPrizeInfo(int wins) = 0;
    virtual eng::Array* getAllAthleticsPrizeInfo() = 0;
    // ...and the pack id of the first row without one (0 when there is none).
    virtual int getAthleticsPrizeBaoID(int wins) = 0;

    // Areas.
    virtual AreaInfo* getAreaInfoOfID(int id) = 0;
    // A rectangle, a union of up to three rectangles or up to six points; null for no row, too few
    // cells or an unknown type.
    virtual IArea* getAreaOfID(int id) = 0;

    // Battle data tables.
    virtual ActorLevelInfo* getActorLevelInfo(int level) = 0;
    virtual MapInfo* getMapInfo(int mapID) = 0;
    virtual StringResInfo* getStringResInfoOf(int id) = 0;
    virtual CardInfo* getCardInfoOf(int cardID) = 0;
    virtual SkillInfo* getSkillInfoOf(int skillID) = 0;
    virtual MonsterInfo* getMonsterInfoOf(int monsterID) = 0;
    virtual EffectInfo* getEffectInfoOf(int effectID) = 0;
    // With every status of the item.
    virtual AnimateItemInfo* getAnimateItemInfo(const char* name) = 0;
    // One item per row, item columns only.
    virtual eng::Array* getAllAnimateItemInfo() = 0;
    virtual ParticleInfo* getParticleInfo(const char* name) = 0;
    // 0 when there is no row.
    virtual int getWeapoinModeOfFashionModeID(int modelID) = 0;
    virtual eng::String* getActorAnimateNameBySex(int sex, int component, int modelID) = 0;
    // With every sub-effect of the item.
    virtual MagicItemInfo* getMagicItemInfo(const char* name) = 0;
    virtual RobotInfo* getRobotInfoOfID(int robotID) = 0;
    virtual StatusInfo* getStatusInfoOfID(int statusID) = 0;
    // The card or the card its upgrade chain reaches at that quality; null when the chain ends first or
    // passes the quality.
    virtual CardInfo* getCardInfoWithCardIDAndQuality(int cardID, int quality) = 0;
    virtual ParticleConfig* getParticleConfig() = 0;
    virtual TopographyInfo* getTopographyInfoByID(int id) = 0;
    virtual SoundInfo* getSoundInfoOfID(int soundID) = 0;

    // Goods and equipment tables.
    // Null unless the goods has both a Goods and an Equipment row (likewise Medicament).
    virtual EquipmentInfo* getEquimentByGoodsID(int goodsID) = 0;
    virtual MedicamentInfo* getMedicamentByID(int goodsID) = 0;
    virtual WarrantInfo* getWarrantByID(int goodsID) = 0;
    // Equipment first, then consumable, then the goods row alone.
    virtual GoodsInfo* GetGoodsInfoByID(int goodsID) = 0;
    virtual EquipmentQiangHuaInfo* GetInfoByLevel(int level) = 0;

    // Scene graph and dungeon tables.
    // A fresh graph on every call: the scene, its map node, every path point with a readable position and
    // the triggers of each. Null when the scene, its node or its path points have no row, or when a
    // path point has no trigger.
    virtual ScenesInfo* getSceneInfo(int sceneID) = 0;
    virtual FuBensInfo* getFuBensInfo(int id) = 0;
    // Every dungeon in row order.
    virtual eng::Array* getFubenScenes() = 0;
    // The previewed prizes of the preview rows numbered one less than the argument (the tower's preview
    // cells are one ahead of the rows), in row order.
    virtual eng::Array* GetInfoByPreviewID(int previewID) = 0;

    // Task tables.
    // The text of the description id (compared as a number); null when there is no row.
    virtual eng::String* getTaskDes(int desID) = 0;

    // Keyword search.
    // The banned words of the rows with a word beginning with the text (case-blind), that hold the
    // text (case-sensitive); null when no row matches.
    virtual eng::Array* getKeywordsBeginWith(const char* text) = 0;

protected:
    HIConfigDataCenter() = default;
    ~HIConfigDataCenter() = default;
};
