#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

namespace eng {
class Array;
class Dictionary;
class String;
}  // namespace eng

class DownloadKaiBaoInfo;

// Server overrides of card packs by pack id (DownloadKaiBaoInfo values); created on the first
// KaibaoInfo::addDownloadInfo and kept for the life of the process.
extern eng::Dictionary* g_kaibaodownloadInfos;

// One card pack on sale (table kaibao). A pack the server has overridden carries the override's gold
// price, on-sale flag and discount.
class KaibaoInfo : public QivBaseInfo {
public:
    // A new autoreleased record built from a row of the kaibao table.
    static KaibaoInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);

    // Stores an override under its pack id, replacing an earlier one; null is ignored.
    static void addDownloadInfo(DownloadKaiBaoInfo* info);
    // Whether any override has been stored.
    static bool isDownload();

    virtual eng::String* getName() const { return m_name; }
    virtual void setName(eng::String* value);
    virtual eng::String* getDes() const { return m_des; }
    virtual void setDes(eng::String* value);
    virtual eng::String* getConfigfile() const { return m_configFile; }
    virtual void setConfigfile(eng::String* value);
    virtual eng::String* getPic() const { return m_pic; }
    virtual void setPic(eng::String* value);
    virtual eng::String* getDaZeIcon() const { return m_daZeIcon; }
    virtual void setDaZeIcon(eng::String* value);
    // The {p,p,...} probabilities as strings.
    virtual eng::Array* getProbabilities() const { return m_probabilities; }
    virtual void setProbabilities(eng::Array* value);

    ~KaibaoInfo() override;

    int m_ID = 0;
    int m_silver = 0;
    int m_gold = 0;
    int m_tp = 0;
    int m_level = 0;
    int m_VIPLevel = 0;
    int m_type = 0;
    int m_discount = 0;
    int m_onCheap = 0;
    int m_sortIndex = 0;

protected:
    KaibaoInfo() = default;

private:
    eng::String* m_name = nullptr;
    eng::String* m_des = nullptr;
    eng::String* m_configFile = nullptr;
    eng::String* m_pic = nullptr;
    eng::String* m_daZeIcon = nullptr;
    eng::Array* m_probabilities = nullptr;
};
