#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"
#include "Game/CommonUI/Base/HScreenLayer.h"

namespace eng {
class Array;
class LabelTTF;
class Sprite;
}  // namespace eng
class CItemViewBox;

class SmithyQianghuaBuyStoneLayerDelegate : public HBaseLayerDelegate {
public:
    virtual void Exit() {}
    virtual void OnBuyWithSellID(int sellId, int quantity) {
        (void)sellId;
        (void)quantity;
    }
};

// The strengthening-stone purchase popup: the shop offers of type 1 as boxes (tags 350 + index), one
// preselected by the equipment's strengthen level, a quantity set with press-and-hold plus and minus, and
// the total price. The quantity never exceeds what the hero's gold buys at the unit price, nor what the
// request's 32-bit field and the 32-bit total hold.
class SmithyQianghuaBuyStoneLayer : public HScreenLayer<SmithyQianghuaBuyStoneLayerDelegate> {
public:
    static constexpr int kOfferTagBase = 350;
    static constexpr int kQuantityTag = 400;
    static constexpr int kTotalTag = 401;
    static constexpr int kMenuTag = 402;
    static constexpr int kBuyTag = 403;
    static constexpr int kCloseTag = 404;
    static constexpr int kShadeTag = 405;

    static SmithyQianghuaBuyStoneLayer* create();
    ~SmithyQianghuaBuyStoneLayer() override;

    void showUI() override;
    void removeUI() override;
    // Builds the contents for equipment of that strengthen level (-1: none).
    void CreateUIWithSmeltlevel(int level);
    // The offer index preselected for a strengthen level.
    static int preselectedIndex(int level);

    void SetBuyNum(int quantity);
    int getQuantity() const { return quantity_; }
    int getUnitPrice() const { return unitPrice_; }
    // The largest quantity allowed at the unit price and the hero's gold (at least 1).
    int maxQuantity() const;
    CItemViewBox* getSelectedBox() const { return selectedBox_; }
    eng::Sprite* plusPicture() const { return plus_; }
    eng::Sprite* minusPicture() const { return minus_; }

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    void OnBuy(eng::Ref* sender);
    void OnClose(eng::Ref* sender);

private:
    SmithyQianghuaBuyStoneLayer() = default;
    void select(CItemViewBox* box);
    int directionAt(const eng::Point& point) const;
    void stepQuantity();
    void repeatStep(float dt);
    void stopStepping();

    eng::LabelTTF* quantityLabel_ = nullptr;
    eng::LabelTTF* totalLabel_ = nullptr;
    eng::Sprite* plus_ = nullptr;
    eng::Sprite* minus_ = nullptr;
    int unitPrice_ = 1;
    int quantity_ = 1;
    int direction_ = 0;
    int offerCount_ = 0;
    CItemViewBox* selectedBox_ = nullptr;
    eng::Array* offers_ = nullptr;
};
