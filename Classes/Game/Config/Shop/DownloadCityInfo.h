#pragma once

#include "engine/base/Ref.h"

// A server override of one trade-shop offer's price, discount and on-sale flag.
class DownloadCityInfo : public eng::Ref {
public:
    // Autoreleased.
    static DownloadCityInfo* create(int sellID = 0, int price = 0, int discount = 0, int onCheap = 0) {
        DownloadCityInfo* info = new DownloadCityInfo();
        info->m_sellID = sellID;
        info->m_price = price;
        info->m_discount = discount;
        info->m_onCheap = onCheap;
        info->autorelease();
        return info;
    }

    int m_sellID = 0;
    int m_price = 0;
    int m_discount = 0;
    int m_onCheap = 0;

protected:
    DownloadCityInfo() = default;
};
