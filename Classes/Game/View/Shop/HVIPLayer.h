#pragma once

#include "Game/CommonUI/Base/HBaseLayer.h"

class ChargeInfo;

namespace eng {
class Array;
class Menu;
}  // namespace eng

// The VIP and recharge screen, as far as the recharge offers go: one button
// per offer of the charge service; tapping one starts its store purchase
// through the site service.
class HVIPLayer : public HBaseLayer {
public:
    // Tag of the menu holding the offers; each offer's item carries its
    // ChargeInfo as user object and the offer id as tag.
    static constexpr int kOffersMenuTag = 10;

    static HVIPLayer* create();
    bool init() override;
    void showUI() override;
    // Builds the offer buttons again from the charge service's list.
    void rebuild();

    // The site service's showCharge with the offer.
    void onOffer(ChargeInfo* offer);
    // The site service's onFreeGold with the text.
    void onFreeGold(const char* text);

private:
    void buildOffers();
};
