#pragma once

#include "engine/scene/Node.h"

class HTowerShopCellInfo;
class SarvTouchLayer;
namespace eng {
class LabelTTF;
}

// The buy-quantity body of a shop's pop-up box: the title, the count with a +/- stepper and the price of
// the count in the offer's currency. For a card offer the count is limited to 99 less the copies held.
class HTowerBuyAlertView : public eng::Node {
public:
    static constexpr int kTitleTag = 1;
    static constexpr int kCountCaptionTag = 2;
    static constexpr int kCountTag = 3;
    static constexpr int kStepperTag = 4;
    static constexpr int kPriceCaptionTag = 5;
    static constexpr int kCurrencyTag = 6;
    static constexpr int kPriceTag = 7;

    static HTowerBuyAlertView* create();
    static HTowerBuyAlertView* createWithSize(const eng::Size& size);
    ~HTowerBuyAlertView() override;

    virtual HTowerShopCellInfo* getInfo() const { return info_; }
    virtual void setInfo(HTowerShopCellInfo* info);
    // 0: no limit.
    virtual int getBuyMaxNub() const { return buyMaxNub_; }
    virtual void setBuyMaxNub(int max) { buyMaxNub_ = max; }
    virtual int getTotalNum() const { return totalNum_; }
    virtual void setTotalNum(int count);

    // 0 gold, 1 tower coins, 2 honour, 3 silver.
    static const char* currencyPicture(int index);

    void show();
    // A stepper picture: tag 1 adds one, any other takes one away.
    void onClick(eng::Ref* sender);

    int currencyIndex = 0;
    bool stepperShown = true;

protected:
    HTowerBuyAlertView() = default;

private:
    void updateLabels();

    HTowerShopCellInfo* info_ = nullptr;
    int buyMaxNub_ = 0;
    int totalNum_ = 0;
    eng::LabelTTF* countCaption_ = nullptr;
    eng::LabelTTF* count_ = nullptr;
    eng::LabelTTF* price_ = nullptr;
    eng::Node* currency_ = nullptr;
};
