// Getters of the shop, charge, VIP, lucky-draw and daily-activity tables.
#include "Game/Config/Shop/ChargeInfo.h"
#include "Game/Config/Core/ConfigDataCenter.h"
#include "Game/Config/Shop/KaibaoInfo.h"
#include "Game/Config/Shop/LivelyItemInfo.h"
#include "Game/Config/Shop/LivelyPrizeInfo.h"
#include "Game/Config/Shop/LuckyLunpanInfo.h"
#include "Game/Config/Shop/TradecityInfo.h"
#include "Game/Config/Shop/VipdialogInfo.h"
#include "Game/Config/Shop/VipparamsConfig.h"
#include "Game/Config/Shop/VipparamsInfo.h"

ChargeInfo* ConfigDataCenter::getChargeInfoByID(int id) {
    return selectRecord<ChargeInfo>("select * from %s where charge_id = '%d' ", "charge", {id});
}

eng::Array* ConfigDataCenter::getAllChargeInfos() {
    return selectRecords<ChargeInfo>("select * from %s", "charge");
}

KaibaoInfo* ConfigDataCenter::GetKaibaoInfoByID(int id) {
    return selectRecord<KaibaoInfo>("select * from %s where kaibao_ID = '%d'", "kaibao", {id});
}

eng::Array* ConfigDataCenter::GetKaibaoInfoByType(int type) {
    SqlRows rows = query("select * from %s where kaibao_type = '%d'", "kaibao", {type});
    if (rows.empty()) return nullptr;
    // Ascending by sort index; packs of equal sort index keep their row order.
    eng::Array* packs = eng::Array::createWithCapacity(rows.size());
    for (const SqlRow& row : rows) {
        KaibaoInfo* pack = KaibaoInfo::initWithDictionary(row);
        std::size_t at = 0;
        while (at < packs->count() &&
               static_cast<KaibaoInfo*>(packs->objectAtIndex(at))->m_sortIndex <= pack->m_sortIndex) {
            ++at;
        }
        packs->insertObject(pack, at);
    }
    return packs;
}

eng::Array* ConfigDataCenter::GetKaibaoInfoOnCheap(int flag) {
    return selectRecords<KaibaoInfo>("select * from %s where kaibao_onCheap = '%d'", "kaibao", {flag});
}

TradecityInfo* ConfigDataCenter::GetTradecityInfoBySellID(int id) {
    return selectRecord<TradecityInfo>("select * from %s where tradecityconfig_sellID = '%d'",
                                       "tradecityconfig", {id});
}

eng::Array* ConfigDataCenter::GetTradecityInfoByType(int type) {
    return selectRecords<TradecityInfo>("select * from %s where tradecityconfig_type = '%d'",
                                        "tradecityconfig", {type});
}

eng::Array* ConfigDataCenter::GetTradecityInfoOnCheap(int flag) {
    return selectRecords<TradecityInfo>("select * from %s where tradecityconfig_onCheap = '%d'",
                                        "tradecityconfig", {flag});
}

VipparamsInfo* ConfigDataCenter::GetVipparamsInfoByLevel(int level) {
    return selectRecord<VipparamsInfo>("select * from %s where vipparam_vipLevel = '%d'", "vipparams",
                                       {level});
}

VipdialogInfo* ConfigDataCenter::GetVipdialogInfoByLevel(int level) {
    return selectRecord<VipdialogInfo>("select * from %s where vipdialog_vipLevel = '%d'", "vipdialog",
                                       {level});
}

VipparamsConfig* ConfigDataCenter::GetVipConfig() {
    return VipparamsConfig::create();
}

eng::Array* ConfigDataCenter::getLuckyDrawInfos() {
    return selectRecords<LuckyLunpanInfo>("select * from %s", "lunpan");
}

eng::Array* ConfigDataCenter::getAllLivelyItemInfos() {
    return selectRecords<LivelyItemInfo>("select * from %s", "livelyconfig");
}

LivelyItemInfo* ConfigDataCenter::getLivelyItemInfoByIndex(int index) {
    return selectRecord<LivelyItemInfo>("select * from %s where livelyconfig_IIndex = '%d' ", "livelyconfig",
                                        {index});
}

eng::Array* ConfigDataCenter::getAllLivelyPrizeInfos() {
    return selectRecords<LivelyPrizeInfo>("select * from %s", "livelyprize");
}

LivelyPrizeInfo* ConfigDataCenter::getLivelyPrizeInfoByIndex(int index) {
    return selectRecord<LivelyPrizeInfo>("select * from %s where livelyprize_IIndex = '%d' ", "livelyprize",
                                         {index});
}
