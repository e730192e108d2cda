#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/View/Cards/HPackDealLayer.h"

class KaibaoInfo;

namespace eng {
class LabelTTF;
class MenuItemSprite;
}  // namespace eng

class HKaibaoLayerDelegate : public HBaseLayerDelegate {};

constexpr int kKaibaoPricePanelTag = 21;
constexpr int kKaibaoBuyMenuTag = 22;
constexpr int kKaibaoCloseMenuTag = 23;

// The card pack opening screen: created empty at start-up; its contents come with showUI. Its pack is
// bought again with the buttons of the price panel (tag 0 silver, tag 1 gold).
class HKaibaoLayer : public HPackDealLayer {
public:
    static HKaibaoLayer* create() { return eng::initAndAutorelease(new HKaibaoLayer(), &HKaibaoLayer::init); }

    HKaibaoLayerDelegate* getDelegate() const { return delegate_; }
    void setDelegate(HKaibaoLayerDelegate* delegate) { delegate_ = delegate; }

    void showUI() override;
    void removeUI() override;
    void initWithID(int packId);
    void createKaibaoPrice(KaibaoInfo* pack);
    void updateMoney();
    void onBuy(eng::Ref* sender);
    void onExit(eng::Ref* sender);
    using HPackDealLayer::onExit;

    // The gold percent the pack is sold at now: the shop's all-goods discount when it is 99 or less,
    // else the record's own. The record is left as it is.
    static int discountOf(KaibaoInfo* pack);
    static int goldPriceOf(KaibaoInfo* pack);

    eng::LabelTTF* getGoldLabel() const { return goldLabel_; }
    eng::LabelTTF* getSilverLabel() const { return silverLabel_; }
    eng::MenuItemSprite* getBuyButton(int tag) const;

private:
    HKaibaoLayer() : HPackDealLayer(true) {}

    HKaibaoLayerDelegate* delegate_ = nullptr;
    eng::LabelTTF* goldLabel_ = nullptr;
    eng::LabelTTF* silverLabel_ = nullptr;
};
