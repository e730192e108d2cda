#include "Game/Config/Shop/KaibaoInfo.h"

#include <string>
#include <vector>

#include "Game/Config/Shop/DownloadKaiBaoInfo.h"
#include "Game/Config/Core/HString.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

eng::Dictionary* g_kaibaodownloadInfos = nullptr;

KaibaoInfo::~KaibaoInfo() {
    eng::safeRelease(m_name);
    eng::safeRelease(m_des);
    eng::safeRelease(m_configFile);
    eng::safeRelease(m_pic);
    eng::safeRelease(m_daZeIcon);
    eng::safeRelease(m_probabilities);
}

KaibaoInfo* KaibaoInfo::initWithDictionary(const SqlRow& row) {
    static const std::vector<std::string> columns = {
        "kaibao_ID",   "kaibao_name",       "kaibao_des",     "kaibao_silver",    "kaibao_gold",
        "kaibao_tp",   "kaibao_configFile", "kaibao_pic",     "kaibao_level",     "kaibao_VIPLevel",
        "kaibao_type", "kaibao_discount",   "kaibao_onCheap", "kaibao_sortIndex", "kaibao_probabilities"};
    KaibaoInfo* info = readRecord(new KaibaoInfo(), row, columns);
    if (g_kaibaodownloadInfos) {
        auto* override = static_cast<DownloadKaiBaoInfo*>(
            g_kaibaodownloadInfos->objectForKey(static_cast<intptr_t>(info->m_ID)));
        if (override) {
            info->m_gold = override->m_gold;
            info->m_onCheap = override->m_onCheap;
            info->m_discount = override->m_discount;
        }
    }
    return info;
}

void KaibaoInfo::SetValueWithIndex(int index, Result* cell) {
    switch (index) {
        case 0:
            m_ID = cell->strIntValue();
            break;
        case 1:
            setName(eng::String::create(cell->strValue));
            break;
        case 2:
            setDes(eng::String::create(cell->strValue));
            break;
        case 3:
            m_silver = cell->strIntValue();
            break;
        case 4:
            m_gold = cell->strIntValue();
            break;
        case 5:
            m_tp = cell->strIntValue();
            break;
        case 6:
            setConfigfile(eng::String::create(cell->strValue));
            break;
        case 7:
            setPic(eng::String::create(cell->strValue));
            break;
        case 8:
            m_level = cell->strIntValue();
            break;
        case 9:
            m_VIPLevel = cell->strIntValue();
            break;
        case 10:
            m_type = cell->strIntValue();
            break;
        case 11:
            m_discount = cell->strIntValue();
            break;
        case 12:
            m_onCheap = cell->strIntValue();
            break;
        case 13:
            m_sortIndex = cell->strIntValue();
            break;
        case 14:
            setProbabilities(HString::componentsSeparatedByRangeStr(cell->strValue, ",", 1));
            break;
        default:
            break;
    }
}

void KaibaoInfo::addDownloadInfo(DownloadKaiBaoInfo* info) {
    if (!info) return;
    if (!g_kaibaodownloadInfos) {
        g_kaibaodownloadInfos = eng::Dictionary::create();
        g_kaibaodownloadInfos->retain();
    }
    g_kaibaodownloadInfos->setObject(info, static_cast<intptr_t>(info->m_ID));
}

bool KaibaoInfo::isDownload() {
    return g_kaibaodownloadInfos != nullptr;
}

void KaibaoInfo::setName(eng::String* value) {
    eng::safeAssign(m_name, value);
}

void KaibaoInfo::setDes(eng::String* value) {
    eng::safeAssign(m_des, value);
}

void KaibaoInfo::setConfigfile(eng::String* value) {
    eng::safeAssign(m_configFile, value);
}

void KaibaoInfo::setPic(eng::String* value) {
    eng::safeAssign(m_pic, value);
}

void KaibaoInfo::setDaZeIcon(eng::String* value) {
    eng::safeAssign(m_daZeIcon, value);
}

void KaibaoInfo::setProbabilities(eng::Array* value) {
    eng::safeAssign(m_probabilities, value);
}
