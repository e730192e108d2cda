/*
 * Builds trade-shop offers from table rows and lays stored overrides over them.
 * AddDownloadCityInfo collects the overrides in one dictionary shared by the whole process, and
 * initWithDictionary consults it for each record it builds. An override therefore has to be stored
 * before the record is built; a record that already exists keeps its values.
 */
#include "Game/Config/Shop/TradecityInfo.h"

#include <string>
#include <vector>

#include "Game/Config/Shop/DownloadCityInfo.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

eng::Dictionary* g_downloadInfos = nullptr;

TradecityInfo::~TradecityInfo() {
    eng::safeRelease(m_daZeIcon);
}

TradecityInfo* TradecityInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {
        "tradecityconfig_sellID",   "tradecityconfig_goodsType", "tradecityconfig_sellGoodsID",
        "tradecityconfig_goodsNum", "tradecityconfig_moneyType", "tradecityconfig_price",
        "tradecityconfig_discount", "tradecityconfig_buyLevel",  "tradecityconfig_VIPLevel",
        "tradecityconfig_type",     "tradecityconfig_onCheap",   "tradecityconfig_sortIndex"};
    TradecityInfo* info = readRecord(new TradecityInfo(), row, columns);
    // The lookup has to follow readRecord, because the sell id that serves as its key comes from
    // the row. With no dictionary yet, the table's values stand.
    if (g_downloadInfos) {
        auto* override = static_cast<DownloadCityInfo*>(
            g_downloadInfos->objectForKey(static_cast<intptr_t>(info->m_sellID)));
        if (override) {
            // These three fields are replaced together, even where the override holds 0; the rest
            // stay as the table gave them.
            info->m_price = override->m_price;
            info->m_discount = override->m_discount;
            info->m_onCheap = override->m_onCheap;
        }
    }
    return info;
}

void TradecityInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_sellID = cell->strIntValue();
            break;
        case 1:
            m_goodsType = cell->strIntValue();
            break;
        case 2:
            m_sellGoodsID = cell->strIntValue();
            break;
        case 3:
            m_goodsNum = cell->strIntValue();
            break;
        case 4:
            m_moneyType = cell->strIntValue();
            break;
        case 5:
            m_price = cell->strIntValue();
            break;
        case 6:
            m_discount = cell->strIntValue();
            break;
        case 7:
            m_buyLevel = cell->strIntValue();
            break;
        case 8:
            m_VIPLevel = cell->strIntValue();
            break;
        case 9:
            m_type = cell->strIntValue();
            break;
        case 10:
            m_onCheap = cell->strIntValue();
            break;
        case 11:
            m_sortIndex = cell->strIntValue();
            break;
        default:
            break;
    }
}

void TradecityInfo::AddDownloadCityInfo(DownloadCityInfo* info) {
    if (!info) return;
    if (!g_downloadInfos) {
        g_downloadInfos = eng::Dictionary::create();
        // The global holds its own reference, so the dictionary outlives the call that created it.
        g_downloadInfos->retain();
    }
    // The key type must match the intptr_t cast used for the lookup in initWithDictionary.
    g_downloadInfos->setObject(info, static_cast<intptr_t>(info->m_sellID));
}

bool TradecityInfo::isDownload() {
    // The dictionary is created only when an override arrives, so its existence is the answer.
    return g_downloadInfos != nullptr;
}

// No column feeds the icon, so it is null in a new record until this is called.
void TradecityInfo::setDaZeIcon(eng::String* value) {
    eng::safeAssign(m_daZeIcon, value);
}
