#pragma once

#include "Game/Config/Core/QivBaseInfo.h"

namespace eng {
class Dictionary;
class String;
}  // namespace eng

class DownloadCityInfo;

// Overrides of trade-shop offers by sell id (DownloadCityInfo values); created on the first
// TradecityInfo::AddDownloadCityInfo and kept for the life of the process.
extern eng::Dictionary* g_downloadInfos;

// One trade-shop offer (table tradecityconfig). An offer with an override carries the override's price,
// discount and on-sale flag.
class TradecityInfo : public QivBaseInfo {
public:
    // A new autoreleased record built from a row of the tradecityconfig table.
    static TradecityInfo* initWithDictionary(const SqlRow& row);
    void SetValueWithIndex(int index, Result* cell);

    // Stores an override under its sell id, replacing an earlier one; null is ignored.
    static void AddDownloadCityInfo(DownloadCityInfo* info);
    // Whether any override has been stored.
    static bool isDownload();

    virtual eng::String* getDaZeIcon() const { return m_daZeIcon; }
    virtual void setDaZeIcon(eng::String* value);

    ~TradecityInfo() override;

    int m_sellID = 0;
    int m_goodsType = 0;
    int m_sellGoodsID = 0;
    int m_goodsNum = 0;
    int m_moneyType = 0;
    int m_price = 0;
    int m_discount = 0;
    int m_buyLevel = 0;
    int m_VIPLevel = 0;
    int m_type = 0;
    int m_onCheap = 0;
    int m_sortIndex = 0;

protected:
    TradecityInfo() = default;

private:
    eng::String* m_daZeIcon = nullptr;
};
