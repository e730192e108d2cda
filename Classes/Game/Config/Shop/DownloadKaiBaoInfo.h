#pragma once

#include "engine/base/Ref.h"

// A server override of one card pack's gold price, on-sale flag and discount.
class DownloadKaiBaoInfo : public eng::Ref {
public:
    // Autoreleased.
    static DownloadKaiBaoInfo* create(int id = 0, int gold = 0, int onCheap = 0, int discount = 0) {
        DownloadKaiBaoInfo* info = new DownloadKaiBaoInfo();
        info->m_ID = id;
        info->m_gold = gold;
        info->m_onCheap = onCheap;
        info->m_discount = discount;
        info->autorelease();
        return info;
    }

    int m_ID = 0;
    int m_gold = 0;
    int m_onCheap = 0;
    int m_discount = 0;

protected:
    DownloadKaiBaoInfo() = default;
};
